// Noughts and crosses on a silicone board: each move pops a dimple in and drops a marked bean into it.
#include "games/puzzle/tic_tac_toe/tic_tac_toe.h"

namespace dawdle::tic_tac_toe {
namespace {

namespace outline = kit::outline;

// The board is centred on z = 0 and its front looks towards negative z, so kFace is -0.25.
// Positions on the board count from there: smaller z is nearer the camera, larger z is deeper in
// the silicone.
constexpr float kPitch = 1.3f, kDimpleRadius = 0.52f, kThickness = 0.5f, kFace = -kThickness / 2;
constexpr Color kCross = kit::kCoral, kNought = Color::Hex(0x3FA5EE);

// Columns grow to the right and rows downwards, with cell 4 at the origin. Cell 5 has column 5 % 3
// - 1 = 1 and row 1 - 5 / 3 = 0, which gives (1.3, 0); cell 0 gives (-1.3, 1.3). The integer
// division is what finds the row.
Vec2 CellCenter(int cell) { return Vec2(cell % 3 - 1, 1 - cell / 3) * kPitch; }

MeshPtr BoardMesh() {
  return kit::Cached("TicTacBoard", [] {
    std::vector<kit::Outline> holes;
    // The holes have the radius of the dimples, so each dome fills its opening. With centres 1.3
    // apart, 0.26 of board is left between neighbours.
    for (int cell = 0; cell < 9; ++cell) holes.push_back(outline::Moved(outline::Circle(0.52f, 14), CellCenter(cell)));
    const kit::Outline edge = outline::RoundedRect(Vec2(4.4f), 0.7f);
    kit::Assembly board;
    board
        .Add(kit::Extrude(edge, kThickness, {.bevel = 0.03f, .holes = holes, .detail = 0.4f}),
             {.color = kit::kViolet.Lighter(0.5f)})
        .Add(kit::Tube(kit::path::Upright(edge), 0.17f, {.closed = true}),
             {.at = {0, 0, -0.06f}, .scale = {1, 1, 1.9f}, .color = kit::kViolet});
    const MeshPtr rib = kit::Capsule(0.06f, 3.75f, 0.6f);
    // One rib stands at x = 0.65, halfway between two columns. Its copies at quarter turns give
    // the other column line and both row lines.
    board.AddAround(4, rib, {.at = {kPitch / 2, 0, kFace - 0.02f}, .color = kit::kCream}, kForward);
    // A tab to hang it by.
    board.Add(kit::Torus(0.3f, 0.13f), {.at = {0, 2.5f, 0}, .turn = {90, 0, 0}, .color = kit::kViolet});
    return board.Build();
  });
}

/// Blend shape 0 turns the dome into a bowl.
MeshPtr DimpleMesh() {
  // Sweeps a quarter circle from the rim, where `inwards` is 0, to the pole, where it is 1. The
  // rim stays at z = 0 whatever the height, so the edge keeps still while the middle moves from
  // -0.36, towards the camera, to +0.36.
  const auto dome = [](float height) {
    const auto point = [=](float around, float inwards) {
      const Vec2 ring = Polar(90 * inwards);
      return Vec3(Polar(360 * around, ring.x * kDimpleRadius), -ring.y * height);
    };
    // A blend shape pairs the vertices of two meshes one to one, so neither dome may gain
    // triangles of its own here.
    return kit::Occluded(kit::Surface(point, 24, 6), {.strength = 0.6f, .extraTriangles = 0});
  };
  return kit::Cached("TicTacDimple", [&] { return kit::WithBlendShape(dome(0.36f), dome(-0.36f)); });
}

MeshPtr BeanMesh(bool cross) {
  kit::Assembly bean;
  bean.Add(kit::Ellipsoid({0.39f, 0.35f, 0.17f}, 0.7f), {.color = kit::kCream});
  if (cross) {
    // A capsule turned by 45 degrees and its mirror image cross to make the X. Both marks sit at z
    // = -0.15, on the side that faces the camera.
    bean.AddPair(kit::Capsule(0.062f, 0.54f, 0.6f), {.at = {0, 0, -0.15f}, .turn = {0, 0, 45}, .color = kCross});
  } else {
    bean.Add(kit::Torus(0.17f, 0.06f, 0.6f), {.at = {0, 0, -0.15f}, .turn = {90, 0, 0}, .color = kNought});
  }
  return bean.Build();
}

/// Takes the mark of its cell when it appears, and rattles as it lands.
class Bean : public Component {
 public:
  Ref<Text> mark;

