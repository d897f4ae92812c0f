// A comb of candy cells around a sugar charm, on a doily. Each cell takes three scrapes.
#include "kit/sound/varied_source.h"
#include "toys/satisfying/dalgona/dalgona_props.h"

namespace dawdle::dalgona {
namespace {

namespace outline = kit::outline;

// The charm's face stands at z = -0.19 and the cells' at about -0.08, so the charm rises clear of
// the comb around it.
constexpr float kCellPitch = 0.215f, kCharmScale = 0.78f, kCharmFace = -0.19f;
constexpr float kScraperRadius = 0.1f;

// The layers go from the outside in: a cell starts in layers[0], and the other two become
// layer2mat and layer3mat.
struct Flavour {
  const char* name;
  Stamp stamp;
  Color charm, rim;
  std::array<Color, 3> layers;
};
constexpr Flavour kFlavours[] = {
    {"Strawberry",
     Stamp::Heart,
     Color::Hex(0xFFF3E0),
     Color::Hex(0xF2608F),
     {Color::Hex(0xF87FAC), Color::Hex(0xFFB8D0), Color::Hex(0xFFE9A8)}},
    {"Honey",
     Stamp::Star,
     Color::Hex(0xFFE680),
     Color::Hex(0xD9822F),
     {Color::Hex(0xF0A03C), Color::Hex(0xFFCE7A), Color::Hex(0xFFF0D0)}},
    {"Mint",
     Stamp::Flower,
     Color::Hex(0xFFC2DC),
     Color::Hex(0x35B58C),
     {Color::Hex(0x55CF9C), Color::Hex(0xA6EBC0), Color::Hex(0xF4FAC8)}},
};

kit::Outline CharmOutline(const Flavour& flavour) {
  return outline::Moved(StampOutline(flavour.stamp), {}, 0, Vec2(kCharmScale));
}

Sprite FlavourPicture(const Flavour& flavour) {
  return kit::Drawn(fmt::format("dalgona/{}", flavour.name), {140, 140}, [&](kit::Sketch& s) {
    s.Circle(s.center(), 62).Fill(flavour.layers[0]).Stroke(flavour.rim, 10);
    s.Polygon(outline::Moved(StampOutline(flavour.stamp), {}, 0, {44, -44}), s.center()).Fill(flavour.charm);
  });
}

std::vector<Ref<Object>> AddCells(Ref<Object> outer, const Flavour& flavour) {
  // Six-sided cells whose corners lie at pitch / 1.732, or 0.577 of it, would touch. At 0.572 a
  // hair's gap is left between them.
  const MeshPtr cell = kit::Extrude(outline::Polygon(6, kCellPitch * 0.572f), 0.16f, {.bevel = 0.03f, .detail = 0.35f});
  const kit::Outline charm = CharmOutline(flavour);
  std::vector<Ref<Object>> cells;
  for (int row = -7; row <= 7; ++row) {
    for (int column = -7; column <= 7; ++column) {
      // Rows are 0.866 of the pitch apart, and odd ones are shifted by half a cell. A negative odd
      // row leaves a remainder of -1, which also counts as true, so the pattern holds below the
      // centre.
      const Vec2 at = Vec2(column + (row % 2 ? 0.5f : 0), row * 0.866f) * kCellPitch;
      // Cells whose centre is up to 0.06 inside the charm are kept, so that the comb tucks under
      // its edge and leaves no bare ring.
      if (Length(at) > kCandyRadius - 0.02f || outline::SignedDistance(charm, at) < -0.06f) continue;
      const auto piece = kit::Solid(outer, "Cell", cell, kit::Jelly(flavour.layers[0]), Vec3(at, 0));
      piece->tag = "layer1";
      // At 0.118 the radius is over half the pitch, so neighbouring colliders overlap and the
      // scraper finds no gap between them.
      piece->Add<SphereCollider>(kCellPitch * 0.55f);
      cells.push_back(piece);
    }
  }
  return cells;
}

void AddCharm(Ref<Object> candy, const Flavour& flavour, DalgonaCandy& rules) {
  const kit::Outline shape = CharmOutline(flavour);
  const auto charm = kit::Solid(candy, "Charm", kit::Extrude(shape, -2 * kCharmFace, {.bevel = 0.09f, .detail = 0.8f}),
                                kit::Ceramic(flavour.charm));
  charm->tag = "innerstar";
  // Smaller than it looks, so that the point of the needle may go right up to its edge.
  charm->Add<MeshCollider>(kit::Extrude(outline::Moved(shape, {}, 0, Vec2(0.68f)), 0.1f, {.bevel = 0}));
  kit::Solid(charm, "Face", FaceMesh(), kit::Plastic(), {0, 0, kCharmFace});
  int seed = 0;
  for (Ref<Object>* crack : {&rules.crack, &rules.crack1, &rules.crack2}) {
    ++seed;
    // The seeds 1, 2 and 3 start the cracks at 50, 170 and 290 degrees, a third of a turn apart.
    // The outline at 0.85 ends them short of the charm's edge.
    const MeshPtr lines = CrackMesh(outline::Moved(shape, {}, 0, Vec2(0.85f)), Polar(seed * 120.f - 70, 0.26f), seed);
    *crack = kit::Solid(charm, fmt::format("Crack {}", seed), lines, kit::Flat(kit::kWalnut), {0, 0, kCharmFace});
    (*crack)->SetActive(false);
  }
}

Ref<Object> AddModel(Scene& scene, const Flavour& flavour, Ref<Object> chooser, Ref<Slider> progress) {
  const auto model = scene.Create(flavour.name);
  // Switched off before anything is added, so that the rules do not claim DalgonaCandy::Instance
  // in OnEnable until the model is shown.
  model->SetActive(false);

  // The plane is pushed back by as much as kRest comes forward, so at rest the needle lies at z =
  // 0, level with the cells, and at (0.526, -1.31).
  const auto needle =
      model->Create("Needle Plane", {0, -0.42f, -DalgonaCandy::kRest.z})->Create("Needle", DalgonaCandy::kRest);
  needle->Add<gesture::DragTranslate>(kBack)->limits = {{-1.6f, -1.9f, 0}, {1.6f, 2, 0}};
  AddNeedleModel(needle, {0, 0, -0.1f}, kit::kViolet);
  const auto tip = needle->Create("Tip");
  tip->Add<SphereCollider>(kScraperRadius);
  // Contacts need a free body, yet only the finger may move this one.
  const auto body = tip->Add<RigidBody>();
  body->useGravity = false;
  body->freeze = Freeze::All;

  const auto rules = tip->Add<DalgonaCandy>();
  rules->needle = needle;
  rules->particle = kit::effects::Emitter(
      tip, "Dust", kit::effects::Crumbs({.color = flavour.layers[1], .scale = 0.3f, .count = 3}), kBack * 0.3f);
  rules->layer2mat = kit::Wax(flavour.layers[1]);
  rules->layer3mat = kit::Matte(flavour.layers[2]);
  rules->progressSlider = progress;
  rules->ModelController = chooser;
  const auto chips =
      kit::effects::Emitter(model, "Chips", kit::effects::Crumbs({.color = flavour.layers[0], .scale = 0.6f}));
  const Ref<Object> snap = kit::TakesSource(model, "Snap", kit::sound::Variants(kit::sound::Crunch, 4, 1.5f), 0.5f);
  // The piece still exists during the event, so its place can be read. The chips are moved there
  // before they are emitted.
  rules->onBreak.Listen([=](Ref<Object> piece) {
    chips->object()->SetPosition(piece->position() + kBack * 0.3f);
    chips->Emit(4);
    kit::PlayTakeIfIdle(snap);
  });

  const auto candy = model->Create("Candy", kCandyCenter);
  rules->Outer = candy->Create("Outer");
  const MeshPtr rim = kit::Assembly()
                          .Add(kit::Torus(kCandyRadius, 0.115f, 1.3f), {.color = flavour.rim})
                          .AddAround(24, kit::Sphere(0.032f, 0.3f), {.at = {kCandyRadius, 0.11f, 0}})
                          .Build();
  // The rim is not part of what breaks away: it stays round the freed charm at the end.
  kit::Solid(candy, "Rim", rim, kit::Jelly(), kBack * 0.04f, {-90, 0, 0});
  rules->Fractures = AddCells(rules->Outer, flavour);
  AddCharm(candy, flavour, *rules);
  return model;
}

void AddDoily(Scene& scene) {
  kit::Outline edge;
  // The sine reaches zero every sixth point, which makes 24 scallops between radius 1.46 and 1.54.
  for (int i = 0; i < 144; ++i) edge.push_back(Polar(i * 2.5f, 1.46f + 0.08f * std::abs(std::sin(Radians(i * 30.f)))));
  kit::Solid(scene, "Doily", kit::Extrude(edge, 0.04f, {.bevel = 0.01f, .detail = 0.3f}), kit::Paper(kWhite),
             kCandyCenter + kForward * 0.11f);
  // The doily is 0.04 thick around 0.11, so its front is at 0.09. The plate at 0.085 lies just
  // before it and is not swallowed.
  kit::Solid(scene, "Plate", kit::Disc(1.28f, 1.3f), kit::Matte(Color::Hex(0x8E7FE0)),
             kCandyCenter + kForward * 0.085f);
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Lilac,
                     .width = 3.4f,
                     .target = {0, 0.42f, 0},
                     .ground = kit::Ground::Wall,
                     .groundAt = 0.17f});
  // The counters are static and outlive the scene, so a component that clears them as it wakes
  // gives each opening a fresh start.
  AddManagers(scene)->object()->Add<StaticDecals>();
  AddDoily(scene);

