/*
 * Builds the Block Tower scene and hands its pieces to BlockManager, which runs the game. Build
 * sets up the stage and plinth, then the manager object with the camera as its child, its sounds,
 * the game component and finally the HUD. Blocks and invaders are not placed here: the manager
 * receives functions that make them. The small components read the manager's chain and game-over
 * flag or answer messages sent to their object. The colour table ties these together, since one
 * name serves as block tag, lookup key and part of the picture's name.
 */
#include "games/arcade/block_tower/block_manager.h"

namespace dawdle::block_tower {
namespace {

// The middle of the footprint: its columns run from -2 to 3 on both axes, and (-2 + 3) / 2 = 0.5.
constexpr Vec3 kAxis{0.5f, 0, 0.5f};
// Blocks are one unit high, so the lowest ones rest with their centres at y = 1, and six layers
// end at 6.5.
constexpr float kGroundY = 0.5f, kTowerTop = 6.5f;

struct Kind {
  const char* name;
  Color color;
  const char* emblem;
};
constexpr std::array kKinds{Kind{"Red", kit::kCoral, "favorite"}, Kind{"Yellow", Color::Hex(0xFFC53D), "star"},
                            Kind{"Green", Color::Hex(0x4FD092), "spa"}, Kind{"Blue", Color::Hex(0x4AAEF5), "cloud"}};

Sprite Emblem(const Kind& kind) {
  return kit::Drawn(fmt::format("block tower/{}", kind.name), {128, 128}, [&](kit::Sketch& s) {
    s.RoundedRect(s.center(), {98, 98}, 22).Fill(kWhite.WithAlpha(0.13f));
    s.Text(Icon(kind.emblem), s.center(), 76).Shadow(3, {0, 4}, kind.color.Darker(0.4f).WithAlpha(0.6f)).Fill(kWhite);
  });
}

/// Prints its colour's emblem on a block, lights it up in the chain, and bursts when it is cleared.
class BlockLook : public Component {
  void OnStart() override {
    // The result is used unchecked, so blockColor must already hold a name from kKinds. Build
    // fills the manager's tags from the same table.
    const auto kind = std::ranges::find(kKinds, Get<BlockPuzzle>()->blockColor, &Kind::name);
    kit::MaterialOf(object()) = kit::MaterialOf(object()).WithDecal(Emblem(*kind).texture);
  }
  void OnLateUpdate() override {
    // Worked out anew each frame, so a block that drops out of the chain goes dark without being
    // told.
    const bool linked = std::ranges::count(_game->dotstring, object()) > 0;
    kit::MaterialOf(object()).emission = linked ? kWhite.WithAlpha(0.75f) : kClear;
  }
  void OnMessage(std::string_view) override {
    // The material's alpha can be lowered during play, so the stars take the colour at full
    // opacity.
    const Color color = kit::MaterialOf(object()).color.WithAlpha(1);
    const Vec3 toCamera = -Camera::Main()->object()->forward();
    kit::effects::Burst(object()->position() + toCamera,
                        kit::effects::Stars({.color = color, .scale = 1.4f, .count = 7}));
  }

