/*
 * Shows which balls are potted and sells cues for coins, refreshing the strip and the captions
 * from the game's state at each update.
 */
#include "games/arcade/pool/accessories.h"

#include "games/arcade/pool/balls.h"

namespace dawdle::pool {
namespace {

// Groups the digits by recursion: 1234567 gives "1 234 567".
std::string InThousands(int amount) {
  return amount < 1000 ? std::to_string(amount) : fmt::format("{} {:03}", InThousands(amount / 1000), amount % 1000);
}

}  // namespace

void PotedBallsGUIController::OnUpdate() {
  for (const auto& piece : object()->GetAllInChildren<BallUIController>(true)) {
    piece->object()->SetActive(Game().balls.at(piece->number)->Get<LockZPosition>()->poted);
  }
}

void CueShopController::Choose() {
  if (!owned && Game().coinsCount < price) return notEnoughCoinsDialog->SetActive(true);
  // `exchange` marks the cue as owned and returns the old state, so it is paid for once.
  if (!std::exchange(owned, true)) Game().coinsCount -= price;
  Game().cueIndex = index;
}

void CueShopController::OnUpdate() {
  label->text = !owned ? InThousands(price) : Game().cueIndex == index ? "Using" : "Use";
}

}  // namespace dawdle::pool
