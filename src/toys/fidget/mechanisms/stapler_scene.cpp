// A desk stapler seen from the front left and above. It points its head at the viewer and runs away into the desk;
// sheets slide in from the left with their back edge under the head, and leave to the back left. The stapler is
// modelled along x with its head at -x, then turned about its head to point along -z.
#include "kit/sound/synth.h"
#include "toys/fidget/mechanisms/stapler.h"

namespace dawdle::mechanisms {
namespace {

constexpr float kDesk = -0.92f;
constexpr float kReach = 3.4f;            ///< From the hinge to the driver.
constexpr Vec3 kHinge{kReach, -0.5f, 0};  ///< In the stapler's own space, whose origin is under the driver.
constexpr float kHeadX = -kReach;         ///< The driver, from the hinge.
constexpr float kArmWidth = 1.5f;
constexpr float kTurn = -90;        ///< About y, which points the head from -x to -z.
constexpr float kPadDepth = 0.05f;  ///< The desk pad's thickness; its top is the desk.
constexpr Color kShell = kit::kCoral;

MeshPtr BaseMesh() {
  kit::Assembly base;
  const float front = kHeadX - 0.5f, back = 0.45f;
  base.Add(kit::RoundedBox({back - front, 0.13f, kArmWidth + 0.12f}, 0.06f),
           {.at = {(front + back) / 2, kDesk + 0.065f - kHinge.y, 0}, .color = Color::Hex(0x4A5070)});
  // The anvil under the head, and the block that carries the hinge.
  base.Add(kit::RoundedBox({0.55f, 0.04f, 0.3f}, 0.015f),
           {.at = {kHeadX, kDesk + 0.14f - kHinge.y, 0}, .color = kit::kSteel});
  base.Add(kit::RoundedBox({0.7f, 0.5f, kArmWidth + 0.05f}, 0.15f),
           {.at = {0.05f, -0.17f, 0}, .color = Color::Hex(0x4A5070)});
  base.Add(kit::Cylinder(0.1f, kArmWidth + 0.2f, 0.03f, 0.5f), {.turn = {90, 0, 0}, .color = kit::kSteel});
  // Rubber feet along both long edges.
  for (const float side : {-1.f, 1.f}) {
    base.Add(
        kit::RoundedBox({back - front - 0.2f, 0.05f, 0.12f}, 0.024f, 0.5f),
        {.at = {(front + back) / 2, kDesk + 0.01f - kHinge.y, side * (kArmWidth / 2 + 0.02f)}, .color = kit::kCream});
  }
  return base.Baked({.strength = 0.6f});
}

/// The arm lies flat when turned by `kPressed`, so it is made tilted up by that much.
MeshPtr ArmMesh() {
  kit::Assembly arm;
  const float length = -kHeadX + 0.45f;
  arm.Add(kit::RoundedBox({length, 0.3f, kArmWidth}, 0.14f), {.at = {-length / 2 + 0.2f, 0.12f, 0}, .color = kShell});
  // A rounded nose over the driver, a soft pad where the palm goes, and a round end over the hinge.
  arm.Add(kit::RoundedBox({0.75f, 0.42f, kArmWidth + 0.04f}, 0.19f),
          {.at = {kHeadX + 0.05f, 0.14f, 0}, .color = kShell});
  arm.Add(kit::RoundedBox({0.5f, 0.1f, kArmWidth - 0.22f}, 0.05f),
          {.at = {kHeadX + 0.05f, 0.36f, 0}, .color = kit::kCream});
  arm.Add(kit::RoundedBox({length * 0.4f, 0.08f, kArmWidth - 0.26f}, 0.04f),
          {.at = {-length * 0.42f, 0.28f, 0}, .color = kShell.Lighter(0.25f)});
  arm.Add(kit::Cylinder(0.28f, kArmWidth + 0.04f, 0.08f), {.turn = {90, 0, 0}, .color = kShell});
  arm.Add(kit::RoundedBox({length - 0.6f, 0.06f, kArmWidth + 0.04f}, 0.03f),
          {.at = {-length / 2 + 0.3f, -0.02f, 0}, .color = kit::kSteel});
  return kit::Placed(arm.Baked({.strength = 0.6f}), {.turn = {0, 0, -staplercontroller::kPressed}});
}

/// The staple channel under the arm, which ends in the driver over the anvil.
MeshPtr InnerMesh() {
  kit::Assembly inner;
  const float length = -kHeadX - 0.05f;
  inner.Add(kit::RoundedBox({length, 0.1f, kArmWidth - 0.16f}, 0.04f), {.at = {-length / 2 - 0.1f, -0.12f, 0}});
  inner.Add(kit::RoundedBox({0.56f, 0.16f, 0.16f}, 0.04f), {.at = {kHeadX, -0.16f, 0}});
  return kit::Placed(inner.Build(), {.turn = {0, 0, -staplercontroller::kPressed}});
}

/// A sheet of ruled paper, lying flat; its own material is the paper's.
Ref<Object> Sheet(Parent parent) {
  const Vec3 size{4.2f, 0.03f, 3.6f};
  const auto sheet = kit::Solid(parent, "Sheet", kit::RoundedBox(size, 0.012f, 0.5f), kit::Paper());
  kit::Assembly lines;
  for (int i = 0; i < 9; ++i) {
    lines.Add(kit::RoundedBox({size.x - 0.6f, 0.004f, 0.022f}, 0.002f, 0.25f), {.at = {0, 0.017f, -1.35f + 0.3f * i}});
  }
  lines.Add(kit::RoundedBox({0.022f, 0.004f, size.z - 0.2f}, 0.002f, 0.25f),
            {.at = {-1.6f, 0.017f, 0}, .color = kit::kCoral});
  const auto ruling = kit::Solid(sheet, "Lines", lines.Build(), kit::Flat(Color::Hex(0x9ECBEF)));
  ruling->Get<MeshRenderer>()->castShadows = false;
  return sheet;
}

/// A steel staple whose crown runs along the stapler, from front to back; its legs are already bent under.
Ref<Object> Staple(Parent parent) {
  const kit::Path wire{{-0.26f, 0.04f, 0}, {-0.26f, 0.09f, 0}, {0.26f, 0.09f, 0}, {0.26f, 0.04f, 0}};
  return kit::Solid(parent, "Staple", kit::Tube(wire, 0.03f, {.detail = 0.5f}), kit::Metal(Color::Hex(0xE6ECF5)), {},
                    {0, kTurn, 0});
}

AudioClip PressSound(int variant) {
  using namespace kit::synth;
  return EffectClip(fmt::format("stapler press {}", variant), 0.5f, [variant](Chance& dice) {
    const float tune = 1 + 0.05f * variant;
    return Struck(dice, {.body = Body::Plate, .hz = 1900 * tune, .seconds = 0.12f, .hardness = 0.9f})
        .Gain(0.5f)
        .Add(Burst(dice, 0.03f, 5200 * tune), 0.5f)
        .Add(Struck(dice, {.body = Body::Plastic, .hz = 230 * tune, .seconds = 0.14f}), 0.9f, 0.012f)
        .Add(Struck(dice, {.body = Body::Plate, .hz = 1400 * tune, .seconds = 0.08f}), 0.3f, 0.2f);
  });
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Sky,
                     .width = 5.4f,
                     .target = {-2.6f, kDesk + 0.3f, 1.99f},
                     .pitch = 48,
                     .yaw = 60,
                     .groundAt = kDesk - kPadDepth});

