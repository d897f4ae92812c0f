// Eighteen chunky blocks in a wooden tray, which hide nine pairs of animals.
#include "games/puzzle/flip_memory/flip_memory.h"

namespace dawdle::flip_memory {
namespace {

namespace outline = kit::outline;
namespace sound = kit::sound;

// The rows add up to 3 + 4 + 4 + 4 + 3 = 18 blocks, twice the nine entries of kAnimals. Build
// looks up a colour for each row, so a sixth row would also need a sixth entry in kRowColors.
constexpr std::array kRows{3, 4, 4, 4, 3};
constexpr Vec2 kPitch{1.06f, 1.2f};
constexpr Vec3 kBlockSize{0.96f, 0.34f, 1.06f};
constexpr float kTrayFloor = 0.14f;
constexpr std::array kAnimals{"🦊", "🐼", "🐸", "🐷", "🦁", "🐙", "🐳", "🐞", "🐥"};
// Runs parallel to kAnimals: PictureMaterial reads both at the same index, and at() throws if this
// list is the shorter one.
constexpr std::array kGrounds{kit::kTeal, kit::kMint,   kit::kPink,  kit::kSky,  kit::kViolet,
                              kit::kSky,  kit::kYellow, kit::kCream, kit::kCoral};

// The canvas of 168 by 188 has nearly the proportions of the plate that shows it, 0.83 by 0.93 in
// BlockMesh. Change the two together.
Material PictureMaterial(int index) {
  const Sprite picture = kit::Drawn(fmt::format("flip_memory/{}", index), {168, 188}, [&](kit::Sketch& s) {
    s.Background(kit::Shading::Radial(s.center(), 120, {kWhite, kGrounds.at(index).Lighter(0.35f)}));
    s.Emoji(kAnimals.at(index), s.center(), 150);
  });
  return kit::Matte().WithTexture(picture.texture).Named(kAnimals.at(index));
}

/// Material 0 is the picture underneath, upright once the block has rolled over; 1 is the rest.
MeshPtr BlockMesh(Color color) {
  const float top = kBlockSize.y / 2;
  const MeshPtr plate =
      kit::Extrude(outline::RoundedRect({0.83f, 0.93f}, 0.12f, 3), 0.03f, {.lying = true, .detail = 0.3f});
  const MeshPtr star = kit::Extrude(outline::Star(5, 0.31f, 0.17f, 0.04f), 0.09f, {.lying = true, .detail = 0.4f});
  // The plate sits at the bottom, already turned by 180 degrees about z. The roll adds another 180
  // about the same axis, so the picture ends face up and upright.
  return kit::Assembly()
      .Add(plate, {.at = kDown * top, .turn = {0, 0, 180}})
      .Add(kit::RoundedBox(kBlockSize, 0.12f, 0.8f), {.color = color, .material = 1})
      .Add(star, {.at = kUp * top, .color = kit::kCream, .material = 1})
      .Build();
}

MeshPtr TrayMesh() {
  return kit::Cached("FlipMemoryTray", [] {
    const kit::Outline corners =
        outline::Mirrored({{0, -3.2f}, {1.76f, -3.2f}, {2.32f, -2}, {2.32f, 2}, {1.76f, 3.2f}, {0, 3.2f}});
    const kit::Outline edge = outline::Rounded(corners, 0.5f, true, 12);
    // The floor reaches out to `edge`, while the hole in the rim starts 0.07 inside it, so the two
    // overlap and leave no gap.
    return kit::Assembly()
        .Add(kit::Extrude(outline::Offset(edge, 0.16f), 0.36f,
                          {.bevel = 0.08f, .holes = {outline::Offset(edge, -0.07f)}, .lying = true}),
             {.at = kUp * 0.18f})
        .Add(kit::Extrude(edge, kTrayFloor, {.lying = true, .detail = 0.3f}),
             {.at = kUp * kTrayFloor / 2, .material = 1})
        .Build();
  });
}

// The turn ends at 85 percent of the time, the hop at the end: in a roll of 0.36 seconds the hop
// peaks at 0.144 and the turn is done at 0.306. On its edge the block reaches 0.48 below its
// centre instead of 0.17, so without the hop it would cut into the tray's floor. The position keys
// start and end at zero, so the item must rest at its parent's origin.
void AnimateRoll(Animation& roll, Ref<Object> item, float from, float to) {
  const float seconds = roll.length();
  roll.Rotation(item, {{0, {0, 0, from}}, {seconds * 0.85f, {0, 0, to}, Ease::OutSine}});
  roll.Position(item, {{0, {}}, {seconds * 0.4f, kUp * 0.65f, Ease::OutQuad}, {seconds, {}, Ease::InQuad}});
}

Ref<FlipBlock> AddBlock(Scene& scene, int number, Vec2 at, Color color) {
  const Ref<Object> place = scene.Create(fmt::format("Block {}", number), {at.x, kTrayFloor + kBlockSize.y / 2, at.y});
  place->tag = "flip";
  place->Add<BoxCollider>(kBlockSize);
  kit::Source(place, AudioClip());
  const auto block = place->Add<FlipBlock>();
  block->flipOutSound = sound::CardFlip(number % 3);
  block->flipBackSound = sound::Knock(number % 3, 1.3f);
  block->flipItem = kit::Solid(place, "Item", BlockMesh(color), kit::Matte());
  block->flipItem->Get<MeshRenderer>()->moreMaterials = {kit::Plastic()};
  const auto animator = block->flipItem->Add<Animator>();
  // Back starts at 180 degrees, where Out leaves the item, so it suits only a block that is
  // already turned over.
  AnimateRoll(animator->State(FlipBlock::Out, 0.36f), block->flipItem, 0, 180);
  AnimateRoll(animator->State(FlipBlock::Back, 0.26f), block->flipItem, 180, 0);
  return block;
}

/// Says so over the count while the confetti of a finished board falls.
class DoneBanner : public Component {
 public:
  Ref<Object> confetti, banner;
  Ref<Text> moves;