 private:
  // Whatever is not "X" gives a nought, an empty mark included, so the cell's text must be written
  // before the bean is activated.
  void OnEnable() override { Get<MeshRenderer>()->mesh = BeanMesh(mark->text == "X"); }
  void OnCollisionEnter(const Collision& landing) override {
    // Slow contacts, up to a speed of 2, stay silent, so a bean that settles does not chatter.
    // Above that the volume grows with speed: 8 plays at 0.4, and 20 or more at full volume.
    if (landing.speed() > 2) Get<AudioSource>()->PlayOneShot(Get<AudioSource>()->clip, Clamp01(landing.speed() / 20));
  }
};

/// Large while it is its side's turn.
class TurnBadge : public Component {
 public:
  explicit TurnBadge(std::string side) : _side(std::move(side)) {}

 private:
  void OnUpdate() override {
    const float wanted = TicTacGameController::Instance->GetPlayerSide() == _side ? 1 : 0.6f;
    // At 3 units of scale a second, the step between 0.6 and 1 takes about 0.13 seconds. Reading x
    // alone is enough, as the scale is the same on all axes.
    object()->SetLocalScale(MoveTowards(object()->localScale().x, wanted, 3 * Time::Delta()));
  }

  std::string _side;
};

/// Puts the turn card away as soon as a game is over, so that no empty card waits above the board for the result,
/// and brings it back with the next game.
class TurnCard : public Component {
 public:
  Ref<Object> card;

 private:
  void OnUpdate() override {
    const bool playing = !TicTacGameController::Instance->ended();
    if (card->active() != playing) card->SetActive(playing);
  }
};

/// Lights the rims of the three cells that won as soon as the last bean lands, and pales the dimples left unplayed,
/// until the next game.
class WinningLine : public Component {
 public:
  std::vector<Ref<MeshRenderer>> rims;  ///< Cell by cell.

 private:
  void OnUpdate() override {
    const Ref<TicTacGameController> game = TicTacGameController::Instance;
    // Work is done just on the frame in which `one` changes; a draw without a line leaves `one`
    // false and so lights nothing.
    if (game->one == _lit) return;
    _lit = !_lit;
    const auto mark = [&](int cell) { return game->buttonList.at(cell)->text; };
    // When the light goes out `_lit` is already false, so no line matches and each rim returns to
    // violet. When it comes on, the first match in the order of kLines is taken, so a move that
    // completes both diagonals lights 0, 4, 8.
    const auto won = std::ranges::find_if(kLines, [&](const Line& line) {
      return _lit && !mark(line[0]).empty() && mark(line[0]) == mark(line[1]) && mark(line[1]) == mark(line[2]);
    });
    for (int cell = 0; cell < std::ssize(rims); ++cell) {
      const bool lit = won != std::end(kLines) && std::ranges::count(*won, cell);
      rims.at(cell)->material = lit ? kit::Glow(kit::kYellow) : kit::Silicone(kit::kViolet);
      const auto order = static_cast<float>(std::ranges::find(*won, cell) - std::begin(*won));
      // The three rims bounce one after another along the line, at 0.25, 0.4 and 0.55 seconds.
      if (lit) Tween::PunchScale(rims.at(cell)->object(), Vec3(0.3f), 0.6f, 3).Delay(0.25f + 0.15f * order);
      if (_lit && !mark(cell).empty()) continue;
      // Relies on the tree that AddDimple builds: the rim and the dimple are children of the same
      // place, and the dimple is found by its name.
      const Ref<Object> dimple = rims.at(cell)->object()->parent()->FindChild("Dimple");
      // Going back relies on `_paled` and not on the marks, so a dimple that was played keeps its
      // material and just the paled ones turn yellow again.
      if (_lit || _paled.contains(cell)) kit::MaterialOf(dimple) = kit::Silicone(_lit ? kUnplayed : kit::kYellow);
      if (_lit) _paled.insert(cell);
    }
    if (!_lit) _paled.clear();
  }

