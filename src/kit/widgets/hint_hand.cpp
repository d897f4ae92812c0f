/*
 * Plays a looping gesture as a pure function of elapsed time. `HintHand` builds the parts and
 * shows the object, `OnEnable` restarts the clock, and `OnLateUpdate` advances it or hides the
 * object at a touch. Both end in `Pose`, which places hand, ripple and caption from `Start` and
 * `Along`.
 */
#include "kit/widgets/hint_hand.h"

#include "kit/art/pictures.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace dawdle::kit {
namespace {

// The parts of one showing, in seconds.
constexpr float kApproach = 0.45f, kTapPress = 0.18f, kSettle = 0.15f, kLeave = 0.4f, kRest = 0.2f;
constexpr float kRippleSeconds = 0.55f, kRippleSize = 190;

}  // namespace

Sprite HandSprite() { return Svg("widgets/hand.svg").WithPivot({95 / 240.f, 1 - 26 / 300.f}); }

void Hint::OnEnable() {
  _time = 0;
  _shownInFrame = Time::Frame();
  Pose();
}

void Hint::OnLateUpdate() {
  // The touch that brought it up does not also send it away.
  if (options.untilTouch && Time::Frame() > _shownInFrame && std::ranges::any_of(Input::Touches(), &Touch::began))
    return object()->SetActive(false);
  _time += Time::UnscaledDelta();
  Pose();
}

Vec2 Hint::Start() const {
  if (!options.target) return {};
  const Vec3 world = options.target->position();
  const bool inWorld = !Ui::IsOnCanvas(options.target) && Camera::Main();
  return rect()->ToLocal(inWorld ? Camera::Main()->WorldToScreen(world) : world) + rect()->anchoredPosition();
}

// Walks the path from (0, 0), using up the wanted length segment by segment. With points (300, 0)
// and (300, 100) the length is 400, so a fraction of 0.875 leaves 50 for the second segment and
// gives (300, 50). An empty path gives zero.
Vec2 Hint::Along(float fraction) const {
  float length = 0;
  Vec2 at(0);
  for (const Vec2 point : options.path) length += Distance(std::exchange(at, point), point);
  float left = length * fraction;
  at = {};
  for (const Vec2 point : options.path) {
    if (left <= Distance(at, point)) return MoveTowards(at, point, left);
    left -= Distance(std::exchange(at, point), point);
  }
  // Reached with an empty path, or when rounding leaves a little length over after the last point.
  return at;
}

void Hint::Pose() {
  const bool drags = !options.path.empty(), taps = !drags && options.gesture == HintGesture::Tap;
  const float down = taps ? kTapPress : options.seconds + 2 * kSettle;
  // A tap takes 0.45 + 0.18 + 0.4 + 0.2 = 1.23 seconds, so `t` runs from -0.45 to 0.78.
  const float t = Repeat(_time, kApproach + down + kLeave + kRest) - kApproach;  // 0 as the finger lands.
  // 1 with the hand in the air and 0 while the finger is down.
  const float lifted = t < 0 ? SmoothStep(0, -kApproach, t) : SmoothStep(down, down + kLeave, t);
  // For a tap the two edges are crossed (0.15 and 0.03), which does not matter because `Along`
  // gives zero without a path.
  const Vec2 tip = Start() + Along(SmoothStep(kSettle, down - kSettle, t));

  hand->object()->SetLocalPosition({tip + Vec2(22, -30) * lifted, 0});
  hand->object()->SetLocalScale(Lerp(0.88f, 1.04f, lifted));
  // After a drag it fades, to come back at the start.
  hand->color.a = drags && _time > kApproach ? 1 - lifted * lifted : 1;

  const bool held = !taps && t >= 0 && t < down;
  // Before the finger lands the spread is 1, which makes the strength 0 and hides the ripple. A
  // hold starts a new ripple every 0.55 seconds; a tap makes one.
  const float spread = t < 0 ? 1 : Clamp01((held ? Repeat(t, kRippleSeconds) : t) / kRippleSeconds);
  const float strength = drags && held ? 1 : 1 - spread * spread;
  ripple->object()->SetLocalPosition({tip, 0});
  ripple->rect()->SetSize(Vec2(kRippleSize * (drags ? 0.55f : Lerp(0.25f, 1.f, std::sqrt(spread)))));
  ripple->color = kWhite.WithAlpha(0.4f * strength);
  ripple->borderColor = kAccent.WithAlpha(0.8f * strength);
  if (caption) caption->object()->SetLocalPosition({Start() + Along(0.5f) * Vec2(1, 0) + Vec2(0, CaptionHeight()), 0});
}

float Hint::CaptionHeight() const {
  // Starts at 0, the height of the start, so a path that only rises does not lift the caption.
  float lowest = 0;
  for (const Vec2 point : options.path) lowest = std::min(lowest, point.y);
  return lowest - options.captionDrop;
}

Ref<Hint> HintHand(Parent parent, std::string name, const Place& place, const HintOptions& options) {
  const Ref<Object> object = Panel(parent, std::move(name), place);
  // Hidden until all parts are set, because `OnEnable` calls `Pose`, which uses the hand and the
  // ripple.
  object->SetActive(false);
  const Ref<Hint> hint = object->Add<Hint>();
  hint->options = options;
  hint->ripple = Plate(object, "Ripple", {}, kClear, kFullyRound);
  hint->ripple->border = 7;
  const Sprite hand = HandSprite();
  hint->hand = Picture(object, "Glove", Place::Center({}, {192, 240}).WithPivot(hand.pivot), hand);
  hint->hand->object()->SetLocalEuler({0, 0, 20});
  if (!options.caption.empty()) hint->caption = Label(object, "Caption", {}, options.caption, {.outline = kWhite});
  object->SetActive(true);
  return hint;
}

}  // namespace dawdle::kit
