// The light-up pop-it: a handheld game of silicone bubbles in a white case. It stands facing the camera, which looks
// up at it a little, and each round brings one of three boards.
#include "toys/fidget/pop_it/bubble.h"
#include "toys/fidget/pop_it/electric_pop_it.h"

namespace dawdle::pop_it {
namespace {

constexpr float kCaseMargin = 0.34f, kCaseThickness = 0.44f, kPadThickness = 0.24f;
/// The pad stands proud of the case, so that a pushed bubble has room behind it.
constexpr float kPadZ = -kCaseThickness / 2 - 0.1f;
constexpr float kFront = -kCaseThickness / 2;  ///< The case's face.
constexpr float kFlipSeconds = 0.8f;
/// The chin below the pad that holds the speaker and the two buttons: its centre below the pad's edge, and its size.
constexpr float kChinDrop = 0.46f;
constexpr Vec2 kChin{2.5f, 0.86f};

struct BoardShape {
  const char* name;
  kit::Outline outline;  ///< Of the pad.
  Vec2 size;             ///< Of its bounds.
  std::vector<Vec2> cells;
  float bubble;  ///< Radius.
  Color color;
  Color shell;  ///< Of the case.
};

std::vector<Vec2> Rings() {
  std::vector<Vec2> cells{{0, 0}};
  for (int i = 0; i < 6; ++i) cells.push_back(Polar(90 + 60 * i, 0.66f));
  for (int i = 0; i < 12; ++i) cells.push_back(Polar(90 + 30 * i, 1.3f));
  return cells;
}

std::vector<Vec2> Grid(int side, float spacing) {
  std::vector<Vec2> cells;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      cells.push_back(Vec2(column - (side - 1) / 2.f, (side - 1) / 2.f - row) * spacing);
    }
  }
  return cells;
}

std::vector<Vec2> Honeycomb(float spacing) {
  std::vector<Vec2> cells;
  for (int r = -2; r <= 2; ++r) {
    for (int q = -2; q <= 2; ++q) {
      if (std::abs(q + r) <= 2) cells.push_back(Vec2(q + r / 2.f, -r * std::sqrt(3.f) / 2) * spacing);
    }
  }
  return cells;
}

const std::array<BoardShape, 3>& Shapes() {
  static const std::array<BoardShape, 3> shapes{{
      {"Round", kit::outline::Circle(1.7f, 56), {3.4f, 3.4f}, Rings(), 0.27f, kit::kSky, kit::kViolet},
      {"Square",
       kit::outline::RoundedRect({3.15f, 3.15f}, 0.55f, 8),
       {3.15f, 3.15f},
       Grid(4, 0.74f),
       0.3f,
       kit::kPink,
       kit::kSky},
      {"Honeycomb",
       kit::outline::Moved(kit::outline::Polygon(6, 1.78f, 0.32f), {}, 30),
       {3.56f, 3.1f},
       Honeycomb(0.64f),
       0.26f,
       kit::kMint,
       kit::kCoral},
  }};
  return shapes;
}

float ChinCentre(const BoardShape& shape) { return -shape.size.y / 2 - kChinDrop; }

/// The look of a lit bubble: a bright core on its dome and a soft halo on the pad around it, both breathing
/// gently until the bubble is popped or the board goes dark.
class BubbleGlow : public Component {
 public:
  struct Light {
    Ref<Object> bubble;
    Ref<SpriteRenderer> halo, core;
  };
  std::vector<Light> lights;
  Color emitted;  ///< The lit material's own emission, at the top of a breath.

 private:
  static constexpr float kBreathSeconds = 1.6f;

  void OnLateUpdate() override {
    const float breath = 0.5f + 0.5f * std::sin(static_cast<float>(Time::Now()) * 2 * kPi / kBreathSeconds);
    for (const Light& light : lights) {
      const bool lit = light.bubble->tag == ElectricPopit::CorrectPopTag && light.bubble->Get<BoxCollider>()->enabled();
      light.halo->SetEnabled(lit);
      light.core->SetEnabled(lit);
      if (!lit) continue;
      light.halo->color = Color::Hex(0xFFF0A0).WithAlpha(0.75f + 0.25f * breath);
      light.halo->object()->SetLocalScale(Vec3(0.92f + 0.12f * breath));
      light.core->color = kWhite.WithAlpha(0.55f + 0.35f * breath);
      light.bubble->Get<MeshRenderer>()->material.emission = emitted.WithAlpha(0.75f + 0.25f * breath);
    }
  }
};