  static constexpr Color kUnplayed = kit::kViolet.Lighter(0.55f);
  bool _lit = false;
  std::set<int> _paled;  ///< Cells whose dimple this paled.
};

/// Returns the rim round it.
Ref<MeshRenderer> AddDimple(Ref<TicTacGridSpace> space, Ref<Object> board, int cell) {
  const Ref<Object> place = board->Create("Dimple place", {CellCenter(cell), kFace});
  place->tag = "tictactoe";
  // Covers the whole cell, but as a trigger it does not stop the bean on its way in.
  place->Add<BoxCollider>(Vec3(kPitch, kPitch, 0.1f))->isTrigger = true;
  // The lip has to be created before the dimple: TicTacGridSpace expects the dimple as child 1 of
  // this place, and the lip takes index 0.
  const Ref<Object> lip = kit::Solid(place, "Lip", kit::Torus(kDimpleRadius + 0.01f, 0.05f, 0.7f),
                                     kit::Silicone(kit::kViolet), {}, {90, 0, 0});
  const auto dimple = kit::Solid(place, "Dimple", DimpleMesh(), kit::Silicone(kit::kYellow))->Add<BlendShapeManager>();
  dimple->gameEndCollider = space->raycastHandler;
  // The box is 1 deep around z = 0.67, so its near side lies at 0.17. A bean with a collider of
  // radius 0.17 therefore comes to rest with its centre level with the board's face, half sunk
  // into the bowl.
  dimple->belowColliderObject = place->Create("Floor", {0, 0, 0.67f});
  dimple->belowColliderObject->Add<BoxCollider>(Vec3(1))->bounce = 0.35f;
  dimple->belowColliderObject->SetActive(false);

  const Ref<Object> bean = kit::Solid(place, "Bean", BeanMesh(true), kit::Plastic(), {0, 0, -1.6f});
  // Deactivated before the Bean component is added, because Bean::OnEnable reads `mark`, which is
  // still unset at that point. The cross mesh given above is replaced when the bean is activated.
  bean->SetActive(false);
  bean->Add<SphereCollider>(0.17f);
  // Leaves movement along z alone, so the bean falls straight into its own bowl and its mark stays
  // upright.
  bean->Add<RigidBody>()->freeze = Freeze::PositionX | Freeze::PositionY | Freeze::Rotation;
  bean->Add<Bean>()->mark = space->buttonText;
  kit::Source(bean, kit::sound::Clack(cell % 3));
  dimple->bean = bean;
  space->blendShape = place;
  return lip->Get<MeshRenderer>();
}

void AddCells(Ref<TicTacGameController> game, Ref<Object> board, Ref<Object> hud, Ref<Camera> camera) {
  const Ref<Object> cells = kit::Panel(hud, "Cells");
  const Ref<Image> shield = kit::Plate(hud, "Move shield", Place::Fill(), kClear);
  const Ref<WinningLine> line = game->object()->Add<WinningLine>();
  for (int cell = 0; cell < 9; ++cell) {
    // The touch area follows the cell's place on the board as this camera sees it, so a change to
    // kPitch moves it too; its size of 260 by 245 is fixed.
    const Vec2 onScreen = camera->WorldToScreen({CellCenter(cell), kFace});
    const Ref<Object> area = kit::Panel(cells, fmt::format("Cell {}", cell), Place::BottomLeft(onScreen, {260, 245}));
    const auto space = area->Add<TicTacGridSpace>();
    space->button = area->Add<Button>();
    space->button->onClick.Listen(space, &TicTacGridSpace::SetSpace);
    // The text is transparent because it serves as the record of the move, read by the bean and by
    // WinningLine; the player sees the bean.
    space->buttonText = kit::Label(area, "Mark", Place::Fill(), "", {.color = kClear});
    space->raycastHandler = shield;
    space->player1Material = kit::Silicone(kCross);
    space->player2Material = kit::Silicone(kNought);
    // AddDimple reads `raycastHandler` and `buttonText` from the space, so both must be set by
    // now. Rims and buttons are appended in the same order, which makes the index in either list
    // the cell number used in kLines.
    line->rims.push_back(AddDimple(space, board, cell));
    game->buttonList.push_back(space->buttonText);
  }
  game->gameEndCollider = kit::Plate(hud, "End shield", Place::Fill(), kClear)->object();
  game->gameEndCollider->Get<Image>()->blocksTouches = true;
  game->gameEndCollider->SetActive(false);
}

void AddPanels(Ref<TicTacGameController> game, Ref<Object> hud) {
  // The turn card and the result card share this place, which is why TurnCard has to hide the one
  // before the other shows.
  const Place top = Place::Top({0, -330}, {860, 170});
  game->gameplayPanel = kit::Card(hud, "Turn", top, kWhite, 85)->object();
  // TurnCard sits on the game's object and not on the card, since it must go on updating while the
  // card is inactive in order to bring it back.
  game->object()->Add<TurnCard>()->card = game->gameplayPanel;
  game->displayText = kit::Label(game->gameplayPanel, "Whose turn", Place::Center(), "", {.size = 62});
  for (const bool cross : {true, false}) {
    const Place place = Place::Center({cross ? -342 : 342, 0}, {124, 124});
    const auto badge = kit::Plate(game->gameplayPanel, "Badge", place, cross ? kCross : kNought, kFullyRound);
    kit::Label(badge, "Side", Place::Center(), cross ? "X" : "O", {.size = 84, .color = kWhite});
    badge->object()->Add<TurnBadge>(cross ? "X" : "O");
  }

  for (const char* face : {"😄", "🥳", "😎", "🤩"}) game->emojiSprites.push_back(kit::Emoji(face));
  game->gameOverPanel = kit::Card(hud, "Game Over", top, kit::kAccent, 85)->object();
  game->gameOverPanel->Add<kit::EaseIn>();
  game->emojiObject = kit::Picture(game->gameOverPanel, "Face", Place::Left({100, 0}), game->emojiSprites.front());
  game->gameOverText =
      kit::Label(game->gameOverPanel, "Result", Place::Center({55, 0}), "", {.size = 76, .color = kWhite});
  // Reloads the scene rather than calling RestartGame, since the pressed dimples and dropped beans
  // have to go as well.
  game->restartButton = kit::Pill(hud, "Play again", Place::Bottom({-205, 260}, {520, 146}), "Play again",
                                  [=] { game->LoadScene(); }, {.color = kit::kAccent, .icon = "replay"})
                            ->object();
  game->restartButton->Add<kit::EaseIn>();
}

void Build(Scene& scene) {
  const Ref<Camera> camera = kit::Stage(scene, {.backdrop = kit::Backdrop::Mint,
                                                .width = 5.45f,
                                                .target = {0, 0.35f, 0},
                                                .pitch = -16,
                                                .ground = kit::Ground::Wall,
                                                .groundAt = 0.27f})
                                 .camera;
  const Ref<Object> eye = camera->object();
  // The present position is the end of the move: the camera starts 2 units further forward and
  // draws back to it in half a second.
  Tween::Move(eye, eye->position(), 0.5f).From(eye->position() + eye->forward() * 2).Preset("out");

  const auto game = scene.Create("Game")->Add<TicTacGameController>();
  const Ref<Object> hud = kit::Hud(scene);
  AddCells(game, kit::Solid(scene, "Board", BoardMesh(), kit::Silicone()), hud, camera);
  AddPanels(game, hud);
  game->winParticle = kit::effects::ScreenConfettiWhenShown("Confetti");
  game->audioClips = kit::sound::Variants(kit::sound::Pop, 4);
  game->clickSound = kit::Source(scene, "Click", game->audioClips.front());
  game->winSound = kit::Source(scene, "Win sound", kit::sound::Fanfare());
  game->drawSound = kit::Source(scene, "Draw sound", kit::sound::Boing());
}

// X takes 4, 0 and 5 and O takes 2, 8 and 3, so neither has a line and the icon shows a game in
// progress. The waits of 0.3 seconds outlast the 0.16 that a dimple takes by default, during which
// another tap would not count.
constexpr const char* kOpeningMoves = R"(tap "Cell 4"
wait 0.3
tap "Cell 2"
wait 0.3
tap "Cell 0"
wait 0.3
tap "Cell 8"
wait 0.3
tap "Cell 5"
wait 0.3
tap "Cell 3")";

const Registration kTicTacToe({.scene = "TicTacToe",
                               .title = "Tic-Tac-Toe",
                               .categories = {Category::Puzzle, Category::Casual},
                               .color = kit::kYellow,
                               .build = Build,
                               .icon = {.center = {0.5f, 0.52f}, .wait = 1.2f, .script = kOpeningMoves}});

}  // namespace
}  // namespace dawdle::tic_tac_toe
