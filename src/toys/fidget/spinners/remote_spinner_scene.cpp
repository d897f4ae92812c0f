// A remote board on the table with a spinner on top. Its rocker, keys, sticks and knob click and wobble, its roller
// kicks the spinner, and the board itself slides about under a finger.
#include "kit/sound/synth.h"
#include "toys/fidget/spinners/spin_sound.h"
#include "toys/fidget/spinners/spinner_model.h"
#include "toys/fidget/spinners/spinners.h"

namespace dawdle::spinners {
namespace {

// Width across in x and depth in y; the depth runs along the world's z, as in the board's
// collider, Vec3(kBoard.x, kTop, kBoard.y).
constexpr Vec2 kBoard{3.9f, 5.5f};
// Height of the board's top face. The slab is centred at kTop / 2, so its underside rests at 0,
// and the controls are placed from this height up.
constexpr float kTop = 0.5f;

MeshPtr BoardMesh() {
  // Takes `inset` off every side and off the corner radius too, so that the corners stay
  // concentric: 0.1 gives 3.7 by 5.3 with corners of 0.7.
  const auto plan = [](float inset) { return kit::outline::RoundedRect(kBoard - 2 * inset, 0.8f - inset); };
  kit::Assembly board;
  board
      .Add(kit::Extrude(plan(0), kTop, {.bevel = 0.16f, .lying = true, .detail = 1.2f}),
           {.at = {0, kTop / 2, 0}, .color = kit::kCream})
      // Recesses around the rocker, the keys and the roller; the spinner's post.
      .Add(kit::RoundedBox({1.25f, 0.06f, 0.9f}, 0.03f),
           {.at = {-1.05f, kTop, -1.45f}, .color = kit::kViolet.Lighter(0.2f)})
      .Add(kit::RoundedBox({1.6f, 0.06f, 0.9f}, 0.03f),
           {.at = {0.95f, kTop, -1.45f}, .color = kit::kViolet.Lighter(0.2f)})
      .Add(kit::RoundedBox({1.9f, 0.06f, 0.7f}, 0.03f), {.at = {0, kTop, -2.35f}, .color = kit::kInk.Lighter(0.25f)})
      .Add(kit::Cylinder(0.3f, 0.5f, 0.06f, 0.7f), {.at = {0, kTop + 0.2f, 1.4f}, .color = kit::kViolet})
      .AddPair(kit::Torus(0.46f, 0.06f, 0.6f), {.at = {1.1f, kTop, 0}, .color = kit::kViolet});
  // Screw heads at the corners, in material 1: the metal that Build puts in the renderer's
  // `moreMaterials`.
  for (const float z : {-2.45f, 2.45f})
    board.AddPair(kit::Sphere(0.07f, 0.35f), {.at = {1.65f, kTop, z}, .material = 1});
  return board.Baked({.floor = 0, .extraTriangles = 0});
}

// The profile is in pairs of radius and height, from the foot up: a wide foot, a thin neck and a
// broad cap. The cap's middle (0.6) is lower than its edge (0.63), which makes a shallow dish for
// a thumb.
MeshPtr StickMesh() {
  return kit::Lathe({{0, 0},
                     {0.36f, 0},
                     {0.3f, 0.12f},
                     {0.12f, 0.18f},
                     {0.12f, 0.42f},
                     {0.34f, 0.45f},
                     {0.34f, 0.6f},
                     {0.24f, 0.63f},
                     {0, 0.6f}},
                    {.round = 0.05f, .detail = 0.8f});
}

// The flutes stop at 0.36, short of the top at 0.4, so the upper edge stays smooth. The coral bar
// sits off the centre, so that a turn can be seen.
MeshPtr KnobMesh() {
  return kit::Assembly()
      .Add(kit::Lathe({{0, 0}, {0.5f, 0}, {0.5f, 0.34f}, {0.44f, 0.4f}, {0, 0.4f}}, {.round = 0.04f,
                                                                                     .flutes = 24,
                                                                                     .fluteDepth = 0.05f,
                                                                                     .fluteFrom = 0.03f,
                                                                                     .fluteTo = 0.36f,
                                                                                     .detail = 0.7f}),
           {.color = kit::kCream})
      .Add(kit::RoundedBox({0.1f, 0.06f, 0.34f}, 0.03f), {.at = {0, 0.41f, 0.2f}, .color = kit::kCoral})
      .Build();
}

// The lathe turns its profile about y; the quarter turn about z lays the roller along x, the axis
// that RollerFlick spins it about.
MeshPtr RollerMesh() {
  return kit::Placed(
      kit::Lathe({{0, -0.8f}, {0.3f, -0.8f}, {0.3f, 0.8f}, {0, 0.8f}},
                 {.round = 0.06f, .flutes = 16, .fluteDepth = 0.12f, .fluteFrom = -0.75f, .fluteTo = 0.75f}),
      {.turn = {0, 0, 90}, .color = kit::kYellow});
}

/// A tick for every few degrees that the knob is turned.
class KnobTicks : public Component {
 private:
  void OnStart() override {
    Get<gesture::Dial>()->onTurn.Listen(this, [this](float angle) {
      // Measured from the angle of the last tick, not from fixed marks: after a tick at 27 the
      // next comes at 47 or at 7. A jump of 60 degrees in one call ticks once, and trembling
      // within 20 degrees stays silent.
      if (std::abs(angle - _ticked) < 20) return;
      _ticked = angle;
      kit::PlaySound(Random::Pick(_ticks), {.volume = 0.8f});
    });
    _ticks = kit::sound::Variants(kit::sound::Tick, 3, 1.2f);
  }

