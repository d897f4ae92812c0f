// A macro pad of eight chunky keys on its cable. The keys and the case take new colours each time it opens.
#include "toys/fidget/boxes/box_parts.h"
#include "toys/fidget/boxes/press_buttons.h"

namespace dawdle::boxes {
namespace {

namespace sound = kit::sound;

constexpr Vec3 kSize{3.45f, 0.55f, 1.85f};
constexpr float kTop = kSize.y / 2, kPitch = 0.78f, kKeyTravel = -0.1f;

MeshPtr KeycapMesh() {
  // Wider at the foot than at the top, like a real keycap.
  return kit::Deformed(kit::Subdivided(kit::RoundedBox({0.62f, 0.3f, 0.62f}, 0.11f, 0.7f), 0.2f), [](Vec3 p) {
    const float narrowing = 1 - 0.22f * (p.y + 0.15f);
    return Vec3(p.x * narrowing, p.y + 0.15f, p.z * narrowing);
  });
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Butter, .width = 3.85f, .target = {0, kTop, 0.25f}, .pitch = 48});
  const auto pad = scene.Create("Macro pad", {0, kTop, 0});
  const auto shell = kit::Solid(pad, "Case", kit::RoundedBox(kSize, 0.22f, 1.3f), kit::Plastic(kit::kCream));
  shell->Add<BoxCollider>(kSize);
  kit::Solid(pad, "Plate", Plate({kSize.x - 0.26f, kSize.z - 0.26f}, 0.04f, 0.14f),
             kit::Plastic(kit::kInk.Lighter(0.55f)), {0, kTop - 0.03f, 0});
  kit::Solid(pad, "Cable",
             kit::Tube({{0, 0, kSize.z / 2}, {0, -0.1f, 1.3f}, {0.4f, -0.2f, 2.2f}, {0.2f, -0.25f, 3.5f}}, 0.07f,
                       {.smooth = true}),
             kit::Plastic(kit::kInk.Lighter(0.3f)));
  kit::Solid(pad, "Plug", kit::RoundedBox({0.26f, 0.22f, 0.34f}, 0.08f), kit::Plastic(kit::kCream),
             {0, 0, kSize.z / 2 + 0.1f});

  const auto rules = pad->Add<BoxActivity1>();
  rules->buttondownval = kKeyTravel, rules->buttonupval = 0;
  for (int i = 0; i < 8; ++i) {
    const Vec3 at((i % 4 - 1.5f) * kPitch, kTop, (0.5f - i / 4) * kPitch);
    const auto seat = pad->Create(fmt::format("Seat {}", i + 1), at);
    kit::Solid(seat, "Stem", kit::RoundedBox({0.2f, 0.2f, 0.2f}, 0.03f, 0.3f), kit::Plastic(kit::kCoral),
               {0, -0.04f, 0});
    const auto key = Part(seat, fmt::format("button{}", i + 1), KeycapMesh(), kit::Plastic());
    rules->c[i] = key;
    rules->Buttons.push_back(key->Get<MeshRenderer>());
  }
  rules->ButtonsMaterialColos = {kit::kCoral, kit::kOrange, kit::kYellow, kit::kMint,
                                 kit::kTeal,  kit::kSky,    kit::kViolet, kit::kPink};
  rules->Back = {shell->Get<MeshRenderer>()};
  rules->BackColos = {kit::kCream, Color::Hex(0xDDEBFA), Color::Hex(0xE3F5EA), Color::Hex(0xECE6FF),
                      Color::Hex(0xFFE9D6)};
  rules->btsound = Varied(pad, "Key sound", sound::Key, 1, 0.9f)->object();
}

const Registration kEightButtonBox({.scene = "EightButtonBox",
                                    .title = "Eight Keys",
                                    .categories = {Category::Fidget},
                                    .color = kit::kYellow,
                                    .build = Build,
                                    .icon = {.center = {0.5f, 0.5f}, .size = 1}});

}  // namespace
}  // namespace dawdle::boxes
