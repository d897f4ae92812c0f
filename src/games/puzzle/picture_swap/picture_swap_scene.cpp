// A framed picture falls into tiles, and is put right by exchanging two at a time.
#include "games/puzzle/picture_swap/picture_swap.h"

namespace dawdle::picture_swap {
namespace {

constexpr std::array kPictures{"party", "reef", "rocket", "fox", "lighthouse", "balloon"};
// The board, the win card's print (260 x 390) and the thumbnail (66 x 99) are all 2 by 3, so
// change them together or the picture is stretched.
constexpr Vec2 kBoardSize{860, 1290}, kBoardCenter{0, 66};
/// The grid is made in the screen's shape at 80 %; this gives it the pictures' shape, clear of the buttons.
const Vec2 kBoardScale = kBoardSize / (Screen::kSize * 0.8f);

Ref<Object> Tile(Parent parent) {
  const Ref<Object> object = kit::Plate(parent, "Tile", Place::Center(), kWhite, 22)->object();
  // The hand has to be the tile's first child, so add nothing to the plate before it.
  const Ref<Object> hand = kit::HintHand(object, "Hand", Place::Center({-40, 50}), {.untilTouch = false})->object();
  // The board's uneven scale passes down to its tiles; the inverse gives the hand back its own
  // shape and size.
  hand->SetLocalScale({1.f / kBoardScale, 1});
  hand->SetActive(false);
  kit::Source(object, AudioClip());
  const auto tile = object->Add<DragIt>();
  tile->SetOutline(false);
  // The parent's child count picks the take, so tiles made one after another differ: with 5
  // children, 5 % 4 gives pop 1 and 5 % 3 gives whoosh 2.
  tile->swapSound = kit::sound::Pop(parent.object()->childCount() % 4);
  tile->selectSound = kit::sound::Whoosh(parent.object()->childCount() % 3);
  return object;
}

Ref<LevelGenerator> AddBoard(Scene& scene, Ref<Object> hud) {
  const auto frame = kit::Card(hud, "Frame", Place::Center(kBoardCenter, kBoardSize + 64.f), kit::kBeech.Lighter(0.2f));
  frame->gradientTo = kit::kBeech.Darker(0.1f);
  frame->border = 5;
  frame->borderColor = kit::kBeech.Lighter(0.5f);
  kit::Plate(frame, "Mount", Place::Fill(22), kWhite, 28);
  // The panel is as large as the screen and is then scaled, so the grid's 80 % of it comes out at
  // 0.8 * size * kBoardSize / (0.8 * size), which is kBoardSize whatever the screen measures.
  const Ref<Object> board = kit::Panel(frame, "Board", Place::Center({}, Screen::kSize));
  board->SetLocalScale({kBoardScale, 1});

  const auto generator = scene.Create("Generator")->Add<LevelGenerator>();
  generator->instantiateParent = board;
  generator->center = UiRect::Create(board, "Center", Place::Center());
  generator->tilePrefab = Tile;
  generator->randomSprites = kit::Pictures(kPictures.size(), [](int i) {
    return kit::Svg(fmt::format("picture_swap/{}.svg", kPictures.at(i)), {.pixels = 720});
  });
  return generator;
}

void AddMenus(Ref<GameManagerPuzzleGame> game, Ref<Object> hud) {
  // The menu is added before its popup exists, as the buttons need it. Menu::OnStart hides the
  // popup, so m_CancelPopUp must be filled in by then.
  const auto menu = hud->Add<Menu>();
  kit::RoundButton(hud, "Pause", Place::BottomLeft({141, 258}), "pause", [=] { menu->Pause(); });
  const auto replay = [=] { menu->ReplayCurrentGame(); };
  // Looks the popup up when the button is pressed; at this point m_CancelPopUp is still empty.
  const auto resume = [=] { menu->Resume(menu->m_CancelPopUp); };
  menu->m_CancelPopUp =
      kit::Dialog(hud, "Pause Menu",
                  {.title = "Paused", .icon = "pause", .buttons = {{"Resume", resume}, {"New picture", replay}}})
          ->object();
  const auto win = kit::Dialog(
      hud, "Win", {.title = "Picture perfect!", .picture = kit::Emoji("🏆"), .buttons = {{"Play again", replay}}});
  game->m_WinPanel = win->object();
  game->onWon.Listen([=] {
    // The move count and the sprite are read when the win is announced, as neither is settled
    // while the scene is built.
    win->body->Show("Solved in {} moves", game->m_MovementCount);
    // The card keeps a small print of the picture that was put together.
    win->picture->sprite = GameStatics::m_Sprite;
    win->picture->rect()->SetSize(Vec2(260, 390));
    win->picture->object()->SetLocalEuler({0, 0, 4});
    win->picture->radius = 18;
    win->picture->border = 8;
    win->picture->borderColor = kWhite;
    win->picture->shadow = {.color = kit::kInk.WithAlpha(0.3f), .blur = 28};
    // The seams close once the last two tiles have arrived.
    game->After(game->m_AnimationMoveTime, [=] {
      // The whole picture has the board's centre and size, so it covers the tiles and the gaps
      // between them.
      game->m_HelpImage->object()->SetActive(true);
      kit::effects::ScreenConfetti();
    });
  });
}

void Build(Scene& scene) {
  kit::FlatStage(scene, kit::Backdrop::Lilac);
  const Ref<Object> hud = kit::Hud(scene);
  const Ref<LevelGenerator> generator = AddBoard(scene, hud);
  const auto game = kit::Source(scene, "Game", kit::sound::Fanfare())->object()->Add<GameManagerPuzzleGame>();
  game->m_MovementsShowText = kit::ScoreChip(hud, "Moves", Place::Top({0, -117}), "Moves: 0");

  game->m_HelpImage = kit::Plate(hud, "Whole picture", Place::Center(kBoardCenter, kBoardSize), kWhite, 18);
  const Ref<Object> whole = game->m_HelpImage->object();
  // Until the game is won a tap turns the whole picture on or off; afterwards won() decides, and a
  // tap leaves it showing.
  const auto peek = [=] { whole->SetActive(game->won() || !whole->active()); };
  whole->Add<kit::EaseIn>();
  kit::Clickable(whole, peek)->pressedScale = 1;
  const auto preview = kit::Card(hud, "Preview", Place::BottomLeft({350, 258}, {230, 126}), kWhite, 40);
  kit::Clickable(preview->object(), peek);
  kit::Symbol(preview, "Eye", Place::Center({45, 0}), "visibility");
  generator->helperImage = kit::Plate(preview, "Thumbnail", Place::Center({-52, 0}, {66, 99}), kWhite, 12);
  AddMenus(game, hud);
}

const Registration kPictureSwap({.scene = "PictureSwap",
                                 .title = "Picture Swap",
                                 .categories = {Category::Puzzle},
                                 .color = kit::kSky,
                                 .build = Build,
                                 .usesBackKey = true,
                                 .icon = {.center = {0.5f, 0.466f}, .size = 1.27f, .wait = 2, .controls = true}});

}  // namespace
}  // namespace dawdle::picture_swap
