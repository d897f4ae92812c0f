/*
 * Cuts a picture into tiles, shuffles them and lets the player swap two at a time until all are
 * home. LevelGenerator makes the tiles on waking, so that GameManagerPuzzleGame can collect them
 * on start and shuffle them after a delay. A tap enters through DragIt, which keeps the first
 * choice in the manager and on the second swaps, clears the choice and checks for a win. In a
 * tile, m_WinID is its home cell and m_CurrentID the cell it lies in.
 */
#include "games/puzzle/picture_swap/picture_swap.h"

namespace dawdle::picture_swap {
namespace {

constexpr const char* kHandKey = "SetPuzzleHand";

// A missing key counts as 0, so the hint hand is shown until SetHand stores 1.
bool FirstTime() { return Store::GetInt(kHandKey, 0, 0, 1) == 0; }
void ShowHand(Ref<DragIt> tile, bool shown) { tile->object()->child(0)->SetActive(shown); }

}  // namespace

void DragIt::OnStart() {
  _audioSource = Get<AudioSource>();
  // Declares the tile to be at home, which holds only before the shuffle.
  m_CurrentID = m_WinID;
  m_StartPosition = object()->position();
}

void DragIt::SetOutline(bool on) {
  Get<Image>()->border = on ? 18 : 3;
  Get<Image>()->borderColor = on ? kit::kYellow : kWhite;
  Get<Image>()->shadow = {.color = kit::kInk.WithAlpha(on ? 0.55f : 0), .blur = 36};
}

void DragIt::ResetStuffs() {
  const auto game = GameManagerPuzzleGame::Instance();
  game->CheckErrors();
  game->m_SelectedSecond = {};
}

void DragIt::OnPointerClick() {
  const auto game = GameManagerPuzzleGame::Instance();
  if (InputBlockedOrPanelOpen() || !game->m_CanPlay()) return;
  // Brings the tile in front of its neighbours, which it overlaps when it grows to 1.1.
  object()->SetAsLastSibling();
  VibrateMedium();
  // Hides the hand of the first hint before SetHand shows one on another tile; in the opposite
  // order the second hint would vanish at once.
  game->DisableHand();
  if (FirstTime()) game->SetHand();

  if (SoundOn()) _audioSource->PlayOneShot(game->m_SelectedFirst ? selectSound : swapSound);
  if (!game->m_SelectedFirst) {
    game->m_SelectedFirst = this;
    game->AnimateSelectedTile(1.1f);
    return SetOutline(true);
  }
  game->m_SelectedSecond = this;
  // The ids change places before this sequence first waits, so CheckWin can judge the move while
  // the tiles still glide. It has its own copies of both Refs, so ResetStuffs may clear the
  // manager's.
  game->SwapPlaceAnimated(game->m_SelectedFirst, game->m_SelectedSecond);
  ResetStuffs();
  game->CheckWin();
}

Ref<GameManagerPuzzleGame> GameManagerPuzzleGame::Instance() {
  // Looked up at first use, and again whenever the kept Ref tests false.
  static Ref<GameManagerPuzzleGame> instance;
  if (!instance) instance = Scene::Find<GameManagerPuzzleGame>();
  if (!instance) throw std::runtime_error("GameManager lost");
  return instance;
}

void GameManagerPuzzleGame::OnStart() {
  m_Tiles = Scene::FindAll<DragIt>();
  GameStatics::ChangePlayStatus();
  CheckLevelManagerValues();
  StartGame();
}

void GameManagerPuzzleGame::StartGame() {
  CheckErrors();
  _won = false;
  m_WinPanel->SetActive(false);
  m_HelpImage->sprite = {GameStatics::m_Material->texture};
  m_HelpImage->object()->SetActive(false);
  m_MovementsShowText->Show("Moves: {}", m_MovementCount = 0);
  Disassemble(m_WatchCompletedDelayTime);
}

Sequence GameManagerPuzzleGame::Disassemble(float startDelay) {
  _tilesMoving = true;
  co_await Seconds(startDelay);
  // One swap for each tile, with a random partner that may be the tile itself: nine swaps on a 3
  // by 3 grid, one per step.
  for (size_t i = 0; i < m_Tiles.size(); ++i) {
    SwapPlace(m_Tiles.at(i), Random::Pick(m_Tiles));
    co_await NextStep();
  }
  // The smallest grid has nine tiles, so indices 0 to 3 here and 3 to 5 in SetHand exist.
  if (FirstTime()) ShowHand(m_Tiles.at(Random::Int(0, 3)), true);
  CheckWin();
  _tilesMoving = false;
}

void GameManagerPuzzleGame::SwapPlace(Ref<DragIt> first, Ref<DragIt> second) {
  const Vec3 vacated = first->object()->localPosition();
  first->object()->SetLocalPosition(second->object()->localPosition());
  second->object()->SetLocalPosition(vacated);
  std::swap(first->m_CurrentID, second->m_CurrentID);
}

Sequence GameManagerPuzzleGame::SwapPlaceAnimated(Ref<DragIt> first, Ref<DragIt> second) {
  if (!first) co_return;
  _tilesMoving = true;
  const Ref<Object> arriving = second->object();
  const Vec3 vacated = first->object()->position();
  std::swap(first->m_CurrentID, second->m_CurrentID);
  // Tapping the chosen tile again arrives here with both the same: nothing moves, no move is
  // counted, and the tap just drops the choice.
  if (first != second) {
    Tween::Move(first->object(), arriving->position(), m_AnimationMoveTime);
    arriving->SetAsLastSibling();
    Tween::Move(arriving, vacated, m_AnimationMoveTime);
    m_MovementsShowText->Show("Moves: {}", ++m_MovementCount);
  }
  while (Distance(arriving->position(), vacated) > 0.5f) co_await NextFrame();
  // The wait ends within 0.5 of the goal, and this closes the remaining gap.
  arriving->SetPosition(vacated);
  _tilesMoving = false;
}

void GameManagerPuzzleGame::AnimateSelectedTile(float scale) {
  if (m_SelectedFirst) Tween::Scale(m_SelectedFirst->object(), scale, 0.1f);
}

void GameManagerPuzzleGame::CheckWin() {
  if (std::ranges::any_of(m_Tiles, [](Ref<DragIt> tile) { return tile->m_CurrentID != tile->m_WinID; })) return;
  _won = true;
  AnimateSelectedTile(1);
  GameStatics::UnlockNextLevel();
  if (SoundOn()) Get<AudioSource>()->Play();
  After(m_ShowWinPanelTime, [this] { m_WinPanel->SetActive(true); });
  onWon();
}

void GameManagerPuzzleGame::CheckErrors() {
  if (!m_SelectedFirst) return;
  m_SelectedFirst->SetOutline(false);
  // Must come before the choice is cleared, since AnimateSelectedTile works on m_SelectedFirst.
  AnimateSelectedTile(1);
  m_SelectedFirst = {};
}

void GameManagerPuzzleGame::DisableHand() {
  for (const Ref<DragIt>& tile : m_Tiles) ShowHand(tile, false);
}

void GameManagerPuzzleGame::SetHand() {
  ShowHand(m_Tiles.at(Random::Int(3, 5)), true);
  Store::SetInt(kHandKey, 1);
}

void LevelGenerator::SetGameStates() {
  if (!Store::Has("row")) {
    Store::SetInt("row", 3);
    Store::SetInt("column", 3);
  }
  // Limited to 3 or 4, whatever the store holds.
  GameStatics::m_Rows = Store::GetInt("row", 3, 3, 4);
  GameStatics::m_Columns = Store::GetInt("column", 3, 3, 4);
  GameStatics::m_WatchingDelayTime = 2;
  helperImage->sprite = GameStatics::m_Sprite = Random::Pick(randomSprites);
  material.texture = helperImage->sprite.texture;
  GameStatics::m_Material = material;
  GameStatics::m_LevelID = 1;
}

void LevelGenerator::CheckLevelManagerValues() {
  // Zero means that no size was handed over, and the component keeps its own.
  if (*GameStatics::m_Rows != 0) _mRows = GameStatics::m_Rows;
  if (*GameStatics::m_Columns != 0) _mColumns = GameStatics::m_Columns;
}

Ref<UiRect> LevelGenerator::MakeTile(int row, int column) {
  const Ref<Object> object = Spawn(tilePrefab, instantiateParent);
  object->name = fmt::format("Tile {}, {}", row, column);
  const auto tile = object->Get<DragIt>();
  // Numbers the cells row by row: with three columns, row 1 and column 2 give 5.
  tile->m_WinID = tile->m_CurrentID = row * _mColumns + column;
  const Vec2 cell(column, row), grid(_mColumns, _mRows);
  // The tile's share of the picture in fractions: in a 3 by 3 grid, column 2 of row 1 spans 2/3 to
  // 1 across and 1/3 to 2/3 down the other axis.
  object->Get<Image>()->sprite = {.texture = material.texture, .region = {cell / grid, (cell + 1.f) / grid}};
  const Vec2 size(Screen::kWidth / _mColumns, Screen::kHeight / _mRows);
  Log::Debug("Width {} : Height {}", size.x, size.y);
  tile->rect()->SetSize(size);
  tile->rect()->SetAnchoredPosition(size * cell);
  return tile->rect();
}

void LevelGenerator::OnWake() {
  SetGameStates();
  CheckLevelManagerValues();
  for (int row = 0; row < _mRows; ++row) {
    for (int column = 0; column < _mColumns; ++column) _mTiles.push_back(MakeTile(row, column));
  }
  center->SetSize(_mTiles.front()->size());
  // Puts the center in the middle of the grid before it takes the tiles in: with three columns
  // that is one tile's width along. Moving it to zero then carries the whole grid, and the scale
  // shrinks it about its middle.
  center->SetAnchoredPosition(center->size() * Vec2(_mColumns - 1, _mRows - 1) / 2);
  for (const Ref<UiRect>& tile : _mTiles) tile->object()->SetParent(center->object());
  center->SetAnchoredPosition({});
  center->object()->SetLocalScale(0.8f);
}

void Menu::OnUpdate() {
  if (UIHovar::isPanelOpen || !Input::KeyDown(Key::Back)) return;
  // The back key opens the pause panel or closes it again, but does nothing while another panel is
  // open.
  GameManagerPuzzleGame::Instance()->paused ? Resume(m_CancelPopUp) : Pause();
}

void Menu::Pause() {
  // After a win the panel stays away, so it can't cover the win panel.
  if (GameManagerPuzzleGame::Instance()->won()) return;
  GameManagerPuzzleGame::Instance()->paused = true;
  m_CancelPopUp->SetActive(true);
}

void Menu::Resume(Ref<Object> panel) {
  panel->SetActive(false);
  GameManagerPuzzleGame::Instance()->paused = false;
}

void Menu::ReplayCurrentGame() {
  // SetGameStates reads these after the reload, so the replay has 4 by 4 tiles and a newly picked
  // picture.
  Store::SetInt("row", 4);
  Store::SetInt("column", 4);
  Scenes::Reload();
}

}  // namespace dawdle::picture_swap
