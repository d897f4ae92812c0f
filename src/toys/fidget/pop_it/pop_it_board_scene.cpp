// A square silicone pop-it dyed in rainbow columns, with bright bubbles on its front and pearl ones on its back.
// Pressing a bubble in pushes it out on the other face; the flip button turns the board over to press those back.
// The dial under it shows, when tapped, which face is up.
#include "shell/components/main_object.h"
#include "toys/fidget/pop_it/board.h"
#include "toys/fidget/pop_it/bubble.h"
#include "toys/fidget/pop_it/pop_it_board.h"

namespace dawdle::pop_it {
namespace {

constexpr int kSide = 6;
constexpr float kCell = 0.4f, kRadius = 0.18f;
constexpr Vec3 kLaid{-90.256f, 0, 0};  // The board is modelled lying down, and this stands it up facing the camera.

BoardShape Shape() {
  BoardShape shape{.outline = kit::outline::RoundedRect(Vec2(kSide * kCell + 0.08f), 0.3f, 8),
                   .radius = kRadius,
                   // Two-tone stripes, so that it does not look like the rainbow flip pop-it.
                   .bands = {kit::kTeal, kit::kMint, kit::kTeal, kit::kMint, kit::kTeal, kit::kMint},
                   .across = true};
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      shape.bubbles.push_back(Vec2(column - (kSide - 1) / 2.f, (kSide - 1) / 2.f - row) * kCell);
    }
  }
  return shape;
}

/// A back bubble as a pearl: blush ivory on top, shading to lavender silver at its foot, with a faint green-gold
/// drift on one side, so that its colour shifts as the light goes over it.
MeshPtr PearlMesh(int tint) {
  return kit::Cached({"PopItPearl", tint}, [tint] {
    constexpr std::array kTops{Color::Hex(0xFCE9E6), Color::Hex(0xF9F0E0), Color::Hex(0xF1E9F7)};
    const Color top = kTops.at(tint), foot = Color::Hex(0xDAD4F2), drift = Color::Hex(0xE3F1DE);
    return kit::Recolored(BubbleMesh(kRadius), [top, foot, drift](Vec3 at, Vec3) {
      const float out = std::min(glm::length(Vec2(at)) / kRadius, 1.f);
      const float side = 0.5f + 0.5f * std::sin(std::atan2(at.y, at.x) + 0.8f);
      return Lerp(Lerp(top, drift, 0.5f * side * out), foot, out * out * 0.8f);
    });
  });
}

Material Pearl() {
  return {.color = kWhite, .gloss = 0.9f, .specular = 0.8f, .metallic = 0.3f, .translucency = 0.12f, .sheen = 0.6f};
}

/// One face's bubbles, named by their place so that the two faces' bubbles in one hole share a name.
void AddFace(Ref<Object> board, const BoardShape& shape, bool front) {
  const auto face = board->Create(front ? "Front" : "Back");
  const float side = front ? 1 : -1;
  for (int i = 0; i < static_cast<int>(shape.bubbles.size()); ++i) {
    const Vec2 at = shape.bubbles[i];
    const auto bubble = kit::Solid(face, fmt::format("Bubble {}-{}", i / kSide + 1, i % kSide + 1),
                                   front ? BubbleMesh(kRadius) : PearlMesh(i * 7 % 3),
                                   front ? kit::Silicone(shape.ColorAt(at)) : Pearl(),
                                   {at.x, side * (shape.sheet / 2 + 0.001f), at.y}, {side * 90, 0, 0});
    bubble->tag = "Pop";
    bubble->Add<BoxCollider>(Vec3(kCell, kCell, 0.01f), Vec3(0, 0, -0.05f));
    if (!front) {
      // What is out in front is in at the back, until it is pushed through.
      bubble->Get<MeshRenderer>()->SetBlendWeight(0, Rotating1::kPushed);
      bubble->Get<BoxCollider>()->SetEnabled(false);
    }
  }
}

/// A two-tone dial: its top half is the colour of the face that is up.
MeshPtr DialMesh() {
  const kit::Outline half = kit::outline::Arc(0.26f, 0, 180, 16);
  const MeshPtr piece = kit::Extrude(half, 0.12f, {.bevel = 0.04f});
  return kit::Assembly()
      .Add(kit::Washer(0.34f, 0.27f, 0.1f, 0.03f), {.turn = {90, 0, 0}, .color = kit::kSteel})
      .Add(piece, {.at = {0, 0.01f, 0}, .color = kit::kCream})
      .Add(piece, {.at = {0, -0.01f, 0}, .turn = {0, 0, 180}, .color = kit::kCoral})
      .Build();
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Lilac,
                     .width = 3.3f,
                     .target = {0, -0.25f, 0},
                     .pitch = -18,
                     .ground = kit::Ground::Wall,
                     .groundAt = 0.2f,
                     .fieldOfView = 26});
  const BoardShape shape = Shape();
  const auto board = kit::Solid(scene, "Board", kit::Placed(BoardMesh(shape), {.turn = {90, 0, 0}}), kit::Silicone(),
                                {0, 0.1f, 0}, kLaid);
  AddFace(board, shape, true);
  AddFace(board, shape, false);

  const auto rules = scene.Create("Rules");
  rules->Add<MainObject>()->Object = board;
  rules->Add<Rotating1>();

  const auto dial =
      kit::Solid(scene, "Side", kit::Cached("PopItSideDial", DialMesh), kit::Plastic(), {0, -1.95f, 0}, {0, 0, 180});
  dial->Add<SphereCollider>(0.4f);
  dial->Add<Rotating>();

  const auto sounds = scene.Create("Sounds");
  for (int i = 0; i < 7; ++i) kit::Source(sounds, fmt::format("Bublepop{}", i), kit::sound::Pop(i, 0.95f + 0.02f * i));
  kit::Source(sounds, "Woosh", kit::sound::Whoosh());
  kit::Source(sounds, "Press", kit::sound::Click(2));

  const auto hud = kit::Hud(scene);
  FlipButton(hud, Place::BottomLeft({190, 330}), board);
}

const Registration kPopItBoard({
    .scene = "PopItBoard",
    .title = "Two-Sided Pop-It",
    .categories = {Category::Fidget},
    .color = kit::kViolet,
    .build = Build,
    .icon = {.center = {0.5f, 0.39f},
             .size = 0.96f,
             .wait = 0.2f,
             .script = "drag \"Bubble 3-1\" \"Bubble 3-6\" 0.3\nwait 0.5\ntap \"Flip\""},
});

}  // namespace
}  // namespace dawdle::pop_it
