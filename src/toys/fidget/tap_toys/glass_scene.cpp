// A window pane in a wooden frame. Every tap cracks it in a spider web, which fades as if it healed.
#include "kit/sound/synth.h"
#include "toys/fidget/tap_toys/glass.h"

namespace dawdle::tap_toys {
namespace {

constexpr Vec2 kPane{3.7f, 5.1f};
constexpr float kFrameWidth = 0.34f, kFrameDepth = 0.42f;
constexpr int kCrackLooks = 3, kCrackPixels = 512;

/// Shards of glass part with a sharp tick and a few high, inharmonic rings.
AudioClip CrackSound(int variant) {
  using namespace kit::synth;
  return EffectClip(fmt::format("glass crack {}", variant), 0.9f, [variant](Chance& dice) {
    // Its own fixed seed gives each variant its pitches, the same on every run, apart from the
    // noise drawn through dice.
    Dice pitch(variant + 7);
    Signal crack = Burst(dice, 0.015f, 4200, 0.6f);
    crack.Add(Grains(dice, {.seconds = 0.22f, .rate = 900, .lowHz = 2500, .highHz = 9000, .grainSeconds = 0.01f})
                  .Shape(Fall(0, 0.3f)),
              0.8f, 0.004f);
    // The ratios are not whole multiples and each ring draws its own base pitch, so they don't
    // blend into one musical note: the lowest falls between 1900 and 2500 Hz, the highest between
    // 4503 and 5925.
    for (const float ratio : {1.f, 1.53f, 2.37f}) {
      crack.Add(
          Struck(dice,
                 {.body = Body::Glass, .hz = pitch.Float(1900, 2500) * ratio, .seconds = 0.7f, .hardness = 0.95f}),
          0.25f, 0.002f);
    }
    return crack.Reverb(0.15f, 0.4f);
  });
}

/// A spider web: jagged rays from the point of impact, joined by broken rings.
Sprite CrackArt(int look) {
  return kit::Drawn(fmt::format("glass/crack {}", look), {kCrackPixels, kCrackPixels}, [look](kit::Sketch& s) {
    Dice dice(look * 31 + 5);
    const Vec2 center = s.center();
    const int rays = 9 + look * 2;
    std::vector<std::vector<Vec2>> lines;
    std::vector<float> angles;
    // Each ray strays up to 0.3 of its slot, so neighbours keep at least 0.4 of one between them:
    // 16 of 40 degrees with nine rays. They stay in angular order, which the rings and shards
    // below rely on.
    for (int ray = 0; ray < rays; ++ray) angles.push_back((ray + dice.Float(-0.3f, 0.3f)) * 360.f / rays);
    std::vector<std::vector<Vec2>> rayPoints;
    for (const float angle : angles) {
      std::vector<Vec2> points{center};
      const float reach = dice.Float(0.62f, 0.96f) * kCrackPixels / 2;
      // A wobble of 4 degrees either way can't make rays cross: even with 13 of them, neighbours
      // are at least 11 degrees apart.
      for (float r = 18; r < reach; r += dice.Float(14, 30)) {
        points.push_back(center + Polar(angle + dice.Float(-4, 4), r));
      }
      rayPoints.push_back(points);
      lines.push_back(points);
    }
    // A ring is an index along the rays, not a radius, so its corners lie at uneven distances.
    for (const int ring : {2, 4, 6}) {
      for (int ray = 0; ray < rays; ++ray) {
        const auto& a = rayPoints[ray];
        const auto& b = rayPoints[(ray + 1) % rays];
        // About a quarter of the links are dropped at random. The size checks are needed because a
        // short ray with wide steps can hold just six points, 0 to 5, and so has nothing at index
        // 6.
        if (dice.Float() < 0.25f || ring >= static_cast<int>(a.size()) || ring >= static_cast<int>(b.size())) continue;
        // The middle of a straight link sags towards the centre: across 40 degrees it lies at 0.94
        // of the radius, and 0.94 * 1.06 gives about 1, back on the ring.
        const Vec2 mid = (a[ring] + b[ring]) / 2.f;
        lines.push_back({a[ring], mid + (mid - center) * 0.06f, b[ring]});
      }
    }
    // Loose shards between the rays near the middle: some catch the light, some sit in shade.
    for (int ray = 0; ray < rays; ++ray) {
      const auto& a = rayPoints[ray];
      const auto& b = rayPoints[(ray + 1) % rays];
      // Capped at the last point of the shorter ray, and skipped below 2 because the shard starts
      // two points further in. At exactly 2 both inner corners are the centre, which leaves a
      // triangle.
      const int reach = std::min<int>({dice.Int(2, 7), static_cast<int>(a.size()) - 1, static_cast<int>(b.size()) - 1});
      const float light = dice.Float();
      if (reach < 2 || light > 0.7f) continue;
      s.Polygon({a[reach - 2], a[reach], b[reach], b[reach - 2]})
          .Fill(light < 0.4f ? Color::Hex(0xFFFFFF, 0.4f + 0.6f * light) : Color::Hex(0x2E3350, 0.16f));
    }
    // Each break is a dark seam under a bright edge, so that it reads on sky and hill alike.
    for (const auto& line : lines) s.Line(line).Stroke(Color::Hex(0x2E3350, 0.42f), 8.5f);
    // A second pass, so that no dark seam covers a bright edge drawn earlier; 4.2 on 8.5 leaves
    // about 2 pixels of seam on each side.
    for (const auto& line : lines) s.Line(line).Stroke(kWhite, 4.2f);
    // The crushed spot where it was struck.
    kit::Outline spot;
    // Radii of 22 and 11 alternate every 30 degrees, making a star with six spikes.
    for (int point = 0; point < 12; ++point) spot.push_back(center + Polar(point * 30.f, point % 2 ? 11 : 22));
    s.Polygon(spot).Shadow(4, {0, 2}).Fill(kWhite).Stroke(Color::Hex(0x2E3350, 0.35f), 2.5f);
  });
}

/// What the window looks out on: a soft sky, the sun, a cloud and two hills.
Sprite ViewArt() {
  // Shown 3.8 wide, the picture is 3.8 * 662 / 480 = 5.24 tall, enough to cover the 5.1 of the
  // pane.
  constexpr glm::ivec2 kPixels{480, 662};
  return kit::Drawn("glass/view", kPixels, [](kit::Sketch& s) {
    const Vec2 size = s.size();
    s.Background(kit::Shading::Linear({0, 0}, {0, size.y}, {Color::Hex(0xBFE3FF), Color::Hex(0xFFF1DC)}));
    s.Circle({size.x * 0.72f, size.y * 0.27f}, 91).Fill(Color::Hex(0xFFE9A8, 0.5f));
    s.Circle({size.x * 0.72f, size.y * 0.27f}, 57).Fill(kit::kYellow);
    for (const auto& [at, r] :
         {std::pair{Vec2(0.22f, 0.2f), 44.f}, {Vec2(0.32f, 0.17f), 57.f}, {Vec2(0.43f, 0.21f), 39.f}}) {
      s.Circle(at * size, r).Fill(kWhite);
    }
    s.Ellipse({size.x * 0.2f, size.y * 1.02f}, {390, 247}).Fill(kit::kMint);
    s.Ellipse({size.x * 0.9f, size.y * 1.08f}, {364, 273}).Fill(Color::Hex(0x55C08E));
  });
}

Ref<Object> Window(Scene& scene) {
  const auto window = scene.Create("Window", {0, 0.25f, 0});
  namespace outline = kit::outline;
  const kit::Outline inner = outline::RoundedRect(kPane, 0.1f);
  const kit::Outline outer = outline::RoundedRect(kPane + 2 * kFrameWidth, 0.3f);
  kit::Assembly frame;
  frame.Add(kit::Extrude(outer, kFrameDepth, {.bevel = 0.12f, .holes = {inner}}));
  // A sill to rest on, and a brass screw at each corner.
  frame.Add(kit::RoundedBox({kPane.x + 2 * kFrameWidth + 0.24f, 0.26f, kFrameDepth + 0.4f}, 0.1f),
            {.at = {0, -kPane.y / 2 - kFrameWidth - 0.1f, -0.15f}, .color = Color::Hex(0xD9A36C)});
  // The middle of the frame's rails: 1.85 + 0.17 = 2.02 across and 2.55 + 0.17 = 2.72 up.
  const Vec2 corner = kPane / 2.f + kFrameWidth / 2;
  for (const Vec2 sign : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
    const Vec3 at{corner * sign, -kFrameDepth / 2 - 0.01f};
    frame.Add(kit::Cylinder(0.075f, 0.06f, 0.025f, 0.5f), {.at = at, .turn = {-90, 0, 0}, .color = kit::kGold});
    frame.Add(kit::RoundedBox({0.11f, 0.022f, 0.03f}, 0.01f, 0.4f),
              {.at = at + Vec3(0, 0, -0.03f), .turn = {0, 0, 45.f * sign.x * sign.y}, .color = Color::Hex(0x8A6A2F)});
  }
  kit::Solid(window, "Frame", frame.Baked(), kit::Wood());

  kit::WorldSprite(window, "View", ViewArt(), kPane.x + 0.1f, {0, 0, 0.12f});
  // A light bead of putty where glass meets wood.
  kit::Solid(window, "Putty", kit::Extrude(outline::Offset(inner, 0.06f), 0.1f, {.bevel = 0.04f, .holes = {inner}}),
             kit::Matte(kit::kCream), {0, 0, -0.06f});
  const auto pane = kit::Solid(window, "Pane", kit::RoundedBox({kPane.x + 0.05f, kPane.y + 0.05f, 0.05f}, 0.02f),
                               kit::Glass(Color::Hex(0xB8E2FA), 0.35f));
  // Gives the pick in GlassBreak something to hit. Its front is at z = -0.1, ahead of the glints
  // at -0.04, so cracks are placed in front of them.
  pane->Add<BoxCollider>(Vec3(kPane, 0.2f));
  for (const auto& [at, width] :
       {std::pair{Vec2(-0.7f, 0.9f), 0.32f}, {Vec2(-0.15f, 0.55f), 0.12f}, {Vec2(0.9f, -1.3f), 0.2f}}) {
    const auto glint = kit::Solid(window, "Glint", kit::RoundedBox({width, 2.4f, 0.01f}, width / 2.1f),
                                  kit::Glass(kWhite, 0.45f), {at, -0.04f}, {0, 0, -32});
    glint->Get<MeshRenderer>()->castShadows = false;
  }
  return pane;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Sky,
                     .width = 5,
                     .pitch = 0,
                     .ground = kit::Ground::Wall,
                     .groundAt = kFrameDepth / 2 + 0.02f});
  const Ref<Object> pane = Window(scene);

