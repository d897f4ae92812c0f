#include "toys/satisfying/hammering/hammering.h"

#include <limits>

namespace dawdle::hammering {
namespace {

constexpr float kLevel = 1e-4f;  ///< Heights within this count as level, whatever rounding a move left.
constexpr int kMostCounted = std::numeric_limits<int>::max() / 2;

/// The first collider on the ray, solid or not.
std::optional<RayHit> Struck(const Camera& camera, Vec2 screen, float reach) {
  return Physics::Raycast(camera.ScreenPointToRay(screen), {.maxDistance = reach});
}

Ref<Object> PlaceFixed(const Template& fixed, Vec3 nailAt, float y) {
  return Spawn(fixed, {nailAt.x, y, nailAt.z}, Euler(HammerController::kFixedTurn));
}

/// The stored level time, or the first level's when it is missing or outside what the levels can reach.
float StoredTime() {
  constexpr float kFirst = HammerActivity::kFirstTime;
  constexpr float kMost =
      kFirst + HammerActivity::kTimeStep * (HammerActivity::kMostNails - HammerActivity::kFirstNails);
  const float time = Store::GetFloat(kTimeKey, kFirst);
  return time >= kFirst && time <= kMost ? time : kFirst;
}

}  // namespace

Vec3 RandomNailSpot() {
  const float x = static_cast<float>(Random::Int(-9, 9));
  return {x, 0, Random::Float(-5.2f, 5.2f)};
}

// The free toy.

void HammerController::OnStart() {
  const int driven = Store::GetInt(kNailHitKey, 0, 0, kMostCounted);
  numberOfNailsHitText->Show(driven);
  numberOfNails = static_cast<float>(Random::Int(6, 10));
  // A spot on top of a nail already placed is drawn again, so that every nail can be seen and struck on its own.
  std::vector<Vec3> placed;
  for (int i = 0; i < static_cast<int>(numberOfNails); ++i) {
    Vec3 spot = RandomNailSpot();
    for (int tries = 0; tries < 24; ++tries) {
      const bool crowded = std::ranges::any_of(placed, [&](Vec3 other) { return glm::distance(other, spot) < 1.7f; });
      if (!crowded) break;
      spot = RandomNailSpot();
    }
    placed.push_back(spot);
    Spawn(nail, spot)->SetActive(true);
  }
}

void HammerController::OnUpdate() {
  if (!Input::PointerDown() || InputBlocked() || Ui::PointerOverControl()) return;
  if (const auto hit = Struck(*mainCamera, Input::PointerPosition(), kReach)) {
    mainHammer->SetPosition({hit->point.x, kHammerY, hit->point.z});
    if (hit->collider->object()->tag == kNailTag) {
      HitNail(hit->collider->object());
    } else {
      groundHitParticle->PlayAt(hit->point);
      kit::PlayTake(woodHit->object());
      VibrateMedium();
    }
  }
  hammerAnimator->Play("HammerAnimation");
}

void HammerController::HitNail(Ref<Object> struck) {
  nailHitParticle->PlayAt(struck->position());
  VibrateMedium();
  if (struck->position().y > kLevel) {
    // Another hit in this time starts another step: quick taps sink it faster.
    After(kSinkDelay, [this, struck] {
      if (!struck) return;
      Tween::LocalY(struck, struck->localPosition().y - kSink, 0.05f).Ease(Ease::OutQuad);
      kit::PlayTake(nailHit->object());
    });
    return;
  }
  PlaceFixed(fixedNail, struck->position(), kFixedY);
  struck->SetActive(false);
  ++numberOfNailsHit;
  const int driven = Store::GetInt(kNailHitKey, 0, 0, kMostCounted) + 1;
  Store::SetInt(kNailHitKey, driven);
  numberOfNailsHitText->Show(driven);
  kit::PlayTake(woodHit->object());
  Log::Debug("Number of nails Hit : {0}", numberOfNailsHit);
  Log::Debug("Number of nails : {0}", numberOfNails);
  if (numberOfNailsHit >= numberOfNails) Tween::Restart(finalFade);
}

void HammerController::RestartLevel() { Scenes::Reload(); }

// The timed level.

void HammerActivity::OnWake() {
  const int nails = Store::GetInt(kNailsKey, 0, 0, kMostNails);
  if (nails > 4) {
    num = nails;
  } else {
    Store::SetInt(kNailsKey, kFirstNails);
    Store::SetFloat(kTimeKey, kFirstTime);
    num = kFirstNails;
  }
  gameTime = StoredTime();
}

void HammerActivity::HomeButton() {
  Store::SetInt(kNailsKey, kFirstNails);
  Store::SetFloat(kTimeKey, kFirstTime);
}

void HammerActivity::ReplayButton() { Scenes::Load("hammer"); }

Ref<Object> HammerActivity::PlaceNail() {
  const Ref<Object> placed = Spawn(nail, RandomNailSpot());
  placed->SetActive(true);
  return placed;
}

void HammerActivity::CreateNails() {
  for (int placed = 0; placed < Random::Int(5, 10); ++placed) PlaceNail();
}

Sequence HammerActivity::Complete() {
  end = true;
  if (gameTime > 0) {
    Tween::LocalMove(mainCam, kWonCamera, 1);
    const int nails = Store::GetInt(kNailsKey, kFirstNails, kFirstNails, kMostNails);
    if (nails <= kMostNails - 1) {
      Store::SetInt(kNailsKey, nails + 1);
      // From the time this level was given, so that a bad stored value cannot carry into the next one.
      Store::SetFloat(kTimeKey, StoredTime() + kTimeStep);
    }
    co_await Seconds(1);
    Scenes::Load("hammer");
  } else {
    loseText->SetActive(true);
    Store::SetInt(kNailsKey, kFirstNails);
    Store::SetFloat(kTimeKey, kFirstTime);
  }
}

void FixingPart::OnUpdate() {
  if (Input::PointerDown()) isMouseDown = true;
}

void FixingPart::OnTriggerEnter(Ref<Collider> other) {
  if (!isMouseDown) return;
  const Ref<Object> entering = other->object();
  if (entering->tag != kNailTag) {
    smoke->PlayAt(object()->position());
    VibrateMedium();
    kit::PlayTake(Woodsound);
    return;
  }
  isMouseDown = false;
  Log::Debug("Trigger entered in nail");
  const Vec3 at = entering->position();
  if (at.y > kFixedY + kLevel) {
    VibrateMedium();
    kit::PlayTake(NailSound);
    entering->SetPosition(at - Vec3(0, kStep, 0));
  } else {
    ++Level->Get<HammerActivity>()->completion;
    entering->SetPosition(at - Vec3(0, kStep, 0));
    PlaceFixed(fixnail, at, kFixedY);
    entering->SetActive(false);
    kit::PlayTake(NailSound);
  }
  spark->PlayAt(at);
}

void HammerLevelClock::OnStart() {
  std::vector<Vec3> placed;
  for (int i = 0; i < level->num; ++i) {
    const Ref<Object> nail = level->PlaceNail();
    // Nails are kept apart, so that each can be seen and struck on its own.
    for (int tries = 0; tries < 24; ++tries) {
      const Vec3 spot = nail->position();
      if (std::ranges::none_of(placed, [&](Vec3 other) { return glm::distance(other, spot) < 1.8f; })) break;
      nail->SetPosition(RandomNailSpot());
    }
    placed.push_back(nail->position());
    if (i == 0 && hint) hint->Get<kit::Hint>()->options.target = nail->child(0);
  }
  ShowNails();
}

void HammerLevelClock::ShowNails() {
  if (_shownCompletion != level->completion) nailsText->Show("{} / {}", level->completion, level->num);
  _shownCompletion = level->completion;
  const int second = static_cast<int>(std::ceil(level->gameTime));
  if (_shownSecond != second) secondsText->Show(second);
  _shownSecond = second;
}

void HammerLevelClock::OnUpdate() {
  if (level->end || InputBlocked()) return;
  if (level->completion >= level->num) {
    if (hint) hint->SetActive(false);
    wonBanner->SetActive(true);
    wonSound->Play();
    level->Complete();
    return ShowNails();
  }
  level->gameTime = std::max(0.f, level->gameTime - Time::Delta());
  ShowNails();
  if (level->gameTime <= 0) {
    if (hint) hint->SetActive(false);
    lostSound->Play();
    level->Complete();
    return;
  }
  // A tap while the hammer is still swinging is not taken up, so a swing always ends where it began.
  if (!Input::PointerDown() || Ui::PointerOverControl() || hammerAnimator->flag(HammerActivity::Play)) return;
  const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
  if (const auto hit = Physics::Raycast(ray, {.maxDistance = HammerController::kReach, .triggers = false})) {
    mainHammer->SetPosition({hit->point.x, kHammerY, hit->point.z});
  }
  hammerAnimator->SetFlag(HammerActivity::Play, true);
}

void Animationcomplete::comp() { hamer->Get<Animator>()->SetFlag(HammerActivity::Play, false); }

}  // namespace dawdle::hammering
