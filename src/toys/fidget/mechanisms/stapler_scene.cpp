// A desk stapler seen from the front left and above. It points its head at the viewer and runs away into the desk;
// sheets slide in from the left with their back edge under the head, and leave to the back left. The stapler is
// modelled along x with its head at -x, then turned about its head to point along -z.
#include "kit/sound/synth.h"
#include "toys/fidget/mechanisms/stapler.h"

namespace dawdle::mechanisms {
namespace {

constexpr float kDesk = -0.86f;
constexpr float kReach = 4.0f;             ///< From the hinge to the driver.
constexpr Vec3 kHinge{kReach, -0.42f, 0};  ///< In the stapler's own space, whose origin is under the driver.
constexpr float kHeadX = -kReach;          ///< The driver, from the hinge.
constexpr float kArmWidth = 2.0f;
constexpr float kTurn = -90;        ///< About y, which points the head from -x to -z.
constexpr float kStretch = 1.5f;    ///< Of the stapler along and across, in the scene.
constexpr float kPadDepth = 0.05f;  ///< The desk pad's thickness; its top is the desk.
/// Of the sheet under the driver, from the hinge: the driver's tip comes down to it when the arm is pressed.
constexpr float kSheetY = activitycontroller::kStapleAt.y + 0.04f - kHinge.y;
constexpr Color kShell = kit::kCoral, kBase = Color::Hex(0x4A5070);

/// The base plate with a steel anvil under the head, the block that carries the hinge, and a rubber sole.
MeshPtr BaseMesh() {
  kit::Assembly base;
  const float front = kHeadX - 0.55f, back = 0.5f, floor = kDesk - kHinge.y;
  const kit::Outline plate = kit::outline::RoundedRect({back - front, kArmWidth + 0.1f}, 0.5f, 8);
  base.Add(kit::Extrude(plate, 0.08f, {.bevel = 0.03f, .lying = true}),
           {.at = {(front + back) / 2, floor + 0.05f, 0}, .color = kBase});
  base.Add(kit::Extrude(kit::outline::Offset(plate, -0.04f), 0.02f, {.bevel = 0.008f, .lying = true}),
           {.at = {(front + back) / 2, floor + 0.01f, 0}, .color = kit::kInk});
  base.Add(kit::Extrude(kit::outline::RoundedRect({0.62f, 0.5f}, 0.12f), 0.03f, {.bevel = 0.01f, .lying = true}),
           {.at = {kHeadX, floor + 0.095f, 0}, .color = kit::kSteel});
  // Two grooves in the anvil that bend the legs under.
  for (const float x : {-0.3f, 0.3f}) {
    base.Add(kit::RoundedBox({0.1f, 0.012f, 0.07f}, 0.005f, 0.25f),
             {.at = {kHeadX + x, floor + 0.111f, 0}, .color = kit::kSteel.Darker(0.35f)});
  }
  base.Add(kit::RoundedBox({0.8f, 0.42f, kArmWidth - 0.3f}, 0.14f), {.at = {0.02f, floor + 0.24f, 0}, .color = kBase});
  base.Add(kit::Cylinder(0.1f, kArmWidth + 0.16f, 0.03f, 0.5f), {.turn = {90, 0, 0}, .color = kit::kSteel});
  return base.Baked({.strength = 0.6f});
}

/// The arm lies flat when turned by `kPressed`, so it is made tilted up by that much. Seen from the side it is a
/// pillow that rises behind its nose and rolls around the hinge; a cream pad marks where to press.
MeshPtr ArmMesh() {
  const float h = kHeadX;
  const kit::Outline side = kit::outline::Rounded({{h - 0.3f, kSheetY + 0.32f},
                                                   {0.2f, kSheetY + 0.32f},
                                                   {0.44f, -0.12f},
                                                   {0.42f, 0.28f},
                                                   {0.1f, 0.46f},
                                                   {h * 0.55f, 0.6f},
                                                   {h + 0.3f, 0.64f},
                                                   {h - 0.3f, 0.5f}},
                                                  0.24f);
  kit::Assembly arm;
  arm.Add(kit::Extrude(side, kArmWidth, {.bevel = 0.22f}), {.color = kShell});
  // A softer grip along the top, where the palm goes.
  arm.Add(kit::Extrude(kit::outline::RoundedRect({1.7f, kArmWidth - 0.8f}, 0.45f, 8), 0.06f,
                       {.bevel = 0.03f, .lying = true}),
          {.at = {h * 0.56f, 0.615f, 0}, .turn = {0, 0, -2}, .color = kShell.Lighter(0.22f)});
  // The steel plate over the driver, on the nose.
  arm.Add(kit::RoundedBox({0.06f, 0.26f, kArmWidth * 0.45f}, 0.025f, 0.5f),
          {.at = {h - 0.31f, kSheetY + 0.52f, 0}, .color = kit::kSteel});
  // A chrome strip along each side, and the hinge pin's caps.
  for (const float z : {-kArmWidth / 2, kArmWidth / 2}) {
    arm.Add(kit::RoundedBox({-h - 0.3f, 0.07f, 0.04f}, 0.02f, 0.5f),
            {.at = {h / 2 - 0.15f, kSheetY + 0.42f, z}, .color = kit::kSteel});
    arm.Add(kit::Cylinder(0.17f, 0.05f, 0.02f, 0.6f),
            {.at = {0, 0, z * 1.01f}, .turn = {90, 0, 0}, .color = kit::kSteel});
  }
  const MeshPtr built = arm.Baked({.strength = 0.6f});
  return kit::Placed(built, {.turn = {0, 0, -staplercontroller::kPressed}});
}

/// The staple channel under the arm, which ends in the driver over the anvil.
MeshPtr InnerMesh() {
  kit::Assembly inner;
  const float length = -kHeadX - 0.1f;
  inner.Add(kit::RoundedBox({length, 0.12f, kArmWidth - 0.5f}, 0.04f),
            {.at = {-length / 2 - 0.15f, kSheetY + 0.26f, 0}});
  inner.Add(kit::RoundedBox({0.6f, 0.22f, 0.2f}, 0.05f), {.at = {kHeadX, kSheetY + 0.19f, 0}});
  return kit::Placed(inner.Build(), {.turn = {0, 0, -staplercontroller::kPressed}});
}

/// A sheet of ruled paper, lying flat; its own material is the paper's. Its far edge lies past the staples.
Ref<Object> Sheet(Parent parent) {
  const Vec3 size{4.2f, 0.03f, 3.6f};
  const float shift = 0.45f;  ///< Of the paper towards its far edge, from the sheet's origin.
  const auto sheet = kit::Solid(parent, "Sheet",
                                kit::Placed(kit::RoundedBox(size, 0.012f, 0.5f), {.at = {0, 0, shift}}), kit::Paper());
  kit::Assembly lines;
  for (int i = 0; i < 9; ++i) {
    lines.Add(kit::RoundedBox({size.x - 0.6f, 0.004f, 0.022f}, 0.002f, 0.25f),
              {.at = {0, 0.017f, shift - 1.35f + 0.3f * i}});
  }
  lines.Add(kit::RoundedBox({0.022f, 0.004f, size.z - 0.2f}, 0.002f, 0.25f),
            {.at = {-1.6f, 0.017f, shift}, .color = kit::kCoral});
  const auto ruling = kit::Solid(sheet, "Lines", lines.Build(), kit::Flat(Color::Hex(0x9ECBEF)));
  ruling->Get<MeshRenderer>()->castShadows = false;
  return sheet;
}

/// A neat pile of `count` sheets whose middle is at `at`, on the desk; on top, staples at `staples` from the middle.
void PaperPile(Parent parent, std::string name, Vec3 at, int count, const std::vector<Vec2>& staples = {}) {
  constexpr float kScale = activitycontroller::kSheetScale;
  const Color tints[] = {kit::kCream, Color::Hex(0xFFE3EC), Color::Hex(0xE0F0FF), Color::Hex(0xE3F8EC)};
  kit::Assembly pile;
  for (int i = 0; i < count; ++i) {
    pile.Add(kit::RoundedBox({4.2f * kScale, 0.02f, 3.6f * kScale}, 0.008f, 0.5f),
             {.at = {0.03f * ((i * 7) % 3 - 1), 0.01f + 0.021f * i, 0.03f * ((i * 5) % 3 - 1)},
              .turn = {0, 1.2f * ((i * 3) % 5 - 2), 0},
              .color = tints[i % 4]});
  }
  const auto solid = kit::Solid(parent, std::move(name), pile.Baked({.strength = 0.5f}), kit::Paper(kWhite), at);
  kit::Assembly lines;
  for (int i = 0; i < 9; ++i) {
    lines.Add(kit::RoundedBox({3.6f * kScale, 0.004f, 0.022f * kScale}, 0.002f, 0.25f),
              {.at = {0, 0.021f * count, (-1.35f + 0.3f * i) * kScale}});
  }
  lines.Add(kit::RoundedBox({0.022f * kScale, 0.004f, 3.4f * kScale}, 0.002f, 0.25f),
            {.at = {-1.6f * kScale, 0.021f * count, 0}, .color = kit::kCoral});
  const auto ruling = kit::Solid(solid, "Lines", lines.Build(), kit::Flat(Color::Hex(0x9ECBEF)));
  ruling->Get<MeshRenderer>()->castShadows = false;
  for (const Vec2 staple : staples) {
    kit::Solid(solid, "Stapled",
               kit::Tube({{-0.3f, 0, 0}, {-0.3f, 0.05f, 0}, {0.3f, 0.05f, 0}, {0.3f, 0, 0}}, 0.036f, {.detail = 0.5f}),
               kit::Metal(Color::Hex(0xA9B3C6)), {staple.x, 0.021f * count, staple.y}, {0, kTurn, 0});
  }
}

/// A steel staple whose crown runs along the stapler, from front to back; its legs are already bent under.
Ref<Object> Staple(Parent parent) {
  const kit::Path wire{{-0.3f, 0.04f, 0}, {-0.3f, 0.1f, 0}, {0.3f, 0.1f, 0}, {0.3f, 0.04f, 0}};
  return kit::Solid(parent, "Staple", kit::Tube(wire, 0.036f, {.detail = 0.5f}), kit::Metal(Color::Hex(0xA9B3C6)), {},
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
                     .width = 10.5f,
                     .target = {-3.3f, kDesk, 3.4f},
                     .pitch = 50,
                     .yaw = 80,
                     .groundAt = kDesk - kPadDepth,
                     .fieldOfView = 18,
                     .shadows = 0.7f});

