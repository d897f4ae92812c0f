/*
 * Builds four desk gadgets out of meshes assembled in code. A builder makes one body material,
 * hands it to Part for the pieces that carry the body colour, and lets HoldToTurn make one piece
 * turn under the finger. It returns the root together with that material, so a caller can recolour
 * the gadget through one handle. The turning piece is its own object with its origin on the axis
 * it turns about, because the turn goes round its own y.
 */
#include "toys/fidget/fx_activities/gadgets.h"

namespace dawdle::fx {
namespace {

namespace sdf = kit::sdf;

// The numbers are slots that must keep the order in which Part sets the materials: the body's
// plastic first, then the plastic and the glow of moreMaterials. Pieces that leave .material out,
// such as the robot's torso box, go with the body.
constexpr int kBody = 0, kFixed = 1, kLit = 2;  // The materials of a gadget's renderers.
constexpr Color kStartColor = kit::kSky;

/// A renderer whose material 0 is the gadget's body; its other parts keep their own colours.
Ref<Object> Part(Parent parent, std::string name, MeshPtr mesh, const MaterialPtr& body, Vec3 at = {},
                 Color lit = kit::kMint) {
  const auto part = kit::Solid(parent, std::move(name), mesh, kit::Plastic(body->color()), at);
  // Both extras are set even when the mesh has no lit piece, so that a slot number means the same
  // on every part.
  part->Get<MeshRenderer>()->moreMaterials = {kit::Plastic(), kit::Glow(lit)};
  // The plastic above is made from the colour at the time of the call; joining `users` is what
  // ties this renderer to the shared body afterwards.
  body->users.push_back(part->Get<MeshRenderer>());
  return part;
}

/// Turns `part` about its own y while it is held.
void HoldToTurn(Ref<Object> part, Vec3 colliderSize, Vec3 colliderCenter, float degrees, AudioClip sound) {
  // Size and centre are in the part's own space, so the collider turns along with the part.
  part->Add<BoxCollider>(colliderSize, colliderCenter);
  kit::Source(part);
  const auto turner = part->Add<RotationButtonsXFX>();
  turner->Object = part;
  turner->RotaionEnd = degrees;
  turner->Playsound = std::move(sound);
}

// Each gadget gets a material of its own, so recolouring one leaves the others alone. The colour
// is set here because Part reads it as soon as the first piece is made.
MaterialPtr NewBody() {
  auto body = std::make_shared<SharedMaterial>();
  body->SetColor(kStartColor);
  return body;
}

Vec3 Facing() { return {90, 0, 0}; }  // Turns a cylinder to face the camera.

}  // namespace

// The torso and the head are separate parts because only the head turns. The front is towards -z:
// the chest panel's face lies at -0.54 and the buttons reach -0.58, so they stand 0.04 proud of
// it.
Gadget Robot(Parent parent) {
  const MaterialPtr body = NewBody();
  const auto root = parent.Create("Robot");
  const MeshPtr torso =
      kit::Assembly()
          .Add(kit::RoundedBox({1.5f, 1.35f, 1}, 0.32f), {.at = {0, 0.98f, 0}})
          .AddPair(kit::Capsule(0.17f, 1), {.at = {0.95f, 1.02f, 0}, .turn = {0, 0, 14}})
          .AddPair(kit::Sphere(0.22f), {.at = {1.08f, 0.5f, 0}, .color = kit::kSteel, .material = kFixed})
          .AddPair(kit::RoundedBox({0.52f, 0.24f, 0.66f}, 0.1f),
                   {.at = {0.38f, 0.12f, -0.04f}, .color = Color::Hex(0x8C93AD), .material = kFixed})
          .Add(kit::RoundedBox({0.84f, 0.52f, 0.08f}, 0.14f),
               {.at = {0, 0.98f, -0.5f}, .color = kit::kCream, .material = kFixed})
          .Add(kit::Cylinder(0.08f, 0.06f),
               {.at = {-0.22f, 0.98f, -0.55f}, .turn = Facing(), .color = kit::kCoral, .material = kFixed})
          .Add(kit::Cylinder(0.08f, 0.06f),
               {.at = {0, 0.98f, -0.55f}, .turn = Facing(), .color = kit::kYellow, .material = kFixed})
          .Add(kit::Cylinder(0.08f, 0.06f),
               {.at = {0.22f, 0.98f, -0.55f}, .turn = Facing(), .color = kit::kMint, .material = kFixed})
          .Add(kit::Cylinder(0.2f, 0.24f), {.at = {0, 1.74f, 0}, .color = kit::kSteel, .material = kFixed})
          .Baked({.floor = 0});
  Part(root, "Robot Body", torso, body);

  // Modelled with the neck at the origin. The box's underside is at 0.5 - 0.49 = 0.01, which the
  // offset of 1.82 lifts to 1.83, just inside the steel neck that ends at 1.74 + 0.12 = 1.86, so
  // no gap opens.
  kit::Assembly head;
  head.Add(kit::RoundedBox({1.34f, 0.98f, 1}, 0.3f), {.at = {0, 0.5f, 0}})
      .Add(kit::RoundedBox({1.02f, 0.64f, 0.08f}, 0.22f),
           {.at = {0, 0.5f, -0.49f}, .color = kit::kInk, .material = kFixed})
      .AddPair(kit::Ellipsoid({0.11f, 0.14f, 0.05f}), {.at = {0.25f, 0.56f, -0.53f}, .material = kLit})
      .Add(
          kit::Tube(kit::path::Upright(kit::outline::Moved(kit::outline::Arc(0.16f, 200, 340, 8), {0, 0.42f}), -0.535f),
                    0.028f),
          {.material = kLit})
      .AddPair(kit::Cylinder(0.16f, 0.14f),
               {.at = {0.72f, 0.5f, 0}, .turn = {0, 0, 90}, .color = kit::kSteel, .material = kFixed})
      .Add(kit::Cylinder(0.045f, 0.4f), {.at = {0, 1.12f, 0}, .color = kit::kSteel, .material = kFixed})
      .Add(kit::Sphere(0.13f), {.at = {0, 1.36f, 0}, .color = kit::kCoral, .material = kFixed});
  const auto neck = Part(root, "Robot Head", head.Baked(), body, {0, 1.82f, 0});
  // The collider's underside is at 1.82 + 0.6 - 0.75 = 1.67, just above the torso box, which ends
  // at 0.98 + 0.675 = 1.655. A hold on the torso therefore does not turn the head.
  HoldToTurn(neck, {1.5f, 1.5f, 1.1f}, {0, 0.6f, 0}, 65, kit::sound::Ratchet(1, 1.4f));
  return {root, body};
}

Gadget Lamp(Parent parent) {
  const MaterialPtr body = NewBody();
  const auto root = parent.Create("Lamp");
  const MeshPtr base =
      kit::Assembly()
          .Add(kit::Lathe({{0, 0}, {0.95f, 0}, {0.95f, 0.16f}, {0.7f, 0.26f}, {0, 0.28f}}))
          .Add(kit::Cylinder(0.11f, 0.1f), {.at = {0.5f, 0.25f, -0.3f}, .color = kit::kCream, .material = kFixed})
          .Baked({.floor = 0});
  Part(root, "Lamp Base", base, body);

  // The arm, its joints and the shade turn together on the base.
  const kit::Path arm = {{0, 0, 0}, {0.35f, 1.45f, 0}, {-0.55f, 2.45f, 0}};
  // Placed relative to the arm's foot, arm[0], which is the origin: the foot stays put on the base
  // while the shade, well off to the left, sweeps round it. The shade and bulb are offset from
  // arm[2], so they follow if the arm's end is moved.
  kit::Assembly upper;
  upper.Add(kit::Tube({arm[0], arm[1]}, 0.06f), {.color = kit::kSteel, .material = kFixed})
      .Add(kit::Tube({arm[1], arm[2]}, 0.06f), {.color = kit::kSteel, .material = kFixed})
      .Add(kit::Sphere(0.15f), {.at = arm[1]})
      .Add(kit::Sphere(0.13f), {.at = arm[2]})
      .Add(kit::Lathe({{0.12f, 0.42f}, {0.22f, 0.36f}, {0.62f, -0.08f}, {0.66f, -0.16f}, {0.6f, -0.14f}, {0.2f, 0.28f}},
                      {.round = 0.04f}),
           {.at = arm[2] + Vec3(-0.2f, -0.2f, 0), .turn = {0, 0, 28}})
      .Add(kit::Sphere(0.2f), {.at = arm[2] + Vec3(-0.34f, -0.42f, 0), .material = kLit});
  // At 0.26 the foot sinks slightly into the base, whose middle is 0.28 high. The last argument
  // replaces the default mint glow, so the bulb shines yellow.
  const auto pivot = Part(root, "Lamp Arm", upper.Baked(), body, {0, 0.26f, 0}, kit::kYellow);
  // The box is centred at x -0.3 because the arm leans that way: it spans -1.2 to 0.6, which takes
  // in both the elbow and the shade.
  HoldToTurn(pivot, {1.8f, 2.8f, 1.4f}, {-0.3f, 1.45f, 0}, 150, kit::sound::Latch(2, 0.9f));
  return {root, body};
}

Gadget Owl(Parent parent) {
  const MaterialPtr body = NewBody();
  const auto root = parent.Create("Owl");
  // Made with kit::Solid rather than Part, so the stump never joins the body's users and stays
  // wooden whatever the palette does. The pale disc spans 0.495 to 0.515 over a stump 0.5 high:
  // its lower face is buried and only a thin rim shows.
  kit::Solid(root, "Stump",
             kit::Assembly()
                 .Add(kit::Cylinder(0.95f, 0.5f, 0.08f), {.at = {0, 0.25f, 0}})
                 .Add(kit::Cylinder(0.7f, 0.02f, 0.01f), {.at = {0, 0.505f, 0}, .color = Color::Hex(0xF4D7A8)})
                 .Baked({.floor = 0}),
             kit::Wood(kit::kBeech, Grain::WoodY));

  kit::Sculpt torso;
  // Folded wings that hug the sides and narrow to a tip at the back, a shade darker, with two rows of feathers.
  const Color wingShade = Color::Hex(0xC9D0DE);
  torso.Add(sdf::Ellipsoid({0, 1.3f, 0}, {0.9f, 0.92f, 0.8f}))
      .Add(sdf::Ellipsoid({}, {0.16f, 0.62f, 0.52f}).Turned({0, 0, 10}).At({0.87f, 1.2f, 0.1f}).Mirrored(), 0.05f,
           wingShade)
      .Add(sdf::Ellipsoid({}, {0.12f, 0.32f, 0.26f}).Turned({-25, 0, 18}).At({0.86f, 0.72f, 0.28f}).Mirrored(), 0.05f,
           wingShade);
  // The grooves are cut once the wings are in place, along their outer face at about 0.87 + 0.16 =
  // 1.03. Each drops 0.12 towards the back, so the upper one runs from 1.05 to 0.93.
  for (const float y : {1.05f, 0.82f}) {
    torso.Carve(sdf::Capsule({1.03f, y, -0.3f}, {0.99f, y - 0.12f, 0.5f}, 0.035f).Mirrored(), 0.02f);
  }
  kit::Assembly torsoParts;
  // Small scallops of feathers on the breast, each lying on its curve.
  for (const Vec2 at : {Vec2(-0.14f, 1.4f), Vec2(0.14f, 1.4f), Vec2(-0.27f, 1.17f), Vec2(0, 1.17f), Vec2(0.27f, 1.17f),
                        Vec2(-0.14f, 0.94f), Vec2(0.14f, 0.94f)}) {
    // How far the cream breast bulges at this point, from 1 at its middle to 0 at its edge. The
    // centre height 1.2 and the radii 0.55 and 0.6 repeat those of the breast ellipsoid below and
    // must change with it. The max keeps the square root off negative numbers for a point outside
    // the edge.
    const float bulge = std::sqrt(std::max(
        0.f, 1 - glm::dot(Vec2(at.x / 0.55f, (at.y - 1.2f) / 0.6f), Vec2(at.x / 0.55f, (at.y - 1.2f) / 0.6f))));
    // The depth is the breast's own surface, -0.66 - 0.2 * bulge, and 0.01 more to lie on top. At
    // (0.27, 1.17) the bulge is about 0.87, which gives -0.844; at (0, 1.17) it is almost 1, which
    // gives -0.87.
    torsoParts.Add(kit::Tube(kit::path::Upright(kit::outline::Moved(kit::outline::Arc(0.1f, 200, 340, 6), at),
                                                -0.66f - 0.2f * bulge - 0.01f),
                             0.022f),
                   {.color = Color::Hex(0xE4DACB), .material = kFixed});
  }
  const MeshPtr torsoMesh =
      torsoParts.Add(torso.Build({.triangles = 4000}))
          .Add(kit::Ellipsoid({0.55f, 0.6f, 0.2f}), {.at = {0, 1.2f, -0.66f}, .color = kit::kCream, .material = kFixed})
          .AddPair(kit::Capsule(0.07f, 0.34f),
                   {.at = {0.28f, 0.54f, -0.45f}, .turn = {90, 0, 0}, .color = kit::kOrange, .material = kFixed})
          .Build();
  Part(root, "Owl Body", torsoMesh, body);

  kit::Sculpt skull;
  skull.Add(sdf::Ellipsoid({0, 0.45f, 0}, {0.82f, 0.66f, 0.74f}))
      .Add(sdf::Capsule({0.5f, 0.85f, 0}, {0.64f, 1.18f, 0.1f}, 0.14f, 0.05f).Mirrored(), 0.12f);
  kit::Assembly head;
  // The eyes are stacked towards the viewer: the cream disc reaches z -0.74, the pupil -0.80 and
  // the glint -0.835, so each shows in front of the one before.
  head.Add(skull.Build({.triangles = 2500}))
      .AddPair(kit::Ellipsoid({0.33f, 0.33f, 0.12f}),
               {.at = {0.3f, 0.5f, -0.62f}, .color = kit::kCream, .material = kFixed})
      .AddPair(kit::Ellipsoid({0.15f, 0.17f, 0.08f}),
               {.at = {0.3f, 0.52f, -0.72f}, .color = kit::kInk, .material = kFixed})
      .AddPair(kit::Sphere(0.045f), {.at = {0.25f, 0.58f, -0.79f}, .color = kWhite, .material = kFixed})
      .Add(kit::Cone(0.1f, 0, 0.24f),
           {.at = {0, 0.3f, -0.74f}, .turn = {200, 0, 0}, .color = kit::kOrange, .material = kFixed});
  // The skull's underside, at 1.95 - 0.21 = 1.74, sits well inside the body, whose top is at 2.22,
  // so no seam opens as the head turns.
  const auto neck = Part(root, "Owl Head", head.Build(), body, {0, 1.95f, 0});
  HoldToTurn(neck, {1.7f, 1.5f, 1.5f}, {0, 0.5f, 0}, 180, kit::sound::Whoosh(3, 1.3f));
  return {root, body};
}

// Only the stand takes the palette's colour. The gold meridian and the ball's axis share the
// centre, y 2.1, and the tilt, -23 degrees; change them together or the ball will sit askew in its
// ring.
Gadget Globe(Parent parent) {
  const MaterialPtr body = NewBody();
  const auto root = parent.Create("Globe");
  const kit::Path meridian = kit::path::Upright(kit::outline::Arc(1.22f, -60, 120, 24));
  const MeshPtr stand =
      kit::Assembly()
          .Add(kit::Lathe({{0, 0}, {0.85f, 0}, {0.85f, 0.12f}, {0.3f, 0.3f}, {0.12f, 0.55f}, {0, 0.58f}}))
          .Add(kit::Cylinder(0.09f, 0.4f), {.at = {0, 0.7f, 0}})
          .Add(kit::Tube(meridian, 0.05f),
               {.at = {0, 2.1f, 0}, .turn = {0, 0, -23}, .color = kit::kGold, .material = kFixed})
          .Baked({.floor = 0});
  Part(root, "Globe Stand", stand, body);

  // The land lies between about 60 and 465 of the 512 pixels across, so no patch is cut where the
  // map's left and right edges meet.
  const TexturePtr map =
      kit::Drawn("fx globe map", {512, 256}, [](kit::Sketch& s) {
        s.Background(kit::Shading::Linear({0, 0}, {0, 256}, {Color::Hex(0x8FD3F7), kit::kSky, Color::Hex(0x8FD3F7)}));
        const Color land = kit::kMint, sand = kit::kYellow;
        s.Ellipse({120, 90}, {60, 40}, 20).Fill(land);
        s.Ellipse({150, 160}, {30, 50}, -10).Fill(land);
        s.Ellipse({290, 80}, {70, 30}, -5).Fill(land);
        s.Ellipse({300, 150}, {35, 45}, 15).Fill(sand);
        s.Ellipse({420, 170}, {45, 25}, 10).Fill(land);
        s.Ellipse({256, 246}, {260, 18}).Fill(kWhite);
        s.Ellipse({256, 8}, {260, 14}).Fill(kWhite);
      }).texture;
  // The tilt belongs to a parent object, so the ball starts unrotated and a turn about its own y
  // goes round the tilted axis.
  const auto axis = root->Create("Globe Axis", {0, 2.1f, 0});
  axis->SetLocalEuler({0, 0, -23});
  // The radius of 1.1 leaves 0.07 to the inside of the meridian, at 1.22 - 0.05 = 1.17.
  const auto ball = kit::Solid(axis, "Globe Ball", kit::Sphere(1.1f, 1.3f), kit::Plastic().WithTexture(map));
  HoldToTurn(ball, Vec3(2.2f), {}, 180, kit::sound::Whoosh(2, 0.8f));
  return {root, body};
}

// The cases must keep the order of kGadgetNames: index 2 makes the owl, and kGadgetNames[2] is
// "Owl". Index 3 and any number outside the list make the globe.
Gadget MakeGadget(int index, Parent parent) {
  switch (index) {
    case 0:
      return Robot(parent);
    case 1:
      return Lamp(parent);
    case 2:
      return Owl(parent);
    default:
      return Globe(parent);
  }
}

}  // namespace dawdle::fx
