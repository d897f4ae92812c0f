/*
 * Makes the meshes, mounts and sound sources from which the fidget boxes are put together. The
 * caps, plates and wells are modelled lying or standing on y = 0, and `FaceFrame` turns a face's y
 * outwards, so the same piece fits on different sides and sinks along -y. `Part` adds the collider
 * that lets a piece be touched, and `Varied` gives a source several takes of one effect.
 */
#include "toys/fidget/boxes/box_parts.h"

#include "kit/sound/varied_source.h"

namespace dawdle::boxes {

Ref<Object> FaceFrame(Ref<Object> box, std::string name, Vec3 outward, float distance) {
  Vec3 euler{};
  // Up needs no turn and keeps the zero angles. The turn also fixes where the other axes go: on
  // the front (-z) the frame's z runs up the box, on the back (+z) it runs down, and on the right
  // its x runs down. Positions given in these frames depend on that.
  if (outward.z < -0.5f) euler = {-90, 0, 0};
  if (outward.z > 0.5f) euler = {90, 0, 0};
  if (outward.x > 0.5f) euler = {0, 0, -90};
  if (outward.x < -0.5f) euler = {0, 0, 90};
  if (outward.y < -0.5f) euler = {180, 0, 0};
  const auto face = box->Create(std::move(name), outward * distance);
  face->SetLocalEuler(euler);
  return face;
}

MeshPtr DomeCap(float radius, float height) {
  // The profile runs from the axis at the foot, out, up and back to the axis. For radius 0.4 and
  // height 0.32 the wall is upright to 0.176, the shoulder lies at radius 0.28 and height 0.304,
  // and the middle reaches 0.32.
  return kit::Lathe({{0, 0}, {radius, 0}, {radius, height * 0.55f}, {radius * 0.7f, height * 0.95f}, {0, height}},
                    {.round = radius * 0.2f, .smooth = false, .detail = 0.7f});
}

MeshPtr KeyCap(Vec2 size, float height) {
  return kit::Placed(kit::RoundedBox({size.x, height, size.y}, std::min(size.x, size.y) * 0.22f, 0.7f),
                     {.at = {0, height / 2, 0}});
}

MeshPtr Plate(Vec2 size, float thickness, float corner) {
  return kit::Placed(kit::Extrude(kit::outline::RoundedRect(size, corner), thickness,
                                  {.bevel = thickness * 0.45f, .lying = true, .detail = 0.7f}),
                     {.at = {0, thickness / 2, 0}});
}

MeshPtr RockerCap(Vec2 size, float height) {
  // The outline is the rocker seen from the side, which is then extruded to the width `size.y`.
  // Its top dips to 55% in the middle: a height of 0.16 leaves 0.088 over the pivot.
  const kit::Outline side = kit::outline::Rounded(
      {{-size.x / 2, 0}, {size.x / 2, 0}, {size.x / 2, height}, {0, height * 0.55f}, {-size.x / 2, height}},
      height * 0.3f);
  return kit::Extrude(side, size.y, {.bevel = std::min(size.y, height) * 0.25f, .detail = 0.7f});
}

MeshPtr KnurledDial(float radius, float thickness) {
  // As the dial is centred, a caller lifts it by half its thickness to rest it on a face. The
  // flutes end at 90% of that half, which leaves both edges plain.
  const float half = thickness / 2;
  return kit::Lathe({{0, -half}, {radius, -half}, {radius, half}, {radius * 0.35f, half}, {0, half * 0.8f}},
                    {.round = thickness * 0.12f,
                     .flutes = 40,
                     .fluteDepth = 0.05f,
                     .fluteFrom = -half * 0.9f,
                     .fluteTo = half * 0.9f});
}

MeshPtr RoundWell(float radius) {
  // The hole is 0.005 wider in radius than the part and the floor 0.01, so the floor reaches under
  // the rim and no gap shows.
  return kit::Assembly()
      .Add(kit::Washer(radius + 0.07f, radius + 0.005f, 0.05f, 0.02f, 0.7f), {.at = {0, 0.0f, 0}})
      .Add(kit::Cylinder(radius + 0.01f, 0.02f, 0.005f, 0.7f), {.at = {0, 0.004f, 0}, .color = Color::Hex(0xB9BFCC)})
      .Build();
}

MeshPtr OblongWell(Vec2 size) {
  const kit::Outline inner = kit::outline::RoundedRect(size + 0.01f, std::min(size.x, size.y) * 0.2f);
  // The outer corner radius grows by the 0.07 that each side gains, which keeps the rim about
  // equally wide round the corners.
  const kit::Outline outer = kit::outline::RoundedRect(size + 0.14f, std::min(size.x, size.y) * 0.2f + 0.07f);
  return kit::Assembly()
      .Add(kit::Extrude(outer, 0.05f, {.bevel = 0.02f, .holes = {inner}, .lying = true, .detail = 0.7f}))
      .Add(kit::Extrude(inner, 0.02f, {.bevel = 0.005f, .lying = true, .detail = 0.5f}),
           {.at = {0, 0.004f, 0}, .color = Color::Hex(0xB9BFCC)})
      .Build();
}

MeshPtr Dot(float radius) { return kit::Placed(kit::Sphere(radius, 0.4f), {.scale = kit::Stretch(1, 0.35f, 1)}); }

Material Tinted(Material base) {
  // Static, so that the tinted materials share one shader, made at the first call.
  static const ShaderPtr shader = Shader::Create(R"(
    uniform vec4 _Color;
    vec4 Surface(vec4 color) { return color * _Color; })");
  base.shader = shader;
  base.Set("_Color", kWhite);
  return base;
}

Ref<Object> Part(Parent parent, std::string name, MeshPtr mesh, Material material, Vec3 at, Vec3 euler) {
  const auto part = kit::Solid(parent, std::move(name), mesh, std::move(material), at, euler);
  // The margin of 0.04 is 0.02 on each side. The centre comes from the bounds because many meshes
  // stand on y = 0 instead of lying around it. `mesh` is copied above, not moved, since it is
  // still needed here.
  part->Add<BoxCollider>(mesh->bounds().size() + 0.04f, mesh->bounds().center());
  return part;
}

AudioClip ClickOf(int variant, float pitch) { return kit::sound::Click(variant, pitch); }

Ref<AudioSource> Varied(Ref<Object> object, Effect effect, int first, float pitch, kit::SourceOptions options) {
  const auto source = kit::Source(object, effect(first, pitch), options);
  auto& clips = object->Add<kit::Takes>()->clips;
  // Four takes in a row: with `first` = 1 these are variants 1 to 4.
  for (int take = first; take < first + 4; ++take) clips.push_back(effect(take, pitch));
  return source;
}

Ref<AudioSource> Varied(Parent parent, std::string name, Effect effect, int first, float pitch,
                        kit::SourceOptions options) {
  return Varied(parent.Create(std::move(name)), effect, first, pitch, options);
}

void TurnHint(Scene& scene, Vec2 spot, Vec2 path) {
  // `spot` counts from the top and `Place::At` from the bottom, so a y of 0.767 becomes 0.233.
  kit::HintHand(kit::Hud(scene), "Hint", Place::At({spot.x, 1 - spot.y}),
                {.gesture = kit::HintGesture::Drag, .path = {path}});
}

}  // namespace dawdle::boxes