  const auto hud = kit::Hud(scene);
  const auto progress = kit::SliderBar(hud, "Progress", Place::Top({0, -425}, {820, 40}), {.color = kit::kPink});
  // The slider only displays progress: without handle or touches, a finger passing over it cannot
  // change the value.
  progress->object()->FindChild("Handle Slide Area")->SetActive(false);
  progress->object()->Add<CanvasGroup>()->blocksTouches = false;

  const auto chooser = scene.Create("Model Controller")->Add<ModelSwitch>();
  std::vector<kit::Choice> choices;
  for (const Flavour& flavour : kFlavours) {
    // Model and picture are added together, because a picture and its model must have the same
    // index.
    chooser->models.push_back(AddModel(scene, flavour, chooser->object(), progress));
    choices.push_back({.picture = FlavourPicture(flavour)});
  }
  auto choose = [=](int model) { chooser->PlayWithModel(model); };
  // StoredModel takes its upper bound from models, so this must come after the loop that fills
  // them.
  chooser->MainPanel =
      kit::ChooserRow(hud, "Candy", Place::Top({-130, -295}, {620, 180}), choices, choose, chooser->StoredModel())
          ->object();
  chooser->TextLife =
      kit::ScoreChip(hud, "Lives", Place::Top({310, -295}), "3", {.icon = "favorite", .iconColor = kit::kCoral});
  kit::HintHand(hud, "Hint", Place::Center({-40, -540}),
                {.path = {{190, 260}, {-120, 230}, {190, 200}, {-120, 180}},
                 .seconds = 1.8f,
                 .caption = "Scrape it free",
                 .captionDrop = 170});
}

const Registration kDalgonaLayered({.scene = "DalgonaLayered",
                                    .title = "Candy Scrape",
                                    .categories = {Category::Satisfying},
                                    .color = kit::kPink,
                                    .build = Build,
                                    .icon = {.center = {0.5f, 0.51f}, .size = 0.98f}});

}  // namespace
}  // namespace dawdle::dalgona
