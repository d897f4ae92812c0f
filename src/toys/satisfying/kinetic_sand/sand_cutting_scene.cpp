// A loaf of layered sand with a heart through its middle, under a baker's scraper. The cut is in the plane z = 0.
#include "kit/sound/varied_source.h"
#include "toys/satisfying/kinetic_sand/sand_cutting.h"

namespace dawdle::kinetic_sand {
namespace {

namespace outline = kit::outline;

constexpr int kSlices = 12;
constexpr Vec2 kLoaf{1.36f, 1.16f};
// Press ends at 1.695, the first step down from 3.07 that is not above 1.7, so the blade stops
// 0.015 over this board top of 1.68.
constexpr float kBoard = SandCutting::kThrough - 0.02f, kThickness = SandCutting::kSliceThickness;
constexpr float kHeel = 0.45f;  ///< The length that is never cut.
const std::vector<Color> kLayers{kit::kPink, kit::kOrange, kit::kYellow, kit::kMint, kit::kSky, kit::kViolet};

Material LayeredSand() {
  const Sprite face = kit::Drawn("sand cutting/layers", {384, 328}, [](kit::Sketch& s) {
    s.Background(kLayers[0]);
    for (size_t layer = 1; layer < kLayers.size(); ++layer) {
      kit::Outline band{{384, 328}, {0, 328}};
      // Each band is filled from its wavy edge to y = 328, so later ones must be drawn over
      // earlier ones, leaving a strip about 54 wide of each.
      for (int x = 0; x <= 384; x += 8) band.push_back({x, 8 + layer * 54 + 9 * std::sin(x / 34.f + layer * 0.9f)});
      s.Polygon(band).Fill(kLayers[layer]);
    }
    s.Polygon(outline::Moved(outline::Heart(150), {}, 0, {1, -1}), s.center())
        .Fill(Color::Hex(0xFF5C7A))
        .Stroke(kit::kCream, 15);
  });
  return kit::Sand(kWhite)
      .WithTexture(face.texture)
      .With(&Material::grainScale, 105)
      .With(&Material::grainStrength, 0.24f);
}

/// A length of loaf, standing on y = 0.
MeshPtr LoafMesh(float length) {
  // Half the width but the whole height, because the section stands on y = 0. The corner arcs of
  // radius 0.42 are thus centred at y = 0.74, 0.26 to either side.
  const Vec2 half(kLoaf.x / 2, kLoaf.y);
  kit::Outline section{{-half.x, 0}, {half.x, 0}};
  for (const Vec2 p : outline::Moved(outline::Arc(0.42f, 0, 90, 6), half - Vec2(0.42f))) section.push_back(p);
  for (const Vec2 p : outline::Moved(outline::Arc(0.42f, 90, 180, 6), {0.42f - half.x, half.y - 0.42f}))
    section.push_back(p);
  // Texture coordinates come from x and y alone: x from -0.68 to 0.68 and y from 0 to 1.16 both
  // map to 0 to 1. A cross-section thus shows the whole picture at whatever depth it is cut.
  return kit::Remapped(kit::Extrude(section, length, {.bevel = 0.008f, .detail = 0.3f}),
                       [](Vec3 p) { return Vec2(p) / kLoaf + Vec2(0.5f, 0); });
}

/// Curls away from the blade, and frills along its top.
Vec3 Peeled(Vec3 p) {
  // Every offset scales with height, so the foot (0) stays put while the crown (1) sinks 0.2,
  // widens by a tenth and leans 0.62 towards -z, before the frill.
  const float height = p.y / kLoaf.y, curl = height * height;
  const float frill = 0.045f * std::sin(p.x * 11) * curl + 0.018f * std::sin(height * 20) * height;
  return {p.x * (1 + 0.1f * curl), p.y - 0.2f * curl * height, p.z - 0.62f * curl - frill};
}

Ref<Object> AddLoaf(Scene& scene, SandCutting& cutting) {
  const auto loaf = scene.Create("Sand", {0, kBoard, cutting.chk});
  // One mesh serves all the slices. It is 0.008 longer than their spacing, so neighbours overlap
  // and leave no gap.
  const MeshPtr slice = kit::Cached(
      "SandSlice", [] { return kit::WithBlendShape(kit::Subdivided(LoafMesh(kThickness + 0.008f), 0.23f), Peeled); });
  for (int i = 0; i < kSlices; ++i) {
    // Slice 0 is centred at z = -0.0475, with its back at the cut plane; each shift by
    // kSliceThickness in Release brings the next one there. They must be pushed in this order, as
    // piece indexes them.
    cutting.SandPiece.push_back(
        kit::Solid(loaf, fmt::format("Slice {}", i + 1), slice, LayeredSand(), kForward * (i - 0.5f) * kThickness));
  }
  const MeshPtr heel = kit::Cached("SandHeel", [] { return LoafMesh(kHeel); });
  kit::Solid(loaf, "Heel", heel, LayeredSand(), kForward * ((kSlices - 1) * kThickness + kHeel / 2));
  return loaf;
}

void AddBoard(Scene& scene) {
  const kit::Outline hole = outline::Moved(outline::RoundedRect({0.6f, 0.15f}, 0.07f), {0, -1.5f});
  const MeshPtr mesh = kit::Extrude(outline::RoundedRect({1.9f, 3.5f}, 0.35f), 0.14f, {.holes = {hole}, .lying = true});
  const Material beech = kit::Wood(Color::Hex(0xF3D2A2), Grain::WoodZ).With(&Material::grainScale, 11);
  // The collider's top is flush with the board's, but it reaches 1 deeper and well past the edges,
  // so a toppling slice still lands.
  kit::Solid(scene, "Board", mesh, beech, {0, kBoard - 0.07f, 0.05f})
      ->Add<BoxCollider>(Vec3(5, 1.14f, 6), kDown * 0.5f);
}

Ref<Object> AddScraper(Scene& scene) {
  kit::Assembly scraper;
  scraper
      .Add(kit::Extrude(outline::RoundedRect({1.56f, 0.72f}, 0.07f), 0.022f),
           {.at = kUp * 0.35f, .color = Color::Hex(0xCBD5E5)})
      .Add(kit::Capsule(0.115f, 1.7f), {.at = kUp * 0.72f, .turn = {0, 0, 90}, .color = kit::kTeal, .material = 1});
  for (const float x : {-0.5f, 0.f, 0.5f})
    scraper.Add(kit::Ellipsoid({0.035f, 0.035f, 0.125f}, 0.4f), {.at = {x, 0.72f, 0}});
  for (int mark = -6; mark <= 6; ++mark) {
    // The remainder is nonzero for negative marks too, so -6, -3, 0, 3 and 6 are the long ones.
    const float length = mark % 3 ? 0.06f : 0.12f;
    scraper.Add(kit::Quad({0.012f, length}),
                {.at = {mark * 0.11f, 0.02f + length / 2, -0.014f}, .color = Color::Hex(0x707A9C), .material = 1});
  }
  const auto knife = kit::Solid(scene, "Knife", scraper.Build(),
                                kit::Metal(kWhite).With(&Material::metallic, 0.4f).WithEmission(Color::Hex(0x60646E)),
                                kUp * SandCutting::kRaised);
  knife->Get<MeshRenderer>()->moreMaterials = {kit::Plastic()};
  return knife;
}

ParticleSettings Grains(int count) {
  ParticleSettings grains = kit::effects::Crumbs({.scale = 0.3f, .count = count});
  grains.shape = ParticleSettings::Shape::Box;
  grains.extents = {0.66f, 0.02f, 0.04f};
  grains.gravity = kDown * 6;
  grains.colors = kLayers;
  grains.floor = kBoard + 0.01f;
  return grains;
}

/// Tips a cut slice over. It has fallen to grains by the time it is removed.
void Topple(Ref<Object> slice) {
  // Freed from the loaf, or the slice would be carried along when Release moves Sand. The body and
  // collider used below were added by DropSlice before its event.
  slice->SetParent({});
  slice->Get<BoxCollider>()->size = {kLoaf.x, kLoaf.y * 0.8f, kThickness};
  slice->Get<BoxCollider>()->center = kUp * kLoaf.y * 0.4f;
  slice->Get<RigidBody>()->velocity = kBack * 0.9f;
  slice->Get<RigidBody>()->angularVelocity = kLeft * 3.2f;
  Tween::BlendWeight(slice, 0, 0, 0.35f);
  // The delay of 0.76 s and the shrinking of 0.22 s end at 0.98 s, just inside the 1 s after which
  // DropSlice has the slice destroyed. If one grows, the other must give.
  Tween::Scale(slice, 0.1f, 0.22f).Delay(0.76f).Ease(Ease::InQuad).OnStart([] {
    ParticleSettings remains = Grains(110);
    remains.extents.z = 0.5f;
    remains.size = remains.size * 1.6f;
    kit::effects::Burst({0, kBoard + 0.1f, -0.8f}, remains);
  });
}

/// Sheds grains from the blade, and says what to do next.
class Commentary : public Component {
 public:
  Ref<ParticleSystem> grains;
  Ref<Image> progress;
  Ref<Object> again;

