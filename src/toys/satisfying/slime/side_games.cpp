/*
 * Holds the play of four small games: lathering soap and bursting its bubbles, slicing a bar,
 * sorting blocks into holes and popping wrap. Screen points are projected onto a plane at the
 * depth of what they should touch, and hits are then judged by distance in world units. The knife
 * and the wrap split fast strokes into short steps. The foam's emitting flag drives both the
 * rubbing sound and which fingers may burst bubbles, while each block reports to its sorter, which
 * deals again when all are in.
 */
#include "toys/satisfying/slime/side_games.h"

namespace dawdle::slime {
namespace {

constexpr float kFoamZ = -0.5f;
constexpr float kCarriedZ = -0.7f, kSnapDistance = 0.6f;
/// A quick stroke is followed in steps of this many pixels, so that it misses nothing.
constexpr float kStrokeStep = 30;

Vec3 OnPlane(Vec2 screenPoint, float z) { return Camera::Main()->ScreenToPlane(screenPoint, {0, 0, z}); }

bool Reaches(const Touch& touch) {
  return !InputBlocked() && !touch.ended() && !Ui::PointerOverControl(touch.fingerId);
}

void AlongStroke(Vec2 from, Vec2 to, const std::function<void(Vec2)>& visit) {
  // Dropping the fraction and adding 1 keeps steps below the limit: 100 pixels make 4 steps of 25.
  // A finger at rest still gets one visit, at `to`.
  const int steps = 1 + Distance(from, to) / kStrokeStep;
  for (int step = 1; step <= steps; ++step) visit(Lerp(from, to, static_cast<float>(step) / steps));
}

void Celebrate() {
  kit::effects::ScreenConfetti();
  kit::PlaySound(kit::sound::Success());
}

}  // namespace

void SoapRaycast::OnUpdate() {
  if (Input::PointerHeld()) ManageRaycasting();
  if (Input::PointerUp()) StopFoam();
}

void SoapRaycast::ManageRaycasting() {
  const Vec2 actualPos = Input::PointerPosition();
  const auto hit = Physics::Pick(actualPos);
  // Leaves previousPos alone, so a pointer that returns to the soap is compared with its last
  // place on it.
  if (!hit || hit->object->tag != "Soap") return StopFoam();
  if (Distance(actualPos, previousPos) < emissionThreshold) {
    StopFoam();
  } else if (!std::exchange(emitting, true)) {
    soapParticles->Play();
  }
  soapParticles->object()->SetPosition({hit->point.x, hit->point.y, kFoamZ});
  previousPos = actualPos;
}

void SoapRaycast::StopFoam() {
  soapParticles->Stop();
  emitting = false;
}

void SoapBubbles::OnUpdate() {
  // The flag counts as 0 or 1, so the sound fades fully in or out within an eighth of a second.
  rubbing->volume = MoveTowards(rubbing->volume, foam->emitting, 8 * Time::Delta());
  for (const Touch& touch : Input::Touches()) {
    // The finger that lathers would burst every bubble as it is born.
    if (!Reaches(touch) || (foam->emitting && !touch.began())) continue;
    std::erase_if(Get<ParticleSystem>()->particles, [&](const Particle& bubble) {
      // Bubbles younger than 0.8 seconds cannot be burst. For older ones the finger is projected
      // to the bubble's own depth, so only the sideways distance counts.
      if (bubble.age < 0.8f ||
          Distance(OnPlane(touch.position, bubble.position.z), bubble.position) > bubble.size / 2) {
        return false;
      }
      kit::effects::Burst(bubble.position, kit::effects::Ripple({.scale = bubble.size}));
      kit::PlaySound(Random::Pick(pops));
      VibrateMedium();
      return true;
    });
  }
}

void SoapCutter::OnWake() {
  _knifeRest = knife->position();
  Refill();
}

int SoapCutter::cubesLeft() const {
  int count = 0;
  for (const Column& column : columns) count += column.cubes;
  return count;
}

void SoapCutter::OnUpdate() {
  const Vec2 pointer = Input::PointerPosition();
  if (Input::PointerDown()) {
    // Decided only at the press, so a stroke that begins on a control never starts to cut, even if
    // it slides onto the bar.
    _cutting = !InputBlockedOrOverControl();
    _lastPointer = pointer;
    // Columns remember the stroke that last cut them, so going back and forth without lifting
    // takes just one cube from each.
    ++_stroke;
  }
  _cutting = _cutting && Input::PointerHeld();
  knife->SetPosition(
      Lerp(knife->position(), _cutting ? OnPlane(pointer, _knifeRest.z) : _knifeRest, _cutting ? 0.7f : 0.15f));
  if (!_cutting) return;

  const int before = cubesLeft();
  const float top = object()->position().z - cubeSize * kLayers;
  AlongStroke(std::exchange(_lastPointer, pointer), pointer, [&](Vec2 point) { CutAt(OnPlane(point, top)); });
  // Sound and vibration come once a frame, however many cubes fell. This also keeps an empty bar
  // from celebrating again before it is refilled.
  if (cubesLeft() == before) return;
  kit::PlaySound(Random::Pick(crunches), {.pitch = Random::Float(0.95f, 1.2f)});
  VibrateMedium();
  if (cubesLeft() > 0) return;
  Celebrate();
  After(1.2f, [this] { Refill(); });
}

void SoapCutter::CutAt(Vec3 worldPoint) {
  for (Column& column : columns) {
    if (column.cubes == 0 || column.lastStroke == _stroke) continue;
    // The middle of the top cube: with 3 cubes of 0.34 it lies 0.34 * 2.5 = 0.85 in front of the
    // bar's origin. ToWorld accounts for the bar's tilt.
    const Vec3 cube = column.renderer->object()->ToWorld(kBack * (cubeSize * (column.cubes - 0.5f)));
    if (std::abs(cube.x - worldPoint.x) > blade.x || std::abs(cube.y - worldPoint.y) > blade.y) continue;
    column.lastStroke = _stroke;
    if (--column.cubes > 0) column.renderer->mesh = column.stacks.at(column.cubes - 1);
    column.renderer->SetEnabled(column.cubes > 0);

    // The count is already lowered, which makes it the index of the cube just removed: going from
    // 3 to 2 picks colour 2, the top one.
    fallingCubes->settings.colors = {column.colors.at(column.cubes)};
    fallingCubes->object()->SetPosition(cube);
    fallingCubes->Emit(1);
  }
}

void SoapCutter::Refill() {
  for (Column& column : columns) {
    column.cubes = kLayers;
    column.renderer->mesh = column.stacks.back();
    column.renderer->SetEnabled(true);
  }
  Tween::Scale(object(), 1, 0.35f).From(0.7f).Ease(Ease::OutBack);
}

void ShapePiece::Deal(Vec3 place) {
  placed = false;
  _dealt = place;
  Tween::Kill(object());
  Tween::Move(object(), place, 0.45f).Ease(Ease::OutBack);
  Tween::LocalRotate(object(), {0, 0, Random::Float(-25, 25)}, 0.45f);
}

void ShapePiece::OnPointerDown() {
  _held = !placed && !InputBlocked();
  if (!_held) return;
  Tween::Kill(object());
  Tween::LocalRotate(object(), {}, 0.2f);
  // Measured at the block's present depth, so the grip has no z of its own and the carried block
  // lies exactly at kCarriedZ.
  _grip = object()->position() - OnPlane(Input::PointerPosition(), object()->position().z);
  kit::PlaySound(kit::sound::Clack(), {.volume = 0.5f});
}

void ShapePiece::OnPointerDrag() {
  if (_held) object()->SetPosition(OnPlane(Input::PointerPosition(), kCarriedZ) + _grip);
}

void ShapePiece::OnPointerUp() {
  if (!std::exchange(_held, false)) return;
  // Ignores z, because the block is carried well in front of its hole.
  placed = Distance(Vec2(object()->position()), Vec2(hole)) < kSnapDistance;
  Tween::Move(object(), placed ? hole : _dealt, placed ? 0.12f : 0.3f);
  kit::PlaySound(kit::sound::Knock(), {.volume = 0.7f});
  // Comes after `placed` is set, since the sorter counts the placed blocks for its chime and to
  // see whether all are in.
  if (placed) sorter->OnPlaced();
}

int ShapeSorter::placedCount() const {
  return std::ranges::count_if(pieces, [](Ref<ShapePiece> piece) { return piece->placed; });
}

void ShapeSorter::OnPlaced() {
  kit::PlaySound(kit::sound::Chime(placedCount()));
  VibrateMedium();
  if (placedCount() < std::ssize(pieces)) return;
  Celebrate();
  After(1.6f, [this] { Deal(); });
}

void ShapeSorter::Deal() {
  Random::Shuffle(places);
  // Needs at least as many places as pieces, or at() throws.
  for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->Deal(places.at(i));
}

void WrapSheet::Reset() {
  for (const Ref<SpriteRenderer>& bubble : bubbles) {
    if (bubble->sprite == whole) continue;
    bubble->sprite = whole;
    Tween::Scale(bubble->object(), 1, 0.3f).From(0.6f).Ease(Ease::OutBack);
  }
}

int WrapSheet::bubblesLeft() const {
  return std::ranges::count_if(bubbles, [&](Ref<SpriteRenderer> bubble) { return bubble->sprite == whole; });
}

void WrapSheet::OnUpdate() {
  for (const Touch& touch : Input::Touches()) {
    if (!Reaches(touch)) continue;
    AlongStroke(touch.position - touch.delta, touch.position, [&](Vec2 point) { PopAt(OnPlane(point, 0)); });
  }
}

void WrapSheet::PopAt(Vec3 worldPoint) {
  for (const Ref<SpriteRenderer>& bubble : bubbles) {
    const Vec3 centre = bubble->object()->position();
    // Skipping popped bubbles means the last one can set off the celebration only once until
    // Reset.
    if (bubble->sprite != whole || Distance(centre, worldPoint) > reach) continue;
    bubble->sprite = popped;
    kit::effects::Burst(centre, kit::effects::Ripple({.scale = 2 * reach}));
    kit::PlaySound(Random::Pick(snaps));
    VibrateMedium();
    if (bubblesLeft() == 0) Celebrate();
  }
}

}  // namespace dawdle::slime
