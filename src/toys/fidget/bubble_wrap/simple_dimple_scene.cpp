// Simple dimples: boards of glossy hard plastic with silicone dimples that snap through, each on a key ring. They
// stand facing the camera; a row at the top chooses the board, and the last two are unlocked by a video.
#include "kit/sound/synth.h"
#include "toys/fidget/bubble_wrap/simple_dimple.h"

namespace dawdle::bubble_wrap {
namespace {

// Shared by the frame, the collars and the colliders, so they keep their fit when it changes.
constexpr float kFrameThickness = 0.34f;

// The name is also part of the cache keys for the frame mesh and the picture, so two boards must
// not share one. The colours must not be empty, since they are indexed modulo their count.
struct DimpleBoard {
  const char* name;
  kit::Outline outline;
  std::vector<Vec3> dimples;  ///< x, y and radius.
  Color frame;
  std::vector<Color> colors;  ///< Of the dimples, in turn.
  float top;                  ///< Where the key ring hangs.
};

// Centred on x = 0: three at a spacing of 1.14 sit at -1.14, 0 and 1.14. The z of each entry is
// its radius, not a depth.
std::vector<Vec3> Row(int count, float spacing, float radius) {
  std::vector<Vec3> dimples;
  for (int i = 0; i < count; ++i) dimples.push_back({(i - (count - 1) / 2.f) * spacing, 0, radius});
  return dimples;
}

std::vector<Vec3> Square(float spacing, float radius) {
  std::vector<Vec3> dimples;
  for (int row = 1; row >= -1; --row) {
    // The shift has a z of 0, so the radius held there is unchanged. Rows run from the top down.
    for (const Vec3 dimple : Row(3, spacing, radius)) dimples.push_back(dimple + Vec3(0, row * spacing, 0));
  }
  return dimples;
}

// The centre comes first and takes the first colour, so the result has count + 1 entries. The ring
// starts at the top: with five, the angles are 90, 162, 234, 306 and 378 degrees.
std::vector<Vec3> Around(int count, float distance, float radius, float centre) {
  std::vector<Vec3> dimples{{0, 0, centre}};
  for (int i = 0; i < count; ++i) dimples.push_back(Vec3(Polar(90 + 360.f * i / count, distance), radius));
  return dimples;
}

/// Anticlockwise from the top point.
kit::Outline StarOutline() {
  kit::Outline points;
  // Even points are the tips at 2.1, odd ones the notches at 1.25. The tips are 72 degrees apart,
  // like the star's outer dimples, so each of those points into an arm.
  for (int i = 0; i < 10; ++i) points.push_back(Polar(90 + 36 * i, i % 2 ? 1.25f : 2.1f));
  return kit::outline::Rounded(points, 0.2f);
}

// Built on the first call and kept, so references into it stay valid. The order matters: Build
// shows the first board, and its locks go by index.
const std::vector<DimpleBoard>& Boards() {
  static const std::vector<DimpleBoard> boards{
      {"Trio",
       kit::outline::RoundedRect({3.7f, 1.45f}, 0.72f, 10),
       Row(3, 1.14f, 0.48f),
       kit::kSky,
       {kit::kCoral, kit::kYellow, kit::kMint},
       0.72f},
      {"Nine", kit::outline::RoundedRect({3.5f, 3.5f}, 0.6f, 8), Square(1.08f, 0.42f), kit::kViolet,
       std::vector<Color>(kit::kRainbow.begin(), kit::kRainbow.end()), 1.75f},
      {"Flower",
       kit::outline::Circle(1.85f, 56),
       Around(6, 1.12f, 0.45f, 0.45f),
       kit::kYellow,
       {kit::kOrange, kit::kPink, kit::kPink, kit::kPink, kit::kPink, kit::kPink, kit::kPink},
       1.85f},
      {"Heart",
       kit::outline::Heart(3.9f),
       {{-0.9f, 0.7f, 0.38f}, {0.9f, 0.7f, 0.38f}, {-0.45f, -0.1f, 0.38f}, {0.45f, -0.1f, 0.38f}, {0, -0.95f, 0.38f}},
       kit::kPink,
       {kit::kCoral, kit::kViolet, kit::kSky, kit::kYellow, kit::kMint},
       1.3f},
      {"Star",
       StarOutline(),
       Around(5, 1.16f, 0.27f, 0.48f),
       kit::kTeal,
       {kit::kCoral, kit::kYellow, kit::kYellow, kit::kYellow, kit::kYellow, kit::kYellow},
       2.05f},
  };
  return boards;
}

/// A silicone dome in a collar that lines its hole; blend shape 0 snaps the dome through to the back.
MeshPtr DimpleMesh(float radius) {
  // The radius is the whole of what the shape depends on, so it completes the key and dimples of
  // equal radius share a mesh.
  return kit::Cached({"SimpleDimple", radius}, [radius] {
    constexpr float kDepth = 0.42f;  // Of the dome, as a share of its radius.
    kit::Outline profile;
    for (const Vec2 point : kit::outline::Arc(1, 0, 90, 6)) profile.push_back(point * Vec2(1, kDepth));
    // One fewer than the points, so that 0 to 1 inwards runs from the first point, the rim, to the
    // last, the apex.
    const int rings = profile.size() - 1;
    auto point = [&](float around, float inwards) {
      const Vec2 ring = profile[std::lround(inwards * rings)] * radius;
      // The dome bulges towards negative z, the camera's side. With a radius of 0.48 its apex is
      // at -0.42 * 0.48, about -0.2.
      return Vec3(Polar(360 * around, ring.x), -ring.y);
    };
    // Both faces are needed: the dome is seen from inside once it snaps through or the board
    // turns.
    const MeshPtr dome = kit::TwoSided(kit::Surface(point, 32, rings));
    // Slightly thicker than the frame, so it stands proud of it on both sides, and wide enough to
    // cover the edge of the hole.
    const MeshPtr collar = kit::Placed(kit::Washer(radius * 1.12f, radius, kFrameThickness * 1.04f, 0.02f),
                                       {.turn = {90, 0, 0}, .color = Color::Hex(0xF2F2F6)});
    // Mirrors the dome in z and leaves the collar still. The test is just short of the radius,
    // where the collar begins; the rim lies at z = 0 and needs no move.
    return kit::WithBlendShape(kit::Assembly().Add(dome).Add(collar).Build(), [radius](Vec3 p) {
      return Length(Vec2(p)) < radius * 0.999f ? Vec3(p.x, p.y, -p.z) : p;
    });
  });
}

/// The frame with its holes, and a key ring through a tab at the top.
MeshPtr FrameMesh(const DimpleBoard& board) {
  return kit::Cached({"SimpleDimpleFrame", board.name}, [&board] {
    std::vector<kit::Outline> holes;
    // Here d.z is the radius and Vec2(d) the place, so each hole is exactly as wide as its dome.
    for (const Vec3 d : board.dimples) holes.push_back(kit::outline::Moved(kit::outline::Circle(d.z, 32), Vec2(d)));
    // The tab overlaps the top edge and the ring passes through it. The ring's material 1 is the
    // metal that AddBoard adds as a second material; the rest takes its colour from the mesh.
    return kit::Assembly()
        .Add(kit::Extrude(board.outline, kFrameThickness, {.bevel = 0.12f, .holes = holes}), {.color = board.frame})
        .Add(kit::Cylinder(0.24f, 0.22f, 0.08f),
             {.at = {0, board.top + 0.05f, 0}, .turn = {90, 0, 0}, .color = board.frame})
        .Add(kit::Torus(0.32f, 0.045f),
             {.at = {0, board.top + 0.36f, 0}, .turn = {90, 0, 0}, .color = kit::kSteel, .material = 1})
        .Build();
  });
}

Ref<Object> AddBoard(Ref<Object> holder, const DimpleBoard& board) {
  const auto frame = kit::Solid(holder, board.name, FrameMesh(board), kit::Plastic());
  frame->Get<MeshRenderer>()->moreMaterials = {kit::Metal()};
  // The frame's children must be its dimples and nothing else: Korvel_dimple compares its count of
  // snaps with the child count, so an extra child would keep the board from turning.
  for (size_t i = 0; i < board.dimples.size(); ++i) {
    const Vec3 d = board.dimples[i];
    const auto dimple = kit::Solid(frame, fmt::format("{} {}", board.name, i + 1), DimpleMesh(d.z),
                                   kit::Silicone(board.colors[i % board.colors.size()]), {Vec2(d), 0});
    // A square around the dome. On the first board it is 0.96 wide at a spacing of 1.14, so
    // neighbours do not overlap.
    dimple->Add<BoxCollider>(Vec3(2 * d.z, 2 * d.z, kFrameThickness));
    dimple->Add<Korvel_dimple>()->MainObj = frame;
  }
  // Boards start hidden, as they all stand in the same place; Build then shows the first.
  frame->SetActive(false);
  return frame;
}

/// A small round thing of silicone flipping through: a soft pop with a click of air.
AudioClip Snap(int variant) {
  using namespace kit::synth;
  // The variant is part of the name, so the clips stay distinct. It raises both sounds together:
  // from 520 and 2600 for variant 0 to 700 and 3500 for variant 3.
  return EffectClip(fmt::format("dimple snap {}", variant), 0.16f, [=](Chance& dice) {
    return Popped(520 + 60 * variant, 180, 0.07f).Add(Burst(dice, 0.025f, 2600 + 300 * variant, 1.2f), 0.35f);
  });
}

kit::Choice BoardPicture(const DimpleBoard& board) {
  const Sprite picture = kit::Drawn(fmt::format("dimple board {}", board.name), {160, 160}, [&board](kit::Sketch& s) {
    constexpr float kScale = 34;
    kit::Outline frame;
    // y is negated because the sketch's y axis points down. At 34 pixels a unit, the star's 2.1
    // tip reaches 71 of the 80 pixels from centre to edge; a much larger board would be cut off.
    for (const Vec2 p : board.outline) frame.push_back(Vec2(p.x, -p.y) * kScale);
    s.Polygon(frame, s.center()).Shadow(5, {0, 3}).Fill(board.frame);
    for (size_t i = 0; i < board.dimples.size(); ++i) {
      const Vec3 d = board.dimples[i];
      // The same colour rule as in AddBoard, so the picture matches the board.
      s.Circle(s.center() + Vec2(d.x, -d.y) * kScale, d.z * kScale).Fill(board.colors[i % board.colors.size()]);
    }
  });
  return {.picture = picture};
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Mint,
                     .width = 4.35f,
                     .target = {0, 0.4f, 0},
                     .pitch = -10,
                     .ground = kit::Ground::Wall,
                     .groundAt = 0.5f,
                     .fieldOfView = 20});