 private:
  void OnLateUpdate() override {
    const auto cutting = Get<SandCutting>();
    // Grains start only below the loaf's top at 2.84, which the blade passes on its tenth step of
    // 0.025.
    if (cutting->click && cutting->move < kBoard + kLoaf.y) {
      // At height 2.25 this is (2.84 - 2.25) / 1.16 * 6, about 3.05, so layer 3, mint.
      const int layer = InverseLerp(kBoard + kLoaf.y, kBoard, cutting->move) * kLayers.size();
      grains->settings.colors = {kLayers.at(std::min<size_t>(layer, kLayers.size() - 1))};
      grains->Emit(2);
    }
    // A full cut is 55 presses of 1.5, which make 82.5 and so count as one whole slice. Release
    // clears weight as it raises piece, which keeps the bar from jumping. Three slices and a
    // weight of 42 give about 0.29.
    progress->fillAmount = (cutting->piece + cutting->weight / 82.5f) / kSlices;
    again->SetActive(cutting->finished());
  }
};

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Peach,
                     .width = 3.25f,
                     .target = {0.08f, 2.35f, 0},
                     .pitch = 29,
                     .yaw = 24,
                     .groundAt = kBoard - 0.14f});
  Physics::SetGravity({0, -9.81f, 0});
  AddBoard(scene);

  const auto pad = scene.Create("Cutter", {0, 2.5f, -2.5f});
  pad->Add<BoxCollider>(Vec3(10, 12, 0.1f))->isTrigger = true;
  const auto cutting = pad->Add<SandCutting>();
  // AddLoaf reads chk and fills SandPiece, so the component has to exist first.
  cutting->Sand = AddLoaf(scene, *cutting);
  cutting->Knife = AddScraper(scene);
  // Every slice lands: four takes, a little under the rest as the hiss of the cut still fades over it.
  cutting->Tabletuk = kit::TakesSource(scene, "Landing", kit::sound::Variants(kit::sound::Thud, 4, 1.2f), 0.85f);
  cutting->SandCuttingSound = kit::Source(scene, "Cutting", kit::sound::SandLoop(), {.loop = true})->object();
  cutting->confeti = kit::effects::ScreenConfettiEmitter("Confetti")->object();
  // Ending takes both the particle system and the sound from this one object.
  kit::Source(cutting->confeti, kit::sound::Chime(7));
  cutting->onSliceFalls.Listen(Topple);

  const auto hud = kit::Hud(scene);
  const auto commentary = pad->Add<Commentary>();
  // Hung on the knife so that the grains follow the blade, which means Knife must be set by now.
  commentary->grains = kit::effects::Emitter(cutting->Knife, "Grains", Grains(0), kBack * 0.12f);
  commentary->progress = kit::ProgressBar(hud, "Progress", Place::Top({0, -260}), 0, kit::kTeal);
  // Under the board, clear of the scraper as it hangs over the last slice.
  commentary->again = kit::Banner(hud, "Again", Place::Center({0, -450}), "Tap for a new loaf");
  kit::HintHand(hud, "Hint", Place::Center({-60, -300}),
                {.gesture = kit::HintGesture::Hold, .caption = "Hold to slice"});
}

const Registration kSandCutting(
    {.scene = "SandCutting",
     .title = "Sand Slicer",
     .categories = {Category::Satisfying, Category::Meditation},
     .color = kit::kTeal,
     .build = Build,
     .icon = {.center = {0.43f, 0.5f}, .size = 0.78f, .wait = 0.05f, .script = "down 1 0.5,0.5\nwait 0.35"}});

}  // namespace
}  // namespace dawdle::kinetic_sand
