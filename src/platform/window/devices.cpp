/*
 * Translates SDL events into calls on the input feed. Mouse and touch share one path: positions
 * become fractions of the window, then logical pixels, and the left button acts as one more
 * finger. Keys pass through ToKey, while typed characters arrive separately as text events.
 * OpenSensors has to run before sensor readings can arrive.
 */
#include "platform/window/devices.h"

#include <optional>

#include "platform/core/screen.h"
#include "platform/input/feed.h"
#include "platform/render/renderer.h"

namespace dawdle {
namespace {

// The mouse's id among the finger ids, so that its down, move and up calls belong together.
constexpr int64_t kMouse = INT64_MIN;

Vec2 WindowSize(SDL_Window* window) {
  int width = 1, height = 1;
  SDL_GetWindowSize(window, &width, &height);
  return Vec2(width, height);
}

/// From fractions of the window, top left, to logical pixels.
Vec2 ToLogical(Vec2 fraction, SDL_Window* window) {
  // SDL counts y from the top and the view from the bottom, hence the flip. In a window 1000 wide
  // with a view 500 wide at x 250, the fraction 0.5 lands in the middle, and 0.2 gives -0.1 of the
  // width: points beside the view fall outside the logical screen and are not clamped.
  const Vec2 size = WindowSize(window);
  const PixelRect view = Renderer::Viewport(static_cast<int>(size.x), static_cast<int>(size.y));
  return (Vec2(fraction.x, 1 - fraction.y) * size - Vec2(view.x, view.y)) / Vec2(view.width, view.height) *
         Screen::kSize;
}

std::optional<Key> ToKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
  }
  // Escape, Space, Enter, Backspace, letters and digits have their ASCII codes on both sides.
  return code > 0 && code < 128 ? std::optional(static_cast<Key>(code)) : std::nullopt;
}

void FeedKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = ToKey(event.keysym.sym);
  // Auto-repeat is dropped except for Backspace, so holding another key counts as one press.
  if (!key || (event.repeat && key != Key::Backspace)) return;
  // Releasing first turns the repeat into a new press, so a held Backspace goes on deleting.
  if (event.repeat) feed::SetKey(*key, false);
  feed::SetKey(*key, event.state == SDL_PRESSED);
}

void FeedSensor(const SDL_SensorEvent& event) {
  // SDL's axes are right-handed, and its accelerometer reports the push against gravity.
  const Vec3 reading(-event.data[0], -event.data[1], event.data[2]);
  const SDL_SensorType type = SDL_SensorGetType(SDL_SensorFromInstanceID(event.which));
  // Dividing by standard gravity turns metres per second squared into g. A device held upright at
  // rest has about +9.8 on SDL's y axis and comes out as -1, pointing down.
  if (type == SDL_SENSOR_ACCEL) feed::Accelerate(reading / SDL_STANDARD_GRAVITY);
  // The same signs suit a rotation for another reason: mirroring the z axis reverses the turns
  // about x and y and keeps the one about z.
  if (type == SDL_SENSOR_GYRO) feed::Spin(reading);
}

}  // namespace

void OpenSensors() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    const SDL_SensorType type = SDL_SensorGetDeviceType(i);
    // SDL sends updates only for sensors that have been opened. The handles are not kept; SDL_Quit
    // closes them.
    if (type == SDL_SENSOR_ACCEL || type == SDL_SENSOR_GYRO) SDL_SensorOpen(i);
  }
}

void FeedDeviceEvent(const SDL_Event& event, SDL_Window* window) {
  // Half a unit is added to aim at the middle of the pixel. The position and the size are both in
  // window units, so the fraction also holds on a high-density display.
  const auto mouseAt = [&](int x, int y) { return ToLogical((Vec2(x, y) + 0.5f) / WindowSize(window), window); };
  // SDL reports touches as fractions of the window already. SDL_Event is a union, so this may be
  // called only for finger events.
  const auto fingerAt = [&] { return ToLogical({event.tfinger.x, event.tfinger.y}, window); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) feed::FingerDown(kMouse, mouseAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) feed::FingerUp(kMouse);
      break;
    case SDL_MOUSEMOTION:
      // Motion with the left button held is a drag; without it the pointer merely hovers.
      if (event.motion.state & SDL_BUTTON_LMASK) {
        feed::FingerMove(kMouse, mouseAt(event.motion.x, event.motion.y));
      } else {
        feed::Hover(mouseAt(event.motion.x, event.motion.y));
      }
      break;
    case SDL_MOUSEWHEEL:
      return feed::Wheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return feed::FingerDown(event.tfinger.fingerId, fingerAt());
    case SDL_FINGERMOTION:
      return feed::FingerMove(event.tfinger.fingerId, fingerAt());
    case SDL_FINGERUP:
      return feed::FingerUp(event.tfinger.fingerId);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FeedKey(event.key);
    case SDL_TEXTINPUT:
      return feed::Type(event.text.text);
    case SDL_SENSORUPDATE:
      return FeedSensor(event.sensor);
  }
}

}  // namespace dawdle
