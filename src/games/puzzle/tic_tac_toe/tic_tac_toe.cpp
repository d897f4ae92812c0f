/*
 * Plays tic-tac-toe for two on one board, where each move presses a dimple and drops a bean. A
 * square's SetSpace writes the side's mark and calls EndTurn, which looks for a full line or a
 * draw, starts GameOver if there is one, and changes sides. The static isClicked is shared by all
 * the squares: SetSpace sets it, and DropBean clears it once the dimple has formed, so moves
 * cannot overlap.
 */
#include "games/puzzle/tic_tac_toe/tic_tac_toe.h"

namespace dawdle::tic_tac_toe {
void TicTacGameController::OnWake() {
  Instance = this;
  isClicked = false;  // The last visit may have been left in the middle of a move.
  BeginGame();
  SetGameControllerReferenceOnButtons();
  Physics::SetGravity({0, 0, 50.8f});
  mainCamera = Camera::Main();
}

void TicTacGameController::BeginGame() {
  playerSide = "X";
  gameOverPanel->SetActive(false);
  restartButton->SetActive(false);
  moveCount = 0;
  ShowTurn();
}

// Handles just the touch itself: the square's collider goes off, so it answers once, and the
// device vibrates. The move is made in TicTacGridSpace::SetSpace.
void TicTacGameController::OnUpdate() {
  if (InputBlocked() || !Input::PointerDown()) return;
  const auto hit = Physics::Raycast(mainCamera->ScreenPointToRay(Input::PointerPosition()), {.maxDistance = 100});
  if (!hit || hit->object->tag != "tictactoe") return;
  Log::Debug("button clicked {}", hit->object->tag);
  hit->object->Get<BoxCollider>()->SetEnabled(false);
  VibrateMedium();
}

void TicTacGameController::EndTurn() {
  ++moveCount;
  const auto taken = [this](int cell) { return buttonList.at(cell)->text == playerSide; };
  // Lines are checked before the move count, so a ninth move that completes one is a win and not a
  // draw.
  if (std::ranges::any_of(kLines, [&](const Line& line) { return std::ranges::all_of(line, taken); })) {
    one = true;
    GameOver(playerSide);
  } else if (moveCount > 8) {
    GameOver("draw");
    displayText->text.clear();
  }
  ChangeSides();
}

// The name is taken by value because EndTurn changes sides while this sequence is still waiting.
Sequence TicTacGameController::GameOver(std::string winningPlayer) {
  displayText->object()->SetActive(false);
  winParticle->SetActive(true);
  gameEndCollider->SetActive(true);
  co_await Seconds(1);
  SetBoardInteractable(false);
  if (winningPlayer == "draw") {
    SetGameOverText("It's a Draw!");
    displayText->text.clear();
    ++draws;
    emojiObject->sprite = emojiSprites.at(0);
    drawSound->Play();
  } else {
    ++(winningPlayer == "X" ? x : o);
    emojiObject->sprite = Random::Pick(emojiSprites);
    SetGameOverText(winningPlayer == "X" ? "Player 1 Wins!" : "Player 2 Wins!");
    winSound->Play();
  }
  restartButton->SetActive(true);
}

void TicTacGameController::SetGameOverText(const std::string& text) {
  gameplayPanel->SetActive(false);
  gameOverPanel->SetActive(true);
  gameOverText->text = text;
}

void TicTacGameController::SetBoardInteractable(bool interactable) {
  for (const Ref<Text>& label : buttonList) label->object()->GetInParent<Button>()->interactable = interactable;
}

// Must run before the first move, as SetSpace goes through gameController at once.
void TicTacGameController::SetGameControllerReferenceOnButtons() {
  for (const Ref<Text>& label : buttonList) label->object()->GetInParent<TicTacGridSpace>()->gameController = this;
}

void TicTacGameController::RestartGame() {
  StopSequences();  // An end that is still to be announced belongs to the old game.
  one = false;
  displayText->object()->SetActive(true);
  gameEndCollider->SetActive(false);
  Tween::Restart(mainCamera->object(), "out");
  BeginGame();
  SetBoardInteractable(true);
  for (const Ref<Text>& label : buttonList) label->text.clear();
}

void TicTacGridSpace::SetSpace() {
  if (TicTacGameController::isClicked || gameController->ended()) return;
  TicTacGameController::isClicked = true;
  raycastHandler->blocksTouches = true;
  Log::Debug("Inside click");

  // The dimple has to stay the second child of blendShape.
  const Ref<Object> dimple = blendShape->child(1);
  kit::MaterialOf(dimple) = gameController->GetPlayerSide() == "X" ? player1Material : player2Material;
  dimple->Get<BlendShapeManager>()->OnBlendInShape();
  gameController->clickSound->PlayOneShot(Random::Pick(gameController->audioClips));
  Log::Debug("{}", gameController->clickSound->object()->name);

  // The mark must be written before EndTurn, which finds lines by comparing these texts with the
  // side to move. ShowTurn comes last, when the sides have changed.
  buttonText->text = gameController->GetPlayerSide();
  button->interactable = false;
  gameController->EndTurn();
  gameController->ShowTurn();
}

void BlendShapeManager::OnBlendInShape() {
  // Each step is stored in blendShapeWeight as well, so a later blend starts from the weight
  // reached.
  const auto setWeight = [this](float weight) { skinnedMeshRenderer->SetBlendWeight(0, blendShapeWeight = weight); };
  Tween::Value(this, blendShapeWeight, blendInComValue, blendInSpeed, setWeight).Ease(ease).OnComplete([this] {
    DropBean();
  });
}

void BlendShapeManager::DropBean() {
  belowColliderObject->SetActive(true);
  bean->SetActive(true);
  gameEndCollider->blocksTouches = false;
  // From here the next move is accepted, while the bean may still be falling.
  TicTacGameController::isClicked = false;
  // Two seconds let the bean come to rest; then it is taken out of the physics and keeps its
  // place.
  After(2, [body = bean->Get<RigidBody>()] {
    body->isKinematic = true;
    body->useGravity = false;
  });
}

}  // namespace dawdle::tic_tac_toe
