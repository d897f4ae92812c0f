/*
 * Moves a cleaning tool with the pointer, leaves a trail while the tool is inside a rectangle, and
 * counts the dirt it touches until the scene is done. A press stores the grab offset, each drag
 * goes through `FollowAndTrace`, which starts, extends or ends the trail, and a release ends the
 * pass. The progress classes work apart from this, on trigger contacts: each piece's collider is
 * switched off when met, so it counts once. The mirror has a spraying and a wiping stage, the rug
 * has one, and both finish by sliding the camera away and loading the scene again.
 */
#include "toys/satisfying/cleaning/cleaning.h"

#include "kit/sound/varied_source.h"

namespace dawdle::cleaning {
namespace {

constexpr Vec3 kHeadRest{57.96f, 0, -177.753f}, kHeadRight{57.96f, 0, -184.753f}, kHeadLeft{57.96f, 0, -170.753f};
constexpr Vec3 kShadowRest{57.925f, 0, -179.142f}, kShadowRight{57.925f, 0, -186.142f},
    kShadowLeft{57.925f, 0, -172.142f};
// A whole fade changes the volume by 5 * 0.1 = 0.5 over 5 * 0.05 = 0.25 seconds, relative to where
// it stood.
constexpr float kFadeStep = 0.1f, kFadeWait = 0.05f;
constexpr int kFadeSteps = 5;

bool InScene(std::string_view name) { return Scene::Active().name() == name; }

/// The source of a scene object that may be missing.
Ref<AudioSource> SourceOf(std::string_view name) {
  const Ref<Object> found = Scene::Find(name);
  return found ? found->Get<AudioSource>() : Ref<AudioSource>();
}

/// Somewhere along the loop, so that strokes do not all begin alike.
void StartLoop(const Ref<AudioSource>& loop) { loop->PlayFrom(Random::Float(0, loop->clip.length())); }

/// On one of its takes, if it has them.
void StartSource(std::string_view name) {
  if (const auto source = SourceOf(name)) kit::PlayNewTake(source->object());
}

void StopSource(std::string_view name) {
  if (const auto source = SourceOf(name)) source->Stop();
}

}  // namespace

Sprite Art(const std::string& file, const std::string& element, int pixels) {
  return kit::Svg("cleaning/" + file, {.pixels = pixels, .element = element});
}

// The corners are read once, as local positions, and `FollowAndTrace` compares them with the
// tool's own local position. The area's frame and that of the tool's parent therefore have to
// agree.
void CleaningTool::ReadArea() {
  BL = lineDrawArea->FindChild("BL")->localPosition();
  TR = lineDrawArea->FindChild("TR")->localPosition();
}

Vec3 CleaningTool::PointerWorld() const { return thisCamera->ScreenToWorld(Input::PointerPosition(), kPointerDepth); }

void CleaningTool::FollowAndTrace() {
  object()->SetPosition(PointerWorld() + offset);
  const Vec3 at = object()->localPosition();
  if (BL.x < at.x && at.x < TR.x && BL.y < at.y && at.y < TR.y) {
    if (!initLine) {
      InitLine();
      initLine = true;
      StartSource("cream_s");
    }
    DrawLine();
  } else {
    linePoints.clear();
    initLine = isDrawLine = false;
    StopSource("cream_s");
  }
}

void CleaningTool::EndPass() {
  linePoints.clear();
  initLine = isDrawLine = false;
}

void CleaningTool::InitLine() {
  currLine = Spawn(line, lineParent);
  lineRenderer = currLine->Get<LineRenderer>();
  lineRenderer->points.assign(1, startingPoint->position());
  isDrawLine = true;
}

// The dust plays even when the tip has hardly moved, but a point is added only beyond `threshold`
// from the last one, so a resting finger does not lengthen the trail.
void CleaningTool::DrawLine() {
  if (auto* vacuum = dynamic_cast<DragDrop2D*>(this); vacuum && vacuum->dust) vacuum->dust->Play();
  const Vec3 tip = startingPoint->position();
  if (Distance(lastPos, tip) <= threshold) return;
  lastPos = tip;
  linePoints.push_back(tip);
  if (isDrawLine) UpdateLine();
}

void CleaningTool::UpdateLine() {
  if (!lineRenderer) return;
  lineRenderer->startWidth = startWidth;
  lineRenderer->endWidth = endWidth;
  // The count of written points is carried over from the last trail, so a new trail's first update writes nothing
  // and its first point stays where `InitLine` put it.
  const int count = static_cast<int>(linePoints.size());
  lineRenderer->points.resize(count, linePoints.empty() ? Vec3() : linePoints.back());
  // After a trail of 40 points, the next one's first update has a count of 1, and a loop from 40
  // writes nothing. `lineCount` then drops to 1, so the second update writes index 1.
  for (int i = lineCount; i < count; ++i) lineRenderer->points[i] = linePoints[i];
  lineCount = count;
}

// Unlike `EndPass`, this leaves `initLine` set: points still gather, but nothing is drawn until
// the tool leaves the area or the pass ends, and a new trail is spawned.
void CleaningTool::ResetLine() {
  linePoints.clear();
  isDrawLine = false;
}

// The spray bottle and wiper.

void kr_DragDrop2D::OnStart() {
  Tween::LocalX(thisCamera->object(), 0, 2);
  ReadArea();
}

void kr_DragDrop2D::OnPointerDown() {
  if (InputBlockedOrOverControl()) return;
  if (Bottel->activeInHierarchy()) {
    Bottel->Get<Animator>()->SetEnabled(true);
    Bottel->child(0)->SetActive(true);
  }
  // Keeps the tool from jumping to the pointer: it holds the same distance from it for the whole
  // drag.
  offset = object()->position() - PointerWorld();
  GameManager::Instance->old_pos = object()->localPosition();
  if (InScene(kVacuumScene)) {
    VibrateMedium();
    vacuumAudioSource->Play();
  }
}

void kr_DragDrop2D::OnPointerDrag() {
  if (InputBlocked()) return;
  VibrateMedium();
  if (Scene::Find("VacumSound")) {
    if (!vacuumAudioSource->isPlaying()) StartLoop(vacuumAudioSource);
  } else if (Scene::Find("VacumSound1")) {
    if (!vacuumAudioSource1->isPlaying()) StartLoop(vacuumAudioSource1);
  }
  FollowAndTrace();
}

void kr_DragDrop2D::OnPointerUp() {
  if (InputBlockedOrOverControl()) return;
  if (Bottel->activeInHierarchy()) {
    Bottel->Get<Animator>()->SetEnabled(false);
    Bottel->child(0)->SetActive(false);
  }
  EndPass();
  object()->SetLocalPosition(GameManager::Instance->old_pos);
  vacuumAudioSource->Stop();
  vacuumAudioSource1->Stop();
}

Sequence kr_DragDrop2D::PlaySound() {
  for (int step = 0; step < kFadeSteps; ++step) {
    co_await Seconds(kFadeWait);
    vacuumAudioSource->volume += kFadeStep;
    vacuumAudioSource1->volume += kFadeStep;
  }
}

Sequence kr_DragDrop2D::StopSound() {
  for (int step = 0; step < kFadeSteps; ++step) {
    co_await Seconds(kFadeWait);
    vacuumAudioSource->volume -= kFadeStep;
    vacuumAudioSource1->volume -= kFadeStep;
  }
  // Stopped only after the last step, so the sound fades out instead of being cut off.
  vacuumAudioSource->Stop();
  vacuumAudioSource1->Stop();
}

// The vacuum cleaner.

void DragDrop2D::OnStart() {
  Tween::X(thisCamera->object(), 0, 1);
  ReadArea();
}

void DragDrop2D::OnPointerDown() {
  if (InputBlocked()) return;
  offset = object()->position() - PointerWorld();
  GameManager::Instance->old_pos = object()->localPosition();
  if (InScene(kVacuumScene)) {
    StartLoop(vacuumSound);
    PlaySound();
    VibrateMedium();
  }
}

void DragDrop2D::OnPointerDrag() {
  if (InputBlocked()) return;
  VibrateMedium();
  // With no sideways motion the head keeps its last lean; only `PointerUp` brings it back to rest.
  if (const float dx = Input::MouseX(); dx != 0) {
    Tween::LocalRotate(Head, dx > 0 ? kHeadRight : kHeadLeft, 0.5f).Ease(Ease::Linear);
    Tween::LocalRotate(HeadShadow, dx > 0 ? kShadowRight : kShadowLeft, 0.5f).Ease(Ease::Linear);
  }
  FollowAndTrace();
  // `CompletionCheck` keeps a finger that is still down after the last piece from starting the
  // loop again once it has faded out.
  if (InScene(kVacuumScene) && !vacuumSound->isPlaying() && !CompleteCheck::CompletionCheck) {
    StartLoop(vacuumSound);
    PlaySound();
  }
  const Vec3 at = object()->position();
  // The next drag works the place out afresh from the pointer and the unchanged offset, so
  // overshoot does not build up and the tool follows again as soon as the pointer is back in
  // range.
  object()->SetPosition({std::clamp(at.x, kMin.x, kMax.x), std::clamp(at.y, kMin.y, kMax.y), at.z});
}

// Also called by `CompleteCheck::new_scene`, when the finger may still be down. It does not put
// the tool back where it was picked up, as the spray bottle's release does.
void DragDrop2D::PointerUp() {
  Tween::LocalRotate(Head, kHeadRest, 0.5f);
  Tween::LocalRotate(HeadShadow, kShadowRest, 0.5f);
  EndPass();
  if (vacuumSound) StopSound();
}

Sequence DragDrop2D::PlaySound() {
  for (int step = 0; step < kFadeSteps; ++step) {
    co_await Seconds(kFadeWait);
    vacuumSound->volume += kFadeStep;
  }
}

Sequence DragDrop2D::StopSound() {
  for (int step = 0; step < kFadeSteps; ++step) {
    co_await Seconds(kFadeWait);
    vacuumSound->volume -= kFadeStep;
  }
  vacuumSound->Stop();
}

// Progress on the mirror.

void kr_Completecheck::OnStart() { remaining = Random::Int(20, 30); }

void kr_Completecheck::OnTriggerEnter2D(Ref<Collider2D> other) {
  if (other->object()->tag == kDirtTag) {
    other->SetEnabled(false);
    if (++triggeredObjs == static_cast<int>(completeobj.size()) - remaining) triggeredObjs = 0;
  }
  if (triggeredObjs == kEnd) EndWorking();
  if (triggeredObjs == kSecondStage) BeginSecondStage();
}

void kr_Completecheck::BeginSecondStage() {
  // Skipping once the wiping has begun would set the count back and could leave too few pieces to reach the end.
  CleanerBtn->SetActive(false);
  Tween::LocalX(bottel, 5, 1);
  Tween::LocalX(Wiprer, 5, 1);
  secondWorking();
}

void kr_Completecheck::nextStep() {
  // Set before the stage begins, so wiping counts on from here however much was sprayed.
  triggeredObjs = kSkipCount;
  BeginSecondStage();
  CleanerBtn->SetActive(false);
}

Sequence kr_Completecheck::secondWorking() {
  // Matches the one-second slide in `BeginSecondStage`, so the bottle is out at x = 5 before it is
  // hidden. The wiper slides out with it and comes back below.
  co_await Seconds(1);
  bottel->SetActive(false);
  co_await Seconds(1);
  for (const Ref<Object>& child : nextObj->children()) Destroy(child);
  secondColliders->SetActive(true);
  Wiprer->SetActive(true);
  Tween::LocalX(Wiprer, -1.35f, 1);
  for (const Ref<Object>& dirt : dust1) dirt->SetActive(false);
  for (const Ref<Object>& dirt : dust2) dirt->SetActive(true);
}

Sequence kr_Completecheck::EndWorking() {
  if (sparkle) sparkle->Play();
  if (finished) kit::PlaySound(finished);
  // The last of the foam melts away under the glints as the camera slides on to the next mirror.
  for (const Ref<Object>& foam : dust2) Tween::Fade(foam, 0, 0.5f).Ease(Ease::OutQuad);
  Tween::LocalX(Camera::Main()->object(), -5, 1);
  // Lasts as long as the camera's slide, so the scene is loaded again only when the slide is over.
  co_await Seconds(1);
  new_scene();
}

void kr_Completecheck::new_scene() { Scenes::Load(Scene::Active().name()); }

// Progress on the rug.

void CompleteCheck::OnStart() {
  // The flag belongs to the class and not to one rug, so the true left by the last rug has to be
  // cleared here, or the vacuum's loop would not restart during a drag.
  CompletionCheck = false;
  remaining = Random::Int(20, 30);
}

void CompleteCheck::OnTriggerEnter2D(Ref<Collider2D> other) {
  if (other->object()->tag == kDirtTag) {
    other->SetEnabled(false);
    ++triggeredObjs;
    // Drawn into the nozzle.
    const Ref<Object> dirt = other->object();
    // The target is the nozzle's place at the moment of contact; the piece does not follow it
    // afterwards.
    Tween::Move(dirt, object()->position(), 0.18f).Ease(Ease::InQuad);
    Tween::Scale(dirt, 0, 0.18f).Ease(Ease::InQuad).OnComplete([dirt] { dirt->SetActive(false); });
  }
  if (triggeredObjs == kEnd) new_scene();
}

void CompleteCheck::new_scene() {
  // Comes first to end the trail, level the head and start the sound's fade before the vacuum is
  // hidden.
  dragDrop2D->PointerUp();
  vacuumObject->SetActive(false);
  dustImage->SetActive(false);
  CompletionCheck = true;
  if (sparkle) sparkle->Play();
  if (finished) kit::PlaySound(finished);
  Tween::X(Camera::Main()->object(), -5, 1).OnComplete(Scenes::Reload);
}

}  // namespace dawdle::cleaning
