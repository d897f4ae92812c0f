// Pop-its in shapes: a heart, a star, a cloud, a flower and a moon, chosen from the row above. Each stands facing the
// camera with bubbles on both faces; once every bubble of the front is in, it turns round to offer the back.
#include "toys/fidget/pop_it/board.h"
#include "toys/fidget/pop_it/bubble.h"
#include "toys/fidget/pop_it/flip_pop_it.h"
#include "toys/fidget/pop_it/pop_it_board.h"

namespace dawdle::pop_it {
namespace {

constexpr float kPitch = 0.41f, kRadius = 0.18f;
constexpr int kVoices = 6;

struct ShapeChoice {
  const char* name;
  const char* icon;
  Color color;
};
// The order matters: `Shape`, `Popits`, `PopItIndex` and the locks all go by these indices, so a
// shape inserted in the middle would shift the ones after it.
constexpr std::array kChoices{ShapeChoice{"Heart", "favorite", kit::kCoral}, ShapeChoice{"Star", "star", kit::kYellow},
                              ShapeChoice{"Cloud", "cloud", kit::kSky},
                              ShapeChoice{"Flower", "local_florist", kit::kPink},
                              ShapeChoice{"Moon", "brightness_2", kit::kViolet}};

// Merges discs into one outline by tracing the edge of their blended distance field, where `blend`
// rounds the creases between them. Only the first traced loop is kept, so the discs must join into
// one piece, and they must fit the square from -2 to 2. The flower's petals, for instance, reach 1
// + 0.62 = 1.62.
kit::Outline Blobs(const std::vector<std::pair<Vec2, float>>& circles, float blend) {
  return kit::outline::Trace(
      [&](Vec2 p) {
        float d = kInfinity;
        for (const auto& [centre, radius] : circles) d = kit::SmoothMin(d, Distance(p, centre) - radius, blend);
        return d;
      },
      {{-2, -2}, {2, 2}}, 110)[0];
}

BoardShape Shape(int index) {
  BoardShape shape{.radius = kRadius};
  const std::vector<Color> rainbow = {kit::kCoral, kit::kOrange, kit::kYellow, kit::kMint, kit::kSky, kit::kViolet};
  switch (index) {
    case 0:
      shape.outline = kit::outline::Heart(3.1f);
      shape.bands = rainbow;
      break;
    case 1:
      shape.outline = kit::outline::Star(5, 1.7f, 0.94f, 0.16f);
      shape.bands = rainbow;
      shape.across = true;
      break;
    case 2:
      shape.outline = Blobs(
          {{{-0.78f, -0.2f}, 0.62f}, {{0.05f, 0.22f}, 0.84f}, {{0.86f, -0.18f}, 0.58f}, {{0, -0.42f}, 0.5f}}, 0.25f);
      shape.bands = {kit::kSky, kit::kTeal, kit::kMint, kit::kSky};
      shape.across = true;
      break;
    case 3: {
      std::vector<std::pair<Vec2, float>> petals = {{{0, 0}, 0.85f}};
      for (int i = 0; i < 5; ++i) petals.push_back({Polar(90 + 72 * i, 1.0f), 0.62f});
      shape.outline = Blobs(petals, 0.4f);
      shape.bands = {kit::kPink, kit::kCoral, kit::kOrange, kit::kYellow, kit::kOrange, kit::kCoral, kit::kPink};
      break;
    }
    default:
      // A disc of radius 1.55 with a disc of radius 1 bitten out of its right side. A point is
      // inside when both distances are negative: (-1, 0) gives -0.55 and about -0.92, so it is
      // moon, while (0.9, 0.3) gives about -0.6 and 1, so it is in the bite.
      shape.outline = kit::outline::Trace(
          [](Vec2 p) {
            return kit::SmoothMax(Length(p) - 1.55f, 1.0f - Distance(p, {0.9f, 0.3f}), 0.12f);
          },
          {{-2, -2}, {2, 2}}, 110)[0];
      shape.bands = {kit::kViolet, kit::kSky, kit::kTeal};
  }
  // The last argument is false just for the cloud and the moon, whose outlines are lopsided about
  // x = 0.
  shape.bubbles = FillWithBubbles(shape.outline, kPitch, kRadius + 0.03f, index != 2 && index != 4);
  return shape;
}

/// Pushes its bubble in at a touch. The collider goes off at once, so that a bubble counts once.
class PushOnTouch : public Component {
 public:
  Ref<SoundManagerNew> sounds;

