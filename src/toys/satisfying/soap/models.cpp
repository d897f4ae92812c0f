/*
 * Builds the props' meshes, materials and pictures from code. Soap picks a shape and three colours
 * by number and pairs an extruded bar with a shader that works out colour from position, so the
 * bar's centring, size and cell counts have to agree. KnifeDesign holds one outline for each
 * knife, which AddKnifeModel extrudes and KnifePicture draws flat, so a change there reaches both.
 * The remaining functions assemble fixed props piece by piece.
 */
#include "toys/satisfying/soap/models.h"

namespace dawdle::soap {
namespace {

namespace outline = kit::outline;

constexpr Color kRed = Color::Hex(0xF8505E);

/// One colour for each layer, scored into cells, with a stamp on top.
constexpr const char* kSoapSurface = R"(
uniform vec4 top, middle, bottom;
uniform vec3 size, cells;
uniform sampler2D stamp;
vec4 Surface(vec4 color) {
  vec3 across = vLocal / size + 0.5;
  vec3 normal = normalize(vLocalNormal);
  vec3 cell = across * cells;
  float layer = cell.y - 0.02 * normal.y;
  vec3 soap = (layer > 2.0 ? top : layer > 1.0 ? middle : bottom).rgb;
  vec2 line = abs(fract(cell.xz + 0.5) - 0.5) + step(0.995, abs(normal.xz));
  soap *= 0.93 + 0.07 * smoothstep(0.01, 0.05, min(line.x, line.y));
  vec4 ink = texture(stamp, vLocal.xz / 3.0 + 0.5) * step(0.995, across.y);
  return vec4(soap * (1.0 - ink.a) + ink.rgb, 1.0);
})";

TexturePtr StampTexture() {
  return kit::Drawn("soap/stamp", {320, 320},
                    [](kit::Sketch& s) {
                      // The faint dark copy, 4 lower, is drawn first, so the white one covers most
                      // of it and leaves the rest showing as a shadow.
                      for (const auto& [drop, ink] :
                           {std::pair(4.f, kit::kInk.WithAlpha(0.2f)), std::pair(0.f, kWhite.WithAlpha(0.92f))}) {
                        const Vec2 center = s.center() + Vec2(0, drop);
                        s.Ellipse(center, {142, 112}).Stroke(ink, 8);
                        s.Text("SOAP", center + Vec2(0, 14), 84).Fill(ink);
                        for (const Vec3 bubble : {Vec3(-34, -52, 12), Vec3(4, -64, 18), Vec3(38, -48, 8)}) {
                          s.Circle(center + Vec2(bubble), bubble.z).Stroke(ink, 5);
                        }
                      }
                    })
      .texture;
}

// The 48 points, 7.5 degrees apart, close the circle. The cosine moves on by 45 degrees a point,
// so it repeats every 8 points and gives six petals, with the radius running between 1.94 and
// 2.46.
kit::Outline Petals() {
  kit::Outline petals;
  for (int i = 0; i < 48; ++i) petals.push_back(Polar(i * 7.5f, 2.2f + 0.26f * std::cos(Radians(i * 45.f))));
  return outline::Moved(petals, {}, 90);
}

struct Knife {
  kit::Outline blade;  ///< From the heel at x = 1.8 to the point, with the spine on y = 0.
  Color steel, handle;
};

// Each outline goes from the heel along the spine to the point and back along the cutting edge,
// which lies at negative y. A number outside the array makes at() throw.
Knife KnifeDesign(int number) {
  kit::Outline saw{{1.8f, 0}, {-1.7f, 0}, {-1.95f, -0.4f}};
  // The 19 points run back from x = -1.8 to -1.8 + 18 * 0.2 = 1.8, right below the heel. Even ones
  // are tips at -0.82, odd ones notches at -0.62.
  for (int tooth = 0; tooth < 19; ++tooth) saw.push_back({-1.8f + tooth * 0.2f, tooth % 2 ? -0.62f : -0.82f});
  const std::array<Knife, kKnifeCount> knives{{
      {{{1.8f, 0}, {-2.05f, 0}, {-1.6f, -0.45f}, {-0.9f, -0.75f}, {0, -0.88f}, {1.8f, -0.9f}},
       kit::kSteel,
       kit::kAccent},
      {{{1.8f, 0}, {-1.8f, 0.25f}, {-1.9f, -0.95f}, {1.8f, -0.95f}}, kit::kSteel, kit::kWalnut},
      {saw, Color::Hex(0xA8DCF5), kit::kCoral},
      {{{1.8f, 0}, {-1.3f, 0}, {-2.1f, -0.8f}, {1.8f, -0.8f}}, kit::kPink, kit::kInk},
      {{{1.8f, 0}, {-1.6f, 0.1f}, {-1.95f, -0.15f}, {-1.95f, -0.6f}, {-1.5f, -0.9f}, {0.6f, -0.85f}, {1.8f, -0.5f}},
       kit::kMint,
       kit::kYellow},
      {{{1.8f, 0},
        {-0.2f, -0.15f},
        {-1, 0.1f},
        {-1.3f, -0.05f},
        {-2.1f, 0.3f},
        {-1.6f, -0.55f},
        {-0.7f, -0.95f},
        {1.8f, -0.65f}},
       kit::kGold,
       kRed},
  }};
  Knife knife = knives.at(number);
  // The saw's points are only 0.2 apart, so it gets a much smaller radius than the other blades to
  // keep its teeth.
  knife.blade = outline::Rounded(knife.blade, number == 2 ? 0.04f : 0.14f, true, 40);
  return knife;
}

constexpr Color kWrapping = kit::kCoral, kRibbon = kit::kYellow;

}  // namespace