  const auto rules = scene.Create("Glass");
  const auto glass = rules->Add<GlassBreak>();
  const std::vector<Sprite> looks = kit::Pictures(kCrackLooks, [](int look) { return CrackArt(look); });
  glass->breakPart = [looks](Parent parent) {
    const float width = Random::Float(2.2f, 2.9f);
    const auto crack = kit::WorldSprite(parent, "Crack", Random::Pick(looks), width);
    // Handed over inactive; GlassBreak switches it on after spawning it at the point of impact.
    crack->SetActive(false);
    return crack;
  };
  // One source kept apart from the cracks, so destroying a crack can't cut a sound off; a quick
  // second tap takes the source over.
  glass->sound = kit::Source(rules, "Crack sound")->object();
  for (int i = 0; i < 5; ++i) glass->crackSounds.push_back(CrackSound(i));
  kit::HintHand(kit::Hud(scene), "Hint", Place::Center({60, 0}), {.target = pane});
}

// An untouched window shows no cracks, so the icon's script taps three spots.
const Registration kGlass({.scene = "Glass",
                           .title = "Glass",
                           .categories = {Category::Fidget, Category::Casual},
                           .color = kit::kSky,
                           .build = Build,
                           .icon = {.center = {0.5f, 0.485f},
                                    .size = 1.3f,
                                    .wait = 0.1f,
                                    .script = "tap 0.38,0.36\ntap 0.64,0.44\ntap 0.42,0.58\n"}});

}  // namespace
}  // namespace dawdle::tap_toys
