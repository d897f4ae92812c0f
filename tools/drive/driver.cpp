/*
 * Turns steps such as Tap or Press into fed input followed by engine frames. Steps that need the
 * running app call Launch first, which does nothing once the app is up, and time passes through
 * Frames, which checks for new faults after each frame. StartEngine resets the launch flag and the
 * fingers, so after Restart the next such step launches the app again.
 */
#include "drive/driver.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/arguments.h"
#include "app/start_up.h"
#include "drive/script.h"
#include "platform/engine.h"
#include "platform/input/feed.h"
#include "platform/net/net.h"
#include "platform/render/renderer.h"
#include "platform/ui/queries.h"

namespace dawdle {
namespace {

// Apart from the fingers numbered from 0, so a tap can happen while one of those is held down.
constexpr int kTapFinger = -1;
constexpr float kAudible = 0.001f;

// The small amount taken off keeps rounding errors from adding a frame: 24.0005 gives 24, but
// 24.01 gives 25. Zero seconds give 0.
int FramesIn(float seconds) { return static_cast<int>(std::ceil(seconds * Time::TargetFrameRate() - 1e-3f)); }

}  // namespace

// Both counts are taken before the engine starts, so faults and errors from an earlier driver in
// this process are not blamed on this one.
Driver::Driver(DriverOptions options)
    : _options(std::move(options)), _faultsSeen(FaultCount()), _errorsBefore(Log::ErrorCount()) {
  if (!_options.config.empty()) Settings::Load(_options.config);  // A bad file fails before anything is made.
  if (_options.dataDir.empty()) {
    _options.dataDir = std::filesystem::temp_directory_path() / "dawdle-XXXXXX";
    // mkdtemp writes the real name over the X's in place, so dataDir is the finished path from
    // here on. Only a folder made here is removed by the destructor.
    if (!mkdtemp(_options.dataDir.data())) throw DriveError("cannot make a temporary data folder");
    _ownsDataDir = true;
  }
  StartEngine();
}

Driver::~Driver() {
  Engine::Stop();
  // With an error code remove_all reports failure instead of throwing, which a destructor must not
  // do.
  std::error_code ignored;
  if (_ownsDataDir) std::filesystem::remove_all(_options.dataDir, ignored);
}

void Driver::StartEngine() {
  Engine::Start({.dataDir = _options.dataDir, .seed = _options.seed, .debugKeys = _options.debugKeys});
  // Applied again at every start, so a choice made with SetNetwork outlasts a Restart.
  Network::SetEnabled(_networkOn);
  _launched = false;
  _fingers.clear();
}

void Driver::Launch(const std::string& scene) {
  // The flag is set before the work, because Frames below calls Launch again and would otherwise
  // recurse without end.
  if (std::exchange(_launched, true)) return;
  StartApp(_options.config.empty() ? Settings() : Settings::Load(_options.config), scene);
  Engine::LoadNow();
  Frames(1);
}

void Driver::Open(const std::string& scene) {
  if (const std::string complaint = CheckSceneName(scene); !complaint.empty()) throw DriveError(complaint);
  if (!_launched) return Launch(scene);
  StartApp({}, scene);
  Engine::LoadNow();
  Frames(1);
}

void Driver::Restart() {
  // Takes in the peak so far, so that a sound from just before the restart still counts in Heard
  // and State.
  Listen();
  StartEngine();
  CheckFaults();
}

void Driver::Play(std::string_view script, std::string_view source) { RunScript(*this, script, source); }

void Driver::CheckFaults() {
  // The new count is stored before throwing, so one fault fails one step and not the ones after
  // it.
  if (std::exchange(_faultsSeen, FaultCount()) != FaultCount()) throw DriveError(Log::LastError());
}

void Driver::Frames(int count) {
  Launch();
  // The count is an upper bound: frames stop early once the app loses focus or asks to quit.
  for (; count > 0 && Engine::focused() && !Engine::quitRequested(); --count) {
    aroundFrame ? aroundFrame([] { Engine::Frame(); }) : Engine::Frame();
    CheckFaults();
  }
  // Needed when the loop ran no frame, for faults raised by the step itself.
  CheckFaults();
}

void Driver::Wait(float seconds) {
  Launch();
  // By the clock rather than by a count, as a scene may change the frame rate on the way.
  const double end = Time::RealNow() + seconds - 1e-4;
  while (Time::RealNow() < end && Engine::focused() && !Engine::quitRequested()) Frames(1);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  Launch();
  // The condition is tested before the first frame and again after the last, so zero seconds just
  // test it once. The count goes down even when Frames runs nothing, which ends the loop after a
  // quit.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Frames(1);
  }
  return true;
}

Vec2 Driver::Locate(const Spot& spot) {
  Launch();
  const std::optional<Vec2> point = spot.Find();
  if (!point) throw DriveError(spot.Describe() + " is not on screen");
  return *point;
}

