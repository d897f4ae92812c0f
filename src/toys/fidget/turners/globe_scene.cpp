// A desk globe on a wooden stand. A finger sliding sideways anywhere spins it about its upright axis.
#include "toys/fidget/turners/turners.h"

namespace dawdle::turners {
namespace {

namespace sound = kit::sound;

constexpr float kRadius = 1.55f;
constexpr Vec3 kCentre{0, 0.55f, 0};
constexpr float kSpinPerPixel = 0.3f;
constexpr float kRingRadius = kRadius + 0.13f;  ///< The meridian's middle line.
constexpr float kRingTurn = 16;                 ///< Degrees about y, so that the ring shows its depth.
constexpr float kBaseAt = -1.7f;

// The lands as (longitude, latitude) in degrees, east and north positive, simplified to a few dozen points each.
using Coast = std::vector<Vec2>;

const std::vector<Coast>& Lands() {
  static const std::vector<Coast> lands{
      // The Americas.
      {{-166, 68},  {-156, 71.3}, {-140, 69.6}, {-128, 70},  {-115, 68.5}, {-95, 68},   {-85, 69},   {-80, 64},
       {-94, 60},   {-92, 57},    {-82, 55},    {-79, 52},   {-78, 58},    {-77, 62},   {-70, 61},   {-64, 60},
       {-61, 56},   {-56, 52},    {-60, 47.5},  {-66, 45},   {-70, 43},    {-74, 40.5}, {-76, 37},   {-76, 35},
       {-81, 31},   {-80, 26},    {-81, 25},    {-82.5, 27}, {-84, 30},    {-89, 30},   {-94, 29.5}, {-97, 27},
       {-97.5, 22}, {-95, 18.5},  {-91, 18.5},  {-90.5, 21}, {-87, 21.5},  {-88, 16},   {-84, 15.5}, {-83.5, 11},
       {-81, 8.5},  {-77.5, 8.5}, {-76, 9},     {-72, 12},   {-64, 10.5},  {-60, 8.5},  {-52, 5},    {-50, 0},
       {-44, -2.5}, {-35, -5},    {-35, -9},    {-39, -13},  {-39, -18},   {-41, -22},  {-48, -26},  {-49, -29},
       {-53, -34},  {-58, -35},   {-57, -38},   {-62, -39},  {-65, -42},   {-67, -46},  {-66, -48},  {-69, -51},
       {-68, -54},  {-72, -54},   {-75, -50},   {-74, -44},  {-73, -37},   {-71, -30},  {-70, -18},  {-75, -15},
       {-77, -12},  {-81, -6},    {-80, -2},    {-80, 1},    {-78, 2},     {-77.5, 7},  {-80, 7.5},  {-84, 9},
       {-86, 12},   {-91, 14},    {-96, 16},    {-105, 20},  {-109, 26},   {-113, 31},  {-112, 28},  {-110, 23},
       {-112, 25},  {-115, 29},   {-117, 32},   {-121, 35},  {-124, 40},   {-124, 47},  {-128, 51},  {-134, 57},
       {-140, 60},  {-150, 61},   {-154, 58},   {-162, 55},  {-158, 58},   {-163, 60},  {-166, 62}},
      // Greenland, Baffin Island and the islands north of Canada.
      {{-73, 78},
       {-60, 82},
       {-35, 83.5},
       {-20, 82},
       {-18, 77},
       {-22, 72},
       {-24, 69},
       {-33, 68},
       {-40, 65},
       {-43, 60},
       {-48, 61},
       {-52, 65},
       {-54, 69},
       {-58, 75},
       {-68, 77}},
      {{-80, 73}, {-70, 70}, {-62, 67}, {-65, 63}, {-72, 63}, {-78, 65}, {-85, 70}},
      {{-120, 75}, {-100, 79}, {-85, 80}, {-80, 76}, {-95, 74}, {-110, 72}, {-125, 72}},
      {{-85, 22}, {-80, 23}, {-74.5, 20}, {-77, 19.8}, {-80, 21.6}},
      // Africa and Madagascar.
      {{-17, 21}, {-13, 27},  {-9, 31},     {-6, 35.8}, {0, 35.5},  {10, 37},   {11, 33.5}, {20, 31},
       {25, 32},  {32, 31.5}, {32.5, 29.5}, {35.5, 24}, {37.5, 18}, {39.5, 15}, {43, 12},   {51, 12},
       {48, 8},   {40, -2},   {39, -7},     {40, -11},  {40, -15},  {35, -20},  {35, -25},  {32.5, -28.5},
       {28, -33}, {20, -35},  {18, -32},    {15, -27},  {12, -18},  {13, -11},  {9, -1},    {9, 4},
       {5, 5},    {-2, 5},    {-8, 4.5},    {-13, 8},   {-17, 14}},
      {{44, -25}, {47.5, -25}, {50.5, -15.5}, {49.5, -12}, {44.5, -16}, {43.5, -22}},
      // Europe and Asia, from Spain round the Mediterranean, Arabia, India and China, then back along the north.
      {{-9, 37},      {-6, 36.3},   {-2, 36.7},    {0, 39},       {3.2, 42},    {6, 43},       {9, 44.3},
       {12.5, 41.8},  {15.7, 38},   {16.5, 39.5},  {18.5, 40.2},  {16, 41.5},   {12.5, 44},    {13.7, 45.7},
       {15, 45},      {19.5, 41.8}, {21.5, 37},    {23, 36.5},    {24, 38},     {22.6, 40},    {24, 40.8},
       {26, 40.8},    {26.5, 39.5}, {27.3, 37},    {29, 36.5},    {33, 36.2},   {36, 36.8},    {35.8, 35},
       {35, 33},      {34.3, 31.3}, {35, 29.5},    {37, 25},      {39, 21.5},   {41.5, 17},    {43.3, 13},
       {45, 13},      {52, 16},     {56, 18},      {59, 22.5},    {56.5, 24.5}, {56, 26},      {51.5, 24},
       {50.5, 26},    {48, 29.5},   {50, 30.5},    {54, 27},      {57, 27},     {61, 25},      {66.5, 25},
       {67, 24},      {70, 21},     {72.8, 19},    {74, 15},      {76.5, 8.5},  {78, 8},       {80, 10},
       {80, 15.5},    {85, 19.5},   {87, 21.5},    {90, 22},      {92, 21},     {94.5, 16.5},  {97.5, 16.5},
       {98.5, 12},    {98.3, 8},    {100.5, 6},    {103.5, 1.3},  {104, 2},     {103, 5.5},    {100, 13.5},
       {102, 12.5},   {105, 8.6},   {106.7, 10.5}, {109, 11.8},   {109, 15},    {106.5, 18.5}, {108, 21.5},
       {110, 21},     {113, 22},    {117, 23},     {120, 26},     {122, 30},    {121, 32},     {119.5, 35},
       {122.5, 37},   {119, 37.5},  {118, 39},     {121.5, 40.8}, {121.5, 39},  {125, 39.5},   {126.5, 37.5},
       {126.3, 34.5}, {129, 35},    {129.5, 37},   {128, 39.5},   {130, 42.5},  {135, 43.5},   {140.5, 48.5},
       {141, 52},     {137, 54},    {141, 58.5},   {150, 59.5},   {155, 59},    {163, 62},     {156, 57.5},
       {156, 51},     {160, 53},    {163, 56.5},   {163, 59.5},   {171, 60},    {177, 62.5},   {180, 65},
       {190, 65.5},   {188, 67},    {180, 69},     {170, 70},     {160, 69.5},  {150, 71.5},   {140, 72.5},
       {130, 71},     {125, 73.5},  {113, 73.5},   {108, 76.5},   {100, 77.5},  {95, 76},      {87, 75},
       {80, 72.5},    {75, 72.5},   {72, 69},      {68, 68.5},    {66, 70.5},   {60, 69},      {54, 68.5},
       {44, 68},      {41, 67},     {40, 65},      {35, 64.5},    {34.5, 66.5}, {41, 67},      {36, 69},
       {30, 70},      {25, 71},     {18, 69.5},    {14, 67},      {12, 65},     {8, 63},       {5, 61},
       {5.5, 58.5},   {8, 58},      {10, 59},      {11, 58},      {12.8, 55.6}, {14, 55.5},    {16, 56.5},
       {18, 59.5},    {17.5, 62},   {21, 64},      {22, 65.5},    {25, 65},     {21.5, 63},    {21.5, 61},
       {23, 60},      {30, 60},     {23.5, 59.3},  {24, 57.5},    {21, 57},     {21, 55},      {14, 54},
       {10.5, 54.5},  {8.7, 55.5},  {8.5, 53.5},   {5, 53},       {3.5, 51.3},  {1.6, 50.9},   {-1.5, 49.7},
       {-4.7, 48.5},  {-1.2, 46.2}, {-1.5, 43.4},  {-8.8, 43.4},  {-9, 39}},
      // Britain, Ireland, Iceland.
      {{-5.5, 50},
       {1.5, 51.2},
       {1.7, 52.7},
       {0, 53.5},
       {-1.5, 55},
       {-2, 57.5},
       {-3.5, 58.6},
       {-5, 58.6},
       {-6, 56.5},
       {-5, 55},
       {-3, 54.5},
       {-4.5, 53.3},
       {-4.2, 52},
       {-5.2, 51.7},
       {-3, 51.3}},
      {{-6, 52}, {-6, 54}, {-7.5, 55.2}, {-10, 54}, {-10, 51.6}},
      {{-24, 65.5}, {-18, 66.5}, {-13.5, 65}, {-18, 63.4}, {-22, 64}},
      // Japan, the islands of the east and Australia.
      {{130, 31},
       {131.5, 34},
       {135, 33.5},
       {140, 35.5},
       {141, 38},
       {141.5, 41},
       {140, 41.5},
       {139.5, 39},
       {136.5, 37},
       {133, 35.5},
       {130.8, 34.3}},
      {{140, 42}, {145.5, 43.3}, {142, 45.5}},
      {{95.5, 5.5}, {98, 4}, {104, -2}, {106, -6}, {102, -4}, {99, 0}, {95.3, 4}},
      {{109, 1.5}, {111, -3}, {116, -4}, {118, 1}, {119, 5}, {117, 7}, {113, 3}},
      {{105.5, -6}, {114.5, -7.5}, {114, -8.8}, {106, -7.6}},
      {{119, -5.5}, {121, -1}, {125, 1.5}, {121.5, 0.5}, {123, -4}},
      {{120.5, 18.5}, {122.5, 18}, {124, 12.5}, {126, 7}, {122, 7}, {120, 14}},
      {{131, -1}, {138, -1.7}, {145, -5}, {150.5, -10.5}, {143, -9}, {138, -8}, {132, -4}},
      {{114, -22}, {114, -26},     {115, -34},     {118, -35},   {123, -34},   {131, -31.5}, {135, -34.8},
       {138, -35}, {140, -38},     {146, -39},     {150, -37.5}, {153, -31},   {153, -25},   {149, -20.5},
       {146, -18}, {145.5, -14.5}, {142.5, -10.7}, {141.5, -13}, {141.5, -17}, {140, -17.5}, {136, -15.5},
       {137, -12}, {131, -11.5},   {129, -15},     {126, -14},   {122, -18},   {118, -20}},
      {{144.7, -40.7}, {148.3, -40.9}, {147.5, -43.3}, {145.5, -43.3}},
      {{172.7, -34.5}, {178.5, -37.6}, {176, -41.5}, {174.6, -41.2}, {174.7, -38}},
      {{172.7, -40.5}, {174.3, -41.7}, {171, -44.5}, {169, -46.7}, {166.5, -46}, {168, -44}},
  };
  return lands;
}

/// The frozen lands, drawn in white over the rest.
const std::vector<Coast>& Ice() {
  static const std::vector<Coast> ice{
      {{-180, -95}, {-180, -78},  {-160, -77}, {-150, -76}, {-130, -74}, {-100, -73}, {-75, -72},  {-65, -66},
       {-57, -63},  {-60, -67},   {-62, -72},  {-50, -76},  {-30, -77},  {0, -70},    {30, -69.5}, {60, -67},
       {90, -66},   {120, -66.5}, {150, -68},  {165, -71},  {170, -75},  {180, -78},  {180, -95}},
      Lands()[1],  // Greenland.
  };
  return ice;
}

/// A soft-edged patch of colour on the lands: its middle and radii in degrees, turned clockwise by `degrees`.
struct Patch {
  Vec2 place, radii;
  float degrees = 0;
};

// The Sahara, Arabia, Iran, the Gobi, Australia, the American south-west, the Kalahari, the Atacama and the Thar.
constexpr Patch kDeserts[] = {{{14, 23}, {24, 6}},      {{45, 22}, {10, 8}, -30}, {{62, 33}, {10, 4}},
                              {{102, 42}, {18, 5}, 10}, {{128, -26}, {16, 8}},    {{-112, 34}, {7, 5}, 30},
                              {{20, -24}, {6, 5}},      {{-69, -27}, {3, 8}},     {{72, 26}, {5, 3}}};
// The Amazon, the Congo, the northern forests of Asia, Canada and Russia, and the islands of the east.
constexpr Patch kForests[] = {{{-60, -5}, {14, 8}},       {{20, 0}, {11, 6}},  {{105, 60}, {40, 5}},
                              {{-100, 56}, {25, 5}, -10}, {{110, 2}, {10, 5}}, {{35, 58}, {14, 4}}};

/// Rounds a closed coast by cutting its corners twice over.
Coast Softened(Coast coast) {
  for (int pass = 0; pass < 2; ++pass) {
    Coast cut;
    for (size_t i = 0; i < coast.size(); ++i) {
      const Vec2 a = coast[i], b = coast[(i + 1) % coast.size()];
      cut.push_back(Lerp(a, b, 0.25f));
      cut.push_back(Lerp(a, b, 0.75f));
    }
    coast = std::move(cut);
  }
  return coast;
}

/// The map round the globe: longitude across from -180 at the left, north at the top. Each shape is drawn a
/// map's width to either side as well, so that what crosses the date line comes back in at the other edge.
void DrawMap(kit::Sketch& s) {
  const Vec2 size = s.size();
  const auto at = [&](Vec2 place, float shift) {
    return Vec2((place.x + 180) / 360 * size.x + shift, (90 - place.y) / 180 * size.y);
  };
  const auto shape = [&](const Coast& coast) {
    const Coast soft = Softened(coast);
    for (const float shift : {-size.x, 0.f, size.x}) {
      Coast points;
      for (const Vec2 place : soft) points.push_back(at(place, shift));
      s.Polygon(points);
    }
  };
  const auto blob = [&](Vec2 place, Vec2 radii, float degrees = 0) {
    for (const float shift : {-size.x, 0.f, size.x}) s.Ellipse(at(place, shift), radii * size.x / 360.f, degrees);
  };
  const Color sea = Color::Hex(0x62BCF1), shallow = Color::Hex(0x9BD8F7), land = kit::kMint;

  s.Background(kit::Shading::Linear({0, 0}, {0, size.y}, {Color::Hex(0x86CDF4), sea, sea, Color::Hex(0x86CDF4)}));
  // Lines of latitude and longitude every 30 degrees, with the equator stronger.
  for (int lon = -180; lon <= 180; lon += 30) {
    s.Line({at({lon, 84}, 0), at({lon, -84}, 0)}).Stroke(Color::Hex(0xFFFFFF, 0.28f), size.x / 600);
  }
  for (int lat = -60; lat <= 60; lat += 30) {
    s.Line({at({-190, lat}, 0), at({190, lat}, 0)})
        .Stroke(Color::Hex(0xFFFFFF, lat == 0 ? 0.55f : 0.28f), size.x / (lat == 0 ? 360 : 600));
  }
  for (const Coast& coast : Lands()) shape(coast);
  s.Stroke(shallow, size.x / 90);
  for (const Coast& coast : Lands()) shape(coast);
  s.Fill(land);
  // Deserts and forests, kept inside the coasts.
  for (const Coast& coast : Lands()) shape(coast);
  s.Clip();
  const Color desert = Color::Hex(0xF3DE9C), forest = Color::Hex(0x58C893);
  for (const Patch& patch : kDeserts) blob(patch.place, patch.radii, patch.degrees);
  s.Shadow(size.x / 150, {}, desert);
  for (const Patch& patch : kForests) blob(patch.place, patch.radii, patch.degrees);
  s.Shadow(size.x / 150, {}, forest);
  s.Unclip();
  // Small islands out at sea: Hawaii, Fiji, Tahiti, the Azores, Sri Lanka, Taiwan and Hainan.
  for (const Vec2 island : {Vec2(-156, 20), Vec2(-158.5, 21.8), Vec2(178, -17.8), Vec2(-149.5, -17.6), Vec2(-27, 38.5),
                            Vec2(80.7, 7.7), Vec2(121, 23.7), Vec2(109.7, 19.2)}) {
    blob(island, {1.1f, 0.9f});
  }
  s.Stroke(shallow, size.x / 180).Fill(land);
  for (const Coast& coast : Lands()) shape(coast);
  s.Stroke(Color::Hex(0x46B684), size.x / 500);
  // Inland seas, ice and the frozen Arctic.
  blob({35, 43.3}, {5.5, 2.3});
  blob({50.5, 42}, {2.2, 4.5}, -10);
  s.Fill(sea);
  for (const Coast& coast : Ice()) shape(coast);
  s.Fill(kit::kCream);
  s.Ellipse({size.x / 2, 0}, {size.x, size.y * 0.035f}).Fill(Color::Hex(0xEAF6FC));
}

/// The globe's map, sharp at full size.
TexturePtr GlobeMap() { return kit::Drawn("globe/map", {2048, 1024}, DrawMap).texture; }

/// The turned walnut foot, the brass column and the meridian: a full ring round the globe, held at both poles.
MeshPtr StandMesh() {
  kit::Assembly stand;
  const float ringBottom = kCentre.y - kRingRadius;
  stand.Add(kit::Lathe({{0, kBaseAt},
                        {1.15f, kBaseAt},
                        {1.2f, kBaseAt + 0.12f},
                        {1.05f, kBaseAt + 0.2f},
                        {0.7f, kBaseAt + 0.27f},
                        {0.36f, kBaseAt + 0.36f},
                        {0.3f, kBaseAt + 0.44f},
                        {0, kBaseAt + 0.44f}},
                       {.round = 0.06f, .detail = 1.2f}),
            {.color = kit::kWalnut});
  // A ring of darker wood round the foot's edge.
  stand.Add(kit::Torus(1.12f, 0.04f, 1.2f), {.at = {0, kBaseAt + 0.15f, 0}, .color = kit::kWalnut.Darker(0.25f)});
  // The column, with a knop halfway, up into a cradle under the ring.
  const float columnFoot = kBaseAt + 0.44f;
  stand.Add(kit::Lathe({{0, columnFoot},
                        {0.2f, columnFoot},
                        {0.08f, columnFoot + 0.12f},
                        {0.07f, ringBottom - 0.25f},
                        {0.14f, ringBottom - 0.18f},
                        {0.07f, ringBottom - 0.1f},
                        {0.12f, ringBottom},
                        {0, ringBottom}},
                       {.round = 0.03f, .detail = 0.8f}),
            {.color = kit::kGold, .material = 1});
  // The meridian ring, with a mark every ten degrees along its front.
  const Vec3 across(std::cos(Radians(kRingTurn)), 0, std::sin(Radians(kRingTurn)));
  kit::Path ring;
  for (int i = 0; i < 72; ++i) {
    const Vec2 p = Polar(5.f * i, kRingRadius);
    ring.push_back(kCentre + across * p.x + Vec3(0, p.y, 0));
  }
  stand.Add(kit::Tube(ring, 0.055f, {.closed = true, .detail = 0.7f}), {.color = kit::kGold, .material = 1});
  for (int i = 0; i < 36; ++i) {
    if (i % 9 == 0) continue;  // The poles and the equator carry pins and knobs instead.
    const float angle = 10.f * i;
    const Vec2 p = Polar(angle, kRingRadius);
    stand.Add(kit::RoundedBox({0.13f, 0.025f, 0.03f}, 0.01f, 0.1f),
              {.at = kCentre + across * p.x + Vec3(0, p.y, 0) + Vec3(across.z, 0, -across.x) * 0.05f,
               .turn = {0, -kRingTurn, angle},
               .color = kit::kGold.Darker(0.2f),
               .material = 1});
  }
  // The axle's ends at the poles, and a finial on top.
  for (const float side : {1.f, -1.f}) {
    stand.Add(kit::Cylinder(0.045f, kRingRadius - kRadius + 0.1f, 0.01f, 0.5f),
              {.at = kCentre + Vec3(0, side * (kRadius + kRingRadius) / 2, 0), .color = kit::kGold, .material = 1});
    stand.Add(kit::Sphere(0.09f, 0.5f),
              {.at = kCentre + Vec3(0, side * kRingRadius, 0), .color = kit::kGold, .material = 1});
  }
  stand.Add(
      kit::Lathe({{0, 0}, {0.07f, 0.02f}, {0.1f, 0.1f}, {0.04f, 0.2f}, {0, 0.24f}}, {.smooth = true, .detail = 0.6f}),
      {.at = kCentre + Vec3(0, kRingRadius + 0.04f, 0), .color = kit::kGold, .material = 1});
  // Knobs where the ring crosses the equator.
  for (const float side : {1.f, -1.f}) {
    stand.Add(kit::Sphere(0.075f, 0.5f),
              {.at = kCentre + across * (side * kRingRadius), .color = kit::kGold, .material = 1});
  }
  return stand.Baked({.strength = 0.6f, .floor = kBaseAt});
}

/// Turned in its own space so that Africa and the Atlantic face the camera while the globe is unturned.
MeshPtr GlobeMesh() { return kit::Placed(kit::Sphere(kRadius, 2), {.turn = {0, -15, 0}}); }

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Peach,
                     .width = 4,
                     .target = {0, 0.25f, 0},
                     .pitch = 10,
                     .ground = kit::Ground::Floor,
                     .groundAt = kBaseAt,
                     .fieldOfView = 26});
  const auto stand = kit::Solid(scene, "Stand", kit::Cached("Globe stand", StandMesh), kit::Wood());
  stand->Get<MeshRenderer>()->moreMaterials = {kit::Metal(kit::kGold)};

  // A varnished paper map: glossy, but less so than plastic.
  const auto globe = kit::Solid(scene, "Globe", kit::Cached("Globe", GlobeMesh),
                                kit::Plastic().WithTexture(GlobeMap()).WithGloss(0.7f), kCentre);
  globe->Add<SphereCollider>(kRadius);
  globe->Add<RotateAroundAxis>()->rotateSpeedModifier = kSpinPerPixel;
  const auto whirr = globe->Add<MotionSound>();
  whirr->watched = globe;
  whirr->loop = kit::Source(globe, sound::RollLoop(), {.volume = 0});
  whirr->fullSpeed = 240;

  // The hand slides across the globe; its words sit below the stand.
  kit::HintHand(
      kit::Hud(scene), "Hint", Place::Center({-230, 0}),
      {.path = {{460, 0}}, .seconds = 1.1f, .target = globe, .caption = "Spin the globe", .captionDrop = 770});
}

const Registration kGlobe({.scene = "Globe",
                           .title = "Globe",
                           .categories = {Category::Fidget, Category::Meditation},
                           .color = kit::kYellow,
                           .build = Build,
                           .icon = {.center = {0.5f, 0.49f}, .size = 1.15f}});

}  // namespace
}  // namespace dawdle::turners
