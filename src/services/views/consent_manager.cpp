/*
 * Builds the consent dialog and handles its answer. The slider feeds `OnAgeChanged`, which keeps
 * the age and switches the button, and `Continue` hands that age to `AdsManager` before it removes
 * the dialog.
 */
#include "services/views/consent_manager.h"

#include "kit/widgets/widgets.h"
#include "platform/net/links.h"
#include "services/ads_manager.h"
#include "services/views/layers.h"

namespace dawdle {
namespace {

constexpr float kMaxAge = 99;

struct Page {
  std::string title, link;
};

}  // namespace

void ConsentManager::OnAgeChanged(float value) {
  ageCounter->Show("{} Year(s) old", value);
  _userAge = static_cast<int>(value);
  // Age 0 counts as not answered, so the button stays off until the slider is moved.
  continueButton->interactable = value > 0;
}

void ConsentManager::Continue() {
  AdsManager::Instance->OnConsentUser(true, _userAge);
  // Hiding the canvas ends its hold on the scene.
  consentDialogue->SetActive(false);
  Destroy(consentDialogue);
}

Ref<Object> BuildConsentDialog(Parent parent) {
  std::vector<Page> pages = {{"Privacy policy", AdsManager::Instance->privacyPolicyLink},
                             {"Terms of use", AdsManager::Instance->termOfUseLink}};
  // A page without a link gets no label; with none left, the dialog's content is 220 high instead
  // of 350.
  std::erase_if(pages, [](const Page& page) { return page.link.empty(); });

  const auto canvas = kit::Hud(parent, "ConsentDialog", kServiceDialogOrder);
  canvas->KeepAcrossScenes();  // Only kept objects run while the scene is held.
  canvas->Add<ScenePause>();
  const auto consent = canvas->Add<ConsentManager>();
  const auto dialog =
      kit::Dialog(canvas, "Dialog",
                  {.title = "Before you play",
                   .body = "Dawdle shows a few ads. Tell us your age, and continue if that is fine by you.",
                   .icon = "verified_user",
                   .contentHeight = pages.empty() ? 220.f : 350.f,
                   .buttons = {{.text = "Continue", .onClick = [consent] { consent->Continue(); }, .closes = false}},
                   .shown = true});

  consent->consentDialogue = canvas;
  consent->continueButton = dialog->buttons.front();
  consent->ageCounter = kit::Label(dialog->content, "AgeCounter", Place::Top({0, -45}, {640, 80}), "",
                                   {.size = 56, .color = kit::kAccent});
  kit::SliderBar(dialog->content, "AgeSlider", Place::Top({0, -150}), {.max = kMaxAge, .wholeNumbers = true},
                 [consent](float value) { consent->OnAgeChanged(value); });
  // Sets the first text and switches the button off, so it must follow the assignments of both.
  consent->OnAgeChanged(0);

  // Centres labels that stand 350 apart: two are placed at -175 and 175, a single one at 0.
  float x = -175.f * (std::ssize(pages) - 1);
  for (const Page& page : pages) {
    const auto label = kit::Label(dialog->content, page.title, Place::Top({x, -285}, {340, kit::kTouchSize}),
                                  page.title, {.size = 40, .color = kit::kAccent});
    kit::Clickable(label->object(), [link = page.link] { Links::Open(link); });
    x += 350;
  }
  return canvas;
}

}  // namespace dawdle
