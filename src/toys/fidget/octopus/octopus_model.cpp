/*
 * Models one side of the plush, and the sun or cloud that goes with it, from simple solids.
 * PlushMesh sculpts the body, dyes it, and places the cheeks and face by asking the sculpt where
 * its front surface is, so they follow any change of shape. It then adds a flattened, two-coloured
 * copy as a blend shape, the pose in which one side can be swapped for the other. WeatherMesh is
 * separate, and shares only the drop with the sad face.
 */
#include "toys/fidget/octopus/octopus_model.h"

namespace dawdle::octopus {
namespace {

namespace sdf = kit::sdf;
namespace outline = kit::outline;

struct Cloth {
  Color color, blush;
};
constexpr Cloth kHappyCloth{kit::kPink, Color::Hex(0xFB6C8C)}, kSadCloth{kit::kSky, Color::Hex(0x7F9CF0)};
constexpr Color kRain = Color::Hex(0x4A9FE8), kTear = Color::Hex(0xDDF4FF);
constexpr int kGlossy = 1;

kit::Sculpt Body() {
  const kit::Field arm = sdf::Limb({{0, 0.22f, -0.55f, 0.34f}, {0, -0.06f, -1.15f, 0.29f}, {0, 0.08f, -1.62f, 0.33f}});
  kit::Sculpt body;
  // Eight arms stand 45 degrees apart. The turn by half of that puts a gap, not an arm, straight
  // below the face.
  body.Add(sdf::Ellipsoid({0, 1.12f, 0}, {1.25f, 1.16f, 1.2f})).Add(arm.Turned({0, 22.5f, 0}).Around(8), 0.16f);
  return body;
}

MeshPtr DropMesh() {
  return kit::Lathe({{0, -0.1f}, {0.06f, -0.08f}, {0.085f, -0.02f}, {0.05f, 0.07f}, {0, 0.15f}},
                    {.smooth = true, .detail = 0.45f});
}

/// A line of stitching on the face, bent like an arc of a circle around `center`.
MeshPtr Stitch(const kit::Sculpt& body, Vec2 center, float radius, float fromDegrees, float toDegrees) {
  const kit::Path line = body.OnFront(outline::Moved(outline::Arc(radius, fromDegrees, toDegrees), center));
  return kit::Placed(kit::Tube(line, 0.034f, {.detail = 0.7f}), {.color = kit::kInk});
}

MeshPtr Face(const kit::Sculpt& body, Mood mood) {
  const kit::Spot eye = body.Front(0.5f, 1.36f), tear = body.Front(0.62f, 1.03f);
  kit::Assembly face;
  face.AddPair(kit::Ellipsoid({0.145f, 0.175f, 0.09f}, 0.7f),
               {.at = eye.point, .turn = eye.turn(), .color = kit::kInk, .material = kGlossy});
  if (mood == Mood::Happy) {
    // Angles run anticlockwise from the right, so 200 to 340 is the bottom of a circle, a smile,
    // while 30 to 150 below is the top of one, a frown.
    face.Add(Stitch(body, {0, 1.2f}, 0.25f, 200, 340));
  } else {
    face.Add(Stitch(body, {0, 0.82f}, 0.25f, 30, 150)).AddPair(Stitch(body, {0.68f, 2.02f}, 0.42f, 225, 270));
    face.Add(DropMesh(), {.at = tear.point, .turn = tear.turn(), .color = kTear, .material = kGlossy});
  }
  return face.Build();
}

Vec3 HeadPushedIn(Vec3 p) {
  // Close to 0 below y = 0.25, so the arms hardly move, and then grows with the height. The top of
  // the head, at 2.28, gives about 2.03: it sinks to about 0.37 and narrows to about 0.7 of its
  // width.
  const float above = kit::SmoothMax(p.y - 0.25f, 0, 0.3f);
  const float narrowed = 1 - 0.15f * above;
  return {p.x * narrowed, p.y - 0.94f * above, p.z * narrowed};
}

}  // namespace

MeshPtr PlushMesh(Mood mood) {
  return kit::Cached({"OctopusPlush", mood}, [mood] {
    const Cloth outside = mood == Mood::Happy ? kHappyCloth : kSadCloth;
    const Cloth inside = mood == Mood::Happy ? kSadCloth : kHappyCloth;
    // The sculpt is left white, so that both sides share it.
    const kit::Sculpt body = Body();
    const MeshPtr dyed = kit::Placed(body.Build({.triangles = 7000, .floor = kFloor}), {.color = outside.color});
    const kit::Field cheeks = sdf::Sphere(body.Front(0.76f, 1.08f).point, 0.17f).Mirrored();
    const MeshPtr plush =
        kit::Assembly().Add(kit::Painted(dyed, cheeks, outside.blush, 0.16f)).Add(Face(body, mood)).Build();

    // Pushed flat, it is half one colour and half the other: just what the other side looks like upside down.
    auto halfTurned = [&](Vec3 p, Vec3) { return Lerp(inside.color, outside.color, SmoothStep(-0.1f, 0.2f, p.y)); };
    // Both shapes come from the same mesh, so their vertices pair up as a blend needs. The colour
    // is the inside's below -0.1, the outside's above 0.2, and an even mix at 0.05.
    return kit::WithBlendShape(plush, kit::Recolored(kit::Deformed(plush, HeadPushedIn), halfTurned));
  });
}

MeshPtr WeatherMesh(Mood mood) {
  kit::Assembly weather;
  if (mood == Mood::Happy) {
    weather.Add(kit::Ellipsoid({0.42f, 0.42f, 0.3f}), {.color = kit::kYellow});
    // Ten rays stand 36 degrees apart around the z axis.
    return weather.AddAround(10, kit::Capsule(0.06f, 0.26f, 0.7f), {.at = kUp * 0.66f, .color = kit::kOrange}, kForward)
        .Build();
  }
  kit::Sculpt cloud;
  cloud.Add(sdf::Capsule({-0.52f, 0.1f, 0}, {0.52f, 0.1f, 0}, 0.26f))
      .Add(sdf::Sphere({-0.17f, 0.36f, 0}, 0.36f), 0.1f)
      .Add(sdf::Sphere({0.28f, 0.3f, 0}, 0.27f), 0.1f);
  weather.Add(cloud.Build({.triangles = 1500}));
  for (const Vec2 at : kit::Outline{{-0.4f, -0.42f}, {0, -0.58f}, {0.4f, -0.42f}}) {
    weather.Add(DropMesh(), {.at = {at, 0}, .color = kRain});
  }
  return weather.Build();
}

}  // namespace dawdle::octopus
