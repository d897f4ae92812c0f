/*
 * Lets the user type an idea and sends it as the tail of an analytics event's name. Typing keeps
 * the text within the event's limit, and sending locks the field, hides the button and starts a
 * timed thank-you. That ends by switching the panel off, at which OnDisable puts the field and the
 * button back for the next opening.
 */
#include "shell/menu/favourites/suggest_game.h"

#include "kit/widgets/widgets.h"
#include "platform/engine.h"
#include "shell/notice.h"
#include "shell/state/fb_logs.h"

namespace dawdle {
namespace {

constexpr std::string_view kEventPrefix = "Suggest Game ";
constexpr int kLongestEventName = 40;

}  // namespace

void SuggestGame::OnWake() {
  inputField->onChanged.Listen(this, [this](const std::string& text) {
    // In an event's name a character of four bytes, such as an emoji, counts twice.
    const int doubles = std::ranges::count_if(text, [](unsigned char byte) { return byte >= 0xF0; });
    // The prefix takes 13 of the 40 places, so plain text may have 27 characters, and text with
    // two emoji 25. The limit never falls below 1.
    inputField->maxLength = std::max<int>(kLongestEventName - std::ssize(kEventPrefix) - doubles, 1);
    inputField->SetText(text);
  });
}

void SuggestGame::SubmitGame(Ref<Object> button) {
  if (inputField->text().empty()) {
    Tween::Restart(noTextAdded, "No");
    return;
  }
  // Kept so that OnDisable can show the button again. Hiding it stops a second sending during the
  // thanks.
  selectedButton = button;
  button->SetActive(false);
  Thank();
  FbLogs::CheckActivity(std::string(kEventPrefix) + inputField->text());
}

Sequence SuggestGame::Thank() {
  inputField->interactable = false;
  co_await Seconds(2);
  // Straight onto the label, since the field itself holds one short line.
  inputField->label->text = "Thank You for your great suggestion! \n We will add this soon.";
  co_await Seconds(2);
  // Leads to OnDisable, which unlocks the field and brings the button back.
  object()->SetActive(false);
}

void SuggestGame::OnDisable() {
  // The controls go first when the scene is left.
  if (!inputField) return;
  inputField->SetText("");
  inputField->interactable = true;
  if (selectedButton) selectedButton->SetActive(true);
}

Ref<Object> SuggestionPanel(Parent parent) {
  // Send does not close the dialog, since either the notice or the thanks has still to be read on
  // it.
  const auto dialog = kit::Dialog(parent, "Suggestion Panel",
                                  {.title = "Suggest a toy",
                                   .body = "What should we make next?",
                                   .icon = "lightbulb",
                                   .contentHeight = 170,
                                   .buttons = {{.text = "Send", .closes = false}},
                                   .closable = true,
                                   .width = 940});
  const auto panel = dialog->object()->Add<SuggestGame>();
  panel->inputField = kit::TextField(dialog->content, "Idea", Place::Center({}, {820, 150}), "Your idea");
  panel->inputField->label->size = 40;
  panel->inputField->label->align = TextAlign::Center;
  panel->inputField->placeholder->Get<Text>()->align = TextAlign::Center;
  panel->noTextAdded = Notice(dialog->card, "No Text", Place::Bottom({0, -100}), "Type your idea first");
  const Ref<Button> send = dialog->buttons.front();
  send->onClick.Listen([=] { panel->SubmitGame(send->object()); });
  return dialog->object();
}

}  // namespace dawdle
