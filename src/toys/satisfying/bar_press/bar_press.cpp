/*
 * Takes the toy through its steps by polling the finger: pins go in, the shape is dragged from its
 * waiting place and dropped, and later holds run the press. The pin count, the shape's distance
 * from `currentPos` and the animator's speed decide what a hold or a release does. Once a pin
 * meets the press head, trigger contacts turn the camera, stop the press at the board and bring up
 * the next button, which advances the shape index and loads the scene again.
 */
#include "toys/satisfying/bar_press/bar_press.h"

namespace dawdle::bar_press {

void NewMovement::OnUpdate() {
  if (InputBlocked()) return;
  const int count = static_cast<int>(pins.size());
  if (Input::PointerHeld()) {
    // A press that starts on a button works nothing, the model included.
    if (Ui::PointerOverControl()) return;
    tapnHold->SetActive(false);
    if (_pinsCounter < count) {
      Tween::LocalZ(pins[_pinsCounter], kPinIn, kPinSeconds);
      VibrateMedium();
      if (pushSound && _pinsCounter % 3 == 0) kit::PlayTake(pushSound);
      ++_pinsCounter;
    }
    animator->speed = 1;
  } else if (_pinsCounter < count) {
    tapnHold->SetActive(true);
  }
  // Comes before the sound, so a release that sets the animator's speed to 0 in here also stops
  // the motor loop in the same frame.
  ShapeMove();
  if (pressSound) {
    const bool moving = !isAnimationPlaying && animator->enabled() && animator->playing() && animator->speed > 0;
    if (moving && !pressSound->isPlaying()) {
      // The motor picks up at a new place in its loop and spins up from a little below speed, so that no two presses
      // start alike.
      pressSound->pitch = Random::Float(0.7f, 0.85f);
      pressSound->PlayFrom(Random::Float(0, pressSound->clip.length()));
    }
    if (moving) pressSound->pitch = MoveTowards(pressSound->pitch, 1, 2 * Time::Delta());
    if (!moving && pressSound->isPlaying()) pressSound->Stop();
  }
}

void NewMovement::ShapeMove() {
  if (_pinsCounter != static_cast<int>(pins.size())) return;
  tapnHold->SetActive(false);
  const Ref<Object> model = ModelManager_BarPress::Current();
  if (!model) return;
  model->SetActive(true);
  box->SetEnabled(true);
  // Both places are local to the press head, so the head's own travel does not count as a drag.
  // The limit is on the squared length: 1e-10 means a distance of 0.00001.
  const Vec3 away = model->localPosition() - currentPos;
  if (glm::dot(away, away) < 1e-10f) {
    DragToMove->SetActive(true);
    return;
  }
  DragToMove->SetActive(false);
  if (!Input::PointerUp()) return;
  if (!end) ShowHoldHint();
  // Dropped: it stays where it is.
  if (const auto selectable = model->Get<gesture::Selectable>()) {
    selectable->Deselect();
    selectable->SetEnabled(false);
  }
  if (const auto constrain = model->Get<gesture::ConstrainToCollider>()) constrain->SetEnabled(false);
  if (const auto drag = model->Get<gesture::DragTranslate>()) drag->SetEnabled(false);
  // At speed 0 the state begins but stands still until the next hold sets the speed to 1. Later
  // releases pause it midway, as `movedownAnim` plays it only once.
  animator->speed = 0;
  movedownAnim();
}

Sequence NewMovement::ShowHoldHint() {
  co_await NextFrame();
  HoldToMove->SetActive(true);
}

void NewMovement::movedownAnim() {
  if (!isAnimationPlaying) return;
  animator->Play("AnimMove");
  isAnimationPlaying = false;
}

void NewMovement::CameraMovement() {
  Vec3 at = MainCamera->localPosition();
  at.y = 1;
  MainCamera->SetLocalPosition(at);
  Tween::LocalRotate(MainCamera, {0, 180, 0}, 1);
}

void NewMovement::OnCompletion() {
  ModelManager_BarPress::Models();
  Scenes::Load("BarPress");
}

void ModelController_BarPress::OnStart() { ModelManager_BarPress::models = modelsall; }

void ModelManager_BarPress::Models() {
  if (models.empty()) return;
  // `Current` also brings the index into range, so the step below starts from a valid one: with
  // three models, 2 goes on to 0.
  if (const Ref<Object> shown = Current()) shown->SetActive(false);
  *j = (*j + 1) % static_cast<int>(models.size());
}

Ref<Object> ModelManager_BarPress::Current() {
  if (models.empty()) return {};
  if (*j < 0 || *j >= static_cast<int>(models.size())) *j = 0;
  return models[*j];
}

void PinsMovement::OnTriggerEnter(Ref<Collider> other) {
  const Ref<NewMovement> press = NewMovement::Instance;
  const Ref<Object> entering = other->object();
  if (entering->tag == kPinsTag) {
    press->end = true;
    press->HoldToMove->SetActive(false);
    Tween::LocalZ(entering, kPinOut, kPinSeconds).Ease(Ease::OutBack);
    kit::MaterialOf(entering).color = Color(1, 0, 0, 1);
    VibrateHeavy();
    press->confetti->Play();
    if (const auto sounds = SoundManagerFidget_BarPress::instance) sounds->PlaySingle(sounds->click);
    co_Move();
  } else if (entering->tag == kBoxTag) {
    // A disabled animator counts as not moving in `NewMovement::OnUpdate`, which then stops the
    // motor loop.
    press->animator->SetEnabled(false);
  }
}

void PinsMovement::CameraMove() { NewMovement::Instance->CameraMovement(); }

Sequence PinsMovement::co_Move() {
  co_await Seconds(1);
  const Ref<NewMovement> press = NewMovement::Instance;
  for (const Ref<Object>& pin : press->pins) {
    for (const Ref<Collider>& collider : pin->GetAll<Collider>()) collider->SetEnabled(false);
  }
  const Ref<Animator> main = press->MainObj->Get<Animator>();
  main->Play("MainObjAnim");
  press->CameraMovement();
  co_await Seconds(1);
  // The scene gives "MainObjAnim" one second, so it has run its course here; the animator is off a
  // frame before the preset tween takes over the board.
  main->SetEnabled(false);
  co_await NextFrame();
  Tween::Restart(press->MainObj);
  co_await Seconds(0.5f);
  press->NextButtonPanel->SetActive(true);
}

}  // namespace dawdle::bar_press
