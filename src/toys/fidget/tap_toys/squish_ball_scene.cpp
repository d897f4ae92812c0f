// A stress ball in a string net. Held, the jelly swells out through every hole of the net; dragged, it turns.
#include "kit/sound/synth.h"
#include "toys/fidget/tap_toys/squish_ball.h"

namespace dawdle::tap_toys {
namespace {

constexpr float kRadius = 1.65f;
constexpr Color kJelly = kit::kPink;

/// The corners and triangles of an icosahedron whose faces are each split in four, on the unit sphere.
struct Geodesic {
  std::vector<Vec3> corners;
  std::vector<std::array<int, 3>> faces;
};

Geodesic SplitIcosahedron() {
  const float t = (1 + std::sqrt(5.f)) / 2;
  Geodesic g;
  for (const Vec3 c :
       {Vec3(-1, t, 0), Vec3(1, t, 0), Vec3(-1, -t, 0), Vec3(1, -t, 0), Vec3(0, -1, t), Vec3(0, 1, t), Vec3(0, -1, -t),
        Vec3(0, 1, -t), Vec3(t, 0, -1), Vec3(t, 0, 1), Vec3(-t, 0, -1), Vec3(-t, 0, 1)}) {
    g.corners.push_back(Normalized(c));
  }
  const std::vector<std::array<int, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                                 {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                 {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                                 {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  std::map<std::pair<int, int>, int> middles;
  auto middle = [&](int a, int b) {
    const auto key = std::minmax(a, b);
    if (const auto found = middles.find(key); found != middles.end()) return found->second;
    g.corners.push_back(Normalized(g.corners[a] + g.corners[b]));
    return middles[key] = static_cast<int>(g.corners.size()) - 1;
  };
  for (const auto& [a, b, c] : faces) {
    const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
    g.faces.insert(g.faces.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
  }
  return g;
}

/// The strings along every edge, knotted where they cross.
MeshPtr NetMesh(const Geodesic& g) {
  kit::Assembly net;
  std::set<std::pair<int, int>> done;
  for (const auto& face : g.faces) {
    for (int i = 0; i < 3; ++i) {
      const auto edge = std::minmax(face[i], face[(i + 1) % 3]);
      if (!done.insert(edge).second) continue;
      const Vec3 a = g.corners[edge.first] * kRadius, b = g.corners[edge.second] * kRadius;
      const kit::Path string{a, Normalized((a + b) / 2.f) * kRadius * 1.01f, b};
      net.Add(kit::Tube(string, 0.05f, {.ends = kit::TubeEnds::Flat, .detail = 0.25f}));
    }
  }
  for (const Vec3 corner : g.corners) net.Add(kit::Sphere(0.085f, 0.22f), {.at = corner * kRadius * 1.01f});
  return net.Build();
}

/// A bulge of jelly: a dome along +y with a skirt that reaches down into the core. Only its outer half ever shows, so
/// the triangles of a whole sphere go to its outline.
MeshPtr BulgeMesh(float radius) {
  kit::Outline profile;
  for (int i = 0; i <= 4; ++i) {
    const float a = kPi / 2 * i / 4;
    profile.push_back({radius * std::sin(a), radius * std::cos(a)});
  }
  profile.push_back({radius * 0.92f, -radius * 0.45f});
  return kit::Lathe(profile, {.round = 0, .detail = 0.3f});
}

/// Draws every bulge of the net in one mesh. The bulges stay objects of their own, which the rules scale; this copies
/// each one's position, turn and scale into its share of the mesh whenever a scale has changed, so that eighty bulges
/// cost one draw instead of eighty.
class BulgeSkin : public Component {
 public:
  MeshPtr bulge;  ///< One bulge at scale 1, about its own middle.

 private:
  void OnStart() override {
    const auto children = object()->children();
    auto merged = std::make_shared<Mesh>();
    for (size_t k = 0; k < children.size(); ++k) {
      const auto first = static_cast<uint32_t>(merged->positions.size());
      const Quat turn = children[k]->localRotation();
      for (const Vec3 p : bulge->positions) merged->positions.push_back(children[k]->localPosition() + turn * p);
      for (const Vec3 n : bulge->normals) merged->normals.push_back(turn * n);
      merged->uvs.insert(merged->uvs.end(), bulge->uvs.begin(), bulge->uvs.end());
      merged->colors.insert(merged->colors.end(), bulge->colors.begin(), bulge->colors.end());
      merged->occlusion.insert(merged->occlusion.end(), bulge->occlusion.begin(), bulge->occlusion.end());
      for (const uint32_t i : bulge->indices) merged->indices.push_back(first + i);
    }
    Get<MeshRenderer>()->mesh = merged;
    _shown.assign(children.size(), Vec3(1));
  }
  void OnLateUpdate() override {
    const auto children = object()->children();
    if (children.size() != _shown.size()) return;
    bool changed = false;
    for (size_t k = 0; k < children.size(); ++k) changed |= children[k]->localScale() != _shown[k];
    if (!changed) return;
    Mesh& mesh = Get<MeshRenderer>()->EditMesh();
    const size_t n = bulge->positions.size();
    for (size_t k = 0; k < children.size(); ++k) {
      _shown[k] = children[k]->localScale();
      const Vec3 at = children[k]->localPosition();
      const Quat turn = children[k]->localRotation();
      for (size_t i = 0; i < n; ++i) mesh.positions[k * n + i] = at + turn * (bulge->positions[i] * _shown[k]);
    }
  }

  std::vector<Vec3> _shown;  ///< Each bulge's scale as last drawn.
};

AudioClip SquishSound(int variant) {
  using namespace kit::synth;
  return EffectClip(fmt::format("squish ball {}", variant), 0.45f, [](Chance& dice) {
    return Rubbed(dice, {.seconds = 0.4f,
                         .hz = Glide(dice.Near(500), 1400, 0.35f),
                         .q = 1.2f,
                         .roughness = 0.8f,
                         .catches = dice.Near(70)})
        .Shape(Swell(0.4f, 0.3f))
        .Add(Popped(220, 120, 0.12f), 0.5f)
        .Add(Grains(dice, {.seconds = 0.3f, .rate = 160, .lowHz = 500, .highHz = 2500, .wet = true}), 0.4f, 0.03f);
  });
}

void Build(Scene& scene) {
  // The camera lies on its side, so that a sideways drag turns the ball about world x, which runs up the screen.
  kit::Stage(scene, {.backdrop = kit::Backdrop::Sky,
                     .width = 4.3f,
                     .target = {0, 0, 0},
                     .pitch = 0,
                     .roll = 90,
                     .ground = kit::Ground::Wall,
                     .groundAt = kRadius + 0.6f});

  const Geodesic geodesic = SplitIcosahedron();
  const auto ball = scene.Create("Squish Ball");
  ball->SetLocalEuler({20, 30, 0});
  kit::Solid(ball, "Core", kit::Sphere(kRadius * 0.93f, 0.8f), kit::Jelly(kJelly));
  // The core alone casts the ball's shadow.
  kit::Solid(ball, "Net", kit::Occluded(NetMesh(geodesic), {.strength = 0.5f, .extraTriangles = 0}),
             kit::Felt(kit::kCream))
      ->Get<MeshRenderer>()
      ->castShadows = false;
  const MeshPtr bulge = BulgeMesh(0.36f);
  const auto parts = kit::Solid(ball, "Bulges", bulge, kit::Jelly(kJelly.Lighter(0.08f)));
  parts->Get<MeshRenderer>()->castShadows = false;
  int number = 0;
  for (const auto& [a, b, c] : geodesic.faces) {
    const Vec3 center = Normalized(geodesic.corners[a] + geodesic.corners[b] + geodesic.corners[c]);
    const auto part = parts->Create(fmt::format("Bulge {}", ++number), center * kRadius * 0.8f);
    part->SetLocalRotation(FromToRotation(kUp, center));
  }
  parts->Add<BulgeSkin>()->bulge = bulge;
  ball->Add<SphereCollider>(kRadius * 1.1f);

  const auto toy = ball->Add<SquishBall>();
  toy->parts = parts;
  toy->squishi = ball;
  for (int i = 0; i < 4; ++i) toy->Sound.push_back(kit::Source(scene, "Squish", SquishSound(i))->object());
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(), {.path = {{220, 0}, {220, 160}}, .target = ball});
}

const Registration kSquishBall(
    {.scene = "SquishBall",
     .title = "Squish Ball",
     .categories = {Category::Satisfying, Category::Fidget},
     .color = kit::kPink,
     .build = Build,
     .icon = {.center = {0.5f, 0.5f}, .size = 1.02f, .wait = 0.3f, .script = R"(down 0 "Squish Ball")"}});

}  // namespace
}  // namespace dawdle::tap_toys
