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

Ref<Object> AddModel(Ref<Object> stand, int model, AudioClip click) {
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
  pencil->Sound = kit::Source(root, "Click", click)->object();
  return root;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Sky,
                     .width = 4.0f,
                     .target = {0, -0.1f, 0},
                     .ground = kit::Ground::Wall,
                     .groundAt = 0.9f,
                     .fieldOfView = 24});
  const auto stand = scene.Create("Pencils", {-0.62f, -0.62f, 0});
  stand->SetLocalEuler({0, 0, 146});
  const auto handler = stand->Add<Orvek_PencilModelHandler>();
  for (int i = 0; i < static_cast<int>(kModels.size()); ++i)
    handler->pencils.push_back(AddModel(stand, i, sound::PenClick(i, 1.15f)));
  handler->ModelActivator(0);

  std::vector<Color> swatches;
  for (const Model& model : kModels) swatches.push_back(model.barrel);
  const auto row = kit::ChooserRow(kit::Hud(scene), "Models", Place::Bottom({0, 300}, {1080, 170}),
                                   kit::Swatches(swatches), [=](int model) { handler->ModelActivator(model); });
  AddLocks(row, kLocked, "pencil");
}

const Registration kPencil({.scene = "Pencil",
                            .title = "Pencils",
                            .categories = {Category::Fidget},
                            .color = kit::kYellow,
                            .build = Build,
                            .icon = {.center = {0.5f, 0.43f}, .size = 1.1f}});

}  // namespace
}  // namespace dawdle::pens