/// The case's outline: the pad's grown by the margin, swelling smoothly into the chin below it.
kit::Outline CaseOutline(const BoardShape& shape) {
  const float chin = ChinCentre(shape);
  const auto distance = [&](Vec2 p) {
    const float around = kit::outline::SignedDistance(shape.outline, p) - kCaseMargin;
    const Vec2 q = glm::abs(p - Vec2(0, chin)) - (kChin / 2.f - Vec2(0.45f));
    const float box = Length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - 0.45f;
    return kit::SmoothMin(around, box, 0.7f);
  };
  const Vec2 reach = shape.size / 2.f + Vec2(kCaseMargin + 0.1f);
  return kit::outline::Trace(distance, {{-reach.x, chin - kChin.y}, reach}, 72).at(0);
}

/// A button that stands in a ring-shaped recess on the face.
void AddButton(kit::Assembly& body, Vec2 at, float radius, Color color) {
  body.Add(kit::Washer(radius + 0.07f, radius + 0.01f, 0.06f, 0.02f, 0.6f),
           {.at = {at, kFront - 0.01f}, .turn = {90, 0, 0}, .color = Lerp(kit::kInk, kWhite, 0.6f)});
  body.Add(kit::Cylinder(radius, 0.14f, 0.05f, 0.6f), {.at = {at, kFront - 0.04f}, .turn = {90, 0, 0}, .color = color});
}

/// The glossy case with a white bezel around the pad, and in its chin a speaker grille between a power button and
/// a lamp; the holed pad that the bubbles sit in.
MeshPtr BodyMesh(const BoardShape& shape) {
  return kit::Cached({"ElectricPopItBody", shape.name}, [&] {
    std::vector<kit::Outline> holes;
    for (const Vec2 cell : shape.cells) holes.push_back(BubbleHole(shape.bubble, cell));
    const kit::Outline outer = CaseOutline(shape);
    kit::Assembly body;
    body.Add(kit::Extrude(outer, kCaseThickness, {.bevel = 0.18f}), {.color = shape.shell});
    body.Add(kit::Extrude(kit::outline::Offset(shape.outline, 0.16f), 0.1f,
                          {.bevel = 0.04f, .holes = {kit::outline::Offset(shape.outline, 0.02f)}}),
             {.at = {0, 0, kFront - 0.03f}, .color = kit::kCream});
    body.Add(kit::Extrude(shape.outline, kPadThickness, {.bevel = 0.03f, .holes = holes}),
             {.at = {0, 0, kPadZ}, .color = shape.color});
    // The chin: five slots of a speaker in a cream plate, the power button to its left and the lamp's ring to its
    // right.
    const float chin = ChinCentre(shape);
    body.Add(kit::Extrude(kit::outline::RoundedRect({0.9f, 0.44f}, 0.2f), 0.06f, {.bevel = 0.025f}),
             {.at = {0, chin, kFront - 0.01f}, .color = kit::kCream});
    for (int slot = 0; slot < 5; ++slot) {
      body.Add(kit::Extrude(kit::outline::RoundedRect({0.07f, 0.26f}, 0.035f, 3), 0.02f, {.bevel = 0.008f}),
               {.at = {-0.3f + 0.15f * slot, chin, kFront - 0.045f}, .color = kit::kInk.Lighter(0.2f)});
    }
    AddButton(body, {-0.85f, chin}, 0.17f, kit::kCoral);
    body.Add(kit::Washer(0.19f, 0.12f, 0.06f, 0.02f, 0.6f),
             {.at = {0.85f, chin, kFront - 0.01f}, .turn = {90, 0, 0}, .color = Lerp(kit::kInk, kWhite, 0.6f)});
    return body.Baked({.strength = 0.7f, .extraTriangles = 0.2f});
  });
}

