/*
 * Drives two kinds of two-faced pop-it. On the hand-turned one, touches are cast as rays and a
 * push sets the blend weights on both faces, with the shared `check` telling which face is away.
 * On the self-turning one, bubbles report to their face, the shared `count` climbs to that face's
 * `Count`, and the board turns to offer the other face. The chosen index is kept outside the
 * scene, so it outlasts the reload that a choice causes.
 */
#include "toys/fidget/pop_it/pop_it_board.h"

#include "shell/components/main_object.h"

namespace dawdle::pop_it {
namespace {

constexpr int kPopSounds = 7;

}  // namespace

void Rotating1::OnStart() {
  GameManager::Instance->check = false;
  VibrateMedium();
}

void Rotating1::OnUpdate() {
  for (const Touch& touch : Input::Touches()) {
    if (!touch.began() && !touch.moved()) continue;
    const auto hit = Physics::Pick(touch.position, {.maxDistance = 100});
    if (hit && hit->object->tag == "Pop") Push(*hit);
  }
}

void Rotating1::Push(const RayHit& hit) {
  GameManager& game = *GameManager::Instance;
  VibrateMedium();
  // Off at once, so that a finger still sliding over the bubble does not push it again.
  hit.object->Get<BoxCollider>()->SetEnabled(false);
  game.BlendString = hit.object->name;
  // `check` is false while child 0 is up, so the face away is then child 1.
  const auto away = Scene::Find<MainObject>()->Object->child(game.check ? 0 : 1);
  for (const auto bubble : away->children()) {
    if (bubble->name == game.BlendString) bubble->Get<MeshRenderer>()->SetBlendWeight(0, blendOne);
  }
  hit.object->Get<MeshRenderer>()->SetBlendWeight(0, kPushed);
  kit::PlaySource(fmt::format("Bublepop{}", game.PopCount));
  game.PopCount = (game.PopCount + 1) % kPopSounds;
}

void Rotating::OnPointerDown() {
  object()->SetLocalEuler({0, 0, GameManager::Instance->check ? 0.f : 180.f});
  kit::PlaySource("Press");
}

void BlendCountCheck::OnMessage(std::string_view message) {
  if (message == "ResetAll") ResetAll();
}

void BlendCountCheck::ResetAll() {
  int& count = GameManager::Instance->count;
  // With a `Count` of 30, the first 29 pushes return here and the 30th turns the board.
  if (++count != Count) return;
  count = 0;
  Scene::Find<RotationManager>()->RotationManage();
}

void BlendCountCheck::ResetPopit() {
  for (int child = 0; child < Count; ++child) {
    const auto bubble = object()->child(child);
    bubble->Get<BoxCollider>()->SetEnabled(true);
    bubble->Get<BlendShapeManager1>()->BlendOut();
  }
}

void RotationManager::RotationManage() {
  kit::PlaySource("Woosh");
  const Ref<Object> board = object();
  if (board->localRotation().y != 0) {
    // Shown before the turn so that it is seen coming round; the other face is hidden only when
    // the tween ends.
    board->child(0)->SetActive(true);
    board->child(0)->Get<BlendCountCheck>()->ResetPopit();
    Scene::Find<BlendCountCheck>()->ResetPopit();
    Tween::LocalRotate(board, {0, 0, 0}, kTurnSeconds).OnComplete([this] { StartRotation1(); });
  } else {
    board->child(1)->SetActive(true);
    board->child(1)->Get<BlendCountCheck>()->ResetPopit();
    Tween::LocalRotate(board, {0, 180, 0}, kTurnSeconds).OnComplete([this] { StartRotation(); });
  }
}

void ManagePopits::OnStart() {
  const int chosen = GameManager::Instance->PopItIndex;
  i = chosen >= 0 && chosen < static_cast<int>(Popits.size()) ? chosen : 0;  // Only a chosen board can be shown.
  Popits.at(i)->SetActive(true);
}

void ManagePopits::SelectPopit(int Select) {
  GameManager::Instance->PopItIndex = Select;
  Scenes::Load(Scene::Active().name());
}

}  // namespace dawdle::pop_it
