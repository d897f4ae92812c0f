// A rainbow silicone pop-it with bubbles on both faces. It stands in x and y, and the camera looks up at it a little,
// so that it seems to lie on a table.
#include "toys/fidget/pop_it/bubble.h"
#include "toys/fidget/pop_it/flip_pop_it.h"

namespace dawdle::pop_it {
namespace {

const std::vector<Color> kRowColors = {kit::kCoral, kit::kOrange, kit::kYellow, kit::kMint,
                                       kit::kSky,   kit::kViolet, kit::kPink};
constexpr int kColumns = 5, kRows = 7;
constexpr float kCell = 0.38f, kBubbleRadius = 0.175f;
constexpr Vec2 kField{kColumns * kCell + 0.08f, kRows* kCell + 0.08f};
constexpr float kSheetThickness = 0.235f, kRimThickness = 0.33f, kRimWidth = 0.13f;
constexpr int kVoices = 6;  // Pops that can sound at once, each a little different.

/// Rows count from the top.
Vec2 CellCenter(int row, int column) { return Vec2(column - (kColumns - 1) / 2.f, (kRows - 1) / 2.f - row) * kCell; }

/// The edge of the field of bubbles, moved outwards by `margin`.
kit::Outline Border(float margin) { return kit::outline::RoundedRect(kField + 2 * margin, 0.2f + margin, 8); }

/// Everything but the bubbles: a holed sheet in a plump rim, dyed in bands, with a rib between each two rows.
MeshPtr BodyMesh() {
  std::vector<kit::Outline> holes;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column)
      holes.push_back(BubbleHole(kBubbleRadius, CellCenter(row, column)));
  }
  const MeshPtr sheet = kit::Extrude(Border(0.02f), kSheetThickness, {.bevel = 0, .holes = holes});
  const MeshPtr rim =
      kit::Extrude(Border(kRimWidth), kRimThickness, {.bevel = kRimWidth * 0.48f, .holes = {Border(0)}});
  const Vec3 top = kUp * (kRows * kCell / 2);
  const MeshPtr dyed = kit::Striped(kit::Assembly().Add(sheet).Add(rim).Build(), top, -top, kRowColors);

  kit::Assembly body;
  body.Add(kit::Occluded(dyed, {.strength = 0.8f, .extraTriangles = 0.2f}));
  // The ribs come after the baking, which would blacken anything so fine.
  const MeshPtr rib = kit::Tube({kLeft * kField.x / 2, kRight * kField.x / 2}, 0.016f, {.ends = kit::TubeEnds::Open});
  for (int row = 1; row < kRows; ++row) {
    for (const float z : {-kSheetThickness / 2, kSheetThickness / 2}) {
      body.Add(rib, {.at = {0, CellCenter(row, 0).y + kCell / 2, z}, .color = kRowColors[row]});
    }
  }
  return body.Build();
}

/// The bubbles of one face, which report to `manager`.
std::vector<Ref<Object>> AddFace(Ref<Object> model, const char* name, float turn, Ref<Object> manager) {
  const auto face = model->Create(name);
  face->SetLocalEuler({0, turn, 0});
  face->Add<kit::DrawnWhileFacing>();
  std::vector<Ref<Object>> bubbles;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const auto bubble =
          kit::Solid(face, fmt::format("{} {}-{}", name, row + 1, column + 1), BubbleMesh(kBubbleRadius),
                     kit::Silicone(kRowColors[row]), {CellCenter(row, column), -kSheetThickness / 2 - 0.001f});
      bubble->tag = "Pop";
      // The whole cell takes the touch; thin, so that a slanting ray cannot catch a neighbour's side.
      bubble->Add<BoxCollider>(Vec3(kCell, kCell, 0.01f), Vec3(0, 0, -0.05f));
      const auto press = bubble->Add<kr_BlendShapeManager>();
      press->blendInComValue = 100;
      press->blendInSpeed = 0.1f;
      press->nextGameObj = manager;
      bubbles.push_back(bubble);
    }
  }
  return bubbles;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Peach,
                     .width = 2.7f,
                     .pitch = -22,
                     .ground = kit::Ground::Wall,
                     .groundAt = kRimThickness / 2,
                     .fieldOfView = 26});

  const auto rules = scene.Create("Rules");
  const auto manager = rules->Add<kr_ModelManager>();
  manager->Model = kit::Solid(scene, "PopIt", BodyMesh(), kit::Silicone());
  manager->firstSide = AddFace(manager->Model, "Front", 0, rules);
  manager->secondSide = AddFace(manager->Model, "Back", 180, rules);
  manager->totalBubbleCount = kRows * kColumns;

  const auto sounds = rules->Add<SoundManagerNew>();
  for (const AudioClip& pop : kit::sound::Variants(kit::sound::Pop, kVoices)) {
    sounds->AllSounds.push_back(kit::Source(rules, "Pop sound", pop)->object());
  }
  rules->Add<kr_MultiTouch>()->soundManagerNew = sounds;
}

const Registration kFlipPopIt(
    {.scene = "FlipPopIt",
     .title = "Flip Pop-It",
     .categories = {Category::Fidget},
     .color = kit::kCoral,
     .build = Build,
     .showcase = true,
     .icon = {.center = {0.5f, 0.51f}, .size = 1.2f, .script = R"(drag "Front 3-1" "Front 3-3" 0.3)"}});

}  // namespace
}  // namespace dawdle::pop_it
