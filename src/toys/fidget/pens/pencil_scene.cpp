// Mechanical pencils to choose from, each leaning across the screen with its point at the lower left. A tap on the
// pencil clicks its lead sleeve in or out. Each model's frame has its point toward +y; the sleeve's stops are there.
#include "toys/fidget/pens/pens.h"

namespace dawdle::pens {
namespace {

namespace sound = kit::sound;

constexpr float kConeTop = 0.95f, kConeBase = 0.35f;  ///< Where the metal cone ends and meets the barrel.

struct Model {
  const char* name;
  Color barrel, trim;
};

// The two last wait behind a rewarded video.
const std::array kModels{Model{"Classic", kit::kYellow, kit::kPink}, Model{"Drafting", kit::kInk, kit::kSteel},
                         Model{"Chunky", kit::kMint, kit::kCoral}, Model{"Crystal", kit::kSky, kit::kViolet},
                         Model{"Rainbow", kit::kPink, kit::kOrange}};
const std::vector<int> kLocked = {3, 4};

/// The metal cone, with the lead sleeve's hole, common to all.
MeshPtr ConeMesh(float baseRadius) {
  return kit::Lathe({{0, kConeBase - 0.02f},
                     {baseRadius, kConeBase - 0.02f},
                     {baseRadius * 0.95f, kConeBase + 0.12f},
                     {0.09f, kConeTop},
                     {0.05f, kConeTop},
                     {0.05f, kConeTop - 0.2f},
                     {0, kConeTop - 0.2f}},
                    {.round = 0.03f});
}

/// The sleeve and the lead that click in and out, from inside the cone to the point.
MeshPtr TipMesh() {
  return kit::Assembly()
      .Add(kit::Cylinder(0.045f, 0.6f, 0.01f, 0.5f), {.at = {0, -0.35f, 0}, .color = kit::kSteel})
      .Add(kit::Lathe({{0, -0.06f}, {0.02f, -0.06f}, {0.02f, 0.06f}, {0, 0.09f}}, {.round = 0.01f, .detail = 0.4f}),
           {.color = kit::kInk})
      .Build();
}

/// From y = `kConeBase` down to `bottom`, with a grip, a clip or an eraser as the model has them.
MeshPtr BarrelMesh(int model) {
  const Model& m = kModels[model];
  kit::Assembly body;
  constexpr float kBottom = -3.0f;
  const auto length = kConeBase - kBottom;
  switch (model) {
    case 0: {  // Six-sided, painted, with a ferrule and an eraser.
      const kit::Outline hexagon = kit::outline::Polygon(6, 0.3f, 0.04f);
      body.Add(kit::Extrude(hexagon, length, {.bevel = 0.04f}),
               {.at = {0, kConeBase - length / 2, 0}, .turn = {90, 0, 0}, .color = m.barrel});
      body.Add(kit::Lathe({{0, -3.35f}, {0.27f, -3.35f}, {0.27f, -2.95f}, {0, -2.95f}},
                          {.round = 0.02f, .flutes = 20, .fluteDepth = 0.04f}),
               {.color = kit::kSteel, .material = 1});
      body.Add(kit::Capsule(0.25f, 0.7f, 0.7f), {.at = {0, -3.45f, 0}, .color = m.trim});
      break;
    }
    case 1: {  // Slim and dark, with a knurled metal grip, a clip and a push cap.
      body.Add(kit::Cylinder(0.26f, length, 0.04f, 1.1f), {.at = {0, kConeBase - length / 2, 0}, .color = m.barrel});
      body.Add(kit::Lathe({{0, -1.2f}, {0.29f, -1.2f}, {0.29f, kConeBase}, {0, kConeBase}},
                          {.round = 0.02f, .flutes = 40, .fluteDepth = 0.05f}),
               {.color = kit::kSteel, .material = 1});
      body.Add(kit::Lathe({{0, -3.4f}, {0.2f, -3.4f}, {0.2f, -2.95f}, {0, -2.95f}}, {.round = 0.06f}),
               {.color = kit::kSteel, .material = 1});
      body.Add(kit::Tube({{0, -2.55f, -0.24f}, {0, -2.55f, -0.34f}, {0, -1.8f, -0.34f}, {0, -1.5f, -0.3f}}, 0.04f,
                         {.smooth = true, .detail = 0.6f}),
               {.color = kit::kSteel, .material = 1});
      body.Add(kit::Sphere(0.06f, 0.4f), {.at = {0, -1.5f, -0.3f}, .color = kit::kSteel, .material = 1});
      break;
    }
    case 2: {  // Fat and three-sided for small hands, with a soft grip and a big cap.
      const kit::Outline triangle = kit::outline::Polygon(3, 0.52f, 0.2f);
      body.Add(kit::Extrude(triangle, length, {.bevel = 0.08f}),
               {.at = {0, kConeBase - length / 2, 0}, .turn = {90, 0, 0}, .color = m.barrel});
      body.Add(kit::Lathe({{0, -1.3f}, {0.42f, -1.3f}, {0.42f, kConeBase - 0.1f}, {0, kConeBase - 0.1f}},
                          {.round = 0.1f, .flutes = 12, .fluteDepth = 0.08f}),
               {.color = m.trim});
      body.Add(kit::Lathe({{0, -3.4f}, {0.4f, -3.4f}, {0.44f, -3.1f}, {0.38f, -2.95f}, {0, -2.95f}}, {.round = 0.1f}),
               {.color = kit::kYellow});
      break;
    }
    case 3: {  // A clear barrel that shows the leads inside.
      body.Add(kit::Lathe({{0, -3.3f}, {0.2f, -3.3f}, {0.2f, -2.95f}, {0, -2.95f}}, {.round = 0.05f}),
               {.color = m.trim});
      for (const float x : {-0.08f, 0.08f})
        body.Add(kit::Cylinder(0.03f, 2.9f, 0.01f, 0.4f), {.at = {x, -1.4f, 0.02f}, .color = kit::kInk});
      body.Add(kit::Cylinder(0.11f, 3.0f, 0.02f, 0.5f), {.at = {0, -1.4f, 0}, .color = m.trim.Lighter(0.4f)});
      break;
    }
    default: {  // Striped in every colour, with a star on the cap.
      const MeshPtr round = kit::Cylinder(0.3f, length, 0.05f, 1.2f);
      body.Add(kit::Striped(round, {0, length / 2, 0}, {0, -length / 2, 0},
                            {kit::kCoral, kit::kOrange, kit::kYellow, kit::kMint, kit::kSky, kit::kViolet}),
               {.at = {0, kConeBase - length / 2, 0}});
      body.Add(kit::Lathe({{0, -3.2f}, {0.3f, -3.2f}, {0.3f, -2.95f}, {0, -2.95f}}, {.round = 0.05f}),
               {.color = kit::kCream});
      body.Add(kit::Extrude(kit::outline::Star(5, 0.36f, 0.17f, 0.04f), 0.14f, {.bevel = 0.05f}),
               {.at = {0, -3.5f, 0}, .color = kit::kYellow});
      break;
    }
  }
  return body.Baked({.strength = 0.6f, .extraTriangles = 0.3f});
}

std::string Css(Color c) {
  const auto byte = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255)); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

/// A small picture of the model for its chooser tile: the pencil upright and leaning, with a soft shadow.
Sprite ModelPicture(int model) {
  const Model& m = kModels[model];
  const float width = model == 2 ? 30 : model == 1 ? 20 : 24;  // Of the barrel, in a 100-unit page.
  const float left = 50 - width / 2;
  std::string barrel;
  if (model == 4) {
    const std::array stripes{kit::kViolet, kit::kSky, kit::kMint, kit::kYellow, kit::kOrange, kit::kCoral};
    for (int i = 0; i < 6; ++i)
      barrel += fmt::format(R"svg(<rect x="{}" y="{}" width="{}" height="10" fill="{}"/>)svg", left, 18 + 10 * i, width,
                            Css(stripes[i]));
  } else {
    barrel = fmt::format(R"svg(<rect x="{}" y="18" width="{}" height="60" rx="3" fill="url(#barrel)" {}/>)svg", left,
                         width, model == 3 ? R"svg(fill-opacity="0.55")svg" : "");
    if (model == 3) barrel += R"svg(<rect x="46" y="20" width="8" height="56" fill="#3A4066"/>)svg";
  }
  std::string grip, top;
  if (model == 1 || model == 2) {
    grip = fmt::format(R"svg(<rect x="{}" y="56" width="{}" height="22" rx="3" fill="{}"/>)svg", left - 1.5f, width + 3,
                       Css(model == 1 ? kit::kSteel : m.trim));
  }
  switch (model) {
    case 0:
      top =
          R"svg(<rect x="38" y="11" width="24" height="8" fill="#C9CED8"/><rect x="39" y="3" width="22" height="9" rx="4" fill="#F48FC4"/>)svg";
      break;
    case 1:
      top = R"svg(<rect x="42" y="8" width="16" height="11" rx="3" fill="#C9CED8"/>)svg";
      break;
    case 2:
      top = R"svg(<rect x="34" y="6" width="32" height="13" rx="6" fill="#FFD45E"/>)svg";
      break;
    case 3:
      top = R"svg(<rect x="43" y="9" width="14" height="10" rx="2" fill="#9B8CF2"/>)svg";
      break;
    default:
      top =
          R"svg(<path d="M50 1 L53 8 L60 8 L54.5 12.5 L57 20 L50 15.5 L43 20 L45.5 12.5 L40 8 L47 8 Z" fill="#FFD45E"/>)svg";
      break;
  }
  const std::string svg = fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <defs>
    <linearGradient id="barrel" x1="0" x2="1" y1="0" y2="0">
      <stop offset="0" stop-color="{0}"/><stop offset="0.35" stop-color="{1}"/><stop offset="1" stop-color="{2}"/>
    </linearGradient>
    <linearGradient id="cone" x1="0" x2="1" y1="0" y2="0">
      <stop offset="0" stop-color="#E8ECF2"/><stop offset="1" stop-color="#9AA3B5"/>
    </linearGradient>
    <filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="2.5"/></filter>
  </defs>
  <g transform="rotate(40 50 50) translate(50 50) scale(1.12) translate(-50 -50)">
    <rect x="{3}" y="10" width="{4}" height="80" rx="6" fill="#2E3350" opacity="0.22" filter="url(#soft)"
          transform="translate(4 3)"/>
    {5}{6}
    <path d="M{3} 78 L{7} 78 L52 92 L48 92 Z" fill="url(#cone)"/>
    <rect x="49.2" y="92" width="1.6" height="5" fill="#2E3350"/>
    {8}
    <rect x="{9}" y="20" width="2.5" height="54" rx="1.2" fill="#FFFFFF" opacity="0.45"/>
  </g>
</svg>)svg",
      Css(m.barrel.Lighter(0.35f)), Css(m.barrel), Css(m.barrel.Darker(0.2f)), left, width, barrel, grip, left + width,
      top, left + 3);
  return kit::SvgText(svg, {.pixels = 192});
}