  // A felt desk pad with a stitched border, and a ruler along one edge.
  kit::Assembly pad;
  const Vec2 padSize{9, 11.2f};
  pad.Add(kit::RoundedBox({padSize.x, kPadDepth, padSize.y}, 0.02f), {.color = Color::Hex(0x8FCFB3)});
  for (const float side : {-1.f, 1.f}) {
    pad.Add(kit::RoundedBox({padSize.x - 0.3f, 0.006f, 0.03f}, 0.003f, 0.25f),
            {.at = {0, kPadDepth / 2, side * (padSize.y / 2 - 0.15f)}, .color = Color::Hex(0xD9F2E6)});
    pad.Add(kit::RoundedBox({0.03f, 0.006f, padSize.y - 0.3f}, 0.003f, 0.25f),
            {.at = {side * (padSize.x / 2 - 0.15f), kPadDepth / 2, 0}, .color = Color::Hex(0xD9F2E6)});
  }
  kit::Solid(scene, "Desk pad", pad.Build(), kit::Felt(), {-3.7f, kDesk - kPadDepth / 2, 3.7f});
  // The sheets come off one pile and go, stapled, onto the other.
  constexpr float kPaperShift = 0.45f * activitycontroller::kSheetScale;
  const Vec3 fresh = activitycontroller::kSheetEnters, done = activitycontroller::kSheetLeaves;
  PaperPile(scene, "Fresh paper", {fresh.x, kDesk, fresh.z + kPaperShift}, 5);
  const Vec2 firstStaple = Vec2(activitycontroller::kStapleAt.x, activitycontroller::kStapleAt.z) -
                           Vec2(activitycontroller::kFirstPlace.x, activitycontroller::kFirstPlace.z);
  const Vec2 secondStaple = Vec2(activitycontroller::kStapleAt.x, activitycontroller::kStapleAt.z) -
                            Vec2(activitycontroller::kSecondPlace.x, activitycontroller::kSecondPlace.z);
  PaperPile(scene, "Stapled paper", {done.x, kDesk, done.z + kPaperShift}, 3,
            {firstStaple + Vec2(0, -kPaperShift), secondStaple + Vec2(0, -kPaperShift)});

  const Vec3 driver = activitycontroller::kStapleAt;
  const auto stapler = scene.Create("Stapler", {driver.x, 0, driver.z});
  stapler->SetLocalEuler({0, kTurn, 0});
  // Longer and wider than it is modelled, but no taller, so that the driver still meets the sheet.
  stapler->SetLocalScale({kStretch, 1, kStretch});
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
  const auto grip = arm->Create("Grip", {kHeadX * 0.6f, 0.65f, 0});
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center(), {.target = grip});
}

const Registration kStapler({
    .scene = "Stapler",
    .title = "Stapler",
    .categories = {Category::Fidget, Category::Casual},
    .color = kit::kCoral,
    .build = Build,
    .icon = {.center = {0.42f, 0.42f}, .size = 0.86f},
});

}  // namespace
}  // namespace dawdle::mechanisms
