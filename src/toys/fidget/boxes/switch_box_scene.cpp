// A switch box: a big arcade button, a red rocker that flips from side to side and a row of soft keys that give
// under a held finger.
#include "toys/fidget/boxes/box_parts.h"
#include "toys/fidget/boxes/press_buttons.h"

namespace dawdle::boxes {
namespace {

namespace sound = kit::sound;

// The shell's outer size; the band is derived from it, and so is the height of the top face.
constexpr Vec3 kSize{3.1f, 1.1f, 2.1f};
// Half the height, 0.55. It lifts the box's centre so that its underside rests at y = 0, and it is
// also the distance from that centre up to the top face.
constexpr float kTop = kSize.y / 2;
/// The big button moves in a mount that counts tenths of a unit.
constexpr float kMountScale = 0.1f;

// The mesh is cached under one name, so the four keys share it. Its blend shape is the pressed
// form: 30% of the height and 6% wider, so at full weight a point at (0.2, 0.1, 0) goes to (0.212,
// 0.03, 0).
MeshPtr SoftKeyMesh() {
  return kit::Cached("Switch box soft key", [] {
    const MeshPtr dome = kit::Subdivided(DomeCap(0.27f, 0.22f), 0.05f);
    return kit::WithBlendShape(dome, [](Vec3 p) { return Vec3(p.x * 1.06f, p.y * 0.3f, p.z * 1.06f); });
  });
}

// Collar and well are fixed to the top; the button alone hangs in the scaled mount, where its
// travel is counted.
void AddBigButton(Ref<Object> top, ButtonPressing& rules) {
  const Vec3 at{-0.72f, 0, 0.22f};
  kit::Solid(top, "Big collar", kit::Washer(0.72f, 0.55f, 0.12f, 0.05f), kit::Plastic(kit::kCream),
             at + Vec3(0, 0.06f, 0));
  kit::Solid(top, "Big well", kit::Cylinder(0.56f, 0.02f, 0.005f), kit::Plastic(Color::Hex(0xB9BFCC)),
             at + Vec3(0, 0.01f, 0));
  // The origin lies 0.45 below the top face. At a scale of 0.1, a child at local y = 4.5 is level
  // with that face.
  const auto mount = top->Create("Big mount", at + Vec3(0, -0.45f, 0));
  mount->SetLocalScale(kMountScale);
  const MeshPtr cap = kit::Lathe({{0, 0}, {0.53f, 0}, {0.53f, 0.36f}, {0.5f, 0.46f}, {0.3f, 0.52f}, {0, 0.53f}},
                                 {.round = 0.06f, .detail = 1.2f});
  // The cap is enlarged by 1 / 0.1 = 10 to cancel the mount's scale, so its radius of 0.53 is
  // still 0.53 on the box and clears the collar's 0.55. The resting position is not enlarged: it
  // is already in the mount's units.
  const auto button = Part(mount, "Big button", kit::Placed(cap, {.scale = 1 / kMountScale}), kit::Plastic(kit::kSky),
                           ButtonPressing::kBigButtonUp);
  button->tag = "box";
  rules.BigButton = button;
  rules.bigButtonAudioSource = Varied(button, sound::Switch, 0, 0.7f);
}

void AddRocker(Ref<Object> top, ButtonPressing& rules) {
  const Vec3 at{0.78f, 0, 0.22f};
  kit::Solid(top, "Rocker well", OblongWell({1.3f, 0.7f}), kit::Plastic(kit::kCream), at);
  const auto rocker = kit::Solid(top, "Red rocker", RockerCap({1.2f, 0.6f}, 0.26f), kit::Plastic(kit::kCoral),
                                 at + Vec3(0, 0.02f, 0), {0, 0, -10});
  // The halves are its children, so that they tilt with it.
  const auto off = rocker->Create("Rocker left", {-0.3f, 0.15f, 0});
  // Each box is 0.6 wide and centred 0.3 from the middle, so the two meet at x = 0 and together
  // span the cap's 1.2.
  off->Add<BoxCollider>(Vec3(0.6f, 0.3f, 0.62f));
  off->tag = "OffButton";
  const auto on = rocker->Create("Rocker right", {0.3f, 0.15f, 0});
  // Matches the starting tilt: at -10 degrees the right half is down and the left half up, so the
  // left one is pressed first. Change the tilt and this together.
  on->Add<BoxCollider>(Vec3(0.6f, 0.3f, 0.62f))->SetEnabled(false);
  on->tag = "OnButton";
  rules.RedButton = rocker;
  rules.offButton = off, rules.onButton = on;
  rules.redButtonAudioSource = Varied(rocker, sound::Switch, 2);
  kit::Solid(rocker, "Rocker dot", Dot(0.07f), kit::Plastic(kWhite), {0.36f, 0.235f, 0});
}

// Nothing is handed to the rules component here, unlike in the other two helpers; a key is marked
// by its tag alone.
void AddSoftKeys(Ref<Object> top) {
  const std::array colors{kit::kMint, kit::kYellow, kit::kPink, kit::kViolet};
  // The count must not exceed the number of colours, which are indexed directly. The keys land at
  // x = -1.05, -0.35, 0.35 and 1.05, centred on the box.
  for (int i = 0; i < 4; ++i) {
    const Vec3 at{-1.05f + 0.7f * i, 0, -0.62f};
    kit::Solid(top, fmt::format("Soft well {}", i + 1), RoundWell(0.28f), kit::Plastic(kit::kCream), at);
    const auto key = Part(top, fmt::format("Soft key {}", i + 1), SoftKeyMesh(), kit::Silicone(colors[i]), at);
    key->tag = "button";
    Varied(key, sound::Squish, i, 1.5f, {.volume = 0.8f});
  }
}

void Build(Scene& scene) {
  kit::Stage(scene,
             {.backdrop = kit::Backdrop::Peach, .width = 4.05f, .target = {0, kTop, 0.05f}, .pitch = 40, .yaw = -22});
  const auto box = scene.Create("Switch box", {0, kTop, 0});
  kit::Solid(box, "Shell", kit::RoundedBox(kSize, 0.3f, 1.4f), kit::Plastic(kit::kCream));
  // 0.03 wider and deeper than the shell, so it stands out by 0.015 on each side instead of being
  // hidden inside. Its height is 1.1 - 0.7 = 0.4.
  kit::Solid(box, "Band", kit::RoundedBox(kSize + Vec3(0.03f, -0.7f, 0.03f), 0.18f), kit::Plastic(kit::kOrange),
             {0, -0.1f, 0});
  const auto rules = box->Add<ButtonPressing>();
  const auto top = FaceFrame(box, "Top", kUp, kTop);
  AddBigButton(top, *rules);
  AddRocker(top, *rules);
  AddSoftKeys(top);
  // Copies the references that AddBigButton and AddRocker have filled in, so it must come after
  // both; earlier it would copy empty ones.
  rules->redbtsound = rules->RedButton, rules->bigbtsound = rules->BigButton;
}

const Registration kSwitchBox({.scene = "SwitchBox",
                               .title = "Switch Box",
                               .categories = {Category::Fidget},
                               .color = kit::kOrange,
                               .build = Build,
                               .icon = {.center = {0.5f, 0.5f}, .size = 1}});

}  // namespace
}  // namespace dawdle::boxes
