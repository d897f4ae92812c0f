/*
 * Passes typed text through one gate: while focused, an update appends the new letters and hands
 * the whole text to SetText, which drops control characters, cuts to maxLength and stops there if
 * nothing changed. After a change, Refresh fits the label before onChanged runs. Return or a
 * selection elsewhere ends the focus and reports the text through onEndEdit.
 */
#include "platform/ui/text_input.h"

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/queries.h"
#include "platform/ui/text_layout.h"

namespace dawdle {

void TextInput::SetText(std::string text, bool notify) {
  std::u32string letters = DecodeUtf8(text);
  std::erase_if(letters, [](char32_t letter) { return letter < ' '; });
  text = EncodeUtf8(std::u32string_view(letters).substr(0, maxLength));
  if (text == _text) return;
  _text = text;
  Refresh();
  if (notify) onChanged(text);
}

void TextInput::Focus() {
  Ui::Select(object());
  _focused = true;
}

void TextInput::Type() {
  std::u32string letters = DecodeUtf8(_text + Input::TypedText());
  if (Input::KeyDown(Key::Backspace) && !letters.empty()) letters.pop_back();
  SetText(EncodeUtf8(letters));
  // SetText may have run an onChanged handler that destroyed this control, so alive() has to come
  // before the members are read.
  if (alive() && (Input::KeyDown(Key::Enter) || Ui::Selected() != object())) {
    _focused = false;
    onEndEdit(_text);
  }
}

void TextInput::Refresh() {
  if (placeholder) placeholder->SetActive(_text.empty());
  if (!label) return;
  // The end of a long text stays in view.
  std::u32string shown = DecodeUtf8(_text);
  const float room = label->rect()->size().x;
  while (room > 0 && MeasureText(EncodeUtf8(shown), label->size).x > room) shown.erase(0, 1);
  label->text = EncodeUtf8(shown);
  if (caret) caret->object()->SetLocalPosition({label->textRect().max.x + 4, caret->object()->localPosition().y, 0});
}

void TextInput::OnUpdate() {
  if (caret) caret->object()->SetActive(_focused && std::fmod(Time::RealNow(), 1.0) < 0.6);
  if (_focused) Type();
}

}  // namespace dawdle
