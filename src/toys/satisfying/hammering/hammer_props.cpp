#include "toys/satisfying/hammering/hammer_props.h"

#include "toys/satisfying/hammering/hammering.h"

namespace dawdle::hammering {
namespace {

constexpr Vec3 kBoardSize{20.4f, 2.0f, 12.8f};
constexpr float kPlankGap = 0.08f;
constexpr float kHandle = 3.7f;  ///< From the face's middle to the end of the grip.
constexpr float kRaised = -38;   ///< Degrees about z of the swing at rest.
constexpr float kHammerScale = 1.4f;

// The split log: a segment of a circle of `kLogRadius` whose centre lies `kLogCentre` below the top.
constexpr float kLogRadius = 7.0f, kLogCentre = 2.5f, kBark = 0.45f;
constexpr float kLogDepth = kLogRadius + kLogCentre;  ///< From the top down to the bottom of the bark.

/// Degrees from +x at which a circle of `radius` about the log's centre meets the top.
float TopAngle(float radius) { return glm::degrees(std::asin(std::min(1.f, kLogCentre / radius))); }

/// The part of a ring about the log's centre that lies below the top, as a closed loop in the end's plane.
kit::Outline RingBelowTop(float outer, float inner, int steps = 40) {
  const float from = 180 - TopAngle(outer), to = 360 + TopAngle(outer);
  kit::Outline loop = kit::outline::Arc(outer, from, to, steps);
  if (inner > 0) {
    // Back along the inner edge; a ring wholly below the top is made as a washer instead.
    const kit::Outline back = kit::outline::Arc(inner, 360 + TopAngle(inner), 180 - TopAngle(inner), steps);
    loop.insert(loop.end(), back.begin(), back.end());
  }
  return kit::outline::Moved(loop, {0, -kLogCentre});
}

MeshPtr LogMesh() {
  kit::Assembly log;
  const float length = kBoardSize.x;
  const Color bark = Color::Hex(0x9C6B4A), cut = Color::Hex(0xF2CFA0), ring = Color::Hex(0xDDAE78);
  // Extruded along z, then turned so that the log runs along x.
  const Vec3 along{0, 90, 0};
  log.Add(kit::Extrude(RingBelowTop(kLogRadius, 0), length, {.bevel = 0.25f, .detail = 0.6f}),
          {.at = {0, -0.05f, 0}, .turn = along, .color = bark});
  // The sawn top, a little proud of the bark.
  log.Add(
      kit::RoundedBox({length - 0.3f, 0.16f, 2 * std::sqrt(kLogRadius * kLogRadius - kLogCentre * kLogCentre) - 0.5f},
                      0.06f, 0.5f),
      {.at = {0, -0.08f, 0}, .color = cut});
  // Knots in the sawn top, and ridges running down the bark.
  const Vec3 knots[] = {{-5.6f, 0, -2.3f}, {3.8f, 0, 3.9f}, {7.5f, 0, -4.6f}, {-2.2f, 0, 4.6f}};
  for (const Vec3 knot : knots) {
    log.Add(kit::Ellipsoid({0.55f, 0.03f, 0.28f}, 0.3f), {.at = knot + Vec3(0, -0.005f, 0), .color = ring});
    log.Add(kit::Ellipsoid({0.3f, 0.035f, 0.14f}, 0.25f), {.at = knot, .color = Color::Hex(0xB9825A)});
  }
  for (int i = 0; i < 10; ++i) {
    const float side = i % 2 ? 1.f : -1.f, angle = glm::radians(14.f - (i / 2) * 13.f);
    const Vec2 at = Vec2(std::cos(angle) * side, std::sin(angle)) * (kLogRadius + 0.02f) - Vec2(0, kLogCentre);
    const float from = -length / 2 + 0.6f + (i * 37 % 11) * 0.35f, to = length / 2 - 0.6f - (i * 23 % 7) * 0.4f;
    log.Add(kit::Tube({{from, at.y, at.x}, {to, at.y, at.x}}, 0.1f, {.taper = {0.5f, 1, 1, 0.5f}, .detail = 0.4f}),
            {.color = Color::Hex(0x7E5338)});
  }
  // Each end: the cut face inside the bark, its rings and the pith.
  // Only the near end shows.
  for (const float end : {-1.f}) {
    const float x = end * (length / 2 + 0.01f);
    log.Add(kit::Extrude(RingBelowTop(kLogRadius - kBark, 0), 0.04f, {.bevel = 0.01f, .detail = 0.5f}),
            {.at = {x, -0.06f, 0}, .turn = along, .color = cut});
    for (float radius = kLogRadius - kBark - 0.7f; radius > 0.5f; radius -= 0.8f) {
      const float x2 = end * (length / 2 + 0.04f);
      if (radius - 0.1f >= kLogCentre) {
        log.Add(kit::Extrude(RingBelowTop(radius, radius - 0.1f, 18), 0.03f, {.bevel = 0, .detail = 0.1f}),
                {.at = {x2, -0.06f, 0}, .turn = along, .color = ring});
      } else if (radius + 0.1f < kLogCentre) {
        log.Add(kit::Extrude(kit::outline::Circle(radius, 20), 0.03f,
                             {.bevel = 0, .holes = {kit::outline::Circle(radius - 0.1f, 20)}, .detail = 0.1f}),
                {.at = {x2, -kLogCentre - 0.06f, 0}, .turn = along, .color = ring});
      }
    }
    log.Add(kit::Cylinder(0.22f, 0.04f, 0.01f, 0.3f),
            {.at = {end * (length / 2 + 0.05f), -kLogCentre - 0.06f, 0}, .turn = {0, 0, 90}, .color = ring});
  }
  return log.Baked({.strength = 0.5f, .floor = -kLogDepth - 0.1f, .extraTriangles = 0.1f});
}

/// Three planks painted in turn, in a raised frame striped yellow and ink, on two battens.
MeshPtr PaintedMesh() {
  kit::Assembly board;
  const float width = (kBoardSize.z - 2 * kPlankGap) / 3;
  const Color paints[] = {Color::Hex(0xFFB3A7), Color::Hex(0xFFE08A), Color::Hex(0xA9DCF7)};
  for (int i = 0; i < 3; ++i) {
    const float z = -kBoardSize.z / 2 + width / 2 + i * (width + kPlankGap);
    board.Add(kit::RoundedBox({kBoardSize.x, kBoardSize.y, width}, 0.16f), {.at = {0, 0, z}, .color = paints[i]});
  }
  constexpr float kRim = 0.7f, kRise = 0.22f;
  const float y = kBoardSize.y / 2 + kRise - 0.35f;
  const std::vector<Color> hazard = [] {
    std::vector<Color> bands;
    for (int i = 0; i < 34; ++i) bands.push_back(i % 2 ? kit::kInk : kit::kYellow);
    return bands;
  }();
  for (const float side : {-1.f, 1.f}) {
    const MeshPtr along = kit::RoundedBox({kBoardSize.x + 2 * kRim, 0.7f, kRim}, 0.14f, 0.6f);
    const MeshPtr across = kit::RoundedBox({kRim, 0.7f, kBoardSize.z}, 0.14f, 0.6f);
    const Vec3 span{kBoardSize.x / 2 + kRim, 0, kBoardSize.x / 2 + kRim};
    board.Add(kit::Striped(kit::Placed(along, {.at = {0, y, side * (kBoardSize.z + kRim) / 2}}), -span, span, hazard));
    board.Add(kit::Striped(kit::Placed(across, {.at = {side * (kBoardSize.x + kRim) / 2, y, 0}}), -span, span, hazard));
  }
  return board.Baked({.strength = 0.5f, .floor = -kBoardSize.y / 2 - 0.3f, .extraTriangles = 0.1f});
}

MeshPtr BattensMesh() {
  kit::Assembly battens;
  for (const float x : {-7.5f, 7.5f}) {
    battens.Add(kit::RoundedBox({1.4f, 0.6f, kBoardSize.z + 0.6f}, 0.18f), {.at = {x, 0, 0}});
  }
  return battens.Baked({.strength = 0.6f});
}

MeshPtr NailMesh(float length) {
  kit::Assembly nail;
  nail.Add(kit::Cylinder(0.5f, 0.18f, 0.07f, 0.6f), {.at = {0, -0.09f, 0}});
  nail.Add(kit::Cylinder(0.24f, 0.1f, 0.03f, 0.35f), {.at = {0, -0.22f, 0}, .color = Color::Hex(0xE6EAF2)});
  nail.Add(kit::Cylinder(0.15f, length, 0.02f, 0.35f), {.at = {0, -0.18f - length / 2, 0}});
  nail.Add(kit::Cone(0.15f, 0.01f, 0.3f, 0.01f, 0.3f), {.at = {0, -0.33f - length, 0}});
  return nail.Build();
}

/// A driven head: a flat disc with a ring of bright metal where the hammer polished it.
MeshPtr DrivenMesh() {
  kit::Assembly head;
  head.Add(kit::Cylinder(0.5f, 0.07f, 0.03f), {.at = {0, 0.035f, 0}});
  head.Add(kit::Washer(0.58f, 0.49f, 0.02f, 0.008f, 0.6f), {.at = {0, 0.01f, 0}, .color = Color::Hex(0xC9A27A)});
  return head.Build();
}

MeshPtr HammerMesh() {
  kit::Assembly hammer;
  const Color steel = kit::kSteel, dark = Color::Hex(0x8E98AD);
  // The head stands upright over the face, which is at the origin; the claw curls back at the top.
  hammer.Add(kit::Cylinder(0.34f, 0.42f, 0.08f, 0.7f), {.at = {0, 0.21f, 0}, .color = steel});
  hammer.Add(kit::Cylinder(0.38f, 0.08f, 0.03f, 0.6f), {.at = {0, 0.45f, 0}, .color = dark});
  hammer.Add(kit::RoundedBox({0.5f, 0.75f, 0.46f}, 0.14f, 0.6f), {.at = {0, 0.85f, 0}, .color = steel});
  for (const float side : {-0.11f, 0.11f}) {
    hammer.Add(kit::Tube({{0, 1.15f, side}, {-0.15f, 1.45f, side}, {-0.5f, 1.6f, side}, {-0.85f, 1.45f, side}}, 0.1f,
                         {.taper = {1, 0.9f, 0.7f, 0.35f}, .smooth = true, .detail = 0.5f}),
               {.color = steel});
  }
  // The handle: beech, with a coral rubber grip and a steel wedge where it enters the head.
  hammer.Add(kit::Capsule(0.17f, kHandle, 0.5f),
             {.at = {kHandle / 2, 0.85f, 0}, .turn = {0, 0, 90}, .color = kit::kBeech});
  hammer.Add(kit::Capsule(0.23f, 1.6f, 0.5f),
             {.at = {kHandle - 0.7f, 0.85f, 0}, .turn = {0, 0, 90}, .color = kit::kCoral});
  for (int i = 0; i < 3; ++i) {
    hammer.Add(kit::Torus(0.225f, 0.04f, 0.3f),
               {.at = {kHandle - 1.25f + 0.45f * i, 0.85f, 0}, .turn = {0, 0, 90}, .color = Color::Hex(0xE85A5A)});
  }
  hammer.Add(kit::Cylinder(0.24f, 0.1f, 0.03f, 0.4f), {.at = {0.3f, 0.85f, 0}, .turn = {0, 0, 90}, .color = dark});
  return hammer.Baked({.strength = 0.6f, .extraTriangles = 0.15f});
}

}  // namespace

Ref<Object> Board(Parent parent, float top, BoardLook look) {
  if (look == BoardLook::Log) {
    const Ref<Object> log =
        kit::Solid(parent, "Board", kit::Cached("Hammer Log", LogMesh), kit::Wood(kWhite, Grain::WoodX), {0, top, 0});
    log->Add<BoxCollider>(kBoardSize, Vec3(0, -kBoardSize.y / 2, 0));
    return log;
  }
  const Ref<Object> board = kit::Solid(parent, "Board", kit::Cached("Hammer Painted Board", PaintedMesh),
                                       kit::Wood(kWhite, Grain::WoodX), {0, top - kBoardSize.y / 2, 0});
  board->Add<BoxCollider>(kBoardSize);
  kit::Solid(board, "Battens", kit::Cached("Hammer Battens", BattensMesh), kit::Wood(kit::kWalnut),
             {0, -kBoardSize.y / 2 - 0.3f, 0});
  return board;
}

Template StandingNail(float height, float length) {
  return [height, length](Parent parent) {
    const Ref<Object> root = parent.Create("Nail Spot");
    const Ref<Object> nail = root->Create("Nail", {0, height, 0});
    nail->tag = kNailTag;
    nail->Add<BoxCollider>(Vec3(1.5f, 1.6f, 1.5f), Vec3(0, -0.55f, 0));
    kit::Solid(nail, "Steel", kit::Cached(fmt::format("Standing Nail {}", length), [=] { return NailMesh(length); }),
               kit::Metal(Color::Hex(0xC7CEDB)));
    return root;
  };
}

Template DrivenNail(float drop) {
  return [drop](Parent parent) {
    const Ref<Object> root = parent.Create("Driven Nail");
    // Undoes the turn it is placed with, so that the head lies on the board.
    const Quat turn = Euler(HammerController::kFixedTurn);
    const Ref<Object> head = kit::Solid(root, "Head", kit::Cached("Driven Nail", DrivenMesh), kit::Metal());
    head->SetLocalPosition(glm::inverse(turn) * Vec3(0, -drop, 0));
    head->SetLocalRotation(glm::inverse(turn));
    Tween::PunchScale(head, Vec3(0.25f, -0.3f, 0.25f), 0.3f, 3);
    return root;
  };
}

HammerParts ClawHammer(Parent parent, float strike) {
  HammerParts parts;
  parts.hammer = parent.Create("Hammer");
  // The handle runs along the hammer's own +x, which the camera shows to the right.
  parts.hammer->SetEuler({0, 90, 0});
  parts.hammer->SetLocalScale(Vec3(kHammerScale));
  parts.swing = parts.hammer->Create("Swing", {kHandle, 0.85f - strike / kHammerScale, 0});
  parts.swing->SetLocalEuler({0, 0, kRaised});
  parts.head = kit::Solid(parts.swing, "Hammer Head", kit::Cached("Claw Hammer", HammerMesh), kit::Plastic(),
                          {-kHandle, -0.85f, 0});
  parts.animator = parts.hammer->Add<Animator>();
  parts.blow = &parts.animator->State("HammerAnimation", 0.32f);
  // A soft swish of air on the way down, heard even when the blow meets nothing.
  const Ref<Object> swish =
      kit::TakesSource(parts.hammer, "Swing Sound", kit::sound::Variants(kit::sound::Whoosh, 3, 1.3f), 0.3f);
  parts.blow->At(0, [swish] { kit::PlayTake(swish); });
  parts.blow->Rotation(parts.swing, {{0, {0, 0, kRaised}}, {0.1f, {0, 0, 4}, Ease::InQuad}, {0.32f, {0, 0, kRaised}}});
  return parts;
}

std::vector<AudioClip> NailTakes() { return kit::sound::Variants(kit::sound::Hammer, 4); }

std::vector<AudioClip> WoodTakes() {
  std::vector<AudioClip> takes = kit::sound::Variants(kit::sound::Knock, 3, 0.7f);
  takes.push_back(kit::sound::Thud(1, 1.2f));
  return takes;
}

kit::StageParts BoardStage(Parent scene, float top, BoardLook look) {
  const bool log = look == BoardLook::Log;
  return kit::Stage(scene, {.backdrop = log ? kit::Backdrop::Butter : kit::Backdrop::Mint,
                            .width = 16.4f,
                            .target = {log ? -3.2f : -1.4f, top, 0},
                            .pitch = 58,
                            .yaw = 90,
                            .groundAt = top - (log ? kLogDepth : 1.6f)});
}

}  // namespace dawdle::hammering
