#pragma once

#include "platform/ui/ui.h"

namespace dawdle {

/// Asks for the user's age and consent before any ad network starts.
class ConsentManager : public Component {
 public:
  Ref<Text> ageCounter;
  Ref<Button> continueButton;
  Ref<Object> consentDialogue;

  void OnAgeChanged(float value);
  void Continue();

 private:
  int _userAge = 0;
};

/// The dialog, with the slider "AgeSlider" and the button "Continue". It holds the scene and its clock while it is up,
/// so that the splash cannot leave before it is answered.
Ref<Object> BuildConsentDialog(Parent parent);

}  // namespace dawdle
