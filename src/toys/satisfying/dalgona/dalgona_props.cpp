/*
 * Builds the parts that both candy scenes are put together from, as outlines, meshes and small
 * groups of objects. StampOutline gives the shape from which the scenes derive their grooves,
 * charms and pictures, and CrackMesh grows its lines inside whatever outline it is handed.
 * AddManagers sets up the sound and finish objects, which publish themselves as Instance when they
 * wake.
 */
#include "toys/satisfying/dalgona/dalgona_props.h"

namespace dawdle::dalgona {

namespace outline = kit::outline;

kit::Outline StampOutline(Stamp stamp) {
  kit::Outline shape;
  switch (stamp) {
    case Stamp::Star:
      shape = outline::Star(5, 1.02f, 0.54f, 0.09f);
      break;
    case Stamp::Heart:
      shape = outline::Moved(outline::Heart(1.66f), {0, -0.07f});
      break;
    case Stamp::Flower:
      // The sine falls to zero at every twelfth point, so the 72 points make six petals, and the
      // radius swings between 0.62 and 0.87.
      for (int i = 0; i < 72; ++i)
        shape.push_back(Polar(i * 5.f, 0.62f + 0.25f * std::abs(std::sin(Radians(i * 15.f)))));
      break;
    case Stamp::Triangle:
      shape = outline::Polygon(3, 1.12f, 0.15f);
      break;
    case Stamp::Cat:
      shape = outline::Spline(outline::Mirrored(
          {{0, -0.68f}, {0.55f, -0.55f}, {0.8f, -0.12f}, {0.7f, 0.3f}, {0.64f, 0.76f}, {0.3f, 0.55f}, {0, 0.55f}}));
      break;
  }
  // A negative area means the points run clockwise. Turning them round here lets each case list
  // its points either way.
  if (outline::Area(shape) < 0) std::ranges::reverse(shape);
  return shape;
}

MeshPtr FaceMesh() {
  const Color cocoa = Color::Hex(0x6B3A1C);
  const kit::Path smile = kit::path::Upright(outline::Moved(outline::Arc(0.1f, 200, 340), {0, -0.01f}));
  return kit::Assembly()
      .AddPair(kit::Ellipsoid({0.045f, 0.06f, 0.02f}, 0.5f), {.at = {0.19f, 0.05f, 0}, .color = cocoa})
      .AddPair(kit::Ellipsoid({0.07f, 0.042f, 0.008f}, 0.5f), {.at = {0.29f, -0.07f, 0}, .color = kit::kCoral})
      .Add(kit::Tube(smile, 0.017f, {.detail = 0.5f}), {.color = cocoa})
      .Build();
}

MeshPtr CrackMesh(const kit::Outline& shape, Vec2 from, int seed) {
  return kit::Cached({"DalgonaCrack", shape, from, seed}, [&] {
    Dice dice(seed);
    kit::Assembly lines;
    const float first = dice.Float(0, 120);
    for (int branch = 0; branch < 3; ++branch) {
      kit::Outline line;
      // A line has at least two points, so that a tube can be drawn even from a start close to the
      // edge, and at most seven. It ends early once the next point would come within 0.02 of the
      // edge, inside being negative.
      for (Vec2 at = from; line.size() < 2 || (line.size() < 7 && outline::SignedDistance(shape, at) < -0.02f);) {
        line.push_back(at);
        // Steps of 0.1 veer 15 to 45 degrees to one side and then the other, which gives the
        // zigzag.
        at += Polar(first + branch * 120 + dice.Float(15, 45) * (line.size() % 2 ? 1 : -1), 0.1f);
      }
      lines.Add(kit::Share(kit::TubeMesh(kit::path::Upright(line), 0.02f, {.taper = {1, 0.25f}, .detail = 0.35f})));
    }
    return lines.Build();
  });
}

void AddNeedleModel(Parent parent, Vec3 tip, Color bead) {
  const MeshPtr shaft =
      kit::Lathe({{0, 0}, {0.016f, 0.1f}, {0.03f, 0.4f}, {0.032f, 0.8f}, {0, 0.82f}}, {.round = 0, .detail = 0.4f});
  const MeshPtr grip = kit::Lathe({{0, 0.62f}, {0.06f, 0.64f}, {0.085f, 0.8f}, {0.07f, 1.02f}, {0, 1.05f}},
                                  {.smooth = true, .detail = 0.5f});
  const MeshPtr mesh = kit::Assembly()
                           .Add(shaft)
                           .Add(grip, {.color = bead, .material = 1})
                           .Add(kit::Torus(0.06f, 0.022f, 0.5f), {.at = kUp * 0.64f})
                           .Add(kit::Sphere(0.115f, 0.7f), {.at = kUp * 1.1f, .color = kit::kCream, .material = 1})
                           .Build();
  const auto model = kit::Solid(parent, "Needle Model", mesh, kit::Metal(), tip);
  // The mesh stands on its point at the origin, so this leans the shaft to the right and towards
  // the camera while the point stays at tip.
  model->SetLocalRotation(FromToRotation(kUp, Normalized(Vec3(0.76f, -0.22f, -0.6f))));
  model->Get<MeshRenderer>()->moreMaterials = {kit::Plastic()};
}

Ref<DalgonaManager> AddManagers(Scene& scene) {
  const auto speaker = scene.Create("Sounds");
  kit::Source(speaker);
  const auto sounds = speaker->Add<DalgonaSounds>();
  sounds->RubSound = kit::sound::Variants(kit::sound::Scrape, 5, 1.3f);
  sounds->BreakSound = kit::Source(scene, "Break", kit::sound::Crack())->object();

  const auto manager = scene.Create("Manager")->Add<DalgonaManager>();
  manager->finishParticles = [cheer = kit::sound::Success()](Parent parent) {
    ParticleSettings confetti = kit::effects::Confetti({.scale = 0.6f});
    confetti.spread = {40, 90};
    const auto burst = kit::effects::Emitter(parent, "Finish", confetti)->object();
    kit::Source(burst, cheer, {.playOnWake = true});
    return burst;
  };
  return manager;
}

}  // namespace dawdle::dalgona
