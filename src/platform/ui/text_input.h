#pragma once

#include "platform/ui/control.h"
#include "platform/ui/text.h"

namespace dawdle {

/// One line of typed text. It has the keyboard from a tap on it until Return or a tap elsewhere.
class TextInput : public Control {
 public:
  Ref<Text> label;          ///< Shows the text; give it a left-aligned rectangle.
  Ref<Object> placeholder;  ///< Optional; shown while the text is empty.
  Ref<UiRect> caret;        ///< Optional, a child of the label.
  int maxLength = 60;       ///< In characters.
  Event<const std::string&> onChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return _text; }
  void SetText(std::string text, bool notify = true);
  bool focused() const { return _focused; }
  void Focus();

  void OnClick(const PointerEvent& event) override { Focus(); }

 private:
  void OnStart() override { Refresh(); }
  void OnUpdate() override;
  void OnDisable() override { _focused = false; }
  void Type();
  void Refresh();

  std::string _text;
  bool _focused = false;
};

}  // namespace dawdle
