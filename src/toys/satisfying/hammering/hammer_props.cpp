#include "toys/satisfying/hammering/hammer_props.h"

#include "toys/satisfying/hammering/hammering.h"

namespace dawdle::hammering {
namespace {

constexpr Vec3 kBoardSize{20.4f, 2.0f, 12.8f};
constexpr float kPlankGap = 0.08f;
constexpr float kHandle = 3.7f;  ///< From the face's middle to the end of the grip.
constexpr float kRaised = -38;   ///< Degrees about z of the swing at rest.
constexpr float kHammerScale = 1.4f;

MeshPtr PlanksMesh() {
  kit::Assembly planks;
  const float width = (kBoardSize.z - 2 * kPlankGap) / 3;
  const Color tones[] = {Color::Hex(0xF0C48E), Color::Hex(0xE8B67E), Color::Hex(0xEDBF88)};
  for (int i = 0; i < 3; ++i) {
    const float z = -kBoardSize.z / 2 + width / 2 + i * (width + kPlankGap);
    planks.Add(kit::RoundedBox({kBoardSize.x, kBoardSize.y, width}, 0.16f), {.at = {0, 0, z}, .color = tones[i]});
    // Two screws at each end of a plank.
    for (const float x : {-kBoardSize.x / 2 + 0.7f, kBoardSize.x / 2 - 0.7f}) {
      planks.Add(kit::Cylinder(0.2f, 0.06f, 0.03f, 0.3f),
                 {.at = {x, kBoardSize.y / 2 + 0.01f, z}, .color = Color::Hex(0xB9C2D3)});
    }
  }
  // Knots in the grain.
  const Vec3 knots[] = {{-5.6f, 0, -2.3f}, {3.8f, 0, 3.9f}, {7.5f, 0, -4.6f}, {-2.2f, 0, 4.6f}};
  for (const Vec3 knot : knots) {
    planks.Add(kit::Ellipsoid({0.55f, 0.03f, 0.28f}, 0.3f),
               {.at = knot + Vec3(0, kBoardSize.y / 2 - 0.01f, 0), .color = Color::Hex(0xB9825A)});
    planks.Add(kit::Ellipsoid({0.3f, 0.035f, 0.14f}, 0.25f),
               {.at = knot + Vec3(0.02f, kBoardSize.y / 2, 0), .color = Color::Hex(0x9C6644)});
  }
  return planks.Baked({.strength = 0.5f, .floor = -kBoardSize.y / 2 - 0.3f});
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

Ref<Object> Board(Parent parent, float top) {
  const Ref<Object> board = kit::Solid(parent, "Board", kit::Cached("Hammer Board", PlanksMesh),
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

kit::StageParts BoardStage(Parent scene, float top) {
  return kit::Stage(scene, {.backdrop = kit::Backdrop::Butter,
                            .width = 16.4f,
                            .target = {-1.4f, top, 0},
                            .pitch = 58,
                            .yaw = 90,
                            .groundAt = top - 1.6f});
}

}  // namespace dawdle::hammering
