/*
 * Knocks a jointed doll about with taps and weapons and checks its health, patches, coins, shop
 * and sound level. The driver's frame hook looks at the doll after each frame and remembers a part
 * that has strayed, and the verdict falls when the test is torn down. Most weapon tests go through
 * Arm, which fills the purse and picks the item from the selection panel, before they touch the
 * room. Coins and purchases live in the store and so outlast a reopened scene.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/arcade/buddy_smash/explosives.h"
#include "games/arcade/buddy_smash/selection.h"
#include "platform/core/assets.h"

namespace dawdle::buddy_smash {
namespace {

class BuddySmash : public testing::Test {
 protected:
  BuddySmash() { Enter(); }

  void Enter() {
    app.Open("BuddySmash");
    app.Wait(0.5f);
    // Set only once the scene has run for half a second, so that the first look finds a doll in
    // place. The frame runs first and is then inspected.
    app.aroundFrame = [this](const std::function<void()>& frame) {
      frame();
      Inspect();
    };
  }
  /// Whatever is done to it, the doll must stay whole and in the room.
  void Inspect() {
    // There is no doll to inspect between the old one's removal and the arrival of its successor.
    if (!GameManagerBuddy::Instance || GameManagerBuddy::Instance->isDestroyed) return;
    for (const Ref<Object>& part : PlayerData::Instance->playerParts) {
      // Only notes the name, so the test runs on and the failure tells which part last left the
      // room or was pulled over 7.2 from the spine.
      if (!kRoom.Contains(part->position()) || Distance(part->position(), torso()) > 7.2f) strayed = part->name;
    }
  }
  void TearDown() override { EXPECT_EQ(strayed, ""); }

  void Choose(const std::string& tab, const std::string& group, const std::string& item) {
    // The panel may still be open from an earlier choice, in which case the toy box is left alone.
    if (!SelectionManager::Instance->selectionPanel->Get<Animator>()->flag("openSelection")) app.Tap("Toy Box");
    app.Wait(0.4f);
    app.Tap(tab + " Tab");
    // Rooms have no groups, so callers pass an empty one and go straight to the item.
    if (!group.empty()) app.Tap(group);
    app.Tap("Buddy " + item);
    app.Wait(0.4f);
  }
  void Arm(const std::string& group, const std::string& item) {
    Store::SetInt("Coin", 500);
    Choose("Weapons", group, item);
  }

  static Ref<DamageReactionController> damage() { return DamageReactionController::Instance; }
  static Vec3 torso() { return Scene::Find("Spine")->position(); }
  static bool Standing() { return PlayerData::Instance->head()->position().y > 1.5f; }
  static std::vector<int> Patches() {
    std::vector<int> shown;
    for (int i = 0; i < 11; ++i) {
      if (PlayerData::Instance->buddyPatches.at(i)->active()) shown.push_back(i);
    }
    return shown;
  }

  Driver app{{.config = ProjectPath("config/default.json")}};
  std::string strayed;
};

TEST_F(BuddySmash, TapsPayAndKnockItOutAndItGetsUpAgain) {
  int taps = 0;
  for (; taps < 40 && !damage()->isDead; ++taps) {
    app.Tap("Spine");
    app.Wait(0.2f);
  }
  EXPECT_EQ(taps, 19);
  // A coin for each tap and ten more: 19 taps leave 29.
  EXPECT_EQ(Store::GetInt("Coin"), taps + 10);
  EXPECT_EQ(Patches().size(), 11u);
  EXPECT_TRUE(app.IsShown("Crossed Eye"));

  app.Wait(6.1f);
  EXPECT_FALSE(app.IsShown("Crossed Eye"));
  EXPECT_TRUE(Patches().empty());
  // Recovery restores the full 110, so the single tap that follows is far from another knock-out.
  EXPECT_EQ(damage()->totalHealth, 110);
  app.Tap("Spine");
  app.Wait(4);
  EXPECT_TRUE(Standing());
}

TEST_F(BuddySmash, FlurriesOfTapsBombsAndShotsAreNoLouderThanOneTap) {
  // Empties the meter, so that the next reading covers the single tap and not the scene's opening.
  Audio::TakePeak();
  app.Tap("Spine");
  app.Wait(0.5f);
  const float one = Audio::TakePeak();
  EXPECT_GT(one, 0.35f) << "a tap has lost its punch";
  for (int i = 0; i < 30; ++i) {
    app.Tap(i % 2 ? "Head" : "Spine");
    app.Wait(0.05f);
  }
  app.Wait(1);
  // The limit is 1.3 times one tap, but never less than 0.585, which is 0.45 times 1.3. A tap that
  // peaks at 0.5 gives 0.65.
  const float loudest = std::max(one, 0.45f) * 1.3f;
  EXPECT_LT(Audio::TakePeak(), loudest) << "punches, cries and the knock-out pile up";

  // Weapons too: a volley of bombs, each landing and going off, and a gun held on the buddy.
  const std::pair<const char*, const char*> uses[] = {
      {"Bomb", "repeat 6\ntap 0.3,0.45\ntap 0.7,0.45\ntap 0.5,0.4\nwait 0.1\nend\nwait 5"},
      {"Foam Blaster", "down 0 0.2,0.5\nwait 4\nup 0\nwait 1"}};
  for (const auto& [item, use] : uses) {
    Arm(item == std::string("Bomb") ? "Bombs" : "Guns", item);
    // Discards the sounds of choosing the weapon, which are not part of the volley.
    Audio::TakePeak();
    app.Play(use);
    EXPECT_LT(Audio::TakePeak(), loudest) << item;
  }
}

TEST_F(BuddySmash, OnlyTheBandInWhichHealthLandsShowsItsPatch) {
  // Starting from 110, the blows leave 101, 100, 30, -3 and -8. At 100 patch 0 appears. The blow
  // of 70 skips several bands and shows only patch 7, where it lands. At -3 patch 10 follows, and
  // a further blow below zero adds nothing.
  const std::pair<float, std::vector<int>> blows[] = {
      {9, {}}, {1, {0}}, {70, {0, 7}}, {33, {0, 7, 10}}, {5, {0, 7, 10}}};
  for (const auto& [blow, patches] : blows) {
    damage()->reduceHealth(blow);
    EXPECT_EQ(Patches(), patches) << damage()->totalHealth;
  }
}

TEST_F(BuddySmash, EveryWeaponOfThePanelHurtsAndPays) {
  const char* hold = "down 1 0.1,0.5\nwait 2\nup 1";
  const char* dropBeside = "tap 0.2,0.3\nwait 3.5";
  const char* dropOn = "tap 0.5,0.22\nwait 2";
  const char* pin = "tap 0.15,0.45\nwait 3";
  const std::array<const char*, 3> weapons[] = {{"Guns", "Cork Gun", hold},
                                                {"Guns", "Foam Blaster", hold},
                                                {"Guns", "Gum Cannon", hold},
                                                {"Bombs", "Bomb", dropBeside},
                                                {"Bombs", "Gas Bottle", dropBeside},
                                                {"Bombs", "Mine", dropOn},
                                                {"Bombs", "Rocket", dropBeside},
                                                {"Throw", "Pencil", dropOn},
                                                {"Throw", "Plunger", dropOn},
                                                {"Throw", "Paper Star", dropOn},
                                                {"Melee", "Mallet", pin},
                                                {"Melee", "Flail", pin},
                                                {"Extras", "Beach Ball", "drag 0.1,0.25 0.3,0.35 0.15\nwait 1"},
                                                {"Extras", "Buzz Saw", "drag 0.1,0.5 0.95,0.75 1.5"}};
  for (const auto& [group, item, use] : weapons) {
    // A fresh scene for each weapon: damage left by the previous one would satisfy the health
    // check without a hit.
    Enter();
    Arm(group, item);
    // Read after arming, so that the refilled purse and the price paid are already in the figure.
    const int coins = Coins();
    app.Play(use);
    EXPECT_LT(damage()->totalHealth, 110) << item;
    EXPECT_GT(Coins(), coins) << item;
  }
}

TEST_F(BuddySmash, ALongBeatingLeavesTheDollWholeAndTheRoomTidy) {
  // Taken before the first weapon is chosen, so a bullet, bomb or toy that outlives the final wait
  // raises the count.
  const int objects = Scene::ObjectCount();
  Dice dice(9);
  const auto anywhere = [&] { return Spot::World({dice.Float(-10, 10), dice.Float(-10, 13), 0}); };
  for (const auto& [group, item] : {std::pair("Bombs", "Gas Bottle"),
                                    {"Bombs", "Bomb"},
                                    {"Bombs", "Rocket"},
                                    {"Melee", "Flail"},
                                    {"Extras", "Buzz Saw"},
                                    {"Extras", "Beach Ball"},
                                    {"Throw", "Pencil"},
                                    {"Guns", "Gum Cannon"}}) {
    Arm(group, item);
    for (int i = 0; i < 30; ++i) {
      // Drawn in a statement of its own because C++ does not fix the order in which arguments are
      // evaluated. Two draws in one call could swap start and end between compilers.
      const Spot from = anywhere();
      // Every fifth drag lasts a full second and the others are quick flicks, so weapons meet both
      // slow pulls and sudden jerks.
      app.Drag(from, anywhere(), i % 5 ? 0.05f : 1);
    }
  }
  app.Wait(5);
  EXPECT_LE(Scene::ObjectCount(), objects);
}

TEST_F(BuddySmash, ABlastPaysTwiceSkipsWhatHasNoBodyAndSetsOffItsNeighbour) {
  Arm("Bombs", "Gas Bottle");
  // A collider on the doll's layer without a rigid body. The blast can find it but has nothing to
  // push, and must pass over it.
  const Ref<Object> bare = Scene::Active().Create("Bare", {-4, -11, 0});
  bare->layer = PlayerData::Instance->head()->layer;
  bare->Add<CircleCollider2D>(0.1f)->isTrigger = true;
  app.Tap(Spot::World({-9.4f, -9.5f, 0}));
  app.Wait(2);
  ASSERT_TRUE(Scene::Find<CylinderController>()) << "set down gently, it stays";

  const int coins = Coins();
  // Dropped from high up, this bottle bursts on landing, unlike the first, which was set down near
  // the floor. Two exist after the tap, so a count of one marks the first explosion.
  app.Tap(Spot::World({-6.6f, 8, 0}));
  ASSERT_TRUE(app.WaitUntil([] { return Scene::FindAll<CylinderController>().size() == 1; }, 3));
  // Read before the neighbour goes off, so the ten coins come from one blast alone.
  EXPECT_EQ(Coins(), coins + 2 * 5);
  app.Wait(0.6f);
  EXPECT_FALSE(Scene::Find<CylinderController>());
  EXPECT_TRUE(bare);
}

TEST_F(BuddySmash, TheBinBringsOneNewBuddyInTheSameClothesAndHealth) {
  Choose("Buddy", "Caps", "Party Hat");
  app.Tap("Close Panel");
  damage()->reduceHealth(75);
  const Ref<PlayerData> old = PlayerData::Instance;
  const Sprite cap = old->cap->sprite;
  // Without a cap here, the comparison after the change would hold for two bare heads.
  ASSERT_TRUE(cap);
  app.Tap("Dustbin");
  app.Wait(3.3f);
  EXPECT_FALSE(old);
  // The bin stays hidden until the new buddy is in place, so it cannot be used twice in a row.
  EXPECT_FALSE(app.IsShown("Dustbin"));
  app.Wait(0.3f);
  EXPECT_TRUE(app.IsShown("Dustbin"));
  EXPECT_EQ(PlayerData::Instance->cap->sprite, cap);
  EXPECT_TRUE(Standing());
  damage()->reduceHealth(10);
  // Health carries over as 110 - 75 = 35, and ten less is 25, in the band of patch 7. The old
  // buddy's patches are not carried over.
  EXPECT_EQ(Patches(), std::vector{7});
}

TEST_F(BuddySmash, TheShopChargesOnceAndAVideoMakesUpTheCoins) {
  Store::SetInt("Coin", -5);
  // An unreadable entry for the room must not pass for a purchase.
  Store::SetString("Buddy Seaside", "damaged");
  const Sprite first = SelectionManager::Instance->bgImagePanel->sprite;
  Choose("Rooms", "", "Seaside");
  EXPECT_TRUE(app.HasText("Not enough coins"));
  EXPECT_EQ(SelectionManager::Instance->bgImagePanel->sprite, first);

  // The video lifts the balance from -5 to exactly 100, so the debt is not deducted.
  app.Play("tap \"Watch for 100\"\nwait 3.5\ntap \"AdClose\"\nwait 0.5\nexpect store \"Coin\" 100");
  // The first visit pays 70 of the 100 coins. On the second the room is already owned, so the
  // balance stays at 30.
  for (int visit = 0; visit < 2; ++visit) {
    Choose("Rooms", "", "Seaside");
    EXPECT_EQ(Coins(), 30);
    EXPECT_NE(SelectionManager::Instance->bgImagePanel->sprite, first);
    Enter();
  }
}

}  // namespace
}  // namespace dawdle::buddy_smash
