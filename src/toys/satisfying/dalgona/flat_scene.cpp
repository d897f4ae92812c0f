// A stamped honeycomb biscuit in its tin. Tracing the groove snaps off the candy around the shape, wedge by wedge.
#include "toys/satisfying/dalgona/dalgona_props.h"

namespace dawdle::dalgona {
namespace {

namespace outline = kit::outline;

// Groove has 15 * 8 + 1 = 121 points, and side n uses points 8n to 8n + 8. The steps per side must
// be even for a side to have a middle point.
constexpr int kSides = 15, kStepsPerSide = 8;
constexpr float kFace = -0.09f;       ///< The z of the biscuit's surface.
constexpr float kTipRadius = 0.08f;   ///< Tracing within this of the groove touches both halves of a side.
constexpr float kSafeMargin = 0.27f;  ///< From the groove in to the parts that crack.
constexpr float kOffstage = 4;
constexpr Color kCaramel = Color::Hex(0xEDA84E), kBurnt = Color::Hex(0x7A4218);

Material Honeycomb() {
  const Sprite baked = kit::Drawn("dalgona/honeycomb", {512, 512}, [](kit::Sketch& s) {
    s.Background(
        kit::Shading::Radial(s.center(), 256, {Color::Hex(0xF9C876), Color::Hex(0xF4B962), Color::Hex(0xE39A42)}));
    Dice dice;
    for (int i = 0; i < 520; ++i) {
      const Vec2 at = s.center() + dice.InCircle() * 256;
      const float radius = dice.Float(0.8f, i % 9 ? 1.9f : 3.6f);
      s.Circle(at + Vec2(0.6f, 1), radius).Fill(kWhite.WithAlpha(0.3f));
      s.Circle(at, radius).Fill(Color::Hex(0xB56A20, 0.45f));
    }
  });
  return kit::Wax().WithTexture(baked.texture).With(&Material::translucency, 0.2f);
}

// Takes texture coordinates straight from x and y: -1.25 goes to 0, the centre to 0.5 and 1.25 to
// 1. Shape and wedges share the mapping, so the honeycomb runs on unbroken across the groove.
MeshPtr Baked(const MeshPtr& mesh) {
  return kit::Remapped(mesh, [](Vec3 p) { return Vec2(p) / (2 * kCandyRadius) + Vec2(0.5f); });
}

/// Evenly spaced points around the stamp, the first repeated at the end.
kit::Outline Groove(Stamp stamp) {
  kit::Outline shape = StampOutline(stamp);
  shape.push_back(shape.front());
  std::vector<float> along{0};
  for (size_t i = 1; i < shape.size(); ++i) along.push_back(along.back() + Distance(shape[i - 1], shape[i]));
  kit::Outline groove;
  for (size_t i = 0, edge = 1; i <= kSides * kStepsPerSide; ++i) {
    // Point 8 of 120, where side 1 starts, lies at 8/120 of the length. The distance only grows,
    // so edge never has to go back, and its bound keeps rounding at the last point from running
    // past the end.
    const float distance = along.back() * i / (kSides * kStepsPerSide);
    while (edge + 1 < along.size() && along[edge] < distance) ++edge;
    groove.push_back(Lerp(shape[edge - 1], shape[edge], InverseLerp(along[edge - 1], along[edge], distance)));
  }
  return groove;
}

/// The candy between one side of the groove and the rim. Neighbours meet along a crooked line that does not show.
MeshPtr WedgeMesh(const kit::Outline& groove, int side) {
  // One row of points across the wedge: fromGroove is added to the radius, toRim goes from 0 at
  // the groove to 1 near the rim, and a negative z is nearer the camera. The last row ends at 1.25
  // - 0.18 + 0.18, which is exactly kCandyRadius.
  struct Ring {
    float fromGroove, toRim, z;
  };
  static constexpr Ring kProfile[] = {{-0.05f, 0, 0},        {0.02f, 0, 0},         {0.04f, 0, -0.07f},
                                      {0.07f, 0, kFace},     {0.07f, 0.25f, kFace}, {0.07f, 0.5f, kFace},
                                      {0.07f, 0.75f, kFace}, {0.07f, 1, kFace},     {0.13f, 1, -0.07f},
                                      {0.17f, 1, -0.02f},    {0.18f, 1, 0.1f}};
  constexpr int kRows = std::size(kProfile) - 1;
  return kit::Cached({"DalgonaWedge", groove, side}, [&] {
    auto point = [&](float u, float v) {
      // Side 14 reads up to point 120, which is why the groove repeats its first point.
      const Vec2 inner = groove.at(side * kStepsPerSide + std::lround((1 - u) * kStepsPerSide));
      const int row = std::lround(v * kRows);
      const Ring ring = kProfile[row];
      // Only rows 4 to 6 are turned, by -2, 2 and -2 degrees. Both neighbours work out the shared
      // line from the same groove point, so they bend alike and leave no gap, while the edges at
      // groove and rim stay true.
      const float angle = AngleOf(inner), crook = row > 3 && row < 7 ? (row % 2 ? 2.f : -2.f) : 0;
      const float radius = Lerp(Length(inner), kCandyRadius - 0.18f, ring.toRim) + ring.fromGroove;
      return Vec3(Polar(angle + crook, radius), ring.z);
    };
    // Darkens the floor of the groove, at z = 0. The radius test leaves out the outer wall, whose
    // last row also lies behind -0.01.
    auto scorch = [](Vec3 p, Vec3) {
      return Length(Vec2(p)) < kCandyRadius - 0.15f && p.z > -0.01f ? Color::Hex(0xA87850) : kWhite;
    };
    return kit::Recolored(Baked(kit::Surface(point, kStepsPerSide, kRows)), scorch);
  });
}

void AddSide(Ref<Object> candy, const kit::Outline& groove, int number) {
  const Vec2 from = groove.at(number * kStepsPerSide), to = groove.at((number + 1) * kStepsPerSide);
  const Vec2 middle = groove.at(number * kStepsPerSide + kStepsPerSide / 2), outward = Normalized(middle);
  // The pivot sits 0.2 outside the groove, in the wedge's own candy, so that the side tumbles and
  // shrinks about itself. The mesh is in candy coordinates, so it is moved back by the same
  // amount.
  const Vec3 pivot(middle + outward * 0.2f, 0);
  const auto side = candy->Create(fmt::format("Side {}", number), pivot);
  kit::Solid(side, "Wedge", WedgeMesh(groove, number), Honeycomb().DoubleSided(), -pivot);
  const float heading = AngleOf(to - from);
  // Two boxes 0.14 deep, centred 0.07 to either side, meet on the groove. A tip 0.05 inside it
  // still reaches 0.03 across and touches both; one 0.1 inside touches only the inner box.
  for (const float offset : {-0.07f, 0.07f}) {
    const auto half = side->Create("Freckle", Vec3(middle + Polar(heading + 90, offset), 0) - pivot);
    half->tag = "freckle";
    half->SetLocalEuler({0, 0, heading});
    half->Add<BoxCollider2D>(Vec2(0.2f, 0.14f))->isTrigger = true;
  }
  kit::Source(side, kit::sound::Crunch(number % 4, 1.25f));
  // The burst, the tumble and the shrinking hang on the start of this one move, so playing it sets
  // off everything. The side is only hidden at the end, not destroyed.
  Tween::LocalMove(side, pivot + Vec3(outward * 0.2f, -0.3f), 0.25f).Preset().OnStart([=] {
    kit::effects::Burst(side->position(), kit::effects::Crumbs({.color = kCaramel, .scale = 0.5f, .count = 9}), kBack);
    Tween::LocalRotate(side, {outward.y * 25, outward.x * -25, number % 2 ? 20 : -20}, 0.6f);
    Tween::Scale(side, 0.01f, 0.3f).Delay(0.35f).Ease(Ease::InBack).ThenHide();
  });
}

/// Spots that cover the inside of the shape but for a margin, each with a crack that shows when it is touched.
void AddWeakSpots(Ref<Object> candy, const kit::Outline& shape) {
  for (int i = 0; i < 5; ++i) {
    const Vec2 at = Polar(90 + i * 72.f, 0.24f);
    const Material unseen = kit::Flat(kBurnt.WithAlpha(0));
    const auto crack = kit::Solid(candy, "Crack", CrackMesh(shape, at, i + 1), unseen, {0, 0, kFace});
    Tween::Fade(crack, 1, 0.08f).Preset();
    const auto piece = crack->Create("Piece", Vec3(at, 0));
    piece->tag = "Pieces";
    // A spot 0.4 inside the edge gets a radius of 0.4 - 0.27 = 0.13. The lower bound keeps a spot
    // in a narrow part of the shape from shrinking to nothing or below.
    piece->Add<CircleCollider2D>(Clamp(-outline::SignedDistance(shape, at) - kSafeMargin, 0.03f, 0.2f))->isTrigger =
        true;
  }
}

void AddTin(Ref<Object> biscuit) {
  const Color enamel = Color::Hex(0x4FB9D6);
  const MeshPtr pan =
      kit::Lathe({{0, -0.16f}, {1.42f, -0.16f}, {1.42f, 0.04f}, {1.34f, 0.04f}, {1.32f, -0.1f}, {0, -0.1f}},
                 {.round = 0.02f, .detail = 1.4f});
  const MeshPtr mesh = kit::Assembly()
                           .Add(pan, {.color = kit::kCream})
                           .Add(kit::Torus(1.42f, 0.075f, 1.4f), {.at = kUp * 0.04f, .color = enamel})
                           .Add(kit::Torus(1.1f, 0.012f, 1), {.at = kDown * 0.1f, .color = enamel})
                           .AddAround(16, kit::Sphere(0.03f, 0.3f), {.at = {1.42f, 0.1f, 0}})
                           .Build();
  // The pan is turned about the y axis and then tipped to face the camera. Its floor, at height
  // -0.1, comes to z = 0.1, where the back of the wedges lies.
  kit::Solid(biscuit, "Tin", mesh, kit::Ceramic(kWhite), kCandyCenter, {-90, 0, 0});
}

Ref<NeedleController> AddNeedle(Ref<Object> biscuit) {
  const auto hand = biscuit->Create("Needle", NeedleController::kRest);
  hand->Add<gesture::Selectable>();
  hand->Add<gesture::DragTranslate>(kBack)->limits = {{-1.3f, -2.2f, 0}, {1.9f, 1.9f, 0}};
  // The tip sits up and to the left of the hand, clear of the finger. At rest it lies at (0.11,
  // -1.32), about 1.68 from the candy's centre and so outside its radius of 1.25.
  const auto tip = hand->Create("Tip", {-0.3f, 0.17f, kFace - 0.02f});
  AddNeedleModel(tip, {}, kit::kCoral);
  tip->Add<RigidBody2D>()->isKinematic = true;
  tip->Add<CircleCollider2D>(kTipRadius)->isTrigger = true;
  const auto needle = tip->Add<NeedleController>();
  needle->numberOfSides = kSides;
  needle->trail = tip->Add<TrailRenderer>(0.035f, kit::kCream.WithAlpha(0.8f), 0.3f);
  return needle;
}

/// Shows how the current needle is doing, and lifts the shape when it is free.
class Tally : public Component {
 public:
  Ref<Text> lives;
  Ref<Image> progress;
  Ref<Object> freed, broken;
  Ref<NeedleController> needle;
  Ref<Object> shape;