Template Board(const BoardShape& shape) {
  return [&shape](Parent parent) {
    const auto board = kit::Solid(parent, shape.name, BodyMesh(shape), kit::Plastic());
    board->tag = "Finish";
    // The power lamp, which stays lit.
    kit::Solid(board, "Lamp", kit::Sphere(0.12f, 0.5f), kit::Glow(kit::kMint),
               {0.85f, ChinCentre(shape), kFront - 0.02f}, {}, Vec3(1, 1, 0.6f));
    const float bottom = ChinCentre(shape) - kChin.y / 2, top = shape.size.y / 2 + kCaseMargin;
    board->Add<BoxCollider>(Vec3(shape.size.x + 2 * kCaseMargin, top - bottom, kCaseThickness),
                            Vec3(0, (top + bottom) / 2, 0));
    const auto game = board->Add<ElectricPopit>();
    // Both sides, for the hollow of a bubble pushed through.
    game->defaultMaterial = kit::Silicone(shape.color).DoubleSided();
    // A warm lamp yellow that gives off light of its own, so it stays bright in the shade of the dome.
    game->selectedMaterial = Material{.color = Color::Hex(0xFFC93C),
                                      .gloss = 0.85f,
                                      .specular = 0.6f,
                                      .translucency = 0.5f,
                                      .emission = Color::Hex(0xFFD86A)}
                                 .DoubleSided();
    const auto glow = board->Add<BubbleGlow>();
    glow->emitted = game->selectedMaterial.emission;
    const float front = kPadZ - kPadThickness / 2 - 0.001f;
    for (size_t i = 0; i < shape.cells.size(); ++i) {
      const auto bubble = kit::Solid(board, fmt::format("Bubble {}", i + 1), BubbleMesh(shape.bubble),
                                     game->defaultMaterial, {shape.cells[i], front});
      bubble->tag = "Pop";
      bubble->Add<BoxCollider>(Vec3(2 * shape.bubble + 0.08f, 2 * shape.bubble + 0.08f, 0.01f), Vec3(0, 0, -0.05f));
      game->popObjects.push_back(bubble);
      // The halo lies on the pad, under the dome; the core floats just over the dome's top.
      const auto halo = kit::WorldSprite(board, fmt::format("Halo {}", i + 1), kit::art::SoftDot(), 6.4f * shape.bubble,
                                         {shape.cells[i], front - 0.004f});
      const auto core =
          kit::WorldSprite(bubble, "Core", kit::art::SoftDot(), 1.3f * shape.bubble, {0, 0, -0.75f * shape.bubble});
      glow->lights.push_back({bubble, halo->Get<SpriteRenderer>(), core->Get<SpriteRenderer>()});
    }
    // A spin about its upright axis; the new lights come on while it is edge-on.
    board->Add<Animator>()
        ->State("flipAndReset", kFlipSeconds)
        .Rotation(board, {{0, {0, 0, 0}}, {kFlipSeconds, {0, 360, 0}, Ease::InOutSine}})
        .At(0, [] { kit::PlaySource("Woosh"); })
        .At(kFlipSeconds / 2, [game] { game->ResetPopIt(); });
    return board;
  };
}

Ref<Object> Gameplay(Ref<Object> hud, Ref<ElectricPopItController> game) {
  const auto gameplay = kit::Panel(hud, "Gameplay");
  Tween::Fade(gameplay->Add<CanvasGroup>(), 0, 0.3f).From(1.f).Preset("out");
  game->levelNumber = kit::Label(gameplay, "Level", Place::Top({0, -246}), "", {.size = 72});
  game->recordLevelNumber =
      kit::Label(gameplay, "Record", Place::Top({0, -320}), "", {.size = 42, .color = kit::kMutedInk});
  game->levelTimer = kit::ScoreChip(gameplay, "Timer", Place::Top({0, -428}, {0, 110}), "60",
                                    {.icon = "timer", .iconColor = kit::kCoral});
  game->targetForNegativeTime = game->levelTimer->object()->parent();
  kit::Label(gameplay, "How", Place::Bottom({0, 442}), "Pop only the glowing bubbles",
             {.size = 44, .color = kit::kMutedInk});
  game->progressBar = kit::ProgressBar(gameplay, "Rounds", Place::Bottom({0, 374}, {600, 44}), 0, kit::kMint);
  game->negativeTime = [](Parent parent) {
    return kit::Label(parent, "Minus Time", Place::Center(), "-1",
                      {.size = 84, .color = kit::kCoral, .outline = kWhite})
        ->object();
  };
  return gameplay;
}

