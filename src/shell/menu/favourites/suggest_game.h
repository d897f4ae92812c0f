#pragma once

#include "platform/ui/text_input.h"

namespace dawdle {

/// The panel where the user types an idea for an activity, which is sent as an analytics event.
class SuggestGame : public Component {
 public:
  Ref<TextInput> inputField;
  Ref<Object> noTextAdded;  ///< Carries the tween "No".

  /// Given the button that was pressed.
  void SubmitGame(Ref<Object> button);

 private:
  void OnWake() override;
  void OnDisable() override;
  Sequence Thank();

  Ref<Object> selectedButton;
};

/// Covers its parent and starts hidden. Its controls are "Idea", "Send" and "Close".
Ref<Object> SuggestionPanel(Parent parent);

}  // namespace dawdle