  // Parent of all the boards and the object that turns. A turn therefore outlives the board that
  // began it, which is why a dimple straightens the holder when it is enabled.
  const auto holder = scene.Create("Holder");
  const auto chooser = holder->Add<Orvek_SimpleDimpleController>();
  std::vector<kit::Choice> choices;
  // Boards and pictures are added in one pass, so the index that the row reports is also the
  // board's index in the chooser.
  for (const DimpleBoard& board : Boards()) {
    chooser->simpleDimple.push_back(AddBoard(holder, board));
    choices.push_back(BoardPicture(board));
  }
  chooser->simpleDimple[0]->SetActive(true);

  const auto sounds = scene.Create("Dimple Sounds");
  // Has no clip of its own: PlaySound finds this source on its object when it starts and gives it
  // a random snap for each tap. The whoosh has a separate source, so a snap does not replace its
  // clip.
  kit::Source(sounds, {}, {.volume = 0.9f});
  const auto player = sounds->Add<PlaySound>();
  for (int i = 0; i < 4; ++i) player->audioClips.push_back(Snap(i));
  player->woshAudioSource = kit::Source(sounds, "Whoosh", kit::sound::Whoosh(1), {.volume = 0.7f});

  const auto row = kit::ChooserRow(kit::Hud(scene), "Boards", Place::Top({0, -305}), choices,
                                   [chooser](int index) { chooser->ModelActivator(index); });
  // Indices 3 and 4 are the heart and the star; reordering the boards would lock others.
  AddLocks(row, {3, 4});
}

// The icon's script taps the middle dimple of the first board by object name, which AddBoard forms
// from the board's name and a number from 1. Renaming that board means changing the script.
const Registration kSimpleDimple({.scene = "SimpleDimple",
                                  .title = "Simple Dimple",
                                  .categories = {Category::Fidget},
                                  .color = kit::kSky,
                                  .build = Build,
                                  .icon = {.center = {0.5f, 0.52f}, .size = 0.98f, .script = R"(tap "Trio 2")"}});

}  // namespace
}  // namespace dawdle::bubble_wrap