Ref<Object> AddModel(Ref<Object> stand, int model, std::vector<AudioClip> clicks) {
  const Model& m = kModels[model];
  const auto root = stand->Create(m.name);
  const auto body = kit::Solid(root, "Pencil", BarrelMesh(model), kit::Plastic());
  body->Get<MeshRenderer>()->moreMaterials = {kit::Metal()};
  if (model == 3) {
    const auto glass = kit::Solid(root, "Glass", kit::Cylinder(0.3f, 3.35f, 0.08f, 1.2f), kit::Glass(m.barrel, 0.35f),
                                  {0, kConeBase - 3.35f / 2, 0});
    glass->Get<MeshRenderer>()->castShadows = false;
  }
  body->Add<CapsuleCollider>(0.55f, 4.8f)->center = {0, -1.3f, 0};
  kit::Solid(root, "Cone", ConeMesh(model == 2 ? 0.42f : 0.28f), kit::Metal(model == 0 ? kit::kGold : kit::kSteel));
  const auto tip = kit::Solid(root, "Tip", TipMesh(), kit::Metal(), Pencil::kTipOut);
  const auto pencil = root->Add<Pencil>();
  pencil->Tip = tip;
  pencil->Sound = kit::TakesSource(root, "Click", std::move(clicks));
  return root;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Sky,
                     .width = 4.3f,
                     .target = {0, -0.1f, 0},
                     .ground = kit::Ground::Wall,
                     .groundAt = 0.9f,
                     .fieldOfView = 24});
  const auto stand = scene.Create("Pencils", {-0.62f, -0.45f, 0});
  stand->SetLocalEuler({0, 0, 146});
  const auto handler = stand->Add<Orvek_PencilModelHandler>();
  for (int i = 0; i < static_cast<int>(kModels.size()); ++i)
    // Each model has its own click: a little higher for the slim ones, lower for the fat one.
    handler->pencils.push_back(
        AddModel(stand, i, sound::Variants(sound::PenClick, 3, i == 2 ? 0.95f : 1.1f + 0.03f * i)));
  handler->ModelActivator(0);

  const std::vector<Sprite> pictures = kit::Pictures(kModels.size(), [](int model) { return ModelPicture(model); });
  const auto row = kit::ChooserRow(kit::Hud(scene), "Models", Place::Bottom({0, 430}, {1080, 220}),
                                   kit::PictureChoices(pictures), [=](int model) { handler->ModelActivator(model); });
  AddLocks(row, kLocked, "pencil");
}

const Registration kPencil({.scene = "Pencil",
                            .title = "Pencils",
                            .categories = {Category::Fidget},
                            .color = kit::kYellow,
                            .build = Build,
                            .icon = {.center = {0.5f, 0.4f}, .size = 1.15f}});

}  // namespace
}  // namespace dawdle::pens
