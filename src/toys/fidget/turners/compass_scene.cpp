// A board of twelve little compasses and a horseshoe magnet. Drag the magnet about and every needle turns its red end
// to follow it.
#include "toys/fidget/turners/turners.h"

namespace dawdle::turners {
namespace {

namespace sound = kit::sound;

constexpr int kColumns = 3, kRows = 4;
constexpr float kSpacing = 1.2f, kCaseRadius = 0.5f;
constexpr std::array kCaseColours{kit::kSky, kit::kMint, kit::kPink, kit::kYellow, kit::kViolet, kit::kTeal};

// Rows run down from the top: x is -1.2, 0 or 1.2, and y goes from 2.1 to -1.5. Halving in floats
// matters, since a whole-number 3 / 2 would shift the grid by half a row. Cases, needles, glass
// and glints all take their places from here.
Vec3 CaseAt(int row, int column) {
  return {(column - (kColumns - 1) / 2.f) * kSpacing, 0.3f + ((kRows - 1) / 2.f - row) * kSpacing, -0.1f};
}

// The lathe's profile is radius and height, and the turn of -90 about x points its top at the
// camera. The face's layers then come forward in small steps, from 0.025 to 0.04, so that no two
// share a plane.
MeshPtr CaseMesh(Color color) {
  return kit::Assembly()
      .Add(kit::Lathe({{0, -0.1f},
                       {kCaseRadius, -0.1f},
                       {kCaseRadius + 0.02f, 0.06f},
                       {kCaseRadius - 0.06f, 0.1f},
                       {kCaseRadius - 0.08f, 0.02f},
                       {0, 0.02f}},
                      {.round = 0.03f, .detail = 0.55f}),
           {.turn = {-90, 0, 0}, .color = color})
      .Add(kit::Disc(kCaseRadius - 0.09f, 0.6f), {.at = {0, 0, -0.025f}, .color = kit::kCream})
      // A rose under the needle, with north marked.
      .Add(kit::Extrude(kit::outline::Star(4, 0.36f, 0.09f), 0.01f, {.bevel = 0.003f, .detail = 0.3f}),
           {.at = {0, 0, -0.03f}, .color = color.Lighter(0.6f)})
      .Add(kit::Extrude(kit::outline::Star(4, 0.24f, 0.06f), 0.01f, {.bevel = 0.003f, .detail = 0.3f}),
           {.at = {0, 0, -0.035f}, .turn = {0, 0, 45}, .color = color.Lighter(0.45f)})
      .Add(kit::Extrude(kit::outline::Polygon(3, 0.05f), 0.01f, {.bevel = 0.003f, .detail = 0.3f}),
           {.at = {0, 0.355f, -0.04f}, .color = kit::kCoral})
      .Baked({.strength = 0.5f, .extraTriangles = 0});
}

/// Red half toward its +y, slate half the other way, on a brass pivot: both stand out from the pale rose.
MeshPtr NeedleMesh() {
  const MeshPtr half = kit::Extrude({{-0.07f, 0}, {0, 0.35f}, {0.07f, 0}}, 0.03f, {.bevel = 0.007f, .detail = 0.34f});
  return kit::Assembly()
      .Add(half, {.color = Color::Hex(0xF04E55)})
      .Add(half, {.turn = {0, 0, 180}, .color = kit::kInk.Lighter(0.45f)})
      .Add(kit::Sphere(0.04f, 0.2f), {.at = {0, 0, -0.02f}, .color = kit::kGold})
      .Build();
}

MeshPtr MagnetMesh() {
  kit::Path bend;
  // Thirteen points from 180 to 360 degrees run under the middle from (-0.38, 0) to (0.38, 0),
  // just where the straight arms begin, so the open tube ends meet.
  for (int i = 0; i <= 12; ++i) bend.push_back(Vec3(Polar(180 + 15 * i, 0.38f), 0));
  const kit::Path leftArm = {{-0.38f, 0, 0}, {-0.38f, 0.42f, 0}}, rightArm = {{0.38f, 0, 0}, {0.38f, 0.42f, 0}};
  // The steel tips are slightly wider than the arms, 0.165 against 0.16, and start at 0.41, below
  // the arms' ends at 0.42, so they cover the open tubes.
  return kit::Assembly()
      .Add(kit::Tube(bend, 0.16f, {.smooth = true, .ends = kit::TubeEnds::Open, .detail = 0.8f}),
           {.color = kit::kCoral})
      .Add(kit::Tube(leftArm, 0.16f, {.ends = kit::TubeEnds::Open, .detail = 0.8f}), {.color = kit::kCoral})
      .Add(kit::Tube(rightArm, 0.16f, {.ends = kit::TubeEnds::Open, .detail = 0.8f}), {.color = kit::kSky})
      .AddPair(kit::Cylinder(0.165f, 0.22f, 0.05f, 0.8f), {.at = {0.38f, 0.52f, 0}, .color = kit::kSteel})
      .Baked({.strength = 0.5f});
}

/// The glass over every case, as one mesh drawn at once: a shallow dome that catches the light.
MeshPtr GlassMesh() {
  const MeshPtr lens =
      kit::Lathe({{0, 0.17f}, {kCaseRadius * 0.6f, 0.145f}, {kCaseRadius - 0.05f, 0.09f}, {kCaseRadius - 0.05f, 0.07f}},
                 {.round = 0.01f, .detail = 0.5f});
  kit::Assembly glass;
  for (int row = 0; row < kRows; ++row) {
    // The places are built into the mesh, so the glass object itself has to stay at the origin to
    // lie over the cases.
    for (int column = 0; column < kColumns; ++column) glass.Add(lens, {.at = CaseAt(row, column), .turn = {-90, 0, 0}});
  }
  return glass.Build();
}

/// A curved glint on each glass, where the window's light would catch it: it says "glass" at a glance.
MeshPtr GlintMesh() {
  kit::Path arc;
  for (int i = 0; i <= 8; ++i) {
    // From 105 to 165 degrees, the upper left. At radius 0.33 the dome is about 0.134 high, so a
    // glint of radius 0.022 at 0.155 just rests on it.
    const float degrees = 105 + 7.5f * i;
    arc.push_back(Vec3(Polar(degrees, kCaseRadius * 0.66f), -0.155f));
  }
  const MeshPtr glint = kit::Tube(arc, 0.022f, {.taper = {0.3f, 1, 0.3f}, .smooth = true, .detail = 0.4f});
  kit::Assembly glints;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) glints.Add(glint, {.at = CaseAt(row, column)});
  }
  return glints.Build();
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Mint,
                     .width = 4.6f,
                     .target = {0, 0.1f, 0},
                     .ground = kit::Ground::Wall,
                     .groundAt = 0.12f,
                     .fieldOfView = 24});
  kit::Solid(scene, "Board",
             kit::Extrude(kit::outline::RoundedRect({kColumns * kSpacing + 0.3f, kRows * kSpacing + 0.3f}, 0.35f),
                          0.16f, {.bevel = 0.06f}),
             kit::Wood(kit::kBeech), {0, 0.3f, 0.04f});

  const MeshPtr needle = NeedleMesh();
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const int i = row * kColumns + column;
      const Vec3 at = CaseAt(row, column);
      // The index modulo 6 picks the colour and is in the cache key too, so cases 1 and 7 share a
      // mesh. Without it in the key, different colours would claim the same entry.
      kit::Solid(scene, fmt::format("Compass {}", i + 1),
                 kit::Cached(fmt::format("Compass case {}", i % kCaseColours.size()),
                             [&] { return CaseMesh(kCaseColours[i % kCaseColours.size()]); }),
                 kit::Plastic(), at);
      // The needle is an object apart from its case so that it can turn alone. The 0.06 brings it
      // in front of the rose but keeps it under the glass.
      const auto hand =
          kit::Solid(scene, fmt::format("Needle {}", i + 1), needle, kit::Plastic(), at + Vec3(0, 0, -0.06f));
      hand->Add<FaceMouse>();
      hand->Get<MeshRenderer>()->castShadows = false;
    }
  }

  const auto glass = kit::Solid(scene, "Glass", kit::Cached("Compass glass", GlassMesh), kit::Glass(kWhite, 0.12f));
  glass->Get<MeshRenderer>()->castShadows = false;
  const auto glint =
      kit::Solid(scene, "Glint", kit::Cached("Compass glints", GlintMesh), kit::Flat(kWhite.WithAlpha(0.7f)));
  glint->Get<MeshRenderer>()->castShadows = false;

  // At z -0.5 the magnet's back comes to about -0.335, clear of the glass, whose domes reach
  // -0.27.
  const auto magnet = kit::Solid(scene, "Magnet", kit::Cached("Horseshoe magnet", MagnetMesh), kit::Plastic(),
                                 {-0.35f, -2.6f, -0.5f}, {0, 0, 0});
  magnet->Add<BoxCollider>(Vec3(1.3f, 1.3f, 0.5f), Vec3(0, 0.1f, 0));
  magnet->Add<FidgetMovement>();
  const auto slide = magnet->Add<MotionSound>();
  slide->watched = magnet;
  slide->moves = true;
  slide->fullSpeed = 6;
  slide->loop = kit::Source(magnet, sound::RubLoop(), {.volume = 0});

  // The needles hum softly as they swing round.
  const auto swing = magnet->Add<MotionSound>();
  // One needle speaks for all twelve: number 5 is index 4, in the second row and middle column. It
  // is found by name, so this has to follow the loop that creates the needles.
  swing->watched = Scene::Find("Needle 5");
  swing->fullSpeed = 900;
  swing->loop = kit::Source(magnet, sound::WhirrLoop(), {.volume = 0});

  const auto hud = kit::Hud(scene);
  kit::Label(hud, "How", Place::Top({0, -250}), "Drag the magnet", {.size = 52});
  kit::HintHand(hud, "Hint", Place::Center({0, -40}), {.path = {{220, 480}}, .seconds = 1.2f, .target = magnet});
}

// The icon's script drags the magnet by its object name, so renaming it in Build means changing it
// here too.
const Registration kCompass({.scene = "Compass",
                             .title = "Compasses",
                             .categories = {Category::Fidget, Category::Casual},
                             .color = kit::kMint,
                             .build = Build,
                             .icon = {
                                 .center = {0.5f, 0.485f}, .size = 1.3f, .script = R"(drag "Magnet" 0.56,0.45 0.4)"}});

}  // namespace
}  // namespace dawdle::turners
