// A round, hungry friend behind a counter, and two cake stands with a slice of pizza and a drumstick. Drag either to
// its open mouth: it chews, gulps, and once both are gone the stands swing out and come back with more.
#include "kit/sound/synth.h"
#include "kit/sound/varied_source.h"
#include "toys/satisfying/eating/eating.h"

namespace dawdle::eating {
namespace {

namespace sdf = kit::sdf;

// The stage's width in world units. The drag limits and drag speed in Food come from it too, so a
// wider view lets the foods travel further without other edits.
constexpr float kWidth = 5.6f;
constexpr Vec3 kFriendAt{0, -1.3f, 1.1f};
constexpr float kFriendSize = 1.2f;
// Matches the hole carved in Body: 1.48 up in the character's space becomes 1.48 * 1.2 - 1.3 =
// 0.476 in the world. Change kFriendAt, kFriendSize or the carving and this must follow.
constexpr Vec3 kMouth{0, 0.48f, -0.4f};  ///< Where the foods go, in the world.
// Both share the mouth's z of -0.4. A drag changes only x and y, so a food set out at another
// depth could miss the mouth's trigger.
constexpr Vec3 kPizzaStand{-1.6f, -1.75f, -0.4f}, kLegStand{1.6f, -1.75f, -0.4f};
// The plate part sits at 0.9 and its middle is 0.05 thick, which gives 0.95.
constexpr float kStandTop = 0.95f;  ///< Height of a stand's plate above its foot.
// Must outlast the last keys in AddChewing: the fourth chomp starts at 0.1 + 3 * 0.38 = 1.24, the
// gulp comes at 1.7 and the stretch after it at 1.75.
constexpr float kChewSeconds = 2.1f;
constexpr Color kFur = Color::Hex(0x8ED9B8), kBlush = Color::Hex(0xFF8FA3), kMouthInside = Color::Hex(0x8E2F45);

// The character.

kit::Sculpt Body(bool open) {
  kit::Sculpt body(kFur);
  body.Add(sdf::Ellipsoid({0, 1.3f, 0.2f}, {1.75f, 1.55f, 1.3f}))
      .Add(sdf::Ellipsoid({0, 0.2f, 0.3f}, {1.55f, 0.9f, 1.1f}), 0.3f)
      .Add(sdf::Capsule({-1.05f, 2.55f, 0.3f}, {-1.35f, 3.05f, 0.35f}, 0.26f, 0.12f), 0.25f)
      .Add(sdf::Capsule({1.05f, 2.55f, 0.3f}, {1.35f, 3.05f, 0.35f}, 0.26f, 0.12f), 0.25f)
      .Paint(sdf::Ellipsoid({0, 0.8f, -1}, {1.1f, 0.85f, 0.5f}), Color::Hex(0xC9F0DD), 0.3f);
  // Only the mouth differs between the two bodies. The outer shape stays the same, so swapping the
  // idle model for a chewing one doesn't make the character jump.
  if (open) {
    body.Carve(sdf::Ellipsoid({0, 1.48f, -1.12f}, {0.62f, 0.44f, 0.45f}), 0.1f, kMouthInside)
        .Add(sdf::Ellipsoid({0, 1.2f, -0.88f}, {0.38f, 0.14f, 0.3f}), 0.08f, kit::kCoral);
  }
  return body;
}

// The body must be the one made with the same `open`, because eyes, cheeks and mouth are placed at
// spots measured on its surface. Parts with material 1 take the plastic that AddCharacter adds as
// a second material; the rest stay silicone.
MeshPtr FaceParts(const kit::Sculpt& body, bool open) {
  const kit::Spot eye = body.Front(0.62f, 2.2f), cheek = body.Front(0.98f, 1.62f);
  kit::Assembly face;
  face.AddPair(kit::Ellipsoid({0.22f, 0.27f, 0.12f}, 0.7f),
               {.at = eye.point, .turn = eye.turn(), .color = kit::kInk, .material = 1})
      .AddPair(kit::Sphere(0.07f, 0.4f), {.at = eye.point + Vec3(0.06f, 0.1f, -0.11f), .color = kWhite, .material = 1})
      .AddPair(kit::Ellipsoid({0.24f, 0.14f, 0.06f}, 0.6f), {.at = cheek.point, .turn = cheek.turn(), .color = kBlush});
  if (open) {
    const kit::Spot tooth = body.Front(0.17f, 1.86f);
    face.AddPair(kit::RoundedBox({0.16f, 0.15f, 0.08f}, 0.04f, 0.5f),
                 {.at = tooth.point + Vec3(0, 0, 0.07f), .color = kWhite, .material = 1});
  } else {
    // A smile: the lower arc of a circle round (0, 1.72), lowest at 1.72 - 0.34 = 1.38, laid onto
    // the front of the body.
    face.Add(kit::Tube(body.OnFront(kit::outline::Moved(kit::outline::Arc(0.34f, 205, 335), {0, 1.72f})), 0.045f),
             {.color = kMouthInside});
  }
  return face.Build();
}

MeshPtr CharacterMesh(bool open) {
  // `open` belongs in the key: without it the open and closed friends would share one mesh. The
  // closed one serves both chewing models.
  return kit::Cached({"FeedingFriend", open}, [open] {
    const kit::Sculpt body = Body(open);
    // The hands' centres land at -0.2 * 1.2 - 1.3 = -1.54 in the world, just above the counter's
    // top at -1.75, so they seem to rest on it.
    return kit::Assembly()
        .Add(body.Build({.triangles = 4500}))
        .Add(FaceParts(body, open))
        .AddPair(kit::Ellipsoid({0.4f, 0.24f, 0.32f}), {.at = {1.35f, -0.2f, -0.75f}, .color = kFur})
        .Build();
  });
}

Ref<Object> AddCharacter(Parent parent, std::string name, bool open) {
  const auto model = kit::Solid(parent, std::move(name), CharacterMesh(open), kit::Silicone());
  model->Get<MeshRenderer>()->moreMaterials = {kit::Plastic()};
  return model;
}

// The food.

MeshPtr PizzaMesh() {
  return kit::Cached("FeedingPizza", [] {
    // A slice standing on its crust, tip up, its topping towards the camera.
    const kit::Outline wedge{{-0.62f, 0}, {0.62f, 0}, {0.05f, 1.35f}, {-0.05f, 1.35f}};
    kit::Assembly slice;
    slice.Add(kit::Extrude(wedge, 0.14f, {.bevel = 0.05f}), {.color = kit::kYellow})
        .Add(kit::Capsule(0.13f, 1.45f, 0.8f), {.at = {0, 0.04f, 0}, .turn = {0, 0, 90}, .color = kit::kOrange});
    // The toppings are moved 0.08 towards the camera, to the slice's visible face; the round ones
    // are also turned by 90 degrees so that their flat side shows.
    for (const Vec3 at : {Vec3(-0.25f, 0.32f, 0), Vec3(0.22f, 0.4f, 0), Vec3(0, 0.78f, 0)}) {
      slice.Add(kit::Cylinder(0.14f, 0.05f, 0.02f, 0.5f),
                {.at = at + Vec3(0, 0, -0.08f), .turn = {90, 0, 0}, .color = kit::kCoral});
    }
    for (const Vec3 at : {Vec3(0.02f, 0.2f, 0), Vec3(-0.1f, 0.58f, 0), Vec3(0.28f, 0.18f, 0)}) {
      slice.Add(kit::Sphere(0.05f, 0.35f), {.at = at + Vec3(0, 0, -0.08f), .color = kit::kMint});
    }
    return slice.Baked();
  });
}

MeshPtr DrumstickMesh() {
  return kit::Cached("FeedingDrumstick", [] {
    // Modelled with the meat at the bottom near the origin and the bone upwards. The pizza's
    // origin is at its foot too, which lets Food use one collider and one resting place for both.
    kit::Sculpt leg(Color::Hex(0xD9873F));
    leg.Add(sdf::Ellipsoid({0, 0.42f, 0}, {0.42f, 0.5f, 0.36f}))
        .Add(sdf::Capsule({0, 0.7f, 0}, {0, 1.3f, 0}, 0.1f), 0.16f, kit::kCream)
        .Add(sdf::Sphere({-0.09f, 1.36f, 0}, 0.12f), 0.04f, kit::kCream)
        .Add(sdf::Sphere({0.09f, 1.36f, 0}, 0.12f), 0.04f, kit::kCream)
        .Paint(sdf::Sphere({-0.15f, 0.55f, -0.3f}, 0.2f), Color::Hex(0xB8652A), 0.12f)
        .Paint(sdf::Sphere({0.2f, 0.3f, -0.28f}, 0.16f), Color::Hex(0xB8652A), 0.1f);
    return leg.Build({.triangles = 1800});
  });
}

/// A soft pop as a food is lifted.
class LiftSound : public Component {
 public:
  Ref<AudioSource> source;