  Ref<BlockManager> _game = Scene::Find<BlockManager>();
};

class TurnSound : public Component {
  void OnMessage(std::string_view) override { kit::PlaySound(_whoosh, {.volume = 0.85f}); }
  AudioClip _whoosh = kit::sound::Whoosh();
};

/// An invader slips past the blocks on its way down and up, then leans over the top, where a new block can hit it.
class Perch : public Component {
  void OnStep() override {
    // Waits until a climbing invader reaches y = 6.9, just above the top of a full tower. Later
    // steps set the same values again, which changes nothing.
    if (!Get<Invader>()->climb || object()->position().y < kTowerTop + 0.4f) return;
    Get<RigidBody>()->freeze = Freeze::All;
    // Wide enough to reach over a neighbour. For an invader one unit out from a column, the gap to
    // the block is 1 - 0.48 = 0.52: the old half width of 0.18 stays clear of it, the new 0.65
    // does not.
    Get<BoxCollider>()->size = {1.3f, 0.36f, 1.3f};
  }
};

/// Puts a tip away once the game is over.
class GoneWhenOver : public Component {
  void OnLateUpdate() override {
    if (_game->paused) object()->SetActive(false);
  }
  Ref<BlockManager> _game = Scene::Find<BlockManager>();
};

Ref<Object> MakeBlock(Parent parent) {
  const auto block = kit::Solid(parent, "Block", kit::RoundedBox(Vec3(0.97f), 0.13f, 0.4f), kit::Plastic());
  block->tag = "block";
  // One full unit high although the mesh is 0.97, so stacked blocks sit at whole steps with a thin
  // gap showing between them.
  block->Add<BoxCollider>(Vec3(0.96f, 1, 0.96f))->friction = 0;  // Narrow, so that columns never rub.
  // Only vertical movement is left: a column can sink into a gap but can't topple or drift out of
  // the ring.
  block->Add<RigidBody>()->freeze = Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation;
  block->Add<BlockPuzzle>();
  block->Add<BlockLook>();
  return block;
}

Ref<Object> MakeInvader(Parent parent) {
  const MeshPtr mesh = kit::Assembly()
                           .Add(kit::Ellipsoid({0.3f, 0.26f, 0.22f}, 0.6f), {.color = kit::kAccent})
                           .AddPair(kit::Sphere(0.09f, 0.4f), {.at = {0.11f, 0.06f, -0.17f}})
                           .AddPair(kit::Sphere(0.045f, 0.4f), {.at = {0.11f, 0.06f, -0.24f}, .color = kit::kInk})
                           .AddPair(kit::Capsule(0.035f, 0.3f, 0.4f), {.at = {0.17f, 0.3f, 0}, .turn = {0, 0, -25}})
                           .Build();
  const auto invader = kit::Solid(parent, "Invader", mesh, kit::Plastic());
  invader->Add<BoxCollider>(Vec3(0.36f));
  const auto body = invader->Add<RigidBody>(1.4f);
  // Slows the fall, which would otherwise be quick under the gravity of 50 that the manager sets.
  body->drag = 4;
  body->freeze = Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation;
  invader->Add<TrailRenderer>(0.3f, kit::kViolet.WithAlpha(0.6f), 0.25f);
  // Invader looks up an AudioSource on its own object when it starts, so this one has to be there.
  kit::Source(invader, kit::sound::Boing());
  invader->Add<Invader>();
  invader->Add<Perch>();
  return invader;
}

void AddPlinth(Scene& scene) {
  // Modelled with its top face at y = 0, so that placing it at kGroundY puts that face where the
  // blocks rest.
  const MeshPtr mesh = kit::Cached("Block tower plinth", [] {
    kit::Assembly parts;
    parts.Add(kit::RoundedBox({6.5f, 0.3f, 6.5f}, 0.14f), {.at = {0, -0.15f, 0}, .color = kit::kCream})
        .Add(kit::RoundedBox({6.9f, 0.8f, 6.9f}, 0.3f), {.at = {0, -0.62f, 0}, .color = kit::kAccent})
        .AddAround(4, kit::Cylinder(0.45f, 0.4f, 0.12f, 0.5f), {.at = {2.7f, -1.15f, 2.7f}, .color = kit::kYellow});
    // Five beads to a side, at -2.4, -1.2, 0, 1.2 and 2.4, repeated around the four sides.
    for (int i = -2; i <= 2; ++i) {
      parts.AddAround(4, kit::Sphere(0.13f, 0.35f), {.at = {i * 1.2f, -0.62f, -3.42f}, .color = kit::kYellow});
    }
    return parts.Build();
  });
  const auto plinth = kit::Solid(scene, "Ground", mesh, kit::Plastic(), kAxis + kUp * kGroundY);
  plinth->tag = "ground";
  // Reaches from the top face two units down. It spans -3.5 to 4.5, one unit past the blocks on
  // each side, which gives invaders beside the tower a floor.
  plinth->Add<BoxCollider>(Vec3(8, 2, 8), kDown);
}

void AddSounds(Ref<Object> manager) {
  namespace sound = kit::sound;
  // The order matters, because the manager knows its eight sources by the order in which they were
  // added: clear, pop and hit first, then the five selection notes.
  for (const AudioClip& clip : {sound::Sparkle(), sound::Pop(), sound::Ouch()}) kit::Source(manager, clip);
  for (int note = 0; note < 5; ++note) kit::Source(manager, sound::Marimba(sound::Pentatonic(note, 72)));
  manager->Add<TurnSound>();
}

/// Once the blocks have settled, a hand links two that match.
void AddHint(Ref<Object> hud, Ref<BlockManager> game) {
  // The delay leaves the manager time to fill its block list, which is still empty while the scene
  // is built.
  game->After(1.2f, [=] {
    constexpr size_t kLayer = 20;
    const auto color = [&](size_t i) { return game->blocks.at(i)->Get<BlockPuzzle>()->blockColor; };
    // Starts at the fourth layer, 3 * 20 = 60, and gives up once there is a score. With fewer than
    // 61 blocks the loop never runs.
    for (size_t i = 3 * kLayer; i < game->blocks.size() && game->score == 0; ++i) {
      // Going back 20 places finds the block below, as long as the list still runs layer by layer
      // in the same ring order: block 63 is compared with block 43.
      if (!game->IsBlockInSide(game->blocks.at(i)) || color(i) != color(i - kLayer)) continue;
      const auto hint =
          kit::HintHand(hud, "Hand", Place::Center(), {.path = {{0, -120}}, .target = game->blocks.at(i)});
      // One hand is enough, so the first match ends the search. As first sibling it lies behind
      // the rest of the HUD.
      return hint->object()->SetSiblingIndex(0);
    }
  });
}

void AddControls(Scene& scene, Ref<BlockManager> game) {
  const Ref<Object> hud = kit::Hud(scene);
  const auto scorePlate = kit::Plate(hud, "Score Plate", Place::Top({-210, -310}, {360, 170}), kWhite, 48);
  game->scoreDisplay = kit::Label(scorePlate, "Score", Place::Center(), "", {.size = 56});
  const auto clock = kit::Plate(hud, "Clock", Place::Top({210, -310}, {360, 170}), kit::kAccent, 48);
  kit::Symbol(clock, "Icon", Place::Left({62, 0}), "timer", 64, kit::kYellow);
  game->levelTimer = kit::Label(clock, "Timer", Place::Center({38, 0}), "", {.size = 60, .color = kWhite});
  // On a card of its own, so that it reads against the plinth's shadow and the backdrop alike.
  const auto tip = kit::Card(hud, "Tip Card", Place::Bottom({-210, 272}, {560, 170}));
  tip->object()->Add<GoneWhenOver>();
  kit::Label(tip, "Tip", Place::Center(), "Link blocks of one colour\nSwipe beside them to turn",
             {.size = 42, .color = kit::kInk});
  AddHint(hud, game);

  const auto end =
      kit::Dialog(hud, "Game Over",
                  {.title = "Time's up!", .icon = "timer", .contentHeight = 340, .buttons = {{"Play again", [=] {
                                                                                                game->RestartLevel();
                                                                                              }}}});
  // Tied to waking, so the fanfare needs no call of its own when the dialog comes up.
  kit::Source(end->object(), kit::sound::Fanfare(), {.playOnWake = true});
  game->gameOverDialogue = end->object();
  game->scoreText = kit::Label(end->content, "Final", Place::Top({0, -70}), "", {.size = 130, .color = kit::kAccent});
  game->highScoreInfoText =
      kit::Label(end->content, "Best Caption", Place::Top({0, -192}), "High Score", {.color = kit::kMutedInk});
  game->highScoreText = kit::Label(end->content, "Best", Place::Top({0, -276}), "", {.size = 64});
  // The trophies flank the best score itself, clear of the longer caption above it.
  for (const float side : {-1.f, 1.f}) {
    kit::Symbol(end->content, "Trophy", Place::Top({side * 175, -274}), "emoji_events", 60, kit::kOrange);
  }
  // Over the dimmer and behind the card, so that its texts stay readable while the confetti falls.
  game->confettiParticles = kit::effects::ScreenConfettiWhenShown("Confetti");
  game->confettiParticles->SetParent(end->object());
  game->confettiParticles->SetSiblingIndex(1);

  // Created after the dialog, so it covers it while a restart is under way, and kept hidden until
  // then.
  game->Loading = kit::Dimmer(hud, "Restarting")->object();
  kit::Label(game->Loading, "Label", Place::Center(), "Loading...", {.size = 72, .color = kWhite});
  game->Loading->SetActive(false);
}

void Build(Scene& scene) {
  // The ground lies 1.35 below the top of the plinth, which is where its feet end: centre at 1.15
  // plus half their height of 0.4.
  const auto stage = kit::Stage(scene, {.backdrop = kit::Backdrop::Lilac,
                                        .width = 9.5f,
                                        .target = kAxis + kUp * 3.3f,
                                        .pitch = 20,
                                        .yaw = -12,
                                        .groundAt = kGroundY - 1.35f,
                                        .fieldOfView = 24});
  AddPlinth(scene);
  const Ref<Object> manager = scene.Create("Manager", kAxis);
  manager->tag = "manager";
  // As a child of the manager the camera circles the tower's axis when that object turns. The
  // blocks aren't children, so physics never has to move them along.
  stage.camera->object()->SetParent(manager);
  AddSounds(manager);

  const auto game = manager->Add<BlockManager>();
  game->block = MakeBlock;
  game->invader = MakeInvader;
  for (const Kind& kind : kKinds) {
    // Both lists grow together, so one index gives a colour and its matching tag.
    game->blockColors.push_back(kind.color);
    game->blockTags.push_back(kind.name);
  }
  AddControls(scene, game);
}

const Registration kBlockTower({
    .scene = "BlockTower",
    .title = "Block Tower",
    .categories = {Category::Arcade, Category::Puzzle},
    .color = kit::kCoral,
    .build = Build,
    .icon = {.center = {0.5f, 0.535f}, .size = 1.06f, .wait = 1.5f},
});

}  // namespace
}  // namespace dawdle::block_tower
