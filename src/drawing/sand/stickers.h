#pragma once

#include "drawing/sand/sand_state.h"

namespace dawdle::sand {

inline constexpr const char* kStickerTag = "Sticker";
inline constexpr const char* kTrashTag = "Trash";
inline constexpr float kStickerDepth = -0.2f;
inline constexpr float kStickerScale = 0.4f;  ///< Of a new sticker's image.

/// On a sticker's root. Child 0 is its frame; child 1 holds the pivot, which holds the image.
class StickerDrag : public Component {
 public:
  static inline Ref<Object> selectedSticker;
  static inline PerRun<std::vector<Ref<Object>>> stickersList;  ///< The last lies on top.

  float draggingSpeed = 20;
  Vec2 offsetVector{0};  ///< Pixels from the pointer.
  Ref<Object> stickerNav;
  bool stickerTriggered = false;  ///< The wave has reached it.
  bool washedAway = false;        ///< The wave is over, and it only waits to be destroyed.
  bool isHoldingItem = false;
  bool destroySticker = false;  ///< It is over the trash.
  float topLimit = 0;           ///< Screen pixels.

  Ref<SpriteRenderer> frame() const { return object()->child(0)->Get<SpriteRenderer>(); }
  Ref<Object> pivot() const { return object()->child(1)->child(0); }
  Ref<SpriteRenderer> image() const { return pivot()->child(0)->Get<SpriteRenderer>(); }
  /// How high on the screen it may go: the larger, the lower.
  float Ceiling() const { return topLimit - 100 * (image()->object()->localScale().y - kStickerScale); }

  /// Selects it, shows the toolbar, and puts the menu and the painting aside.
  void BeginEditing();
  void UpdateLayerOrder();
  void SetTrashModeAnimation(bool on) { stickerNav->Get<Animator>()->SetFlag("TrashMode", on); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPointerDown() override;
  void OnPointerClick() override;
  void OnPointerUp() override;
  void OnTriggerEnter2D(Ref<Collider2D> other) override { TouchTrash(other, true); }
  void OnTriggerExit2D(Ref<Collider2D> other) override { TouchTrash(other, false); }
  void TouchTrash(Ref<Collider2D> other, bool over);

  bool _lifted = false;
};

/// The toolbar of the selected sticker.
class StickerNav : public Component {
 public:
  float scaleFactor = 0.01f;  ///< Of the frame, each step.
  int rotateAngle = 3;
  float scaleMax = 1, scaleMin = 0.3f;  ///< Of the frame.
  bool canTransfrom = false;

  // Each goes on in steps until `StopCoroutineStuff`.
  void ScaleUp();
  void ScaleDown();
  void RotateLeft();
  void RotateRight();
  void StopCoroutineStuff() { canTransfrom = false; }

  void Done();
  void DeleteSelectedSticker() { Delete(StickerDrag::selectedSticker); }
  /// The selection goes to the lowest sticker that is left; with none, editing ends.
  void Delete(Ref<Object> sticker);

 private:
  using Step = std::function<void(StickerDrag&)>;

  void OnWake() override { StickerDrag::stickersList->clear(); }
  void OnEnable() override;
  void OnFocus(bool focused) override { canTransfrom &= focused; }
  void Hold(Step step);
  Sequence Repeat(Step step);
  void EndEditing();

  Sequence _held;
};

}  // namespace dawdle::sand
