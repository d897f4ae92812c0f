/*
 * Lets the player select, drag, scale, turn and throw away stickers, one selected at a time. A
 * click on a sticker runs `BeginEditing`, which moves it to the end of the shared list, has the
 * listening stickers work out their layers again, and swaps painting for the toolbar. From then on
 * a drag moves the sticker, and `StickerNav` changes it through `selectedSticker`. `Done`, or
 * deleting the last sticker left, runs `EndEditing`, which restores painting and the menu.
 */
#include "drawing/sand/stickers.h"

#include "drawing/sand/drawing_tools.h"
#include "drawing/sand/menus.h"

namespace dawdle::sand {
namespace {

constexpr const char* kResortEvent = "UpdateStickers";
constexpr int kLiftedOrder = 1000;

float TopLimit() { return Scene::Find("Canvas/TopLimit")->position().y; }

void ShowSelectedFrame(bool shown) {
  if (StickerDrag::selectedSticker) StickerDrag::selectedSticker->Get<StickerDrag>()->frame()->SetEnabled(shown);
}

// The old frame has to be hidden before the selection changes, because `ShowSelectedFrame` acts on
// whatever is selected. An empty reference simply clears the selection.
void Select(Ref<Object> sticker) {
  ShowSelectedFrame(false);
  StickerDrag::selectedSticker = sticker;
  ShowSelectedFrame(true);
}

float FrameScale(const StickerDrag& sticker) { return sticker.frame()->object()->localScale().x; }

void Grow(const StickerDrag& sticker, float amount) {
  const Ref<Object> frame = sticker.frame()->object(), image = sticker.image()->object();
  frame->SetLocalScale(frame->localScale() + Vec3(amount, amount, 0));
  // The image's scale is 0.8 of the frame's, so its step is too: 0.015 on the frame adds 0.012
  // here.
  image->SetLocalScale(image->localScale() + Vec3(amount, amount, 0) * 0.8f);
}

}  // namespace

void StickerDrag::OnEnable() {
  EventManager::StartListening(kResortEvent, this, [this] { UpdateLayerOrder(); });
}

void StickerDrag::OnDisable() { EventManager::StopListening(kResortEvent, this); }

void StickerDrag::OnStart() {
  UpdateLayerOrder();
  frame()->SetEnabled(true);
  topLimit = TopLimit();
  Log::Debug("______________________________TopLimit sticker Drag {}", topLimit);
}

void StickerDrag::UpdateLayerOrder() {
  const auto place = std::ranges::find(*stickersList, object());
  // A sticker that is not in the list counts as -1, which puts its frame on layer 0 and its image
  // on 1. The one at index 2 gets 3 and 4.
  const int index = place == stickersList->end() ? -1 : static_cast<int>(place - stickersList->begin());
  frame()->sortingOrder = index + 1;
  image()->sortingOrder = index + 2 + (_lifted ? kLiftedOrder : 0);
}

void StickerDrag::BeginEditing() {
  Select(object());
  // Removed before it is added again, so a sticker picked a second time comes to the top without
  // being listed twice. The event must come after, since its listeners read the list.
  std::erase(*stickersList, object());
  stickersList->push_back(object());
  EventManager::TriggerEvent(kResortEvent);
  stickerNav->SetActive(true);
  stickerNav->Get<Animator>()->SetFlag("Hide", false);  // It may be on its way out.

  const auto setup = PaintEngineSetup::Find();
  setup->stickerMode = true;
  setup->SetMenuShown(false);
  setup->SetDrawEnabled(false);
}

void StickerDrag::OnPointerDown() {
  if (MenuManager::IsUiPanelOpen) return;
  _lifted = true;
  UpdateLayerOrder();
  // A press lifts any sticker above the others, but only the selected one can be dragged or bring
  // up the trash.
  if (selectedSticker != object()) return;
  isHoldingItem = true;
  SetTrashModeAnimation(true);
}

void StickerDrag::OnPointerClick() {
  if (MenuManager::IsUiPanelOpen || selectedSticker == object() || washedAway) return;
  if (GlobalVariables::PopUpShown || GlobalVariables::WaveShown) return;
  BeginEditing();
  PaintEngineSetup::Find()->SetMenuButtonsActive(false);
  SoundManagerSand::Instance->Play_ButtonClick();
}

void StickerDrag::OnUpdate() {
  if (!isHoldingItem || MenuManager::IsUiPanelOpen) return;
  Vec2 screenPoint = Input::PointerPosition() + offsetVector;
  // The limit falls as the sticker grows: with an image scale of 0.8 it lies 100 * (0.8 - 0.4) =
  // 40 pixels below `topLimit`.
  screenPoint.y = std::min(screenPoint.y, Ceiling());
  const Vec3 target = Camera::Main()->ScreenToPlane(screenPoint);
  // Covers a share of the remaining way each frame, a third of it at 60 frames a second, so the
  // sticker trails the finger smoothly.
  object()->SetPosition(Lerp(object()->position(), target, draggingSpeed * Time::Delta()));
  object()->SetLocalPosition({Vec2(object()->localPosition()), kStickerDepth});
}

void StickerDrag::OnPointerUp() {
  if (MenuManager::IsUiPanelOpen) return;
  isHoldingItem = _lifted = false;
  UpdateLayerOrder();
  // Comes before the deletion, so the tools are already returning for the sticker that is selected
  // next.
  SetTrashModeAnimation(false);
  if (!destroySticker) return;
  SoundManagerSand::Instance->Play_ButtonClick();
  stickerNav->Get<StickerNav>()->Delete(object());
}

void StickerDrag::TouchTrash(Ref<Collider2D> other, bool over) {
  // A sticker that merely lies where the trash appears is not being thrown away.
  if (other->object()->tag != kTrashTag || !isHoldingItem) return;
  Log::Debug("Trigger {}", over ? "Enter" : "Exit");
  destroySticker = over;
  ShowSelectedFrame(!over);
}

void StickerNav::OnEnable() { Log::Debug("______________________________TopLimit sticker nav{}", TopLimit()); }

void StickerNav::Hold(Step step) {
  if (!StickerDrag::selectedSticker) return;
  canTransfrom = true;
  // Stops the former repetition, so that two held buttons never change the sticker together.
  _held.Stop();
  _held = Repeat(std::move(step));
}

Sequence StickerNav::Repeat(Step step) {
  while (canTransfrom && StickerDrag::selectedSticker) {
    // The selection is looked up anew for each step, and the loop ends once there is none.
    step(*StickerDrag::selectedSticker->Get<StickerDrag>());
    co_await Seconds(0.02f);
  }
}

void StickerNav::ScaleUp() {
  Hold([this](StickerDrag& sticker) {
    // Checked before growing, so the last step may pass `scaleMax` by less than one `scaleFactor`.
    if (FrameScale(sticker) >= scaleMax) return;
    Grow(sticker, scaleFactor);
    const Vec3 at = Camera::Main()->WorldToScreen(sticker.object()->position());
    // Growing lowers the ceiling, so a sticker near the top may now be above it and is pushed
    // down, its depth kept.
    if (at.y > sticker.Ceiling()) {
      sticker.object()->SetPosition(Camera::Main()->ScreenToWorld({at.x, sticker.Ceiling(), at.z}));
    }
  });
}

void StickerNav::ScaleDown() {
  Hold([this](StickerDrag& sticker) {
    if (FrameScale(sticker) > scaleMin) Grow(sticker, -scaleFactor);
  });
}

void StickerNav::RotateLeft() {
  // Turns the pivot and not the root, so the frame stays as it is.
  Hold([this](StickerDrag& sticker) { sticker.pivot()->RotateLocal({0, 0, rotateAngle}); });
}

void StickerNav::RotateRight() {
  Hold([this](StickerDrag& sticker) { sticker.pivot()->RotateLocal({0, 0, -rotateAngle}); });
}

void StickerNav::Done() {
  if (!StickerDrag::selectedSticker) return;
  GlobalVariables::IsPending = false;
  EndEditing();
}

void StickerNav::Delete(Ref<Object> sticker) {
  if (!sticker) return;
  GlobalVariables::IsPending = false;
  // Taken out of the list first, so the search below cannot select the sticker that is being
  // destroyed. The search runs from the bottom and passes over those already washed away.
  std::erase(*StickerDrag::stickersList, sticker);
  Destroy(sticker);
  for (const Ref<Object>& other : *StickerDrag::stickersList) {
    if (!other->Get<StickerDrag>()->washedAway) return Select(other);
  }
  EndEditing();
}

void StickerNav::EndEditing() {
  const auto setup = PaintEngineSetup::Find();
  setup->SetDrawEnabled(true);
  setup->stickerMode = false;
  setup->SetMenuButtonsActive(true);
  setup->SetMenuShown(true);
  Select({});
  Get<Animator>()->SetFlag("Hide", true);
}

}  // namespace dawdle::sand
