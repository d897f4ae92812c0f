/*
 * Staples a sheet at each accepted tap, with two components that each poll Tapped:
 * activitycontroller handles sheets and staples, staplercontroller the arm. The stapler's tag is
 * their shared lock: a tap clears it and Pininstaller restores it once the staple is in.
 * activitycontroller must update first, or it would find the tag already cleared and add no
 * staple.
 */
#include "toys/fidget/mechanisms/stapler.h"

namespace dawdle::mechanisms {
namespace {

/// A copy of a template at a place, turned as the template turns it.
Ref<Object> CopyAt(const Template& made, Vec3 position) {
  const Ref<Object> copy = Spawn(made);
  copy->SetPosition(position);
  return copy;
}

/// What a tap on this frame hit, within reach of the stapler.
std::optional<RayHit> Tapped() {
  if (!Input::PointerDown() || InputBlockedOrOverControl()) return {};
  return Physics::Pick(Input::PointerPosition(), {.maxDistance = 100});
}

}  // namespace

void activitycontroller::NewSheet() {
  const Ref<Object> sheet = CopyAt(paper, kSheetEnters);
  kit::MaterialOf(sheet) = papermaterial.at(Random::Int(0, 4));
  Tween::Move(sheet, kFirstPlace, 0.2f);
  Tween::Scale(sheet, kSheetScale, 0.2f);
  PAPER = sheet;
}

void activitycontroller::OnUpdate() {
  const auto hit = Tapped();
  if (!hit || hit->object->tag != kStaplerTag) return;
  staplercontrol->SetEnabled(true);
  if (firsttime) {
    staplercontrol->Firsttimecaller();
    firsttime = false;
  }
  // Runs for the first tap only. Firsttimecaller has pressed without untagging, so the tag is
  // cleared here, which also keeps the newly enabled staplercontroller from pressing again for the
  // same tap.
  if (staplercounter == 0 && isActive) {
    stapler->tag = kUntagged;
    isActive = false;
  }
  Pininstaller();
}

Sequence activitycontroller::Pininstaller() {
  co_await RealSeconds(0.2f);

  PIN = CopyAt(pin, kStapleAt);
  VibrateMedium();
  // As a child of the sheet, the staple moves and is destroyed with it.
  PIN->SetParent(PAPER);
  co_await RealSeconds(0.2f);

  if (staplercounter != 1) {
    Tween::Move(PAPER, kSecondPlace, 0.2f);
    ++staplercounter;
    co_await RealSeconds(0.2f);
    stapler->tag = kStaplerTag;
    co_return;
  }
  // PAPER must be sent off before NewSheet points it at the next sheet.
  Tween::Move(PAPER, kSheetLeaves, 0.2f);
  Destroy(PAPER, 0.2f);
  PAGER->tag = kPaperTag;
  stapler->tag = kStaplerTag;
  staplercounter = 0;
  NewSheet();
}

void staplercontroller::OnUpdate() {
  const auto hit = Tapped();
  if (!hit || hit->object->tag != kStaplerTag) return;
  Press();
  hit->object->tag = kUntagged;  // Until the staple is in.
}

void staplercontroller::Firsttimecaller() { Press(); }

void staplercontroller::Press() {
  const Ref<dallomsounds> sounds = dallomsounds::instance;
  if (sounds) {
    if (!pressTakes.empty()) sounds->staplesound = Random::Pick(pressTakes);
    sounds->PlaySingle(sounds->staplesound);
  }
  Tween::LocalRotate(stapler, {0, 0, kPressed}, 0.1f);
  ReCaller();
}

Sequence staplercontroller::ReCaller() {
  // The steps take 0.1 + 0.2 + 0.1 = 0.4 seconds, about the shortest time before Pininstaller lets
  // the stapler be pressed again.
  co_await RealSeconds(0.1f);
  Tween::LocalRotate(staplerinner, {0, 0, kInnerLag}, 0.2f);
  co_await RealSeconds(0.2f);
  Tween::LocalRotate(stapler, {0, 0, kRest}, 0.1f);
  Tween::LocalRotate(staplerinner, {0, 0, 0}, 0.1f);
}

}  // namespace dawdle::mechanisms
