// A wooden bead maze: three coloured wires over a base, each threaded with beads that slide, push each other and
// rattle under a finger.
#include "kit/sound/synth.h"
#include "toys/fidget/tap_toys/bead_maze.h"

namespace dawdle::tap_toys {
namespace {

constexpr float kBeadGap = 0.5f;  ///< Between the middles of two beads on one wire.
constexpr float kEndMargin = 0.45f;
constexpr float kReachPerFrame = 0.9f;  ///< How far along its wire a bead may look for the finger in one frame.

/// A wire as evenly spaced points, measured along its length.
struct Wire {
  std::vector<Vec3> points;
  std::vector<float> along;

  explicit Wire(const kit::Path& path) : points(path) {
    along.push_back(0);
    for (size_t i = 1; i < points.size(); ++i) along.push_back(along.back() + Distance(points[i - 1], points[i]));
  }
  float length() const { return along.back(); }
  /// The point and the way the wire runs at a distance along it.
  std::pair<Vec3, Vec3> At(float distance) const {
    const size_t i = std::clamp<size_t>(std::upper_bound(along.begin(), along.end(), distance) - along.begin(), 1,
                                        points.size() - 1);
    const float t = InverseLerp(along[i - 1], along[i], distance);
    return {Lerp(points[i - 1], points[i], t), Normalized(points[i] - points[i - 1])};
  }
};

class Bead;

/// The beads of one wire, in order along it. A bead pushed into another shoves it along.
struct Threaded {
  std::shared_ptr<const Wire> wire;
  std::vector<Ref<Bead>> beads;
  std::vector<float> at;

  void Move(size_t bead, float distance);
  void Show();
};

/// Follows the finger along its wire.
class Bead : public Component {
 public:
  std::shared_ptr<Threaded> thread;
  size_t index = 0;