Ref<Object> ResultPanel(Ref<Object> hud, std::string name, kit::DialogOptions options, AudioClip sound) {
  const auto panel = kit::Dialog(hud, std::move(name), options)->object();
  kit::Source(panel, std::move(sound), {.playOnWake = true});
  Tween::PunchScale(panel, {0.05f, 0.05f, 0}, 0.5f, 3).Delay(0.2f).Preset("active");
  return panel;
}

/// A cream sheet over the game that clears when a round begins and covers it between levels.
Ref<Object> Fade(Scene& scene, Ref<ElectricPopItController> game) {
  const auto sheet =
      kit::Plate(kit::Hud(scene, "Fade Canvas", kit::kOverlayOrder - 1), "Fade", Place::Fill(), kit::kCream);
  sheet->blocksTouches = true;
  const Ref<Object> fade = sheet->object();
  Tween::Fade(sheet, 0, 0.45f)
      .From(1.f)
      .OnComplete([fade, game] {
        fade->SetActive(false);
        game->StartGame();
      })
      .Preset("fadeOut");
  Tween::Fade(sheet, 1, 0.35f)
      .From(0.f)
      .OnStart([fade] { fade->SetActive(true); })
      .OnComplete([game] {
        game->levelComplete->SetActive(false);
        game->levelFail->SetActive(false);
        game->raycastBlock->SetActive(false);
        Tween::PlayBackwards(game->gameplay, "out");
        game->StartLevel();
      })
      .Preset("fadeIn");
  return fade;
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Lilac,
                     .width = 5.4f,
                     .target = {0, -0.3f, 0},
                     .pitch = -12,
                     .ground = kit::Ground::Wall,
                     .groundAt = kCaseThickness / 2,
                     .fieldOfView = 26});

  const auto rules = scene.Create("Game");
  kit::Source(rules);
  const auto game = rules->Add<ElectricPopItController>();
  for (const BoardShape& shape : Shapes()) game->popIts.push_back(Board(shape));
  game->popSounds = kit::sound::Variants(kit::sound::Pop, 6);
  kit::Source(scene, "Woosh", kit::sound::Whoosh(0, 1.2f), {.volume = 0.6f});

  const auto hud = kit::Hud(scene);
  game->gameplay = Gameplay(hud, game);
  const auto block = kit::Plate(hud, "Raycast Block", Place::Fill(), kClear);
  block->blocksTouches = true;
  game->raycastBlock = block->object();
  game->raycastBlock->SetActive(false);
  game->levelComplete = ResultPanel(hud, "Level Complete",
                                    {.title = "Level complete!",
                                     .body = "Three boards cleared in time.",
                                     .icon = "emoji_events",
                                     .buttons = {{"Continue", [game] { game->OnContinueButtonPressed(); }}}},
                                    kit::sound::Success());
  game->levelFail = ResultPanel(hud, "Level Failed",
                                {.title = "Time is up",
                                 .body = "Pop only the bubbles that light up.",
                                 .icon = "timer_off",
                                 .buttons = {{"Retry", [game] { game->OnRetryLevelButtonPressed(); }}},
                                 .width = 940},
                                kit::sound::Failure());
  game->levelCompleteParticles = kit::effects::ScreenConfettiWhenShown("Confetti");
  game->fade = Fade(scene, game);
}

const Registration kElectricPopIt({.scene = "ElectricPopIt",
                                   .title = "Light-Up Pop-It",
                                   .categories = {Category::Fidget, Category::Arcade},
                                   .color = kit::kSky,
                                   .build = Build,
                                   .icon = {.center = {0.5f, 0.502f}, .size = 0.98f, .wait = 0.8f}});

}  // namespace
}  // namespace dawdle::pop_it
