#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "drive/spot.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"

namespace dawdle {

/// A step could not be taken, an expectation failed, or the engine caught a fault.
struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  uint64_t seed = 1;
  std::string dataDir;  ///< Empty for a fresh temporary folder.
  std::string config;   ///< A settings file; empty for no ads. `ProjectPath("config/default.json")` has rewarded ones.
  int width = 540;      ///< Of pictures.
  int height = 960;
  bool debugKeys = false;
};

/// The whole app on a simulated clock, played by touches. One at a time. Every step throws `DriveError` when it fails.
/// The store can be written before `Open`; any other step taken first starts the app as for a user.
class Driver {
 public:
  explicit Driver(DriverOptions options = {});
  Driver(const Driver&) = delete;
  ~Driver();

  /// Services up, then this scene, which has run its first frame when this returns.
  void Open(const std::string& scene);
  /// Quits; the next step starts the app again on the same data folder.
  void Restart();
  /// Runs script lines. `source` names them in errors.
  void Play(std::string_view script, std::string_view source = "script");

  void Frames(int count);
  void Wait(float seconds);
  /// False if `seconds` pass first.
  bool WaitUntil(const std::function<bool()>& condition, float seconds);

  void Tap(const Spot& spot);
  void Drag(const Spot& from, const Spot& to, float seconds = 0.4f);
  /// Each of these takes a frame, or `seconds`.
  void Down(int finger, const Spot& spot);
  void Move(int finger, const Spot& spot, float seconds = 0);
  void Up(int finger);
  void Press(Key key, float seconds = 0);
  void Type(std::string_view text);
  void Mic(float loudness);
  void Shake();
  void SetNetwork(bool on);
  /// No frames run in the background.
  void SetForeground(bool foreground);

  std::string scene();
  std::vector<std::string> Texts();
  /// Whether a visible label, or one of its lines, says exactly this.
  bool HasText(std::string_view text);
  bool IsShown(std::string_view name);
  /// Whether anything was heard since this or `State` was last asked.
  bool Heard();
  /// One line of JSON.
  std::string State();
  TexturePtr Picture(bool withControls = true);
  void Shot(const std::string& path);

  const DriverOptions& options() const { return _options; }
  /// If set, is handed each frame to run, for instance to time it.
  std::function<void(const std::function<void()>& frame)> aroundFrame;

 private:
  void StartEngine();
  void Launch(const std::string& scene = {});
  void CheckFaults();
  void Listen();
  Vec2 Locate(const Spot& spot);

  DriverOptions _options;
  bool _ownsDataDir = false;
  bool _launched = false;
  bool _networkOn = true;
  int _faultsSeen = 0;
  int _errorsBefore = 0;
  float _statePeak = 0;
  float _heardPeak = 0;
  std::map<int, Vec2> _fingers;
};

}  // namespace dawdle
