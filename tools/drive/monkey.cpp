/*
 * Random play for finding faults and for benchmarks. Monkey has Paws make one move after another
 * until enough simulated time has passed, restarting the app when it quits and reopening the scene
 * when it was left. The choices come from one Dice seeded by the driver, so an added or removed
 * draw changes all the moves after it.
 */
#include "drive/monkey.h"

#include "platform/engine.h"

namespace dawdle {
namespace {

class Paws {
 public:
  Paws(Driver& driver, bool roams) : _driver(driver), _dice(driver.options().seed * 7919 + 1), _roams(roams) {}

  void Act() {
    // The upper bound is excluded. Without roaming the roll is at most 93, which ends at Shake;
    // the back key, Replay, typing and the background need a higher one. The limits below are
    // cumulative: 36 to 59 is a swipe.
    const int roll = _dice.Int(0, _roams ? 100 : 94);
    if (roll < 36) return _driver.Tap(Somewhere());
    if (roll < 60) return Swipe();
    if (roll < 74) return Scribble(1);
    if (roll < 82) return Scribble(_dice.Int(2, 6));
    if (roll < 90) return _driver.Wait(_dice.Float(0, 1.2f));
    if (roll < 93) return _driver.Press(_dice.Int(0, 3) ? Key::Space : Key::Down, _dice.Float(0, 0.8f));
    if (roll < 94) return _driver.Shake();
    if (roll < 95) return _driver.Press(Key::Back);
    if (roll < 97) return TapIfShown("Replay");
    if (roll < 98) return _driver.Type("hello");
    // The finger stays down while the app goes to the background and returns. The driver still has
    // it recorded, so Up works.
    _driver.Down(0, Somewhere());
    _driver.SetForeground(false);
    _driver.SetForeground(true);
    _driver.Up(0);
  }

 private:
  Spot Anywhere() {
    const float x = _dice.Float();
    // Without roaming, the strips along both ends of the height are left out.
    return {x, _roams ? _dice.Float() : _dice.Float(0.12f, 0.86f)};
  }

  /// More often than not on something that takes touches, which blind taps would seldom find.
  Spot Somewhere() {
    if (_dice.Int(0, 3) == 0) return Anywhere();
    std::vector<Ref<Object>> targets;
    Scene::Visit([&](Object& object) {
      if (object.Get<Collider>() || object.Get<Collider2D>() || object.Get<Control>()) targets.push_back(&object);
    });
    // A random target may be off screen, beyond the height limit or named "Next"; after six such
    // picks a blind point is used.
    for (int attempt = 0; attempt < 6 && !targets.empty(); ++attempt) {
      const Ref<Object> target = targets[_dice.Int(0, static_cast<int>(targets.size()))];
      const std::optional<Vec2> point = Spot(target).Find();
      if (point && point->y < 0.9f * Screen::kHeight && target->name != "Next") return Spot::Pixels(*point);
    }
    return Anywhere();
  }

  void TapIfShown(const Spot& spot) {
    // Tapping something that is not there would throw and look like a fault.
    if (spot.Find()) _driver.Tap(spot);
  }

  void Swipe() {
    // Declared one after the other, so the draws have a fixed order; as arguments of one call they
    // would not.
    const Spot from = Somewhere(), to = Somewhere();
    _driver.Drag(from, to, _dice.Float(0.05f, 0.6f));
  }

  void Scribble(int fingers) {
    for (int finger = 0; finger < fingers; ++finger) _driver.Down(finger, Somewhere());
    for (int stroke = _dice.Int(1, 6); stroke > 0; --stroke) {
      const int finger = _dice.Int(0, fingers);
      const Spot to = Somewhere();
      _driver.Move(finger, to, _dice.Float(0, 0.3f));
      _driver.Frames(_dice.Int(0, 8));
    }
    const int first = _dice.Int(0, fingers);
    // Goes round from a random finger, so three fingers starting at 2 lift as 2, 0, 1. All must be
    // up, since the next move may put the same numbers down.
    for (int i = 0; i < fingers; ++i) _driver.Up((first + i) % fingers);
  }

  Driver& _driver;
  Dice _dice;
  bool _roams;
};

}  // namespace

void Monkey(Driver& driver, const std::string& scene, const MonkeyOptions& options) {
  Paws paws(driver, options.roams);
  // A scene that is already open, as in Bench, is not loaded again.
  if (Scene::Active().name() != scene) driver.Open(scene);
  for (double played = 0; played < options.seconds;) {
    const double before = Time::RealNow();
    paws.Act();
    driver.Frames(1);
    // The minimum makes sure the loop ends even if moves take no simulated time: ten seconds are
    // at most about 1000 moves.
    played += std::max(Time::RealNow() - before, 0.01);
    if (Engine::quitRequested()) driver.Restart();
    // Scenes without a number are the inner ones of an activity.
    const Scene& now = Scene::Active();
    if (now.name().empty() || (now.name() != scene && now.index() >= 0)) driver.Open(scene);
  }
}

}  // namespace dawdle