void Driver::Down(int finger, const Spot& spot) {
  const Vec2 point = Locate(spot);
  // A finger already down keeps its old entry, and nothing is fed.
  if (!_fingers.emplace(finger, point).second) throw DriveError(fmt::format("finger {} is already down", finger));
  feed::FingerDown(finger, point);
  Frames(1);
}

void Driver::Move(int finger, const Spot& spot, float seconds) {
  if (!_fingers.contains(finger)) throw DriveError(fmt::format("finger {} is not down", finger));
  // Locate comes first: if it throws, the finger's recorded position stays as it was.
  const Vec2 to = Locate(spot), from = std::exchange(_fingers[finger], to);
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    // Counting from 1 makes the last step land exactly on the target: four frames give 1/4, 1/2,
    // 3/4 and 1.
    feed::FingerMove(finger, Lerp(from, to, static_cast<float>(frame) / frames));
    Frames(1);
  }
}

void Driver::Up(int finger) {
  if (!_fingers.erase(finger)) throw DriveError(fmt::format("finger {} is not down", finger));
  feed::FingerUp(finger);
  Frames(1);
}

void Driver::Tap(const Spot& spot) {
  Down(kTapFinger, spot);
  Frames(2);
  Up(kTapFinger);
  Frames(1);
}

void Driver::Drag(const Spot& from, const Spot& to, float seconds) {
  // The end is found before the touch, as the drag itself may move or hide what is there. Move
  // then gets a fixed point.
  const Vec2 end = Locate(to);
  Down(kTapFinger, from);
  Move(kTapFinger, Spot::Pixels(end), seconds);
  Up(kTapFinger);
  Frames(1);
}

void Driver::Press(Key key, float seconds) {
  Launch();
  feed::SetKey(key, true);
  Frames(std::max(FramesIn(seconds), 1));
  feed::SetKey(key, false);
  Frames(1);
}

void Driver::Type(std::string_view text) {
  Launch();
  feed::Type(text);
  Frames(1);
}

void Driver::Mic(float loudness) { Microphone::Simulate(loudness); }

void Driver::Shake() {
  Launch();
  feed::Shake(0.5f);
  Wait(0.5f);
}

void Driver::SetNetwork(bool on) { Network::SetEnabled(_networkOn = on); }

void Driver::SetForeground(bool foreground) {
  Launch();
  // The entries in _fingers stay, so a finger that was down must still be lifted with Up.
  if (!foreground) feed::CancelTouches();
  Engine::SetFocused(foreground);
  Frames(1);
}

std::string Driver::scene() {
  Launch();
  return Scene::Active().name();
}

std::vector<std::string> Driver::Texts() {
  Launch();
  std::vector<std::string> texts;
  for (const Ui::ShownText& label : Ui::VisibleTexts()) texts.push_back(label.text);
  return texts;
}

bool Driver::HasText(std::string_view text) {
  // Newlines around both texts make only whole lines match: "Play" is found in "Score\nPlay" but
  // not in "Play again".
  const std::string line = fmt::format("\n{}\n", text);
  return std::ranges::any_of(Texts(),
                             [&](const std::string& shown) { return ('\n' + shown + '\n').find(line) != line.npos; });
}

bool Driver::IsShown(std::string_view name) {
  Launch();
  return std::ranges::any_of(ObjectsNamed(name),
                             [](Ref<Object> object) { return !Ui::IsOnCanvas(object) || Ui::VisibleRect(object); });
}

void Driver::Listen() {
  // Taking the peak once for both fields lets Heard clear its own without losing the one State
  // reports.
  const float peak = Audio::TakePeak();
  _statePeak = std::max(_statePeak, peak);
  _heardPeak = std::max(_heardPeak, peak);
}

bool Driver::Heard() {
  Listen();
  return std::exchange(_heardPeak, 0) > kAudible;
}

std::string Driver::State() {
  Launch();
  // Called for its effects: it brings _statePeak up to date and clears what was heard.
  Heard();
  const nlohmann::ordered_json state = {
      {"scene", scene()},
      {"texts", Texts()},
      {"objects", Scene::ObjectCount()},
      {"sounds", Audio::soundsStarted()},
      {"pulses", Haptics::pulsesFired()},
      {"peak", std::round(std::exchange(_statePeak, 0) * 1e4) / 1e4},
      {"errors", Log::ErrorCount() - _errorsBefore},
  };
  // Invalid UTF-8 in a label is replaced, where the default handler would throw.
  return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TexturePtr Driver::Picture(bool withControls) {
  Launch();
  TexturePtr picture = Renderer::Capture(_options.width, _options.height, withControls);
  // Drawing can raise a fault without any frame having run.
  CheckFaults();
  return picture;
}

void Driver::Shot(const std::string& path) {
  if (!Picture()->SavePng(path)) throw DriveError("cannot write " + path);
}

}  // namespace dawdle
