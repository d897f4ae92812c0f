#pragma once

#include <vector>

#include "kit/widgets/buttons.h"

namespace dawdle::kit {

/// Pops its object in each time it is shown, in real time: `panel->Add<EaseIn>()`.
class EaseIn : public UiComponent {
 public:
  /// The object fades, and this grows to scale 1; the object itself by default.
  Ref<Object> grows;
  float seconds = 0.22f;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void Apply();

  float _progress = 1;
};

struct DialogButton {
  std::string text;  ///< Also its object's name, unless `name` is given.
  ClickAction onClick;
  std::string icon;
  std::string name;
  bool closes = true;  ///< Hides the dialog before `onClick`.
};

struct DialogOptions {
  std::string title;
  std::string body;
  Sprite picture;                     ///< Above the title.
  std::string icon;                   ///< A Material icon in a disc, in place of a picture.
  float contentHeight = 0;            ///< Room under the body for widgets of your own, in `content`.
  std::vector<DialogButton> buttons;  ///< One under another; the first has the accent colour.
  bool closable = false;              ///< Adds a cross, the object "Close".
  bool shown = false;
  float width = 840;
};

/// A card over a dimmer. Showing its object in any way eases it in, and the card's height follows its texts.
class DialogBox : public UiComponent {
 public:
  Ref<Image> card, picture;  ///< `picture` is empty unless one was given.
  Ref<Text> title, body;
  Ref<Object> content;
  std::vector<Ref<Button>> buttons;
  Ref<Button> close;  ///< Empty unless closable.
  Event<> onClose;    ///< The cross was pressed, which has hidden the dialog.

  /// Also brings it in front of its siblings.
  void Show();
  void Hide();
  bool shown() const;

 private:
  void OnEnable() override { FitTexts(); }
  void OnLateUpdate() override { FitTexts(); }
  void FitTexts();

  std::string _fittedTitle = "\n", _fittedBody;
};

/// Covers its parent, and starts hidden unless `shown` is set.
Ref<DialogBox> Dialog(Parent parent, std::string name, const DialogOptions& options);

}  // namespace dawdle::kit