SoapModel Soap(int number) {
  struct Design {
    kit::Outline shape;
    std::array<Color, kSoapLayers> layers;
  };
  // The colours of a design go from the top layer down, in the order in which they are handed to
  // the shader below.
  const std::array<Design, kSoapCount> designs{{
      {outline::RoundedRect({4, 5.6f}, 0.9f, 5), {kit::kPink, Color::Hex(0xFFE58F), kit::kTeal}},
      {outline::Ellipse({2.2f, 2.9f}, 36), {kit::kSky, kit::kMint, kit::kViolet}},
      {outline::Heart(5), {kit::kCoral, kit::kPink, Color::Hex(0xFFF0F4)}},
      {Petals(), {kit::kViolet, kit::kYellow, kit::kPink}},
      {outline::Polygon(6, 2.65f, 0.5f), {Color::Hex(0xFFC247), kit::kOrange, Color::Hex(0xFFF0C8)}},
      {outline::RoundedRect({4.2f, 5.4f}, 1.6f, 7), {kit::kMint, Color::Hex(0xF0FFF4), kit::kSky}},
  }};
  const Design& design = designs.at(number);
  const MeshPtr bar = kit::Extrude(design.shape, kSoapHeight, {.bevel = 0.4f, .lying = true});
  const Vec3 size = bar->bounds().size();
  // Rounded so that a whole number of cells fits each side: a side of 4 gives 4 / 0.58 = 6.9, so 7
  // cells, each slightly narrower than 0.58.
  const glm::ivec2 cells = glm::round(Vec2(size.x, size.z) / 0.58f);

  // One shader serves all the soaps, which differ in their uniforms. Its shift by 0.02 of the
  // normal settles cuts that run exactly between layers: at cell.y = 2 an upward face gets 1.98
  // and the middle colour, a downward one 2.02 and the top colour, so each shows the layer it
  // belongs to.
  static const ShaderPtr shader = Shader::Create(kSoapSurface);
  Material material = kit::Wax().With(&Material::translucency, 0.7f).WithShader(shader);
  material.Set("top", design.layers[0]);
  material.Set("middle", design.layers[1]);
  material.Set("bottom", design.layers[2]);
  material.Set("size", size);
  // Vertically the cells are the layers, which puts their borders at 1 and 2, the numbers written
  // into the shader. Changing kSoapLayers means changing those too.
  material.Set("cells", Vec3(cells.x, kSoapLayers, cells.y));
  material.Set("stamp", StampTexture());
  // The shader takes vLocal / size + 0.5 as the share of the way across the bar, from 0 to 1. That
  // holds only with the bar's centre on the origin, hence the move.
  return {kit::Placed(bar, {.at = -bar->bounds().center()}), material, cells, TreasureMesh(number)};
}

Ref<Object> AddKnifeModel(Parent parent, int number) {
  const Knife knife = KnifeDesign(number);
  kit::Assembly pieces;
  // The pieces overlap along x: the blade ends at 1.8, the gold collar spans 1.72 to 1.92 and the
  // handle starts at 1.85, so no gap shows.
  pieces.Add(kit::Extrude(knife.blade, 0.09f, {.lying = true, .detail = 0.5f}), {.color = knife.steel})
      .Add(kit::RoundedBox({0.2f, 0.4f, 0.66f}, 0.08f), {.at = {1.82f, 0, -0.27f}, .color = kit::kGold})
      .Add(kit::RoundedBox({1.6f, 0.36f, 0.56f}, 0.17f),
           {.at = {2.65f, 0, -0.27f}, .color = knife.handle, .material = 1});
  for (const float x : {2.3f, 3.f}) pieces.Add(kit::Ellipsoid({0.08f, 0.2f, 0.08f}, 0.4f), {.at = {x, 0, -0.27f}});
  const auto model = kit::Solid(parent, fmt::format("Knife Model {}", number), pieces.Build(),
                                kit::Metal(kWhite).With(&Material::metallic, 0.45f).WithEmission(Color::Hex(0x40444C)));
  // The handle asks for material 1, which is this first extra one; the other pieces keep the
  // metal.
  model->Get<MeshRenderer>()->moreMaterials = {kit::Plastic()};
  // Only knife 0 starts out visible; the others have to be switched on by the caller.
  model->SetActive(number == 0);
  return model;
}