 private:
  // Compares the two states and acts only when they differ, so the text is written once for a
  // finished board, from the count at that moment. The banner hides again when the confetti goes
  // inactive.
  void OnUpdate() override {
    const bool done = confetti->active();
    if (done == banner->active()) return;
    if (done) banner->GetInChildren<Text>()->text = fmt::format("All pairs in {} flips!", moves->text);
    banner->SetActive(done);
  }
};

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Lilac, .width = 5.7f, .target = {0, 0, -0.05f}, .pitch = 66});
  kit::Solid(scene, "Tray", TrayMesh(), kit::Wood(kit::kBeech, Grain::WoodZ))->Get<MeshRenderer>()->moreMaterials = {
      kit::Matte(Color::Hex(0xFFF0D8))};

  const auto game = kit::Source(scene, "Game")->object()->Add<FlipPuzzleController>();
  constexpr std::array kRowColors{kit::kCoral, kit::kOrange, kit::kMint, kit::kSky, kit::kViolet};
  for (int row = 0; row < std::ssize(kRows); ++row) {
    for (int column = 0; column < kRows.at(row); ++column) {
      // Centres each row: three columns lie at -1, 0 and 1 pitches, four at -1.5 to 1.5. The
      // divisor must be a float, or a row of four would sit half a pitch off.
      const Vec2 at = Vec2(column - (kRows.at(row) - 1) / 2.f, 2 - row) * kPitch;
      // The size before the push is the new block's number, so the names run from "Block 0" to
      // "Block 17", row by row. The script in the registration below finds its blocks by these
      // names.
      game->blocks.push_back(AddBlock(scene, game->blocks.size(), at, kRowColors.at(row)));
    }
  }
  for (int i = 0; i < std::ssize(kAnimals); ++i) game->randomMaterials.push_back(PictureMaterial(i));
  game->correctSound1 = sound::Chime(4);
  game->correctSound2 = sound::Chime(6);
  game->wrongSound1 = sound::Wrong();
  game->wrongSound2 = sound::Wrong(1, 0.9f);
  game->finalParticleSound1 = sound::Fanfare();
  game->finalParticleSound2 = sound::Success();
  game->particles = kit::effects::ScreenConfettiWhenShown("Confetti");

  const Ref<Object> hud = kit::Hud(scene);
  game->numberOfMovesText = kit::ScoreChip(hud, "Moves", Place::Top({0, -260}), "0", {.icon = "touch_app"});
  const Ref<DoneBanner> done = hud->Add<DoneBanner>();
  done->confetti = game->particles;
  done->moves = game->numberOfMovesText;
  done->banner = kit::Banner(hud, "All pairs", Place::Top({0, -275}, {820, 160}), "", kit::kMint.Darker(0.1f));
  kit::HintHand(hud, "Hint", Place::Center(), {.target = game->blocks.at(9)->object()});
}

const Registration kFlipMemory(
    {.scene = "FlipMemory",
     .title = "Flip Memory",
     .categories = {Category::Puzzle, Category::Casual},
     .color = kit::kOrange,
     .build = Build,
     .icon = {.center = {0.5f, 0.515f}, .size = 1.16f, .wait = 0.9f, .script = "tap \"Block 4\"\ntap \"Block 13\""}});

}  // namespace
}  // namespace dawdle::flip_memory
