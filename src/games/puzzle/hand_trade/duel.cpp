/*
 * Runs a trade between the player's hand and the enemy's. Taps only set flags on the player's
 * hand; OnUpdate then carries out the flagged move and brings the hand back. When the player's
 * hand is back, EnemyCheck sets the flags for the enemy's answer from the bar that scorecal fills.
 * The round stops when both hands hold to a deal or the player ends it, and EndGesture then clears
 * the table and shows the result.
 */
#include "games/puzzle/hand_trade/duel.h"

namespace dawdle::hand_trade {
namespace {

constexpr float kNearEnough = 0.005f;

void Play(std::string_view sound) { SoundManager::instance->Play(sound); }
Ref<handctr> HandTagged(std::string_view tag) { return Scene::FindWithTag(tag)->Get<handctr>(); }

float Worth(Ref<Object> offer) {
  float sum = 0;
  for (const Object* item : offer->childList()) sum += item->Get<objmainscore>()->score;
  return sum;
}

/// Every second end of a game offers an interstitial.
void CountGameEnd() {
  if (++GameManagerFx::Instance->CheckAd <= 1) return;
  GameManagerFx::Instance->CheckAd = 0;
  OfferInterstitial();
}

}  // namespace

void handctr::EnemyCheck() {
  // The enemy fetches an item on its first turn and whenever the player has asked for more.
  // Otherwise it goes by the bar: it asks for more at 0.9 or above, so it agrees only once the
  // player's offer is worth over 0.1 more than its own.
  if (!firstime || doadd) {
    if (firstime) doadd = false;
    firstime = go = true;
    gooddeal = false;
  } else if (uiManager->bar->fillAmount >= 0.9f) {
    // Each of `add` and `deal` waits for the other to be clear, so a new answer replaces one not yet given.
    add = true;
    deal = gooddeal = false;
  } else if (!gooddeal) {
    add = false;
    deal = gooddeal = true;
  }
}

void handctr::OnUpdate() {
  if (InputBlocked()) return;
  // Only the player's hand makes this test, so the ending runs once and not once for each hand.
  if (isPlayer() && !end && gooddeal && enemyHand->gooddeal) stopall = true;
  if (stopall) return EndGesture();
  if (goback && Advance(object(), startpos)) {
    goback = false;
    if (isPlayer()) enemyHand->EnemyCheck();
  }
  if (!goback) MakeMove();
}

bool handctr::Advance(Ref<Object> mover, Vec3 to, float within) const {
  const Vec3 reached = MoveTowards(mover->position(), to, speed * Time::Delta());
  mover->SetPosition(reached);
  return Distance(reached, to) <= within;
}

bool handctr::Press(Ref<Object> button) const {
  if (!Advance(object(), button->position(), kNearEnough)) return false;
  Play("tap");
  Tween::PunchScale(button->parent(), {0.1f, -0.5f, 0.1f}, 0.3f, 2);
  return true;
}

// One flag is served at a time. Apart from `go`, which comes first, each branch needs the other
// flags clear, so with both `add` and `deal` set the hand would do neither.
void handctr::MakeMove() {
  if (go && !end) {
    Bring();
  } else if (add && !go && !deal && !end) {
    gooddeal = false;
    if (!Press(addtr)) return;
    add = false;
    goback = true;
    // Not acted on yet: EnemyCheck reads it when the player's hand is back at its start.
    if (isPlayer()) enemyHand->doadd = true;
  } else if (deal && !add && !go && !end) {
    if (!Press(dealtr)) return;
    goback = gooddeal = true;
    deal = false;
  } else if (end && !add && !go && !deal) {
    stopall = Press(endtr);
  }
}

void handctr::Bring() {
  // A new item changes what is on offer, so any agreement by either hand lapses.
  gooddeal = enemyHand->gooddeal = false;
  if (!Advance(object(), tr->position())) return;
  Play("move");
  go = false;
  firstime = true;
  const std::vector<Template>& items = gamemanager::instance->obj;
  if (!isPlayer()) objinst = Random::Int(0, items.size());
  Spawn(items.at(objinst), tr->position(), {}, item);
  goback = true;
  uiManager->scorecal();
}

// Called in each frame once the hand has stopped. The right hand first goes to one point, then
// sweeps both offers along to a second. The exchange lets the sounds and the panel start once
// while the sweep goes on.
void handctr::EndGesture() {
  if (!scdmove) {
    scdmove = Advance(righthand, firstgo->position(), kNearEnough);
    return;
  }
  for (const Ref<Object>& swept : {righthand, uiManager->enemitem, uiManager->playeritem}) {
    Advance(swept, secondgo->position());
  }
  if (std::exchange(soundonetime, true)) return;
  if (end) {
    Play("end");
    LoseGame();
  } else {
    Play("deal");
    Play("win");
    object()->child(0)->SetActive(false);
    WinGame();
  }
}

Sequence handctr::WinGame() {
  co_await Seconds(0.3f);
  gamemanager::instance->p1->Play();
  co_await Seconds(2.5f);
  CountGameEnd();
  VibrateMedium();
  uiManager->winpanel->SetActive(true);
}

Sequence handctr::LoseGame() {
  co_await Seconds(1.5f);
  CountGameEnd();
  VibrateHeavy();
  uiManager->losepanel->SetActive(true);
}

void UiManager::OnWake() {
  if (!instance) instance = this;
}

void UiManager::OnUpdate() {
  // The order of the test matters: while input is blocked the request is left standing, and it is
  // served later.
  if (!InputBlockedOrOverControl() && std::exchange(trys, false)) scorecal();
}

void UiManager::btnobj(int i) {
  VibrateMedium();
  const Ref<handctr> hand = HandTagged("myhand");
  if (hand->fetching() || hand->finished()) return;
  hand->go = true;
  hand->objinst = i;
}

void UiManager::scorecal() {
  if (!HandTagged("enem")->firstime) return;
  playerscore = Worth(playeritem);
  enemscore = Worth(enemitem);
  // Equal offers fill the bar, and it sinks as the player offers more: 0.6 against the player's
  // 0.9 gives 0.7, which puts the marker at 0.7 * 235 = 164.5.
  bar->fillAmount = Clamp01(enemscore - playerscore + 1);
  mainbar->SetAnchoredPosition({mainbar->anchoredPosition().x, bar->fillAmount * 235});
}

void maycam::OnUpdate() {
  if (!Input::PointerUp() || InputBlockedOrOverControl()) return;
  const auto hit = Physics::Pick(Input::PointerPosition(), {.layers = mnlayer});
  if (!hit || !playerHand->firstime || enemyHand->fetching()) return;
  // An answer counts only when no other is pending. The three comparisons below then set at most
  // one flag, as MakeMove needs.
  if (playerHand->fetching() || playerHand->add || playerHand->deal || playerHand->finished()) return;
  playerHand->add = hit->object->tag == "add";
  playerHand->deal = hit->object->tag == "deal";
  playerHand->end = hit->object->tag == "end";
}

}  // namespace dawdle::hand_trade