 private:
  // Blocked input returns before anything changes, so the bubble stays pressable. Otherwise the
  // collider stays off until `ResetPopit` brings it back for the face's next round.
  void OnPointerDown() override {
    if (InputBlockedOrOverControl()) return;
    Get<BoxCollider>()->SetEnabled(false);
    sounds->Playsound();
    Get<BlendShapeManager1>()->BlendInn();
    VibrateMedium();
  }
};

/// A face: `Count` bubbles that report to it when pushed in. The back is the front turned round, so its bubbles are
/// placed mirrored to fill the same holes.
Ref<Object> AddFace(Ref<Object> board, const BoardShape& shape, bool front, Ref<SoundManagerNew> sounds) {
  const auto face = board->Create(front ? "Front" : "Back");
  face->SetLocalEuler({0, front ? 0.f : 180.f, 0});
  for (int i = 0; i < static_cast<int>(shape.bubbles.size()); ++i) {
    const Vec2 at = shape.bubbles[i];
    // The half turn about y flips both x and z. A back bubble for the hole at x = 0.41 is placed
    // at -0.41 and lands on 0.41, and the same negative z that puts front bubbles before the sheet
    // puts these behind it.
    const auto bubble =
        kit::Solid(face, fmt::format("{} {}", front ? "Front" : "Back", i + 1), BubbleMesh(kRadius),
                   kit::Silicone(shape.ColorAt(at)), {front ? at.x : -at.x, at.y, -shape.sheet / 2 - 0.001f});
    bubble->tag = "Pop";
    bubble->Add<BoxCollider>(Vec3(kPitch, kPitch, 0.01f), Vec3(0, 0, -0.05f));
    const auto press = bubble->Add<BlendShapeManager1>();
    press->blendInComValue = 100;
    press->blendInSpeed = 0.1f;
    press->blendOutSpeed = 0.3f;
    // The face hears of a push only when the press has completed, so the board does not start to
    // turn while its last bubble is still going in.
    press->nextGameObj = face;
    press->OnBlendInnCompleted = "ResetAll";
    bubble->Add<PushOnTouch>()->sounds = sounds;
  }
  // `ResetPopit` walks this many children from the first, so the face must hold its bubbles before
  // anything else.
  face->Add<BlendCountCheck>()->Count = shape.bubbles.size();
  if (!front) face->SetActive(false);
  return face;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Aqua,
                     .width = 4,
                     .target = {0, 0.3f, 0},
                     .pitch = -16,
                     .ground = kit::Ground::Wall,
                     .groundAt = 0.3f,
                     .fieldOfView = 26});

  const auto rules = scene.Create("Rules");
  const auto sounds = rules->Add<SoundManagerNew>();
  for (const AudioClip& pop : kit::sound::Variants(kit::sound::Pop, kVoices, 0.95f)) {
    sounds->AllSounds.push_back(kit::Source(rules, "Pop sound", pop)->object());
  }
  kit::Source(rules, "Woosh", kit::sound::Whoosh(1));

  const auto chooser = rules->Add<ManagePopits>();
  for (int i = 0; i < static_cast<int>(kChoices.size()); ++i) {
    const BoardShape shape = Shape(i);
    const auto board = kit::Solid(scene, kChoices[i].name, BoardMesh(shape), kit::Silicone(), {0, -0.25f, 0});
    // The front goes first because `RotationManager` takes child 0 as the front and child 1 as the
    // back.
    AddFace(board, shape, true, sounds);
    AddFace(board, shape, false, sounds);
    board->Add<RotationManager>();
    // Every board is built hidden, and `ManagePopits` shows one of them when the scene starts.
    board->SetActive(false);
    chooser->Popits.push_back(board);
  }

  const auto hud = kit::Hud(scene);
  std::vector<kit::Choice> choices;
  for (const ShapeChoice& choice : kChoices) {
    choices.push_back({.color = choice.color, .icon = choice.icon, .name = choice.name + std::string(" Choice")});
  }
  // The row must mark the board that `ManagePopits` shows, which is the first for an index out of
  // range. An index of 7 clamps to 4, no longer equals itself and so marks 0, while an index of 2
  // is unchanged and marks 2.
  const int shown = std::clamp(GameManager::Instance->PopItIndex, 0, static_cast<int>(kChoices.size()) - 1);
  const auto row = kit::ChooserRow(
      hud, "Shapes", Place::Top({0, -300}, {1000, 170}), choices, [chooser](int i) { chooser->SelectPopit(i); },
      GameManager::Instance->PopItIndex == shown ? shown : 0);
  AddLocks(row, {3, 4}, "pop-it");
}

// The icon's script finds its bubbles by the names that `AddFace` gives them, so renaming those
// breaks the drag.
const Registration kPopItShapes(
    {.scene = "PopItShapes",
     .title = "Pop-It Shapes",
     .categories = {Category::Fidget},
     .color = kit::kTeal,
     .build = Build,
     .icon = {.center = {0.5f, 0.585f}, .size = 1.0f, .script = R"(drag "Front 9" "Front 12" 0.3)"}});

}  // namespace
}  // namespace dawdle::pop_it