Sprite KnifePicture(int number) {
  return kit::Drawn(fmt::format("soap/knife {}", number), {260, 110}, [=](kit::Sketch& s) {
    const Knife knife = KnifeDesign(number);
    // The negative y scale turns the blade over, because y grows downward in the picture: the edge
    // at -0.9 lands at 40 + 0.9 * 44 = 79.6, below the spine at 40.
    const Vec2 origin(100, 40), scale(44, -44);
    s.Polygon(outline::Moved(knife.blade, {}, 0, scale), origin)
        .Shadow(3, {0, 3})
        .Fill(kit::Shading::Linear(origin, origin + Vec2(0, 44), {knife.steel, knife.steel.Lighter(0.7f)}));
    // Drawn after the blade to cover its heel: the handle starts at about x = 178, the blade ends
    // at about 179.
    s.RoundedRect(origin + Vec2(2.62f, -0.27f) * scale, {74, 27}, 10).Shadow(3, {0, 3}).Fill(knife.handle);
    for (const float x : {2.3f, 3.f}) s.Circle(origin + Vec2(x, -0.27f) * scale, 4).Fill(kWhite);
  });
}

MeshPtr DishMesh() {
  const kit::Outline edge = outline::RoundedRect({5.5f, 6.9f}, 1.7f);
  kit::Assembly dish;
  // Lowered by half its thickness, so the plate's upper face lies at y = 0.
  dish.Add(kit::Extrude(edge, 0.3f, {.lying = true, .detail = 0.4f}),
           {.at = kDown * 0.15f, .color = Color::Hex(0xEAF4FC)})
      .Add(kit::Tube(kit::path::Lying(edge), 0.2f, {.closed = true}));
  // The first three numbers are the position, the fourth is the radius. All seven reach below y =
  // 0, so they sit in the dish instead of floating over it.
  for (const Vec4 bubble :
       {Vec4(-2.2f, 0.25f, -2.9f, 0.45f), Vec4(-1.6f, 0.15f, -3.25f, 0.3f), Vec4(-2.6f, 0.2f, -2.35f, 0.28f),
        Vec4(-2.25f, 0.05f, -3.45f, 0.2f), Vec4(2.5f, 0.25f, 2.3f, 0.36f), Vec4(2.7f, 0.2f, 1.75f, 0.24f),
        Vec4(2.35f, 0.2f, -2.85f, 0.26f)}) {
    dish.Add(kit::Sphere(bubble.w, 0.6f), {.at = Vec3(bubble), .color = Color::Hex(0xF2FAFF)});
  }
  return dish.Build();
}

MeshPtr GiftBoxMesh() {
  kit::Assembly box;
  // The walls stand 2 high, and the darker block inside ends at 0.62 + 0.6 = 1.22, which leaves a
  // hollow of 0.78 at the top. The ribbons reach out to 1.33, just past the walls' 1.3.
  box.AddAround(4, kit::RoundedBox({2.6f, 2, 0.16f}, 0.07f), {.at = {0, 1, 1.22f}, .color = kWrapping})
      .AddAround(4, kit::RoundedBox({0.55f, 1.98f, 0.06f}, 0.02f), {.at = {0, 1, 1.3f}, .color = kRibbon})
      .Add(kit::RoundedBox({2.4f, 1.2f, 2.4f}), {.at = kUp * 0.62f, .color = kWrapping.Darker(0.15f)});
  return box.Build();
}

// The lid is 2.9 wide against the box's 2.6, so it overhangs. One ribbon is a single bar and the
// other two halves that overlap in the middle; both end at 1.48, just beyond the lid's 1.45.
MeshPtr GiftLidMesh() {
  return kit::Assembly()
      .Add(kit::RoundedBox({2.9f, 0.55f, 2.9f}, 0.12f), {.at = kUp * 0.27f, .color = kWrapping.Lighter(0.12f)})
      .AddAround(2, kit::RoundedBox({0.56f, 0.6f, 1.5f}, 0.12f), {.at = {0, 0.28f, 0.73f}, .color = kRibbon})
      .Add(kit::RoundedBox({2.96f, 0.6f, 0.56f}, 0.12f), {.at = kUp * 0.28f, .color = kRibbon})
      .AddAround(4, kit::Torus(0.38f, 0.11f, 0.7f),
                 {.at = {0, 0.9f, 0.55f}, .turn = {-25, 0, 90}, .scale = {0.8f, 2.2f, 1.3f}, .color = kRibbon})
      .Add(kit::Sphere(0.27f, 0.6f), {.at = kUp * 0.8f, .color = kit::kOrange})
      .Build();
}

MeshPtr CoinPileMesh() {
  kit::Assembly pile;
  Dice dice;
  for (int i = 0; i < 22; ++i) {
    // Turning by 137.5 degrees while the radius grows with the square root spreads the coins
    // evenly. Coin 0 lies in the middle at height 0.6, coin 21 at radius 0.87 and height 0.075,
    // which makes a mound.
    const Vec2 at = Polar(i * 137.5f, 0.19f * std::sqrt(i)), tilt = dice.InCircle() * 28;
    pile.Add(kit::Cylinder(0.33f, 0.09f, 0.03f, 0.4f),
             {.at = {at.x, 0.6f - i * 0.025f, at.y}, .turn = {tilt.x, 0, tilt.y}});
  }
  return pile.Build();
}

}  // namespace dawdle::soap
