/*
 * Builds the game's controls on one canvas: the menu, the level screen, the end screen, the shop,
 * the score chips and two flights of particles. Each helper makes its part under the hud and
 * stores in `game` what the game must reach later, while the buttons call back into the game
 * through captured refs. The order matters: the gift button of the level screen must exist before
 * the end screen takes it as its next button, and the click sound goes on last, when the buttons
 * are there to be found.
 */
#include "toys/satisfying/soap/screens.h"

#include "toys/satisfying/soap/models.h"
#include "toys/satisfying/soap/present.h"
#include "toys/satisfying/soap/shop.h"

namespace dawdle::soap {
namespace {

using Game = Ref<GameControllerSoap>;

// Serves as both the burst and the `coinsCount` of the coin flight, so that no particle is left
// over without being a coin.
constexpr int kCoinsInGift = 60;

Ref<CanvasGroup> AddScreen(Ref<Object> hud, const char* name) { return kit::Panel(hud, name)->Add<CanvasGroup>(); }

// The menu and the level screen share this spot, and the shop's own leave button takes it too, so
// the corner button stays put as screens change.
void AddShopButton(Parent screen, const char* name, Game game) {
  kit::RoundButton(screen, name, Place::BottomLeft({117, 260}), "storefront", [=] { game->SetShop(); });
}

void AddMenu(Ref<Object> hud, Game game, Ref<Object> sounds) {
  game->MENU = AddScreen(hud, "Menu Screen");
  kit::Pill(game->MENU, "Carve", Place::Bottom({-70, 260}, {380, 126}), "Carve", [=] { game->SetGame(); },
            {.color = kit::kAccent, .icon = "play_arrow"});
  AddShopButton(game->MENU, "Menu Shop", game);
  kit::RoundButton(game->MENU, "Options", Place::BottomLeft({117, 410}), "tune", [=] { game->Settings(); });

  game->settingsParent = kit::Panel(game->MENU, "Options Panel");
  game->settingsParent->SetActive(false);
  const auto sound = sounds->Add<SoundsButton>();
  sound->soundsParent = sounds;
  sound->soundOnSprite = kit::IconSprite(Icon("volume_up"));
  sound->soundOffSprite = kit::IconSprite(Icon("volume_off"));
  const auto button =
      kit::Card(game->settingsParent, "Game Sound", Place::BottomLeft({117, 560}, {126, 126}), kWhite, kFullyRound);
  // The lambda holds a ref to the component, not a copy of it, so the image set on the next line
  // is there by the time of a tap.
  kit::Clickable(button->object(), [=] { sound->SwitchSoundState(); });
  sound->image = kit::Picture(button, "Icon", Place::Center({}, {70, 70}), sound->soundOnSprite);
  sound->image->color = kit::kInk;
}

/// Returns the button of the gift, which each finished level earns.
Ref<Object> AddGameScreen(Ref<Object> hud, Game game) {
  game->GAME = AddScreen(hud, "Game Screen");
  AddShopButton(game->GAME, "Shop", game);
  kit::HintHand(game->GAME, "Hint", Place::Center({120, 380}), {.path = {{0, -640}}});
  // The click is left empty here because its handler needs the button itself, which exists only
  // once `Pill` has returned.
  const auto gift = kit::Pill(game->GAME, "Gift", Place::Bottom({-105, 260}, {430, 126}), "Open gift", {},
                              {.color = kit::kCoral, .icon = "redeem"});
  // Hides the button before paying, so a second tap cannot set off the coins again.
  gift->onClick.Listen([=] {
    gift->object()->SetActive(false);
    game->PlayRewardCoins();
  });
  const auto bob = gift->object()->Add<SinMove>();
  bob->magnitude = {0, 8};
  bob->frequency = 5;
  gift->object()->SetActive(false);
  return gift->object();
}

void AddLevelComplete(Ref<Object> hud, Game game, Ref<Object> sounds, Ref<Object> gift) {
  game->LEVELCOMPLETE = AddScreen(hud, "Level Complete Screen");
  const Ref<Object> screen = game->LEVELCOMPLETE->object();
  const auto title = kit::Banner(screen, "Found", Place::Top({0, -480}), "Level complete!");
  const auto ball =
      kit::Card(screen, "Ball", Place::Bottom({0, 470}, {270, 270}), kit::kViolet.Lighter(0.55f), kFullyRound);

  const auto panel = screen->Add<LevelComplete>();
  panel->gameController = game;
  panel->ballFill = kit::Plate(ball, "Fill", Place::Fill(14), kit::kYellow, kFullyRound);
  panel->ballFill->gradientTo = kit::kOrange;
  panel->ballFill->fill = FillMode::FromBottom;
  panel->fillPercentText = kit::Label(ball, "Percent", Place::Center(), "", {.size = 72});
  panel->starSound = kit::Source(sounds->Create("Star"), kit::sound::Sparkle());
  // The end screen's next button is the gift on the level screen, not a control of its own.
  panel->nextButton = gift;

  const auto animator = screen->Add<Animator>();
  animator->State("Idle", 0.1f).At(0, [=] { title->SetActive(false); });
  // The ball grows to full size in 0.4 seconds with a slight overshoot. The star sound and the
  // filling wait until 0.5, so they start on a ball at rest. `Stagehand` plays this state by name.
  animator->State("Show", 0.6f)
      .Size(ball->object(), {{0, 0.01f}, {0.4f, 1, Ease::OutBack}})
      .At(0, [=] { title->SetActive(true); })
      .At(0.5f, [=] {
        panel->PlayStarSound();
        panel->FillBall();
      });
}

// Lays the buttons out in three columns and two rows. Number 4 gets x = (1 - 1) * 316 = 0 and y =
// -96, the middle of the lower row. There is room for six: number 6 would land on number 3.
void AddKnifeButton(Ref<Object> grid, int number) {
  const Vec2 at((number % 3 - 1) * 316, number < 3 ? 96 : -96);
  const auto button = kit::Panel(grid, fmt::format("Knife {}", number), Place::Center(at, {304, 180}));
  kit::Clickable(button);
  const auto knife = button->Add<KnifeButton>();
  // The tile is inset by 12, so only a rim of the contour shows round it. `SetSelected` changes
  // the alpha of that rim.
  knife->contour = kit::Plate(button, "Contour", Place::Fill(), kWhite, 44);
  knife->gradient = kit::Plate(button, "Tile", Place::Fill(12), kWhite, 33);
  knife->knifeImage = kit::Picture(button, "Picture", Place::Center({}, {260, 110}), KnifePicture(number));
}

void AddShop(Scene& scene, Ref<Object> hud, Game game, Ref<Object> sounds, Ref<Object> knifeParent) {
  const auto screen = kit::Panel(hud, "Shop Screen");
  // Switched off before `ShopManager` joins it, since its `OnEnable` and `OnStart` use buttons
  // that are made only further down.
  screen->SetActive(false);
  screen->Add<UIHovar>();
  const auto shop = game->shopManager = screen->Add<ShopManager>();
  shop->gameController = game;
  shop->knifeParent = knifeParent;
  shop->rotatingKnifeParent = scene.Create("Turning Knife", kShopCorner + Vec3(0, 0, 3.5f));
  shop->rotatingKnifeParent->Add<Rotator>()->rotationSpeed = {0, 40, 0};
  shop->rotatingKnifeParent->SetLocalScale(0.9f);
  shop->buttonsParent =
      kit::Card(screen, "Knives", Place::Bottom({0, 720}, {990, 430}), Color::Hex(0x8F82EC), 64)->object();
  // One pass adds model, button and sprite, so that the same index means the same knife in all
  // three. `ShopManager` relies on this, and on `knifeParent` having its children in that order
  // too.
  for (int number = 0; number < kKnifeCount; ++number) {
    AddKnifeModel(shop->rotatingKnifeParent, number)->SetLocalPosition({-0.7f, 0, 0.4f});
    AddKnifeButton(shop->buttonsParent, number);
    shop->knifeSprites.push_back(KnifePicture(number));
  }
  shop->lockedKnifeTopColor = Color::Hex(0x5A5490);
  shop->lockedKnifeBotColor = Color::Hex(0x3C3A68);
  shop->unlockedKnifeTopColor = kit::kTeal;
  shop->unlockedKnifeBottomColor = Color::Hex(0x3C9BE0);
  shop->randomSound = kit::Source(sounds->Create("Roll"), kit::sound::Tick());
  shop->unlockedKnifeSound = kit::Source(sounds->Create("Won"), kit::sound::Fanfare());
  shop->unlockRandomButton = kit::Pill(
      screen, "Unlock", Place::Bottom({0, 420}, {760, 126}), fmt::format("Random knife  {}", ShopManager::kPrice),
      [=] { shop->UnlockKnife(); }, {.color = kit::kYellow, .icon = "monetization_on"});
  // Leads to the menu, even if the shop was entered from the level screen.
  kit::RoundButton(screen, "Leave Shop", Place::BottomLeft({117, 260}), "arrow_back", [=] { shop->BackToShop(); });
}

Ref<ParticleControlScript> AddFlight(Ref<Object> hud, const char* name, Game game, Sprite sprite, Color color,
                                     int count) {
  const auto origin = kit::Panel(hud, name, Place::Center({}, {1, 1}));
  // Nothing plays until the flight is asked for. The lifetime has to cover the spreading, which
  // the drag slows, and then the 0.6 seconds of `pTime` that a particle needs to reach its target.
  origin->Add<ParticleSystem>(ParticleSettings{.playOnEnable = false,
                                               .bursts = {{0, count}},
                                               .spread = {0, 115},
                                               .flat = true,
                                               .lifetime = 2.1f,
                                               .speed = {350, 1900},
                                               .size = {70, 100},
                                               .spin = {-200, 200},
                                               .colors = {color},
                                               .drag = 4});
  // Has to follow the particle system: on waking it looks for one, and disables itself if there is
  // none.
  origin->Add<UIParticleSystem>()->particleSprite = sprite;
  const auto flight = origin->Add<ParticleControlScript>();
  flight->gameController = game;
  flight->coinsCount = count;
  flight->pTime = 0.6f;
  return flight;
}

}  // namespace

void AddScreens(Scene& scene, Game game, Ref<Object> sounds, Ref<Object> knifeParent) {
  const auto hud = kit::Hud(scene);
  AddMenu(hud, game, sounds);
  // The inner call runs first and returns the gift, which the end screen needs.
  AddLevelComplete(hud, game, sounds, AddGameScreen(hud, game));
  game->GAMEOVER = AddScreen(hud, "Game Over Screen");
  kit::Pill(game->GAMEOVER, "Try Again", Place::Center(), "Try again", [=] { game->SetNextLevel(); });
  AddShop(scene, hud, game, sounds, knifeParent);
  kit::Panel(hud, "Consent")->Add<GDPR>();

  game->levelText = kit::ScoreChip(hud, "Level", Place::Top({-300, -270}), "");
  game->coinsText = kit::ScoreChip(hud, "Coins", Place::Top({300, -270}), "0", {.picture = kit::art::Coin()});
  // `ScoreChip` hands back the text, so the image is taken from the object that holds it.
  game->starImage = game->coinsText->object()->parent()->Get<Image>();
  // Gets no sounds, which the flight allows.
  game->starParticles = AddFlight(hud, "Star Flight", game, kit::art::Star(), kit::kYellow, 10);
  game->controlledCoins = AddFlight(hud, "Coin Flight", game, kit::art::Coin(), kWhite, kCoinsInGift);
  game->controlledCoins->releaseCoinsSound = kit::Source(sounds->Create("Fountain"), kit::sound::Chain(0, 1.4f));
  game->controlledCoins->coinSound = kit::Source(sounds->Create("Coin"), kit::sound::Coin());
  kit::SilenceTaps(hud);
  const auto click = kit::Source(sounds->Create("Click"), kit::sound::Tap());
  // Comes after the screens are built; a button added to the hud later would make no click.
  for (const auto& button : hud->GetAllInChildren<Button>(true)) button->onClick.Listen([=] { click->Play(); });
}

}  // namespace dawdle::soap
