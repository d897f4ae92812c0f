// Maracas, a tambourine and sleigh bells, played by shaking the device or by waving them with a finger.
#include "kit/sound/synth.h"
#include "toys/fidget/music/instruments.h"

namespace dawdle::music {
namespace {

constexpr std::array kTools = {"maracas", "tambourine", "bells"};

/// One beat. It begins with a moment of silence, so that restarting it in every frame does not buzz.
AudioClip Beat(int tool, int variant) {
  using namespace kit::synth;
  const float seconds = tool == 0 ? 0.2f : 0.55f;
  return EffectClip(fmt::format("shaker {} {}", tool, variant), seconds, [=](Chance& dice) {
    constexpr float kLead = 0.025f;
    Signal beat;
    if (tool == 0) {
      return beat
          .Add(Grains(dice, {.seconds = 0.14f, .rate = 5000, .lowHz = 3000, .highHz = 9000}).Shape(Swell(0.14f)), 1,
               kLead)
          .Add(Burst(dice, 0.08f, 5200), 0.5f, kLead + 0.04f);
    }
    Dice scatter(tool * 10 + variant);
    for (int jingle = 0; jingle < 9; ++jingle) {
      const Strike metal = tool == 1 ? Strike{Body::Plate, scatter.Float(3800, 6200), 0.3f, 1}
                                     : Strike{Body::Bell, scatter.Float(2300, 3100), 0.4f, 0.9f};
      beat.Add(Struck(dice, metal), 0.4f, kLead + scatter.Float(0, tool == 1 ? 0.04f : 0.09f));
    }
    return beat.Add(Burst(dice, 0.12f, 7500), 0.4f, kLead);
  });
}

/// Swings the tool and sounds a beat at each end of the swing, for as long as it is shaken.
class Rattle : public Component {
 public:
  Ref<AudioSource> lastBeat;  ///< The tool's own source, which rings out when the shaking stops.

  void Choose(int tool) {
    _beats = {Beat(tool, 0), Beat(tool, 1), Beat(tool, 2)};
    lastBeat->clip = _beats[0];
  }

 private:
  static constexpr float kBeatSeconds = 0.15f, kSwing = 16;

  void OnUpdate() override {
    const bool waved = Input::PointerHeld() && !Ui::PointerOverControl() &&
                       (Input::PointerDown() || std::hypot(Input::MouseX(), Input::MouseY()) > 0.6f);
    if (InputBlocked() || Time::Now() < _nextBeat || (!waved && !ShakerActivity::IsJolted())) return;
    _nextBeat = Time::Now() + kBeatSeconds;
    _side = -_side;
    kit::PlaySound(Random::Pick(_beats), {.volume = _side > 0 ? 1 : 0.7f});
    if (!waved) lastBeat->PlayIfIdle();
    VibrateMedium();
    Tween::Kill(object());
    Tween::LocalRotate(object(), {0, 0, _side * kSwing}, kBeatSeconds * 0.8f);
    Tween::LocalRotate(object(), {}, 0.5f).Delay(kBeatSeconds * 1.3f).Ease(Ease::OutBack);
  }

  std::vector<AudioClip> _beats;
  double _nextBeat = 0;
  int _side = 1;
};

void Build(Scene& scene) {
  kit::FlatStage(scene, kit::Backdrop::Peach);
  const std::vector<Sprite> tools =
      kit::Pictures(kTools.size(), [](int i) { return kit::Svg(fmt::format("shaker/{}.svg", kTools[i])); });
  const auto wrist = scene.Create("Wrist", {0, -1.2f, 0});
  const auto shaker = wrist->Add<ShakerActivity>();
  shaker->toolItem = kit::Cutout(wrist, "Tool", tools[0], {0, 3.1f, 0});
  shaker->toolItem->SetLocalScale(Vec3(1.12f));
  Tween::PunchRotation(shaker->toolItem, {0, 0, 7}, 0.6f, 6).Preset();
  const auto rattle = wrist->Add<Rattle>();
  rattle->lastBeat = kit::Source(shaker->toolItem);
  rattle->Choose(0);

  const auto hud = kit::Hud(scene);
  kit::Label(hud, "How", Place::Bottom({0, 615}),
             Input::HasAccelerometer() ? "Shake your device" : "Wave it, or hold Space to shake", {.size = 48});
  // The toy's own reading of the accelerometer, on a small white chip with a sensor mark.
  const Ref<Image> readout = kit::Card(hud, "Readout", Place::Bottom({0, 505}, {500, 80}), kWhite, 40);
  kit::Symbol(readout, "Sensor", Place::Left({50, 0}, {48, 48}), "vibration", 48, kit::kOrange);
  shaker->gyroData =
      kit::Label(readout, "Acceleration", Place::Fill(88, 0, 34, 0), "", {.size = 36, .color = kit::kInk});
  shaker->gyroData->wrap = false;
  const auto row = kit::ChooserRow(hud, "Tools", Place::Bottom({0, 345}), kit::PictureChoices(tools));
  row->onChosen.Listen([=](int tool) {
    shaker->SelectItem(row->buttons.at(tool)->object()->FindChild("Picture")->Get<Image>());
    rattle->Choose(tool);
    rattle->lastBeat->Play();
    Tween::Restart(shaker->toolItem);
  });
}

const Registration kShaker({.scene = "Shaker",
                            .title = "Shakers",
                            .categories = {Category::Casual},
                            .color = kit::kOrange,
                            .build = Build,
                            .icon = {.center = {0.5f, 0.4f}, .size = 1}});

}  // namespace
}  // namespace dawdle::music