 private:
  void OnPointerDrag() override {
    // A finger held still leaves the bead where it is.
    if (Input::MouseX() == 0 && Input::MouseY() == 0) return;
    const Wire& wire = *thread->wire;
    const Vec2 finger = Input::PointerPosition();
    const float now = thread->at[index];
    float best = now, nearest = kInfinity;
    for (size_t i = 0; i < wire.points.size(); ++i) {
      if (std::abs(wire.along[i] - now) > kReachPerFrame) continue;
      const float d = Distance(Vec2(Camera::Main()->WorldToScreen(wire.points[i])), finger);
      if (d < nearest) nearest = d, best = wire.along[i];
    }
    if (best != now) thread->Move(index, best);
  }
};

void Threaded::Move(size_t bead, float distance) {
  const size_t count = at.size();
  at[bead] = std::clamp(distance, kEndMargin + bead * kBeadGap,
                        wire->length() - kEndMargin - static_cast<float>(count - 1 - bead) * kBeadGap);
  for (size_t j = bead + 1; j < count; ++j) at[j] = std::max(at[j], at[j - 1] + kBeadGap);
  for (size_t j = bead; j-- > 0;) at[j] = std::min(at[j], at[j + 1] - kBeadGap);
  Show();
}

void Threaded::Show() {
  for (size_t i = 0; i < beads.size(); ++i) {
    const auto [point, way] = wire->At(at[i]);
    beads[i]->object()->SetPosition(point);
    beads[i]->object()->SetRotation(FromToRotation(kUp, way));
  }
}

MeshPtr BeadMesh(int shape) {
  switch (shape % 4) {
    case 0:
      return kit::Sphere(0.22f, 0.6f);
    case 1:
      return kit::RoundedBox(Vec3(0.36f), 0.1f, 0.6f);
    case 2:
      return kit::Cylinder(0.24f, 0.26f, 0.08f, 0.6f);
    default:
      return kit::Torus(0.15f, 0.09f, 0.6f);
  }
}

/// Wood sliding and knocking on a coated wire.
AudioClip RattleSound(int wire) {
  using namespace kit::synth;
  return EffectClip(
      fmt::format("bead rattle {}", wire), 0.16f,
      [wire](Chance& dice) {
        return Rubbed(dice, {.seconds = 0.14f, .hz = 1400.f + 500 * wire, .q = 1.4f, .roughness = 0.9f, .catches = 45})
            .Shape(Fall(0.005f, 0.16f))
            .Add(Struck(dice, {.body = Body::Wood, .hz = 900.f + 260 * wire, .seconds = 0.05f, .hardness = 0.8f}),
                 0.6f);
      },
      0.45f);
}

struct WireLook {
  kit::Path through;
  Color color;
  int beads;
};

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Peach, .width = 5.1f, .target = {0, 1.75f, 0}, .pitch = 16});
  const auto maze = scene.Create("Bead Maze");
  kit::Assembly base;
  base.Add(kit::RoundedBox({4.6f, 0.5f, 2.3f}, 0.18f), {.at = {0, 0.25f, 0}});
  for (const float x : {-1.9f, 1.9f}) {
    for (const float z : {-0.85f, 0.85f}) base.Add(kit::Cylinder(0.2f, 0.1f, 0.04f, 0.5f), {.at = {x, 0.02f, z}});
  }
  kit::Solid(maze, "Base", base.Baked({.floor = 0}), kit::Wood(kit::kBeech));

  const std::vector<WireLook> wires = {
      {{{-1.85f, 0.4f, 0.55f},
        {-1.8f, 2.2f, 0.55f},
        {-1.1f, 3.7f, 0.5f},
        {0.1f, 3.9f, 0.45f},
        {1.2f, 3.4f, 0.45f},
        {1.75f, 2.0f, 0.5f},
        {1.85f, 0.4f, 0.55f}},
       kit::kCoral,
       5},
      {{{-1.45f, 0.4f, 0},
        {-1.3f, 1.8f, 0},
        {-0.6f, 2.8f, -0.05f},
        {0, 1.6f, -0.1f},
        {0.6f, 2.6f, -0.05f},
        {1.3f, 1.9f, 0},
        {1.45f, 0.4f, 0}},
       kit::kSky,
       4},
      {{{-0.95f, 0.4f, -0.55f},
        {-0.9f, 1.3f, -0.55f},
        {-0.2f, 1.0f, -0.6f},
        {0.4f, 1.7f, -0.6f},
        {1.0f, 1.1f, -0.55f},
        {1.05f, 0.4f, -0.55f}},
       kit::kMint,
       3},
  };
  int number = 0;
  for (size_t w = 0; w < wires.size(); ++w) {
    const kit::Path path = kit::path::Spline(wires[w].through, false, 24);
    kit::Solid(maze, fmt::format("Wire {}", w + 1), kit::Tube(path, 0.05f, {.detail = 0.6f}),
               kit::Plastic(wires[w].color));
    const auto thread = std::make_shared<Threaded>();
    thread->wire = std::make_shared<Wire>(path);
    const AudioClip rattle = RattleSound(static_cast<int>(w));
    for (int b = 0; b < wires[w].beads; ++b) {
      ++number;
      const auto bead = kit::Solid(maze, fmt::format("Bead {}", number), BeadMesh(number),
                                   kit::Plastic(kit::Rainbow(number * 3 + 1)));
      bead->Add<SphereCollider>(0.3f);
      const auto slide = bead->Add<Bead>();
      slide->thread = thread;
      slide->index = b;
      bead->Add<soundplay>();
      // Each bead of a wire rattles at its own pitch.
      kit::Source(bead, rattle, {.pitch = 0.88f + 0.07f * (b % 4)});
      thread->beads.push_back(slide);
      // Spread over the first half of the wire.
      thread->at.push_back(kEndMargin + b * std::max(kBeadGap, thread->wire->length() / 2 / wires[w].beads));
    }
    thread->Show();
  }

  const auto hud = kit::Hud(scene);
  const auto tip = kit::Card(hud, "Tip", Place::Bottom({-190, 260}, {600, 140}));
  kit::Label(tip, "Caption", Place::Fill(36, 0, 150, 0), "Slide the beads", {.size = 40});
  const auto hint =
      kit::HintHand(hud, "Hint", Place::Center(), {.path = {{260, 120}}, .target = Scene::Find("Bead 1")});
  const auto wrack = maze->Add<WrackController>();
  wrack->wrackItems = {tip->object(), hint->object()};
  kit::RoundButton(tip, "Close", Place::Right({-80, 0}), "close", [wrack] { wrack->DisableWrackItem(); });
}

const Registration kBeadMaze({.scene = "BeadMaze",
                              .title = "Bead Maze",
                              .categories = {Category::Fidget, Category::Casual},
                              .color = kit::kMint,
                              .build = Build,
                              .icon = {.center = {0.5f, 0.45f}, .size = 1}});

}  // namespace
}  // namespace dawdle::tap_toys
