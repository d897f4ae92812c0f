// An upright pin board seen from the front. Holding a finger pushes its three hundred steel pins into their holes, one
// a frame; then a chunky shape waits at the lower right to be dragged over the pins, and holding again presses it in.
// The pins it meets shoot through to the back and turn red, and the camera swings round to show the shape standing
// out of the board.
#include "toys/satisfying/bar_press/bar_press.h"

namespace dawdle::bar_press {
namespace {

namespace effects = kit::effects;

constexpr int kSide = 17;
constexpr float kSpacing = 0.215f, kPinStart = 0.45f, kPinLength = 1.0f;
constexpr Vec3 kBoardAt{0, 1, 0};
constexpr float kModelDepth = 0.5f;
constexpr Vec3 kWaiting{0.95f, 0.05f, -1.65f};  ///< Where the shape waits, in the world.
constexpr float kHeadScale = 0.1f;              ///< Of the press head, whose children are the shapes.
constexpr float kPressTravel = 1.45f, kPressSeconds = 3;
constexpr float kCell = 0.14f;
constexpr float kDeskTop =
    -1.675f;  ///< Where the board's feet stand.  ///< The side of the boxes that make up a shape's footprint.

MeshPtr BoardMesh() {
  kit::Assembly board;
  const float size = kSide * kSpacing + 0.5f;
  board.Add(kit::RoundedBox({size, size, 0.1f}, 0.04f), {.color = kit::kCream});
  // The holes the pins come through, on the back, where the pressed shape shows.
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      board.Add(kit::Disc(0.062f, 0.05f),
                {.at = {(column - (kSide - 1) / 2.f) * kSpacing, ((kSide - 1) / 2.f - row) * kSpacing, -0.052f},
                 .color = Color::Hex(0xC9BFE6)});
    }
  }
  // A violet frame with bolts at the corners, and two feet.
  for (const float side : {-1.f, 1.f}) {
    board.Add(kit::RoundedBox({size + 0.5f, 0.26f, 0.34f}, 0.1f, 0.6f),
              {.at = {0, side * (size / 2 + 0.12f), 0.05f}, .color = kit::kViolet});
    board.Add(kit::RoundedBox({0.26f, size, 0.34f}, 0.1f, 0.6f),
              {.at = {side * (size / 2 + 0.12f), 0, 0.05f}, .color = kit::kViolet});
    for (const float other : {-1.f, 1.f}) {
      board.Add(kit::Cylinder(0.08f, 0.06f, 0.02f, 0.4f),
                {.at = {side * (size / 2 + 0.12f), other * (size / 2 + 0.12f), 0.23f},
                 .turn = {90, 0, 0},
                 .color = kit::kCream});
    }
    board.Add(kit::RoundedBox({0.9f, 0.35f, 1.4f}, 0.14f, 0.6f),
              {.at = {side * (size / 2 - 0.6f), -size / 2 - 0.42f, 0}, .color = kit::kViolet});
  }
  return board.Baked({.strength = 0.6f, .extraTriangles = 0.25f});
}

MeshPtr PinMesh() {
  // Shaft and ball head in one turned profile, with few sides: there are hundreds of them, and each is a few pixels
  // wide.
  constexpr float kShaft = 0.05f, kHead = 0.066f, kL = kPinLength;
  kit::Assembly pin;
  pin.Add(kit::Lathe({{0, 0},
                      {kShaft, 0},
                      {kShaft, kL - 0.045f},
                      {kHead * 0.95f, kL - 0.015f},
                      {kHead * 0.8f, kL + 0.035f},
                      {kHead * 0.35f, kL + 0.056f},
                      {0, kL + kHead}},
                     {.round = 0, .detail = 0.15f}),
          {.turn = {90, 0, 0}});
  return pin.Build();
}

/// A rainbow down the board, a colour a band of rows.
Color PinColor(int row) {
  static const Color bands[] = {kit::kCoral, kit::kOrange, kit::kYellow, kit::kMint,
                                kit::kTeal,  kit::kSky,    kit::kViolet, kit::kPink};
  const float at = row * (std::size(bands) - 1) / float(kSide - 1);
  const int below = std::min(static_cast<int>(at), static_cast<int>(std::size(bands)) - 2);
  return Lerp(bands[below], bands[below + 1], at - below);
}