 private:
  void OnPointerDown() override {
    // The source's object is inactive while the toy's sounds are hidden, and then the lift stays
    // silent. The random volume keeps repeated lifts from sounding identical.
    if (source && source->object()->activeInHierarchy()) source->PlayOneShot(source->clip, Random::Float(0.7f, 1));
  }
};

// Returns a recipe that the manager runs for each round, long after Build has ended, so everything
// is captured by value.
Template Food(std::string name, MeshPtr mesh, std::string tag, float turn, Ref<AudioSource> lift) {
  return [=](Parent parent) {
    const auto food = kit::Solid(parent, name, mesh, kit::Plastic());
    food->tag = tag;
    food->SetLocalEuler({0, 0, turn});
    // Spans y from -0.05 to 1.35 above the food's origin, covering either food from its foot to
    // about its tip.
    food->Add<BoxCollider>(Vec3(1.2f, 1.4f, 0.6f), Vec3(0, 0.65f, 0));
    // Kinematic, so that gravity doesn't pull the food off its stand and only the drag moves it.
    food->Add<RigidBody>()->isKinematic = true;
    const auto pickup = food->Add<EatingPickup>();
    // With a width of 5.6 this allows x from -2.3 to 2.3. The box has to contain both stands and
    // the mouth, or a food could not be brought from one to the other.
    pickup->minX = -kWidth / 2 + 0.5f, pickup->maxX = kWidth / 2 - 0.5f;
    pickup->minY = -2, pickup->maxY = 2;
    // A drag across the whole screen moves the food by the whole visible width, which keeps it
    // under the finger.
    pickup->moveSpeedCoefX = pickup->moveSpeedCoefY = kWidth;
    food->Add<LiftSound>()->source = lift;
    return food;
  };
}

// Returns the empty object on top of the plate, not the foot. It is a child of the foot, so
// whatever stands on it rides along when the tween moves the foot.
Ref<Object> AddStand(Scene& scene, std::string name, Vec3 at, Color color, float fromX) {
  const auto foot = kit::Solid(
      scene, name + " Foot",
      kit::Lathe(
          {{0, 0}, {0.6f, 0}, {0.62f, 0.08f}, {0.2f, 0.2f}, {0.1f, 0.32f}, {0.1f, 0.8f}, {0.16f, 0.86f}, {0, 0.9f}},
          {.round = 0.04f}),
      kit::Ceramic(color), at);
  kit::Solid(
      foot, "Plate",
      kit::Lathe({{0, 0}, {0.95f, 0}, {1.02f, 0.1f}, {0.98f, 0.14f}, {0.86f, 0.06f}, {0, 0.05f}}, {.round = 0.03f}),
      kit::Ceramic(kit::kCream), {0, kStandTop - 0.05f, 0});
  const auto stand = foot->Create(name, {0, kStandTop, 0});
  // Starts beyond the edge of the view: the pizza's stand begins at -1.6 - 4 = -5.6, while the
  // view ends near -2.8.
  Tween::LocalMove(foot, at, 0.7f).From(at + Vec3(fromX, 0, 0)).Ease(Ease::OutBack).Preset().Play();
  return stand;
}

/// Chomps with puffed cheeks, crumbs at each bite, and a gulp at the end.
/// What is left of a food between the lips at the first bite.
struct LastBite {
  MeshPtr mesh;
  Vec3 at, turn;  ///< In the character's space.
};

// Builds a second, closed-mouthed friend with its own timeline, to be shown in place of the idle
// one while it eats.
Ref<Object> AddChewing(Scene& scene, std::string name, const LastBite& last, Color crumb, Ref<AudioSource> bite,
                       Ref<AudioSource> gulp) {
  // Place and scale must equal those of "Friend" in Build, or the character would shift when the
  // two are swapped.
  const auto holder = scene.Create(name, kFriendAt);
  holder->SetLocalScale(Vec3(kFriendSize));
  const auto model = AddCharacter(holder, name + " Model", false);
  const auto timeline = holder->Add<Timeline>(kChewSeconds);
  // Attached to the holder and not to the model, so the chewing squash doesn't distort the food.
  const auto rest = kit::Solid(holder, name + " Rest", last.mesh, kit::Plastic(), last.at, last.turn);
  // Shrinks to 0.05 by 0.48 s and is hidden at 0.5 s, so it never vanishes at a noticeable size.
  timeline->tracks.Shown(rest, 0, 0.5f).Scale(rest, {{0.3f, Vec3(0.55f)}, {0.48f, Vec3(0.05f), Ease::InQuad}});
  Curve<Vec3> squash{{0, Vec3(1)}};
  // Four chomps, starting at 0.1, 0.48, 0.86 and 1.24 s. Each flattens the body after 0.12 s and
  // stretches it after 0.3 s, before the next chomp's first key, so the keys stay in order of
  // time.
  for (int chew = 0; chew < 4; ++chew) {
    const float at = 0.1f + chew * 0.38f;
    squash.keys.push_back({at + 0.12f, {1.05f, 0.93f, 1.03f}, Ease::OutQuad});
    squash.keys.push_back({at + 0.3f, {0.98f, 1.03f, 1}, Ease::InOutSine});
    // Slightly ahead of the flattest moment, so the crunch meets the closing jaw. A source without
    // takes falls back to its own clip.
    timeline->tracks.At(at + 0.1f, [bite] {
      if (!bite) return;
      const Ref<kit::Takes> takes = bite->object()->Get<kit::Takes>();
      bite->PlayOneShot(takes ? Random::Pick(takes->clips) : bite->clip, Random::Float(0.8f, 1));
    });
    timeline->tracks.At(at + 0.12f, [crumb] {
      // A world position, since kMouth is one; the -0.5 in z brings the crumbs out in front of the
      // face.
      kit::effects::Burst(kMouth + Vec3(Random::Float(-0.4f, 0.4f), -0.3f, -0.5f),
                          kit::effects::Crumbs({.color = crumb}));
    });
  }
  // Cheeks that bulge with each chomp and go down at the gulp.
  const kit::Sculpt body = Body(false);
  Curve<Vec3> puff{{0, Vec3(0.01f)}};
  for (int chew = 0; chew < 4; ++chew) {
    // The same timing as the squash above. The third chomp starts at 0.86, so cheeks and body both
    // peak at 0.98; change one loop and the other must follow.
    const float at = 0.1f + chew * 0.38f;
    puff.keys.push_back({at + 0.12f, Vec3(1), Ease::OutBack});
    // Down to 0.7 only, so the cheeks stay full between chomps until the gulp empties them.
    puff.keys.push_back({at + 0.32f, Vec3(0.7f), Ease::InOutSine});
  }
  puff.keys.push_back({1.72f, Vec3(0.01f), Ease::InQuad});
  for (const float side : {-1.f, 1.f}) {
    const kit::Spot spot = body.Front(side * 0.64f, 1.4f);
    // Sunk 0.09 below the surface, so at a scale of 0.01 the cheek is hidden inside the body. As a
    // child of the model it follows the squash.
    const auto cheek = kit::Solid(model, "Cheek", kit::Ellipsoid({0.4f, 0.33f, 0.2f}, 0.6f), kit::Silicone(kFur),
                                  spot.point - spot.normal * 0.09f, spot.turn());
    cheek->SetLocalScale(Vec3(0.01f));
    timeline->tracks.Scale(cheek, puff);
  }
  squash.keys.push_back({1.75f, {0.96f, 1.06f, 1}, Ease::OutQuad});
  // Ends at exactly 1 as the timeline runs out, so the idle model takes over without a jump in
  // size.
  squash.keys.push_back({kChewSeconds, Vec3(1), Ease::OutBack});
  timeline->tracks.Scale(model, squash);
  timeline->tracks.At(1.7f, [gulp] {
    if (gulp) gulp->Play();
  });
  // Hidden until its food reaches the mouth; before that only the idle friend shows.
  holder->SetActive(false);
  return holder;
}

/// The cupboard under the counter: a cream cabinet, set back under the worktop, with three sky-blue doors and brass
/// knobs.
void AddCupboard(Parent counter) {
  kit::Assembly doors;
  for (const float x : {-2.0f, 0.0f, 2.0f}) {
    doors.Add(kit::RoundedBox({1.82f, 3.6f, 0.14f}, 0.07f, 0.5f), {.at = {x, -2.4f, -1.2f}, .color = kit::kSky});
    doors.Add(kit::RoundedBox({1.42f, 3.1f, 0.06f}, 0.03f, 0.5f),
              {.at = {x, -2.45f, -1.28f}, .color = Color::Hex(0x86CDF5)});
  }
  // Its top is at -2.6 + 2.2 = -0.4 from the counter's middle, 0.1 inside the worktop, which
  // leaves no gap between them.
  kit::Solid(counter, "Cupboard", kit::RoundedBox({6, 4.4f, 2}, 0.12f, 0.5f), kit::Matte(kit::kCream), {0, -2.6f, 0});
  kit::Solid(counter, "Doors", doors.Baked(), kit::Plastic());
  kit::Assembly knobs;
  for (const float x : {-2.0f, 0.0f, 2.0f}) knobs.Add(kit::Sphere(0.12f, 0.4f), {.at = {x, -1.05f, -1.36f}});
  kit::Solid(counter, "Knobs", knobs.Baked(), kit::Brass());
}

AudioClip ChewSound(bool crisp) { return crisp ? kit::sound::Crunch(1, 0.9f) : kit::sound::Squish(2, 1.3f); }

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Peach,
                     .width = kWidth,
                     .target = {0, -0.6f, 0},
                     .pitch = 6,
                     .ground = kit::Ground::Floor,
                     .groundAt = -1.75f});

  // Its top lies at -2.25 + 0.5 = -1.75, the height of the stands' feet.
  const auto counter = kit::Solid(scene, "Counter", kit::RoundedBox({6.2f, 1, 2.4f}, 0.16f),
                                  kit::Wood(kit::kBeech, Grain::WoodX), {0, -2.25f, -0.2f});
  AddCupboard(counter);

  const auto character = scene.Create("Friend", kFriendAt);
  character->SetLocalScale(Vec3(kFriendSize));
  const auto idle = AddCharacter(character, "Friend Model", true);
  // Breathing acts on the model, whose own scale is 1, and leaves the parent's 1.2 alone.
  Tween::ScaleY(idle, 1.02f, 1.2f).Loops(Tween::kForever, Loop::Yoyo).Ease(Ease::InOutSine);

  // Parent of every sound source in this scene. The manager gets it as the object to hide when
  // sound is off, so a new source belongs under it too.
  const auto sounds = scene.Create("Sounds");
  const auto pizzaBite = kit::Source(sounds, "Pizza Bite", ChewSound(false), {.volume = 1});
  const auto legBite = kit::Source(sounds, "Leg Bite", ChewSound(true), {.volume = 1});
  // Every bite chomps several times.
  pizzaBite->object()->Add<kit::Takes>()->clips = kit::sound::Variants(kit::sound::Squish, 4, 1.3f);
  legBite->object()->Add<kit::Takes>()->clips = kit::sound::Variants(kit::sound::Crunch, 4, 0.9f);
  const auto gulp = kit::Source(sounds, "Gulp", kit::sound::Gulp(0), {.volume = 1});

  const auto pizzaTimeline = AddChewing(scene, "Pizza Timeline", {PizzaMesh(), {0.05f, 1.0f, -1.2f}, {-25, 0, 4}},
                                        kit::kYellow, pizzaBite, gulp);
  // Turned by 170 degrees, the drumstick hangs with its meat at the lips and the bone pointing
  // down, whereas the pizza above goes in tip first.
  const auto legTimeline = AddChewing(scene, "Leg Timeline", {DrumstickMesh(), {0.05f, 1.62f, -1.25f}, {25, 0, 170}},
                                      Color::Hex(0xD9873F), legBite, gulp);

  const auto manager = scene.Create("Eating")->Add<EatingManager>();
  const auto lift = kit::Source(sounds, "Lift", kit::sound::Plop(1, 0.8f), {.volume = 0.6f});
  manager->pizzaPrefab = Food("Pizza", PizzaMesh(), kPizzaTag, -8, lift);
  manager->legPiecePrefab = Food("Drumstick", DrumstickMesh(), kLegPieceTag, 12, lift);
  manager->pizzaPos = AddStand(scene, "Pizza Stand", kPizzaStand, kit::kSky, -4);
  manager->legPiecePos = AddStand(scene, "Leg Stand", kLegStand, kit::kPink, 4);
  manager->audioSource = sounds;

  // Stands apart from the friend, so hiding or stretching the idle model affects neither the
  // trigger nor its size.
  const auto mouth = scene.Create("Mouth", kMouth);
  mouth->Add<SphereCollider>(0.6f)->isTrigger = true;
  const auto trigger = mouth->Add<FoodTrigger>();
  trigger->manager = manager;
  trigger->pizzaTimeline = pizzaTimeline;
  trigger->legPieceTimeline = legTimeline;
  trigger->mainCharacter = idle;
  // Both timelines report to the same CheckStatus, which lets the manager count the foods eaten
  // whatever their order. The fields are filled while the holders are still hidden.
  for (const Ref<Object>& timeline : {pizzaTimeline, legTimeline}) {
    const auto callback = timeline->Add<PlayableDirectorCallback>();
    callback->director = timeline->Get<Timeline>();
    callback->mainBoy = idle;
    callback->onAction.Listen(manager, &EatingManager::CheckStatus);
  }
  // The hand moves right and up from the pizza's stand, towards the mouth.
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(), {.path = {{300, 170}}, .target = manager->pizzaPos});
}

// Nothing else here refers to Build; this object is what hands it to the program.
const Registration kFeeding({
    .scene = "Feeding",
    .title = "Feeding",
    .categories = {Category::Satisfying},
    .color = kit::kMint,
    .build = Build,
    .icon = {.center = {0.5f, 0.45f}, .size = 0.9f, .wait = 1},
});

}  // namespace
}  // namespace dawdle::eating
