/*
 * Measures frame rates and saves pictures of the screen. FPSDisplay builds its own canvas and
 * smooths unscaled frame times, while FPS_Counter averages over an interval of scaled time. The
 * screenshot components share `Shoot` and differ in the counter key and in whether a control under
 * the pointer blocks them.
 */
#include "shell/components/debug_aids.h"

#include "kit/widgets/basics.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/storage/storage.h"
#include "platform/ui/queries.h"

namespace dawdle {

void FPSDisplay::OnEnable() {
  constexpr int kHeight = Screen::kHeight * 2 / 100;
  const auto canvas = kit::Hud({}, "FPSDisplay", kit::kFadeOrder + 1);
  _label = UiRect::Create(canvas, "Reading", Place::TopStrip(0, kHeight))->object()->Add<Text>();
  _label->size = kHeight;
  _label->color = kWhite;
  _label->align = TextAlign::Left;
  _label->valign = TextVAlign::Top;
}

void FPSDisplay::OnUpdate() {
  // Moves a tenth of the way to the newest frame time: from 16 ms, one frame of 26 ms gives 17.
  deltaTime += (Time::UnscaledDelta() - deltaTime) * 0.1f;
  _label->Show("{:.1f} ms ({:.0f} fps)", MSec(), FPS());
}

void FPSDisplay::OnDisable() {
  if (_label) Destroy(_label->object()->parent());
}

void FPS_Counter::OnUpdate() {
  // A paused frame has a delta of zero, which the division below cannot take.
  if (Time::Delta() <= 0) return;
  timeleft -= Time::Delta();
  // Sums rates, not times: at normal speed, frames of 10 and 40 ms count as 100 and 25 and average
  // 62.5.
  accum += Time::Scale() / Time::Delta();
  ++frames;
  if (timeleft > 0) return;

  constexpr Color kRed{1, 0, 0}, kYellow{1, 0.921569f, 0.0156863f}, kGreen{0, 1, 0};
  const float fps = std::exchange(accum, 0) / static_cast<float>(std::exchange(frames, 0));
  const auto label = Get<Text>();
  label->Show("{:.2f} FPS", fps);
  label->color = fps < 15 ? kRed : fps < 25 ? kYellow : kGreen;
  timeleft = updateInterval;
}

Sequence ScreenShoot::Shoot(const char* counterKey) {
  A = Store::GetInt(counterKey, 0, 0, INT32_MAX - 1) + 1;
  // Stored before the wait and the write, so a failed save still uses up its number.
  Store::SetInt(counterKey, A);
  co_await EndOfFrame();
  const std::string path = DataFolder::Path(fmt::format("{}B.png", A));
  if (!Renderer::Capture(Screen::kWidth, Screen::kHeight)->SavePng(path)) Log::Warning("Cannot write {}", path);
}

void ScreenShoot::OnUpdate() {
  if (Input::KeyDown(Key::Space) && !Ui::PointerOverControl()) Shoot("A");
}

void ScreenShoot1::OnUpdate() {
  if (Input::KeyDown(Key::Space)) Shoot("Val");
}

}  // namespace dawdle
