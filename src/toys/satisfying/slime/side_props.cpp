/*
 * Builds the scenes of the four side games. Each Add function creates a group, gives it models or
 * pictures, attaches the components that hold the rules and fills in their public fields. Many
 * numbers here describe the same thing to both the eye and the rules, such as cube sizes, hole
 * positions and the reach of a finger, so they have to be changed together. Falling cubes and
 * rising bubbles also get a slab outside the view that ends them with a sound.
 */
#include "toys/satisfying/slime/props.h"
#include "toys/satisfying/slime/side_games.h"

namespace dawdle::slime {
namespace {

namespace outline = kit::outline;
namespace sound = kit::sound;

constexpr int kCatcherLayer = 8;

/// Makes `particles` sound when they reach an unseen slab at the height `y`.
void AddCatcher(Ref<Object> group, Ref<ParticleSystem> particles, float y, const std::vector<AudioClip>& sounds) {
  const auto slab = group->Create("Catcher", {0, y, 0});
  slab->layer = kCatcherLayer;
  // The collider has to match the physics that the particles use: flat ones meet 2D shapes, the
  // others 3D ones.
  if (particles->settings.flat) {
    slab->Add<BoxCollider2D>(Vec2(30, 0.4f));
  } else {
    slab->Add<BoxCollider>(Vec3(30, 0.4f, 12));
  }
  particles->settings.collide = true;
  // A mask with a single bit, so the particles collide with the slab's layer and pass through the
  // game's other objects.
  particles->settings.collisionLayers = 1u << kCatcherLayer;
  // The first hit takes the whole life, so a particle sounds once and is gone.
  particles->settings.lifeLostOnHit = 1;
  const auto player = particles->object()->Add<ParticleSound>();
  for (const AudioClip& clip : sounds) player->collisionSounds.push_back(kit::Source(slab, clip, {.volume = 0.4f}));
}

void AddHint(Ref<Object> group, Vec2 from, std::vector<Vec2> path) {
  kit::HintHand(kit::Hud(group, "Hint"), "Hand", Place::Center(from), {.path = std::move(path)});
}

MeshPtr Knife() {
  const kit::Outline blade{{-1.1f, 0.3f}, {-0.65f, -0.12f}, {0.85f, -0.12f}, {0.85f, 0.3f}};
  kit::Assembly knife;
  // Material 1 is the second slot, which AddSoapCutting fills with metal through moreMaterials.
  // The handle and its rivets stay in the first.
  knife.Add(kit::Extrude(blade, 0.05f), {.turn = {20, 0, 0}, .color = kit::kSteel.Lighter(0.3f), .material = 1})
      .Add(kit::RoundedBox({1.35f, 0.4f, 0.24f}, 0.12f), {.at = {1.45f, 0.12f, 0}, .color = kit::kCoral});
  for (const float x : {1.15f, 1.75f})
    knife.Add(kit::Sphere(0.06f, 0.4f), {.at = {x, 0.12f, -0.1f}, .color = kit::kCream});
  return knife.Build();
}

MeshPtr SoapDish() {
  return kit::Cached("SlimeSoapDish", [] {
    // Half a cross-section as radius and height: out along the underside, over the rim at 2.24 and
    // back to the middle along the inside.
    const kit::Outline profile{{0, 0},         {1.7f, 0},     {2.2f, 0.3f}, {2.24f, 0.46f},
                               {2.04f, 0.44f}, {1.6f, 0.16f}, {0, 0.12f}};
    const MeshPtr dish =
        kit::Lathe(profile, {.round = 0.1f, .flutes = 18, .fluteDepth = 0.05f, .fluteFrom = 0.2f, .detail = 1.2f});
    // The turn makes the dish face the camera. The scale squashes it to an oval about 2.24 * 1.1 *
    // 2 = 4.9 wide, which fits the view of 5.4.
    return kit::Placed(dish, {.turn = {-90, 0, 0}, .scale = {1.1f, 1, 0.88f}});
  });
}

MeshPtr SoapBar() {
  // Both this -0.4 and the heart's offset are half of the bar's depth of 0.8, which puts the
  // decorations on its front face.
  const kit::Path border = kit::path::Upright(outline::RoundedRect({2.5f, 1.35f}, 0.5f), -0.4f);
  return kit::Assembly()
      .Add(kit::Extrude(outline::RoundedRect({3.4f, 2.2f}, 0.85f, 10), 0.8f, {.bevel = 0.39f, .detail = 2}),
           {.color = kit::kPink})
      .Add(kit::Tube(border, 0.045f, {.closed = true, .detail = 0.7f}), {.color = kit::kPink.Lighter(0.4f)})
      .Add(kit::Extrude(outline::Heart(0.85f), 0.2f, {.bevel = 0.1f}),
           {.at = kBack * 0.4f, .color = kit::kPink.Lighter(0.55f)})
      .Build();
}

MeshPtr Suds() {
  return kit::Cached("SlimeSuds", [] {
    kit::Assembly suds;
    Dice dice(5);
    for (const Vec2 heap : {Vec2(-1.5f, 0.85f), Vec2(1.45f, -0.95f)}) {
      for (int i = 0; i < 9; ++i) {
        // The first ball of a heap is its middle, and the largest and nearest. Later ones wind
        // outwards, shrink from 0.3 towards 0.16 before the random factor, and sink back.
        const Vec2 at = heap + Polar(137.5f * i, 0.19f * std::sqrt(i));
        suds.Add(kit::Sphere(1, 0.5f),
                 {.at = {at, -0.75f + 0.04f * i}, .scale = dice.Float(0.8f, 1.1f) * (0.3f - 0.018f * i)});
      }
    }
    return suds.Build();
  });
}

}  // namespace

Ref<Object> AddShapesGame(Scene& scene) {
  const std::array<std::pair<const char*, kit::Outline>, 6> shapes{{
      {"Heart", outline::Heart(1.1f)},
      {"Triangle", outline::Moved(outline::Polygon(3, 0.72f, 0.12f), {0, -0.13f})},
      {"Star", outline::Star(5, 0.66f, 0.34f, 0.06f)},
      {"Square", outline::RoundedRect(Vec2(0.95f), 0.14f, 3)},
      {"Circle", outline::Circle(0.52f, 28)},
      {"Hexagon", outline::Polygon(6, 0.57f, 0.1f)},
  }};
  constexpr std::array kColors{kit::kCoral, kit::kOrange, kit::kYellow, kit::kMint, kit::kSky, kit::kViolet};
  constexpr Vec2 kBoard{0, 2};
  // Half of a block's depth of 0.5 in front of the wall, so that a dealt block rests with its back
  // on it.
  constexpr float kRestZ = kWallZ - 0.25f;

  const auto group = scene.Create("Shapes Game");
  const auto sorter = group->Add<ShapeSorter>();
  kit::Assembly floors;
  std::vector<kit::Outline> holes;
  for (int i = 0; i < std::ssize(shapes); ++i) {
    const auto& [name, shape] = shapes.at(i);
    // The division i / 3 is meant to be whole, giving the row: i = 4 is column 1 of row 1, at x =
    // 0 and y = 0.68 - 1.36 = -0.68.
    const Vec2 cell((i % 3 - 1) * 1.42f, 0.68f - i / 3 * 1.36f);
    // The hole is 8 percent larger than its block, which leaves a visible gap all round.
    holes.push_back(outline::Moved(shape, cell, 0, Vec2(1.08f)));
    floors.Add(kit::Quad(Vec2(1.34f)), {.at = {cell, 0.13f}, .color = kColors.at(i).Lighter(0.25f)});
    // The 1.02 moves the dealt blocks below the board: its lower edge is at 2 - 1.55 = 0.45, while
    // the upper row of places lies at 0.68 - 1.02 = -0.34.
    sorter->places.push_back({cell.x * 1.08f, cell.y - 1.02f, kRestZ});

    // At z = 0.39 a block reaches from 0.14 to 0.64. Its back stops just short of the hole's floor
    // at 0.65, and its front stands 0.2 out of the board's face at 0.34.
    const Vec3 hole(kBoard + cell, kRestZ - 0.06f);
    const auto block =
        kit::Solid(group, name, kit::Extrude(shape, 0.5f, {.bevel = 0.13f}), kit::Plastic(kColors.at(i)), hole);
    // The same box for every shape, so a star or a heart can also be grabbed at its notches. It is
    // smaller than the spacing of the holes.
    block->Add<BoxCollider>(Vec3(1.25f, 1.25f, 0.5f));
    const auto piece = block->Add<ShapePiece>();
    piece->sorter = sorter;
    piece->hole = hole;
    sorter->pieces.push_back(piece);
  }
  const MeshPtr wood =
      kit::Extrude(outline::RoundedRect({4.7f, 3.1f}, 0.4f), 0.36f, {.bevel = 0.05f, .holes = holes, .detail = 0.7f});
  const auto board = kit::Solid(group, "Board", wood, kit::Wood(), {kBoard, kWallZ - 0.18f});
  kit::Solid(board, "Hole floors", floors.Build(), kit::Matte());
  return group;
}

Ref<Object> AddSoapCutting(Scene& scene) {
  constexpr int kColumns = 7, kRows = 9;
  constexpr float kCube = 0.46f;
  const auto group = scene.Create("Soap Cutting");
  const auto bar = group->Create("Scored Soap", {0, 0.9f, -0.3f});
  bar->SetLocalEuler({12, 7, 0});
  const MeshPtr board = kit::Extrude(outline::RoundedRect({4.3f, 5}, 0.45f), 0.24f, {.bevel = 0.1f});
  // Placed and turned through the bar, so it shares the bar's tilt. Half its thickness of 0.24
  // behind the bar's origin, its front face is where the cubes begin.
  kit::Solid(group, "Cutting Board", board, kit::Wood(kit::kBeech, Grain::WoodY), bar->ToWorld(kForward * 0.12f),
             bar->euler());

  const auto cutter = bar->Add<SoapCutter>();
  cutter->cubeSize = 0.34f;
  // With columns 0.46 apart, a width of 2 * 0.75 spans three or four of them, and a height of 2 *
  // 0.26 one or two rows.
  cutter->blade = {0.75f, 0.26f};
  cutter->crunches = sound::Variants(sound::Crunch, 5);
  const MeshPtr cube = kit::RoundedBox({kCube, kCube, cutter->cubeSize}, 0.06f, 0.3f);
  for (int i = 0; i < kColumns * kRows; ++i) {
    const int x = i % kColumns, y = i / kColumns;
    // Centres the grid on the bar: x runs from -1.38 to 1.38 and y from -1.84 to 1.84.
    const Vec2 at = (Vec2(x, y) - Vec2(kColumns - 1, kRows - 1) / 2) * kCube;
    SoapCutter::Column column{kit::Solid(bar, "Column", cube, kit::Wax(), {at, 0})->Get<MeshRenderer>()};
    // Cream in the middle, between two rainbows that slant opposite ways.
    column.colors = {kit::Rainbow((x + y) / 2), kit::kCream, kit::Rainbow((x + kRows - 1 - y) / 2).Lighter(0.2f)};
    kit::Assembly stack;
    // One assembly keeps growing and is built after each cube, giving stacks of one, two and
    // three. Their centres lie at 0.17, 0.51 and 0.85, the same depths that CutAt works out. The
    // number of colours has to equal kLayers, because Refill sets that count and CutAt looks up a
    // colour for every cube.
    for (const Color color : column.colors) {
      stack.Add(cube, {.at = kBack * (cutter->cubeSize * (column.stacks.size() + 0.5f)), .color = color});
      column.stacks.push_back(stack.Build());
    }
    cutter->columns.push_back(std::move(column));
  }

  cutter->knife = kit::Solid(group, "Knife", Knife(), kit::Plastic(), {-0.35f, -1.72f, -2}, {0, 0, -6});
  cutter->knife->Get<MeshRenderer>()->moreMaterials = {kit::Metal(kWhite)};
  cutter->fallingCubes = kit::effects::Emitter(group, "Cubes",
                                               {.direction = {0, 0.6f, -0.8f},
                                                .spread = {0, 45},
                                                .lifetime = 2,
                                                .speed = {2, 3.5f},
                                                .size = 0.85f,
                                                .spin = {200, 500},
                                                .gravity = {0, -16, 0},
                                                .mesh = cube,
                                                .material = kit::Wax()});
  // The slab's top is at -5.4 + 0.2 = -5.2, below the view's lower edge at -4.8, so the cubes
  // clatter out of sight.
  AddCatcher(group, cutter->fallingCubes, -5.4f, sound::Variants(sound::Clack, 4, 0.8f));
  AddHint(group, {-60, 560}, {{0, -640}});
  return group;
}

Sprite SoapBubbleArt() {
  return kit::Drawn("slime/soap bubble", {192, 192}, [](kit::Sketch& s) {
    const Vec2 c = s.center();
    const Color clear = kWhite.WithAlpha(0.08f);
    // Naming `clear` twice keeps the middle evenly faint and leaves the brightening to the rim.
    s.Circle(c, 90).Fill(kit::Shading::Radial(c, 90, {clear, clear, kWhite.WithAlpha(0.2f), kWhite.WithAlpha(0.7f)}));
    s.Stroke(kit::Shading::Linear({20, 20}, {172, 172}, {kWhite, kit::kSky, kit::kViolet, kit::kPink}), 4);
    s.Arc(c, 78, -5, 100)
        .Stroke(kit::Shading::Linear(
                    {180, 90}, {80, 180},
                    {kit::kYellow.WithAlpha(0.1f), kit::kPink.WithAlpha(0.7f), kit::kTeal.WithAlpha(0.2f)}),
                12);
    s.Arc(c, 66, 200, 245).Stroke(kWhite, 12).Circle(c + Polar(264, 66), 6).Fill(kWhite);
  });
}

Ref<Object> AddSoapBubbles(Scene& scene) {
  const auto group = scene.Create("Soap Bubbles");
  const auto dish = kit::Solid(group, "Dish", SoapDish(), kit::Ceramic(kit::kCream), {0, -0.1f, kWallZ});
  kit::Solid(dish, "Suds", Suds(), kit::Ceramic(kWhite).WithEmission(Color::Hex(0x50505C)));
  const auto soap = kit::Solid(dish, "Soap", SoapBar(), kit::Wax().WithGloss(0.75f), kBack * 0.55f, {0, 0, 8});
  // SoapRaycast makes foam only over this tag. The collider is a little larger than the bar of 3.4
  // by 2.2, so rubbing along its edge still counts.
  soap->tag = "Soap";
  soap->Add<BoxCollider>(Vec3(3.7f, 2.6f, 0.8f));

  // Over a life of 9 seconds, a bubble reaches full size after 0.12 * 9 = 1.1 seconds.
  const Curve<float> swell{{0, 0.15f}, {0.12f, 1, Ease::OutCubic}};
  // At 70 a second with a life of at most 2.6 seconds, about 182 flakes exist at once, so the
  // limit of 200 does not interrupt the foam.
  const auto foam = kit::effects::Emitter(
      group, "Foam",
      {.loop = true,
       .rate = 70,
       .maxParticles = 200,
       .extents = Vec3(0.3f),
       .spread = {0, 180},
       .flat = true,
       .lifetime = {1.6f, 2.6f},
       .speed = {0, 0.5f},
       .size = {0.16f, 0.42f},
       .drag = 2,
       .sizeOverLife = {{0, 0.3f}, {0.08f, 1}, {0.8f, 1}, {1, 0}},
       .sprite = kit::Drawn("slime/foam", {64, 64}, [](kit::Sketch& s) {
         s.Circle(s.center(), 30)
             .Fill(kit::Shading::Radial(s.center(), 30, {kWhite, kWhite, Color::Hex(0xDCE4FA, 0.85f)}, {-8, -8}));
       })});
  // A child of the foam, so moving the foam to the pointer moves the source of the bubbles too. At
  // 9 a second the limit of 40 is reached after about 4.4 seconds of rubbing if none burst.
  const auto bubbles = kit::effects::Emitter(foam, "Bubbles",
                                             {.loop = true,
                                              .rate = 9,
                                              .maxParticles = 40,
                                              .spread = {0, 65},
                                              .flat = true,
                                              .lifetime = 9,
                                              .speed = {0.8f, 1.8f},
                                              .size = {0.45f, 1.15f},
                                              .gravity = {0, 0.8f, 0},
                                              .drag = 0.9f,
                                              .sway = 0.3f,
                                              .sizeOverLife = swell,
                                              .sprite = SoapBubbleArt(),
                                              .sortingOrder = 101});
  const std::vector<AudioClip> pops = sound::Variants(sound::Plop, 4, 1.6f);
  AddCatcher(group, bubbles, 5.2f, pops);

  const auto raycast = group->Add<SoapRaycast>();
  raycast->soapParticles = foam;
  raycast->emissionThreshold = 2;
  // Has to sit on the bubbles' own object, since SoapBubbles looks up the particle system there.
  const auto popper = bubbles->object()->Add<SoapBubbles>();
  popper->foam = raycast;
  popper->pops = pops;
  // Loops silently from the start. SoapBubbles only moves its volume.
  popper->rubbing =
      kit::Source(group, sound::SquishLoop(), {.volume = 0, .pitch = 1.5f, .loop = true, .playOnWake = true});
  AddHint(group, {-180, -30}, {{360, 40}, {0, 0}, {360, 40}});
  return group;
}

Ref<Object> AddBubbleWrap(Scene& scene) {
  constexpr int kRows = 9, kColumns = 6;
  // Makes a honeycomb: neighbours in a row are 0.69 apart, and those in the next row, half a step
  // aside, are sqrt(0.345² + 0.6²) = 0.69 away as well.
  constexpr Vec2 kSpacing{0.69f, 0.6f};
  const auto group = scene.Create("Bubble Wrap", {0, 0.8f, 0});
  const auto film = group->Create("Film");
  film->SetLocalScale({0.5f, 0.435f, 1});
  kit::Cutout(film, "Shadow", kit::Svg("bubble_wrap/sheet.svg", {.pixels = 100, .element = "shadow"}), {}, 0);
  kit::Cutout(film, "Sheet", kit::Svg("bubble_wrap/sheet.svg", {.pixels = 700, .element = "film"}), {}, 1);

  const auto sheet = group->Add<WrapSheet>();
  // Also the mark of an unpopped bubble: WrapSheet compares sprites with it, so each bubble below
  // has to be given this very one.
  sheet->whole = kit::Svg("bubble_wrap/round.svg").WithWidth(0.8f);
  sheet->popped = kit::Svg("bubble_wrap/round_popped.svg").WithWidth(0.8f);
  // Just over half the spacing, so the circles of neighbouring bubbles barely overlap and a touch
  // rarely pops two.
  sheet->reach = 0.35f;
  sheet->snaps = sound::Variants(sound::BubbleSnap, 6);
  for (int row = 0; row < kRows; ++row) {
    // Rows hold 6 and 5 bubbles in turn, 50 in all. Centring each row by its own count shifts the
    // short ones by half a step: they start at x = -1.38 instead of -1.725.
    for (int column = 0, count = kColumns - row % 2; column < count; ++column) {
      const Vec2 at = Vec2(column - (count - 1) / 2.f, row - (kRows - 1) / 2.f) * kSpacing;
      sheet->bubbles.push_back(kit::Cutout(group, "Bubble", sheet->whole, {at, 0}, 2)->Get<SpriteRenderer>());
    }
  }
  return group;
}

}  // namespace dawdle::slime
