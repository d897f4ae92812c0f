/*
 * Puts a translucent veil with a padlock over each given item and builds the one dialog that a
 * scene's padlocks open. A click on a padlock fills the dialog from the item below it, then has
 * the `RewardAdController` show the dialog and remember which lock was clicked. The name made by
 * `LockName` ties the pieces together: `Present` finds the lock's own parts by it, and the store
 * key that decides whether an item is open is built from it.
 */
#include "shell/unlock/locks.h"

#include "kit/widgets/widgets.h"
#include "platform/engine.h"
#include "shell/icons.h"
#include "shell/notice.h"
#include "shell/top_bar.h"
#include "shell/unlock/reward_ad_controller.h"

namespace dawdle {
namespace {

constexpr float kPreviewSize = 390;

std::string LockName(Ref<Object> item) { return "Lock " + item->name; }

/// A label that holds one Material icon and nothing else.
bool IsSymbol(const Text& label) {
  const std::string& text = label.text;
  // UTF-8 encodes code points from U+E000 up with a first byte of 0xEE or more: U+E037 is EE 80
  // B7, three bytes, and passes, while "7" (0x37) fails. Without the cast, a signed `char` would
  // make these bytes negative and the test would fail for them.
  return !text.empty() && text.size() <= 4 && static_cast<unsigned char>(text[0]) >= 0xEE;
}

/// The scene's one unlock panel.
class UnlockPanel : public Component {
 public:
  Ref<kit::DialogBox> dialog;
  Ref<Image> preview;
  Ref<Text> glyph;  ///< The item's icon, over its colour.

  /// Shows the item's picture, else its colour with its icon, else the activity's icon.
  void Present(Ref<Object> item, const std::string& noun) {
    dialog->title->text = "Unlock this " + noun;
    preview->sprite = LoadIcon(Scene::Active().name());
    preview->color = kWhite;
    glyph->text.clear();
    // The padlock is itself a child with a symbol and plates, so both loops pass over what lies
    // under it. Otherwise the dialog could show the lock in place of the item.
    const Ref<Object> lock = item->FindChild(LockName(item));
    for (const Ref<Text> label : item->GetAllInChildren<Text>()) {
      if (label->object()->IsUnder(lock) || !IsSymbol(*label)) continue;
      glyph->text = label->text;
      glyph->color = label->color;
      break;
    }
    // The first image with a sprite ends the search; until then each coloured one replaces the
    // last. Images without a sprite that are white or see-through tell nothing about the item and
    // are skipped. If none qualifies, the activity's icon set above stays.
    for (const Ref<Image> image : item->GetAllInChildren<Image>()) {
      const bool plain = !image->sprite && (image->color == kWhite || image->color.a < 1);
      if (plain || image->object()->IsUnder(lock)) continue;
      preview->sprite = image->sprite;
      preview->color = image->color;
      if (image->sprite) break;
    }
    if (preview->sprite) glyph->text.clear();
  }
};

Ref<UnlockPanel> BuildPanel() {
  const Ref<Object> canvas = kit::Hud(Scene::Active(), "Unlock Canvas", kUnlockOrder);
  const auto controller = canvas->Add<RewardAdController>();
  const auto panel = canvas->Add<UnlockPanel>();
  // The "Watch" button leaves the dialog open, because the "No video" notice sits on its card.
  // When a video does pay out, `RewardUser` hides the panel.
  const auto watch = [controller] { controller->ShowVideoReward(); };
  panel->dialog = kit::Dialog(canvas, "Unlock Panel",
                              {.title = "Unlock this toy",
                               .body = "Watch a short video to keep it.",
                               .picture = {Texture::Create(kPreviewSize, kPreviewSize, kWhite)},
                               .buttons = {{.text = "Watch", .onClick = watch, .icon = "play_arrow", .closes = false}},
                               .closable = true});
  panel->preview = panel->dialog->picture;
  panel->glyph = kit::Symbol(panel->preview, "Unlock Glyph", Place::Center(), "lock", kPreviewSize * 0.55f);
  panel->dialog->onClose.Listen(controller, &RewardAdController::RewardDialogueClose);
  controller->videoPanel = panel->dialog->object();
  controller->videoPanel->Add<RewardedVideoHandler>();
  controller->noVideoText =
      Notice(panel->dialog->card, "No Video", Place::Bottom({0, -100}), "No video is ready just now");
  return panel;
}

Ref<Button> Padlock(Ref<Object> item) {
  const Ref<Image> face = item->Get<Image>();
  // The veil is the button as well as the cover, so hiding this one object gives the item its taps
  // back.
  const Ref<Image> veil =
      kit::Plate(item, LockName(item), Place::Fill(), kWhite.WithAlpha(0.45f), face ? face->radius : 36);
  const Ref<Image> badge =
      kit::Plate(veil, "Lock Badge", Place::BottomRight({-28, 28}, {64, 64}), kit::kInk, kFullyRound);
  kit::Symbol(badge, "Lock Symbol", Place::Center(), "lock", 38, kWhite);
  return kit::Clickable(veil->object());
}

}  // namespace

void AddLocks(const std::vector<Ref<Object>>& items, const std::string& noun) {
  Ref<UnlockPanel> panel = Scene::Find<UnlockPanel>();
  if (!panel) panel = BuildPanel();
  const auto controller = panel->Get<RewardAdController>();
  for (const Ref<Object> item : items) {
    const Ref<Button> lock = Padlock(item);
    // Captured by value, so the handler keeps its own copy of `noun` after this call has returned.
    // `Present` goes first, so that the panel comes up already showing this item.
    lock->onClick.Listen([=] {
      panel->Present(item, noun);
      controller->ShowRewardedAd();
    });
    // `OnStart` goes through this list once to hide the locks that are already open, so locks have
    // to be added before it runs.
    controller->rewardAdButtons.push_back(lock);
  }
}

void AddLocks(Ref<kit::Chooser> chooser, const std::vector<int>& choices, const std::string& noun) {
  std::vector<Ref<Object>> items;
  for (const int choice : choices) items.push_back(chooser->buttons.at(choice)->object());
  AddLocks(items, noun);
}

bool IsLocked(Ref<Object> item) {
  // The store is asked as well as the padlock, so the answer is right even before `OnStart` has
  // hidden an opened lock. An item without a padlock counts as open.
  return item->FindChild(LockName(item)) && !Store::Has(RewardAdController::KeyOf(LockName(item)));
}

}  // namespace dawdle