  std::vector<AudioClip> _ticks;
  float _ticked = 0;
};

/// Turns the roller with a flick whenever it is pressed.
class RollerFlick : public Component {
  // Sets the speed rather than adding to it, so quick presses do not build up.
  void OnPointerDown() override { _spin = 900; }
  void OnUpdate() override {
    object()->RotateLocal({_spin * Time::Delta(), 0, 0});
    // Slowing by 1800 a second, a flick of 900 lasts half a second and turns the roller about 225
    // degrees.
    _spin = MoveTowards(_spin, 0, 1800 * Time::Delta());
  }

  // Degrees a second, about the roller's own x.
  float _spin = 0;
};

/// Deals the sound manager another take of each of its clips after every press, so that a part pressed again does not
/// sound stamped.
class FreshTakes : public Component {
 public:
  // The takes to draw from. Build fills all three lists before the scene runs, since a press draws
  // from each of them.
  std::vector<AudioClip> bigbtn, click, joystick;

 private:
  // Runs after the frame's updates, so a sound played there for this press still has the old take
  // and the new one waits for the next. Any press counts, wherever it lands, and a draw may give
  // the same take again.
  void OnLateUpdate() override {
    if (!Input::PointerDown()) return;
    SoundManagerFidget_9Dallom& sounds = *SoundManagerFidget_9Dallom::instance;
    sounds.bigbtn = Random::Pick(bigbtn);
    sounds.click = Random::Pick(click);
    sounds.joystick = Random::Pick(joystick);
  }
};

// Makes one control as a child of the board. Meshes with colours of their own, the knob and the
// roller, are given white; the plain ones take their colour from here.
Ref<Object> Part(Parent board, const char* name, const char* tag, MeshPtr mesh, Color color, Vec3 at, Vec3 euler = {}) {
  const auto part = kit::Solid(board, name, mesh, kit::Plastic(color), at, euler);
  part->tag = tag;
  // The box is 0.05 larger than the mesh on each side, for easier pressing. It is centred on the
  // bounds because some meshes, such as the sticks, stand on their origin instead of surrounding
  // it.
  part->Add<BoxCollider>(mesh->bounds().size() + 0.1f, mesh->bounds().center());
  return part;
}

/// Takes of the remote's little rocker tipping over: its edge ticks, it seats with a light snap, and the hollow shell
/// of the remote rings under it.
std::vector<AudioClip> RockerTakes() {
  using namespace kit::synth;
  std::vector<AudioClip> takes;
  for (int take = 0; take < 3; ++take) {
    takes.push_back(EffectClip(fmt::format("remote rocker {}", take), 0.14f, [](Chance& dice) {
      // `seat` is the delay of 8 to 14 ms between the edge's tick and the snap. `shell` is one
      // pitch shared by the pop and both rings, so that they sound like the same hollow body.
      const float seat = dice.Float(0.008f, 0.014f), shell = dice.Near(560, 0.06f);
      // The gain comes before the snap is added, so it quietens the tick alone.
      return Struck(dice, {.body = Body::Plastic, .hz = dice.Near(3400), .seconds = 0.012f, .hardness = 0.9f})
          .Gain(0.3f)
          .Trim(0.14f)  // Room for the shell to ring out.
          .Add(Struck(dice, {.body = Body::Plastic, .hz = dice.Near(1700), .seconds = 0.03f, .hardness = 0.85f}), 1,
               seat)
          .Add(Popped(shell * 0.9f, shell * 0.6f, 0.03f), 0.3f, seat)
          .Ring(shell, 0.09f, 0.45f, seat)
          .Ring(shell * 2.2f, 0.05f, 0.22f, seat);
    }));
  }
  return takes;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Lilac, .width = 4.9f, .target = {0, 0.3f, -0.1f}, .pitch = 56});
  const auto sounds = AddSoundManager<SoundManagerFidget_9Dallom>(scene);
  const auto takes = sounds->object()->Add<FreshTakes>();
  takes->bigbtn = RockerTakes();
  takes->click = kit::sound::Variants(kit::sound::Click, 3);
  takes->joystick = kit::sound::Variants(kit::sound::Boing, 3, 1.3f);
  // FreshTakes deals only after a press, so the first press needs clips already in place.
  sounds->bigbtn = takes->bigbtn[0];
  sounds->click = takes->click[0];
  sounds->joystick = takes->joystick[0];

