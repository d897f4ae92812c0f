/*
 * Keeps the gadget on show and the material being recoloured in step through one index in
 * `GameManagerFx`. The chooser writes the index and hands the matching material to the palette,
 * which recolours whatever it was last given. Separately, a part turns while pressed, and a toy
 * chooser keeps its own index in the store.
 */
#include "toys/fidget/fx_activities/fx_activities.h"

namespace dawdle::fx {

void SharedMaterial::SetColor(Color color) {
  // Kept apart from the renderers, so `color()` answers even when none is left.
  _color = color;
  for (const Ref<MeshRenderer>& user : users) {
    if (user) user->material.color = color;
  }
}

void Playscene::OnStart() {
  const int shown = GameManagerFx::Instance->Fxcount;
  FxObjects.at(shown)->SetActive(true);
  if (const auto palette = Scene::Find<ColorChangeScript>()) palette->ChaningObject = MainMaterials.at(shown);
}

void ColorChangeScript::ClickColor() {
  if (!ChaningObject) return;
  const Ref<Object> selected = Ui::Selected();
  if (const Ref<Image> swatch = selected ? selected->Get<Image>() : Ref<Image>())
    ChaningObject->SetColor(swatch->color);
}

void ColorChangeScript::SelectColor(Ref<Image> swatch) {
  if (ChaningObject) ChaningObject->SetColor(swatch->color);
}

Sequence ColorChangeScript::Slide() {
  const Ref<ScrollView> view = Get<ScrollView>();
  co_await Seconds(kSlideDelay);
  for (float t = 0; t < 1;) {
    t += Time::Delta() / kSlideSeconds;
    // Runs from 1 to 0: half a second in, t is 0.25 and this 0.75. The clamp makes a late last
    // frame end exactly at 0.
    const float at = 1 + (0 - 1) * std::min(t, 1.f);
    view->SetNormalizedPosition({at, at});
    co_await NextFrame();
  }
}

void Orvek_FXActivitiesModelHandler::OnStart() {
  // Must run before `Playscene::OnStart`, which reads this index.
  GameManagerFx::Instance->Fxcount = 0;
  colorChangeScript->ChaningObject = MainMaterials.at(0);
}

void Orvek_FXActivitiesModelHandler::ModelActivator(int index) {
  // Hiding all first spares tracking the previous gadget, and choosing the same one again still
  // leaves it shown.
  for (const Ref<Object>& model : playScene->FxObjects) model->SetActive(false);
  playScene->FxObjects.at(index)->SetActive(true);
  GameManagerFx::Instance->Fxcount = index;
  colorChangeScript->ChaningObject = MainMaterials.at(index);
}

void RotationButtonsXFX::OnPointerDown() {
  if (InputBlockedOrOverControl()) return;
  if (Playablesound) Playablesound->Play(Playsound);
  VibrateMedium();
  Tween::LocalRotate(Object, {0, RotaionEnd, 0}, kTurnSeconds);
}

void RotationButtonsXFX::OnPointerUp() {
  // Unguarded: a press that began here always ends here, even if the finger is lifted over a button.
  Tween::LocalRotate(Object, {0, RotaionStart, 0}, kTurnSeconds);
}

void ToyActivityController::OnStart() {
  _toyIndex = Store::GetInt(kToyKey);
  Show();
}

void ToyActivityController::SelectToy(int indexNumber) {
  if (_currentToy) DestroyNow(_currentToy);
  Store::SetInt(kToyKey, indexNumber);
  _toyIndex = Store::GetInt(kToyKey);
  Show();
}

void ToyActivityController::Show() {
  // A stored number that names no toy, from another version or a damaged store, shows the first.
  if (_toyIndex < 0 || _toyIndex >= std::ssize(toys)) _toyIndex = 0;
  // With three toys, a stored 3 or -1 has become 0 here; `toys` must not be empty, or `at` throws.
  _currentToy = Spawn(toys.at(_toyIndex));
  _currentToy->SetActive(true);
}

}  // namespace dawdle::fx