 private:
  void OnLateUpdate() override {
    const bool done = needle->sidesDone() == kSides;
    lives->Show(kLives - needle->cracks());
    progress->fillAmount = MoveTowards(progress->fillAmount, needle->sidesDone() / float{kSides}, 2 * Time::Delta());
    // The banner doubles as the mark that the lift has begun, so this test must come before freed
    // is switched on below. A new needle has no sides done, which clears the mark for its biscuit.
    if (done && !freed->active()) {
      Tween::LocalZ(shape, -0.35f, 0.5f).Delay(0.3f);
      Tween::Scale(shape, 1.25f, 0.5f).Delay(0.3f).Ease(Ease::OutBack);
    }
    freed->SetActive(done);
    broken->SetActive(needle->cracks() == kLives);
  }
};

Template Biscuit(const char* name, Stamp stamp, Ref<Tally> tally) {
  return [=](Parent parent) {
    const auto biscuit = parent.Create(name);
    // Only the first is there from the start.
    if (tally->needle) Tween::LocalX(biscuit, 0, 0.45f).From(kOffstage);
    Tween::LocalX(biscuit, -kOffstage, 0.6f).From(0.f).Delay(0.85f).Ease(Ease::InBack).Preset("Out");
    AddTin(biscuit);

    const auto candy = biscuit->Create("Candy", kCandyCenter);
    candy->tag = "ground";
    candy->Add<CircleCollider2D>(kCandyRadius)->isTrigger = true;
    const kit::Outline shape = StampOutline(stamp), groove = Groove(stamp);
    const MeshPtr mesh = kit::Cached({"DalgonaShape", stamp}, [&] {
      return Baked(kit::Extrude(outline::Offset(shape, -0.012f), -2 * kFace, {.bevel = 0.04f, .detail = 0.7f}));
    });
    tally->shape = kit::Solid(candy, "Shape", mesh, Honeycomb());
    kit::Solid(tally->shape, "Face", FaceMesh(), kit::Plastic(), {0, 0, kFace});
    AddWeakSpots(tally->shape, shape);
    for (int side = 0; side < kSides; ++side) AddSide(candy, groove, side);
    // Set after the slide above has been decided, since that test reads what an earlier biscuit
    // left here.
    tally->needle = AddNeedle(biscuit);
    return biscuit;
  };
}

void Build(Scene& scene) {
  const auto stage = kit::Stage(scene, {.backdrop = kit::Backdrop::Mint,
                                        .width = 3.35f,
                                        .target = {0, 0.1f, 0},
                                        .ground = kit::Ground::Wall,
                                        .groundAt = 0.17f});
  Tween::ShakePosition(stage.camera->object(), Vec3(0.05f, 0.05f, 0), 0.25f).Preset();
  kit::MixCeiling(scene.Create("Mix"));  // A crack can land on a side's crunch and the rubbing under it.

  const auto hud = kit::Hud(scene);
  const auto tally = hud->Add<Tally>();
  tally->lives =
      kit::ScoreChip(hud, "Lives", Place::Top({-340, -290}), "3", {.icon = "favorite", .iconColor = kit::kCoral});
  tally->progress = kit::ProgressBar(hud, "Progress", Place::Top({120, -290}, {620, 44}), 0, kit::kOrange);
  tally->freed = kit::Banner(hud, "Freed", Place::Center({0, -480}), "Perfect!");
  tally->broken = kit::Banner(hud, "Broken", Place::Center({0, -480}), "It cracked!", kit::kCoral);
  kit::HintHand(
      hud, "Hint", Place::Center({-90, -470}),
      {.path = {{90, 370}, {-90, 310}, {-70, 500}}, .seconds = 1.8f, .caption = "Trace it", .captionDrop = 170});

  // The five templates share one tally, and each points it at its own needle and shape when it is
  // spawned.
  AddManagers(scene)->dalgonaBiscuits = {
      Biscuit("Star Biscuit", Stamp::Star, tally), Biscuit("Heart Biscuit", Stamp::Heart, tally),
      Biscuit("Cat Biscuit", Stamp::Cat, tally), Biscuit("Triangle Biscuit", Stamp::Triangle, tally),
      Biscuit("Flower Biscuit", Stamp::Flower, tally)};
}

const Registration kDalgonaFlat({.scene = "DalgonaFlat",
                                 .title = "Honeycomb",
                                 .categories = {Category::Satisfying, Category::Casual},
                                 .color = kit::kOrange,
                                 .build = Build,
                                 .icon = {.center = {0.5f, 0.456f}, .size = 0.98f}});

}  // namespace
}  // namespace dawdle::dalgona