  const auto board = kit::Solid(scene, "Remote", kit::Cached("Remote board", BoardMesh), kit::Plastic());
  board->Get<MeshRenderer>()->moreMaterials = {kit::Metal()};
  board->Add<BoxCollider>(Vec3(kBoard.x, kTop, kBoard.y), Vec3(0, kTop / 2, 0));
  board->Add<gesture::Selectable>();
  const auto drag = board->Add<gesture::DragTranslate>(kUp, Vec3(1, 0, 1));
  // Near enough to the edges to feel free, but never so far that a side of the board leaves the screen.
  drag->limits.Include(Vec3(-0.22f, 0, -0.45f));
  // With `width` 4.9 and a board 3.9 wide, a slide of 0.22 leaves roughly 0.28 at either side.
  // Both corners have y at 0, which keeps the board on the table.
  drag->limits.Include(Vec3(0.22f, 0, 0.6f));
  const auto controls = board->Add<remotespinnercontrols>();
  controls->Mainobject = board;

  // The spinner turns about y on a body that may not move from its post.
  const auto fidget = board->Create("Spinner", {0, kTop + 0.55f, 1.4f});
  // The look is modelled facing along z, so a quarter turn about x lays it flat. It is turned on a
  // child, which leaves the axes of the body on `fidget` upright for its spin about y.
  kit::Solid(fidget, "Spinner body", SpinnerLooks(0.55f)[0], kit::Plastic(), {}, {90, 0, 0}, Vec3(0.62f))
      ->Get<MeshRenderer>()
      ->moreMaterials = SpinnerMetals();
  const auto body = fidget->Add<RigidBody>(0.8f);
  body->useGravity = false;
  body->maxSpin = 90;
  body->angularDrag = 0.25f;
  body->freeze = Freeze::Position | Freeze::RotationX | Freeze::RotationZ;
  fidget->Add<CylinderCollider>(1, 0.2f);
  kit::Source(fidget, kit::sound::WhirrLoop(), {.volume = 0, .loop = true});
  fidget->Add<PitchWithSpin3D>()->body = body;
  controls->fidget = controls->spinner = fidget;

  const MeshPtr stick = StickMesh();
  controls->shake1 = Part(board, "Left stick", "shake1", stick, kit::kCoral, {-1.1f, kTop, 0});
  // The tag here is "shake", although the field is `shake2`; the two names are separate.
  controls->shake2 = Part(board, "Right stick", "shake", stick, kit::kMint, {1.1f, kTop, 0});
  for (const auto& shaker : {controls->shake1, controls->shake2})
    Tween::PunchRotation(shaker, {28, 0, 22}, 0.7f, 6, 0.8f).Preset();

  // Its underside, before the tilt, is 0.05 below the board's top, so it sits in its recess with
  // no gap. The 16 degrees about z leave one end up.
  controls->onoff = Part(board, "Rocker", "Onoff", kit::RoundedBox({1.0f, 0.34f, 0.62f}, 0.14f), kit::kCoral,
                         {-1.05f, kTop + 0.12f, -1.45f}, {0, 0, 16});
  // 337 degrees is a tilt of -23 about x; both keys rest at it.
  controls->b1 = Part(board, "Key 1", "b1", kit::RoundedBox({0.5f, 0.3f, 0.64f}, 0.12f), kit::kYellow,
                      {0.6f, kTop + 0.12f, -1.45f}, {337, 0, 0});
  controls->b2 = Part(board, "Key 2", "b2", kit::RoundedBox({0.5f, 0.3f, 0.64f}, 0.12f), kit::kPink,
                      {1.3f, kTop + 0.12f, -1.45f}, {337, 0, 0});

  const auto knob = Part(board, "Knob", "rotatingbutton", KnobMesh(), kWhite, {0, kTop, -0.35f});
  knob->Add<gesture::Selectable>();
  knob->Add<gesture::Dial>(kUp);
  // KnobTicks gets the Dial from its own object, so the two must stay together.
  knob->Add<KnobTicks>();

  // The axle is just 0.05 above the board, so with a radius of 0.3 a little over half of the
  // roller shows.
  const auto roller = Part(board, "Roller", "roller", RollerMesh(), kWhite, {0, kTop + 0.05f, -2.35f});
  roller->Add<RollerFlick>();

  const auto hud = kit::Hud(scene);
  kit::Label(hud, "Caption", Place::Top({0, -260}), "Roll the roller to spin it", {.size = 52});
  kit::HintHand(hud, "Hand", Place::Center(), {.target = roller});
}

const Registration kRemoteSpinner({.scene = "RemoteSpinner",
                                   .title = "Spinner Remote",
                                   .categories = {Category::Fidget},
                                   .color = kit::kSky,
                                   .build = Build,
                                   .icon = {.center = {0.5f, 0.5f}, .size = 1}});

}  // namespace
}  // namespace dawdle::spinners