  // A felt desk pad with a stitched border, and a ruler along one edge.
  kit::Assembly pad;
  pad.Add(kit::RoundedBox({6.4f, kPadDepth, 6.6f}, 0.02f), {.color = Color::Hex(0x8FCFB3)});
  for (const float side : {-1.f, 1.f}) {
    pad.Add(kit::RoundedBox({6.1f, 0.006f, 0.03f}, 0.003f, 0.25f),
            {.at = {0, kPadDepth / 2, side * 3.15f}, .color = Color::Hex(0xD9F2E6)});
    pad.Add(kit::RoundedBox({0.03f, 0.006f, 6.3f}, 0.003f, 0.25f),
            {.at = {side * 3.05f, kPadDepth / 2, 0}, .color = Color::Hex(0xD9F2E6)});
  }
  const auto desk = kit::Solid(scene, "Desk pad", pad.Build(), kit::Felt(), {-1.6f, kDesk - kPadDepth / 2, 1.9f});
  kit::Assembly ruler;
  ruler.Add(kit::RoundedBox({0.5f, 0.05f, 5.6f}, 0.02f));
  for (int mark = 0; mark < 23; ++mark) {
    ruler.Add(
        kit::RoundedBox({mark % 2 ? 0.1f : 0.18f, 0.004f, 0.018f}, 0.002f, 0.25f),
        {.at = {-0.25f + (mark % 2 ? 0.05f : 0.09f), 0.027f, -2.6f + 0.236f * mark}, .color = Color::Hex(0x6B4A32)});
  }
  kit::Solid(desk, "Ruler", ruler.Build(), kit::Wood(), {-2.75f, kPadDepth / 2 + 0.025f, 0});

  const Vec3 driver = activitycontroller::kStapleAt;
  const auto stapler = scene.Create("Stapler", {driver.x, 0, driver.z});
  stapler->SetLocalEuler({0, kTurn, 0});
  stapler->tag = kStaplerTag;
  kit::Solid(stapler, "Base", BaseMesh(), kit::Plastic(), kHinge);
  const auto arm = kit::Solid(stapler, "Arm", ArmMesh(), kit::Plastic(), kHinge, {0, 0, staplercontroller::kRest});
  kit::Solid(arm, "Inner", InnerMesh(), kit::Metal());
  stapler->Add<BoxCollider>(Vec3(kReach + 1.3f, 2, kArmWidth + 0.3f), Vec3(kReach / 2 - 0.1f, 0, 0));

  // The activity controller comes first, so it sees the stapler tagged before the stapler's own controller untags it.
  const auto rules = scene.Create("Rules");
  const auto activity = rules->Add<activitycontroller>();
  const auto press = scene.Create("Stapler rules")->Add<staplercontroller>();
  press->stapler = arm;
  press->staplerinner = arm->FindChild("Inner");
  for (int i = 0; i < 4; ++i) press->pressTakes.push_back(PressSound(i));
  press->SetEnabled(false);

  activity->paper = Sheet;
  activity->pin = Staple;
  activity->staplercontrol = press;
  activity->stapler = stapler;
  activity->PAGER = scene.Create("Paper tray", {-7, kDesk, 2.5f});
  for (const Color color :
       {kit::kCream, Color::Hex(0xFFE3EC), Color::Hex(0xE0F0FF), Color::Hex(0xE3F8EC), Color::Hex(0xFFF4CF)}) {
    activity->papermaterial.push_back(kit::Paper(color));
  }

  AddSoundManager<dallomsounds>(scene)->staplesound = press->pressTakes[0];
  // The hand presses the middle of the arm.
  const auto grip = arm->Create("Grip", {kHeadX * 0.6f, 0.6f, 0});
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(), {.target = grip});
}

const Registration kStapler({
    .scene = "Stapler",
    .title = "Stapler",
    .categories = {Category::Fidget, Category::Casual},
    .color = kit::kCoral,
    .build = Build,
    .icon = {.center = {0.5f, 0.39f}, .size = 1},
});

}  // namespace
}  // namespace dawdle::mechanisms