/// The desk the press stands on: a beech top with a rounded edge, wide enough to show from the front and the back.
MeshPtr DeskMesh() {
  kit::Assembly desk;
  desk.Add(kit::RoundedBox({18, 0.6f, 8}, 0.22f), {.color = kit::kBeech});
  return desk.Baked({.strength = 0.4f, .extraTriangles = 0});
}

struct Shape {
  std::string name;
  kit::Outline outline;
  Color color;
};

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes{
      {"Star", kit::outline::Star(5, 1.15f, 0.52f, 0.08f), kit::kCoral},
      {"Heart", kit::outline::Heart(2.2f), kit::kPink},
      {"Plus",
       kit::outline::Rounded({{-0.38f, 1.1f},
                              {0.38f, 1.1f},
                              {0.38f, 0.38f},
                              {1.1f, 0.38f},
                              {1.1f, -0.38f},
                              {0.38f, -0.38f},
                              {0.38f, -1.1f},
                              {-0.38f, -1.1f},
                              {-0.38f, -0.38f},
                              {-1.1f, -0.38f},
                              {-1.1f, 0.38f},
                              {-0.38f, 0.38f}},
                             0.12f),
       kit::kMint},
  };
  return shapes;
}

bool Inside(const kit::Outline& loop, Vec2 point) {
  bool inside = false;
  for (size_t i = 0, k = loop.size() - 1; i < loop.size(); k = i++) {
    const Vec2 a = loop[i], b = loop[k];
    if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

/// A shape waiting at `kWaiting`, which the finger can drag over the board, with a footprint of trigger boxes.
Ref<Object> Model(Ref<Object> head, const Shape& shape, Ref<Collider> area, const Vec3& waiting) {
  const Ref<Object> model = kit::Solid(head, shape.name, kit::Extrude(shape.outline, kModelDepth, {.bevel = 0.12f}),
                                       kit::Plastic(shape.color), waiting, {}, Vec3(1 / kHeadScale));
  Bounds box;
  for (const Vec2 point : shape.outline) box.Include(Vec3(point, 0));
  const Ref<Object> footprint = model->Create("Footprint");
  for (float y = box.min.y + kCell / 2; y < box.max.y; y += kCell) {
    for (float x = box.min.x + kCell / 2; x < box.max.x; x += kCell) {
      if (!Inside(shape.outline, {x, y})) continue;
      footprint->Add<BoxCollider>(Vec3(kCell, kCell, kModelDepth), Vec3(x, y, 0))->isTrigger = true;
    }
  }
  model->Add<gesture::Selectable>();
  model->Add<gesture::DragTranslate>(Vec3(0, 0, 1), Vec3(1, 1, 0));
  model->Add<gesture::ConstrainToCollider>(area);
  model->SetActive(false);
  return model;
}

void Build(Scene& scene) {
  const kit::StageParts stage = kit::Stage(scene, {.backdrop = kit::Backdrop::Lilac,
                                                   .width = 5.9f,
                                                   .target = {0, 0.55f, -0.6f},
                                                   .pitch = 12,
                                                   .ground = kit::Ground::None});
  // The camera hangs from a pivot in the board's middle, about which it swings round to the back.
  const Ref<Object> pivot = scene.Create("Camera Pivot", kBoardAt);
  stage.camera->object()->SetParent(pivot);

  const Ref<Object> board =
      kit::Solid(scene, "Pin Board", kit::Cached("Pin Board", BoardMesh), kit::Plastic(), kBoardAt, {0, 180, 0});
  const Ref<Object> face = board->Create("Board Face");
  face->tag = kBoxTag;
  const auto faceCollider = face->Add<BoxCollider>(Vec3(kSide * kSpacing + 0.5f, kSide * kSpacing + 0.5f, 0.1f));
  faceCollider->SetEnabled(false);
  const auto boardAnimator = board->Add<Animator>();
  boardAnimator->State("MainObjAnim", 1).Size(board, {{0, 1}, {0.3f, 1.06f, Ease::OutQuad}, {0.6f, 0.97f}, {1, 1}});
  Tween::PunchRotation(board, {0, 0, 5}, 0.8f, 3).Preset();
  const Ref<Object> desk = kit::Solid(scene, "Desk", kit::Cached("Pin Press Desk", DeskMesh),
                                      kit::Wood(kWhite, Grain::WoodX), {0, kDeskTop - 0.3f, 0});
  desk->Get<MeshRenderer>()->castShadows = false;  // Nothing lies below it.

  const Ref<Object> rules = scene.Create("Bar Press");
  const auto press = rules->Add<NewMovement>();
  press->MainObj = board;
  press->MainCamera = pivot;
  press->box = faceCollider;
  const MeshPtr pinMesh = kit::Cached("Press Pin", PinMesh);
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const Vec3 at{(column - (kSide - 1) / 2.f) * kSpacing, ((kSide - 1) / 2.f - row) * kSpacing, kPinStart};
      const Ref<Object> pin = kit::Solid(board, "Pin", pinMesh, kit::Plastic(PinColor(row)), at);
      pin->tag = kPinsTag;
      pin->Add<BoxCollider>(Vec3(0.13f, 0.13f, 0.24f), Vec3(0, 0, kPinLength - 0.1f));
      press->pins.push_back(pin);
    }
  }

  // The press head carries the shapes and moves them into the board.
  const Vec3 headAt = kWaiting - kHeadScale * press->currentPos;
  const Ref<Object> head = scene.Create("Press Head", headAt);
  head->SetLocalScale(Vec3(kHeadScale));
  head->Add<RigidBody>()->isKinematic = true;
  head->Add<PinsMovement>();
  press->animator = head->Add<Animator>();
  press->animator->State("AnimMove", kPressSeconds)
      .Position(head, {{0, headAt}, {kPressSeconds, headAt + Vec3(0, 0, kPressTravel)}});
  const Ref<Object> area = scene.Create("Drag Area", kBoardAt + Vec3(0, 0, -1.65f));
  const auto areaCollider = area->Add<BoxCollider>(Vec3(2.3f, 2.3f, 4));
  areaCollider->isTrigger = true;
  areaCollider->ignoreRays = true;
  const auto models = rules->Add<ModelController_BarPress>();
  for (const Shape& shape : Shapes()) models->modelsall.push_back(Model(head, shape, areaCollider, press->currentPos));

  const Ref<Object> hud = kit::Hud(scene);
  press->tapnHold =
      kit::HintHand(hud, "Hold Hint", Place::Center({0, 60}),
                    {.gesture = kit::HintGesture::Hold, .caption = "Hold to push the pins in", .captionDrop = 520})
          ->object();
  press->DragToMove =
      kit::HintHand(
          hud, "Drag Hint", Place::Center({200, -200}),
          {.gesture = kit::HintGesture::Drag, .path = {{-200, 260}}, .caption = "Drag the shape onto the pins"})
          ->object();
  press->DragToMove->SetActive(false);
  press->HoldToMove = kit::HintHand(hud, "Press Hint", Place::Center({0, 60}),
                                    {.gesture = kit::HintGesture::Hold, .caption = "Hold to press it in"})
                          ->object();
  press->HoldToMove->SetActive(false);
  press->tutorialHandIcon = hud->Create("Tutorial Hand");
  press->tutorialHandIcon->SetActive(false);
  press->confetti = effects::ScreenConfettiEmitter("Confetti");

  const Ref<Object> next = kit::Panel(hud, "Next Shape", Place::Bottom({0, 480}, {520, 150}));
  kit::Pill(next, "Another Shape", Place::Fill(), "Another shape", [press] { press->OnCompletion(); },
            {.color = kit::kAccent});
  next->SetActive(false);
  press->NextButtonPanel = next;

  AddSoundManager<SoundManagerFidget_BarPress>(scene)->click = kit::sound::Click(2, 0.8f);
  press->pressSound = kit::Source(head, kit::sound::MotorLoop(), {.volume = 0.6f, .loop = true});
  press->pushSound = kit::TakesSource(scene, "Pin Push", kit::sound::Variants(kit::sound::Tick, 4, 0.8f), 0.5f);
}

const Registration kBarPress({
    .scene = "BarPress",
    .title = "Pin Press",
    .categories = {Category::Satisfying},
    .color = kit::kViolet,
    .build = Build,
    .icon = {.center = {0.5f, 0.45f},
             .size = 0.97f,
             .script = "down 0 0.5,0.45\nwait 5\nup 0\nwait 0.2\ndrag \"Star\" 0.5,0.45 0.5\ndown 0 0.5,0.45\n"
                       "wait 2\nup 0\nwait 1.2"},
});

}  // namespace
}  // namespace dawdle::bar_press
