#pragma once

#include <vector>

#include "kit/widgets/buttons.h"

namespace dawdle::kit {

/// One of a picture, a Material icon or a short text on a tile; with none of them, a round swatch of `color`.
struct Choice {
  Sprite picture;
  Color color = kWhite;
  std::string icon;
  std::string text;
  std::string name;  ///< Of its object; by default the row's name, a space and the index: "Colours 2".
};
std::vector<Choice> Swatches(const std::vector<Color>& colors);
std::vector<Choice> PictureChoices(const std::vector<Sprite>& pictures);

/// Buttons in a row, with a ring around the chosen one.
class Chooser : public UiComponent {
 public:
  std::vector<Ref<Button>> buttons;
  Event<int> onChosen;  ///< On every tap of an unlocked choice, even the chosen one.
  Event<int> onLockedTap;

  int selected() const { return _selected; }
  /// Moves the ring without raising `onChosen`; -1 for none.
  void Select(int index);
  /// A locked choice shows a padlock and cannot be chosen by a tap.
  void SetLocked(int index, bool locked);
  bool locked(int index) const;

 private:
  void OnStart() override { RevealSelected(); }
  void RevealSelected();

  int _selected = -1;
};

/// 1080 x 190 by default; the choices are as large as its height allows, centred, and scroll if they do not fit.
/// A place that is higher than wide makes a column.
Ref<Chooser> ChooserRow(Parent parent, std::string name, const Place& place, const std::vector<Choice>& choices,
                        std::function<void(int)> onChosen = {}, int selected = 0);

}  // namespace dawdle::kit
