/*
 * Builds the shop panel that slides in over the room, with a tab for weapons, one for the buddy's
 * clothes and one for rooms. AddPanel makes the panel first, since the tabs and shelves are
 * created inside it, and then fills each tab from the shop's lists. A tap on a tile tries to buy
 * the item and then passes the choice on to SelectionManager. The button lists kept in the shop
 * are addressed by position, so tiles must be pushed in the order in which their indices are
 * handed out.
 */
#include "games/arcade/buddy_smash/props.h"

namespace dawdle::buddy_smash {
namespace {

using Shop = Ref<SelectionManager>;
using Objects = SelectionManager::Objects;

constexpr Vec2 kPanelSize{1030, 560}, kTileSize{186, 330};
constexpr Color kPanelColor = Color::Hex(0x4A44A0);
// Shared by the tabs' panels and by the shelves that open over them, so that one covers the other
// exactly.
const Place kShelf = Place::Bottom({0, 198}, {1000, 360});

/// Only the rim of a tile is greyed when another is chosen, so its picture and caption stay bright.
Sprite RimSprite() {
  // The margin of 8 holds the stroke: the outline is 182 wide and a stroke of 11 brings it to 193,
  // inside a picture of 194.
  return kit::Drawn("buddy_smash/rim", kTileSize + 8.f, [](kit::Sketch& sketch) {
    sketch.RoundedRect(sketch.center(), kTileSize - 4.f, 32).Stroke(Color::Hex(0xF08CFF), 11);
  });
}

Sprite TabSprite(const std::string& icon, bool chosen) {
  // The name carries both the icon and the state, so that no two of these pictures go by the same
  // name.
  return kit::Drawn(fmt::format("buddy_smash/tab {} {}", icon, chosen), {128, 128}, [&](kit::Sketch& sketch) {
    sketch.RoundedRect(sketch.center(), Vec2(126), 38).Fill(chosen ? Color::Hex(0x45C48A) : kPanelColor.Darker(0.3f));
    sketch.Text(Icon(icon), sketch.center(), 76).Fill(kWhite);
  });
}

/// Where the tile `slot` of `count` goes, in a row that may leave room for a back button.
Place TilePlace(int slot, int count, bool besideBack) {
  // Centres the row in steps of 198. Three tiles stand at -198, 0 and 198, or 70 further right
  // beside a back button. Dividing by 2.f matters for even counts, where two tiles stand at -99
  // and 99. Five tiles reach 489 from the centre, inside the shelf's half width of 500. Beside a
  // back button, four reach 460 and a fifth would stick out.
  return Place::Center({(slot - (count - 1) / 2.f) * (kTileSize.x + 12) + (besideBack ? 70 : 0), 0}, kTileSize);
}

/// A card with a picture and a caption, and room at its top for a price tag if `tagged`. Returns its rim, which lies
/// over it and takes its taps.
Ref<Object> Tile(Ref<Object> shelf, const std::string& name, const Place& place, Sprite picture,
                 const std::string& caption, bool tagged = false) {
  const Ref<Object> card = kit::Plate(shelf, "Tile", place, kit::kCream, 34)->object();
  if (picture.pixelSize().y > Screen::kHeight / 4)
    picture.region = {{0, 0.22f}, {1, 0.78f}};  // A room shows its middle.
  // Long, flat items get a larger box and a tilt to fill the card. A picture of 400 by 200 is
  // tilted, while one of 300 by 200 stays upright.
  const bool wide = picture.pixelSize().x > 1.8f * picture.pixelSize().y;
  kit::Picture(card, "Picture", Place::Top({0, tagged ? -150.f : -122.f}, Vec2(wide ? 176 : 150)), picture)
      ->object()
      ->SetLocalEuler({0, 0, wide ? 35 : 0});
  kit::Label(card, "Caption", Place::Bottom({0, 62}, {172, 88}), caption, {.size = 36});
  // The rim carries the item's name and is what callers keep as the tile. The card with the
  // picture and the caption is its parent.
  return kit::Picture(card, name, Place::Center(), RimSprite())->object();
}

/// A tile that is bought at the first tap that can pay for it; every tap goes on to `choose`.
Ref<Object> ItemTile(Ref<Object> shelf, const std::string& item, const Place& place, int price,
                     std::function<void()> choose) {
  // The caption leaves out the first word, so "Buddy Beach Ball" reads "Beach Ball".
  const Ref<Object> tile = Tile(shelf, item, place, ItemArt(item), item.substr(item.find(' ') + 1), true);
  const Ref<Object> lock =
      kit::Plate(tile, "Lock", Place::Top({0, -42}, {146, 54}), price ? kit::kYellow : kit::kMint, kFullyRound)
          ->object();

  if (price) kit::Picture(lock, "Price Coin", Place::Left({30, 0}, {48, 48}), kit::art::Coin());
  kit::Label(lock, "Price", Place::Center({price ? 22 : 0, 0}), price ? std::to_string(price) : "Free", {.size = 38});
  const auto unlock = tile->Add<UnlockItem>();
  unlock->ItemID = item;
  unlock->itemPrice = price;
  kit::Clickable(tile, [=] {
    SelectionManager::buttonAnimation(tile->parent());
    // Read before the purchase, so that the coin sound marks the tap that bought the item and not
    // later taps on something already owned.
    const bool owned = IsUnlocked(item);
    unlock->UNLOCKITEM();
    if (!owned && IsUnlocked(item))
      kit::PlaySound(kit::sound::Coin(), {.volume = DamageReactionController::Instance->ShareLoudness(1)});
    // Runs after the purchase and whether or not it succeeded, so `choose` has to check ownership
    // itself where that matters.
    choose();
  });
  return tile;
}

/// A shelf that opens from a tile of `groups`, and covers it.
Ref<Object> SubShelf(Shop shop, Ref<Object> groups, const Place& place, const std::string& title, const Sprite& picture,
                     void (SelectionManager::*back)()) {
  // A child of the panel and not of `groups`, so it stays visible when the groups are hidden.
  const auto cover = kit::Plate(shop->selectionPanel, title + " Shelf", kShelf, kPanelColor, 30);
  const Ref<Object> shelf = cover->object();
  shop->allUpperPanels.push_back(shelf);
  kit::Clickable(Tile(groups, title, place, picture, title), [=] {
    groups->SetActive(false);
    shelf->SetActive(true);
  });
  // `back` is a member pointer because weapons and clothes have different handlers. It runs before
  // the groups are shown again.
  kit::RoundButton(shelf, "Back", Place::Left({72, 0}), "arrow_back", [=] {
    (*shop.*back)();
    groups->SetActive(true);
  });
  return shelf;
}

void Close(Shop shop) {
  shop->closeSelection();
  // Buying may have changed the balance while the panel was open, so the counter outside it is
  // brought up to date.
  GameManagerBuddy::Instance->UpdateCoins();
}

// One row of the table below: what a group is called, what it holds and what choosing from it
// does. Item i costs i * priceStep, which makes the first of each group free.
struct WeaponGroup {
  std::string title, tip;
  std::vector<std::string> items;
  int priceStep;
  std::function<void(int)> select;
  std::vector<Controller> controllers;  ///< Of each item; the last stands for the rest.
};

std::vector<std::string> Names(const auto& catalogue) {
  std::vector<std::string> names;
  for (const auto& item : catalogue) names.push_back(item.name);
  return names;
}

void AddWeaponShelves(Shop shop, Ref<Object> groups) {
  const WeaponGroup kinds[] = {
      {"Guns", "Hold the wall to fire", Names(shop->guns), 60, [=](int i) { shop->gunSelections(i); }, {kGuns}},
      {"Bombs",
       "Tap the wall to drop one",
       Names(shop->explosives),
       50,
       [=](int i) { shop->explosivesSelection(i); },
       {kExplosives}},
      {"Throw",
       "Tap the wall to throw",
       Names(shop->throwAbles),
       40,
       [=](int i) { shop->ThrowableSelection(i); },
       {kThrowables}},
      {"Melee",
       "Tap beside Buddy to pin it",
       Names(shop->coldWeapons),
       90,
       [=](int i) { shop->coldWeaponSelection(i); },
       {kMelee}},
      {"Extras",
       "Drag from the wall at Buddy",
       {"Buddy Beach Ball", "Buddy Buzz Saw"},
       120,
       [=](int) { shop->emptyWeaponContainer(); },
       {kSwipe, kSaw}}};
  int slot = 0;
  for (const WeaponGroup& kind : kinds) {
    // The group's tile borrows the picture of its first item, so a group must not be empty.
    const Ref<Object> shelf = SubShelf(shop, groups, TilePlace(slot++, std::size(kinds), false), kind.title,
                                       ItemArt(kind.items.front()), &SelectionManager::WeaponBackButton);
    shop->weaponPanels.push_back(shelf);
    const int count = std::ssize(kind.items);
    for (int i = 0; i < count; ++i) {
      // Clamps to the last controller. The single entry for guns serves all of them, while in
      // Extras the ball gets kSwipe and the saw kSaw.
      const Controller controller = kind.controllers.at(std::min<size_t>(i, kind.controllers.size() - 1));
      // Counts across all groups, unlike `i`, and must be read before the push. With four guns,
      // the first bomb would be button 4 with i = 0.
      const int button = std::ssize(shop->weaponbtns);
      // Capturing by value copies the whole group, although `kind` is a reference. The table is
      // local to this function, and the tap comes long after it is gone.
      shop->weaponbtns.push_back(ItemTile(shelf, kind.items.at(i), TilePlace(i, count, true), i * kind.priceStep, [=] {
        // ItemTile has already tried to buy the item, so a weapon paid for with this tap counts as
        // owned and is ready at once. One that could not be paid for gets no controller, and the
        // panel stays open.
        const bool owned = IsUnlocked(kind.items.at(i));
        if (owned) shop->controllerActivator(controller);
        kind.select(i);
        shop->weaponBtnsHighlighter(button);
        if (!owned) return;
        Close(shop);
        kit::Toast({}, kind.tip);
      }));
    }
  }
  SelectionManager::Highlight(shop->weaponbtns, 0);
}

/// The first tile takes the clothing off.
Objects AddClothes(Shop shop, Ref<Object> groups, int slot, const std::string& title, const std::vector<Look>& looks,
                   std::function<void()> takeOff, std::function<void(int)> wear) {
  const Ref<Object> shelf = SubShelf(shop, groups, TilePlace(slot, 2, false), title, looks.front().sprite,
                                     &SelectionManager::BuddyBackButton);
  shop->buddyPanels.push_back(shelf);
  // One more than the looks, for the tile that takes the clothing off. Three looks make four
  // tiles, the most that fit beside the back button.
  const int count = std::ssize(looks) + 1;
  Objects tiles{Tile(shelf, "No " + title, TilePlace(0, count, true), kit::IconSprite(Icon("block")), "None")};
  // `tiles` holds rims, so the picture has to be found through the card above.
  tiles.front()->parent()->FindChild("Picture")->Get<Image>()->color = kit::kViolet;
  // Needs no purchase, so it is a plain tile with its own handler.
  kit::Clickable(tiles.front(), std::move(takeOff));
  for (int i = 0; i < std::ssize(looks); ++i) {
    // The prices are 0, 40, 80 and so on, and the place is shifted by one for the "None" tile.
    tiles.push_back(ItemTile(shelf, looks.at(i).name, TilePlace(i + 1, count, true), i * 40, [=] { wear(i); }));
  }
  SelectionManager::Highlight(tiles, 0);
  return tiles;
}

void AddBuddyShelves(Shop shop, Ref<Object> groups) {
  shop->dressbtns = AddClothes(
      shop, groups, 0, "Dresses", shop->buddyDresses, [=] { shop->ResetDresses(); },
      [=](int i) {
        shop->dressChanger(i);
        // Look 0 is button 1, since button 0 takes the dress off. The caps below follow the same
        // rule.
        shop->DressBtnsHighlighter(i + 1);
      });
  shop->capbtns = AddClothes(
      shop, groups, 1, "Caps", shop->buddyCaps, [=] { shop->ResetCap(); },
      [=](int i) {
        shop->capChanger(i);
        shop->CapBtnsHighlighter(i + 1);
      });
}

void AddRooms(Shop shop, Ref<Object> shelf) {
  const int count = std::ssize(shop->bgImages);
  for (int i = 0; i < count; ++i) {
    // These tiles lie straight on the tab's own panel, without groups or a back button, so the row
    // is centred.
    shop->stagebtns.push_back(ItemTile(shelf, shop->bgImages.at(i).name, TilePlace(i, count, false), i * 70, [=] {
      shop->BGChanger(i);
      shop->StageBtnsHighlighter(i);
    }));
  }
  SelectionManager::Highlight(shop->stagebtns, 0);
}

Ref<Object> AddTab(Shop shop, const std::string& name, const std::string& icon) {
  // Taken before the pushes, and used for the tab's place and its handler. The two sprite lists,
  // the buttons and the lower panels each grow by one here, so this index fits all of them.
  const int index = std::ssize(shop->iconBarButtons);
  shop->iconBarDarkButtonsImage.push_back(TabSprite(icon, false));
  shop->iconBarGreenButtonsImage.push_back(TabSprite(icon, true));
  // Tabs stand 136 apart: 88, 224, 360.
  const Ref<Object> tab =
      kit::Picture(shop->selectionPanel, name + " Tab", Place::TopLeft({88 + index * 136, -88}), TabSprite(icon, false))
          ->object();
  kit::Clickable(tab, [=] { shop->iconBarBtnHandler(index); });
  shop->iconBarButtons.push_back(tab);
  shop->lowerPanels.push_back(kit::Panel(shop->selectionPanel, name + " Shelf", kShelf));
  shop->allLowerPanels = shop->lowerPanels;
  return shop->lowerPanels.back();
}

void AddSlide(Ref<Object> panel) {
  // Open, the panel's top edge lies 15 below the top bar. Away, its right edge is at 515 - 1150 =
  // -635 from the centre, which clears a screen up to 1270 wide. A wider panel needs a longer way
  // out.
  const Vec3 open(0, Screen::kSize.y / 2 - kit::kTopBarHeight - 15 - kPanelSize.y / 2, 0), away = open + kLeft * 1150;
  const auto animator = panel->Add<Animator>();
  animator->State("Open", 0.3f).Position(panel, {{0, away}, {0.3f, open, Ease::OutCubic}});
  animator->State("Close", 0.25f).Position(panel, {{0, open}, {0.25f, away, Ease::InCubic}});
  // The slides follow these two flags, so opening and closing mean setting a flag and not moving
  // the panel.
  animator->OnFlag(SelectionManager::Selection, "Open", "");
  animator->OnFlag(SelectionManager::CloseSelection, "Close", "");
  // No slide has played yet at this point, so the panel is put out of sight by hand.
  panel->Get<UiRect>()->SetAnchoredPosition(away);
}

}  // namespace

void AddPanel(Ref<Object> hud, Shop shop) {
  const Ref<Object> panel = kit::Card(hud, "Selection Panel", Place::Center({}, kPanelSize), kPanelColor)->object();
  // Must be set before the first AddTab, which creates its tab and panel inside it.
  shop->selectionPanel = panel;
  shop->canvas = hud;
  AddSlide(panel);
  // AddTab is called first, as an argument, and returns the panel that the shelves' tiles go on.
  AddWeaponShelves(shop, AddTab(shop, "Weapons", "gavel"));
  AddBuddyShelves(shop, AddTab(shop, "Buddy", "checkroom"));
  AddRooms(shop, AddTab(shop, "Rooms", "wallpaper"));
  // Chooses the first tab, once all three exist.
  shop->iconBarBtnHandler(0);

  // Shared by the pill in the panel and the button in the dialog, so both give the reward the same
  // way.
  const auto reward = [=] { shop->ShowReward(); };
  shop->coinsText = kit::ScoreChip(panel, "Shop Coins", Place::Top({60, -88}), "0", {.picture = kit::art::Coin()});
  kit::Pill(panel, "Reward", Place::TopRight({-250, -88}, {180, 126}), "+100", reward,
            {.color = kit::kYellow, .textSize = 38, .icon = "play_arrow"});
  kit::RoundButton(panel, "Close Panel", Place::TopRight({-86, -88}), "close", [=] { Close(shop); });
  kit::Pill(hud, "Toy Box", Place::BottomLeft({220, 262}), "Toy box",
            [=] {
              // The flag tells whether the panel is out, which makes this button close it on the
              // second tap.
              if (panel->Get<Animator>()->flag(SelectionManager::Selection)) return Close(shop);
              // The shop's counter is separate from the one on the room's screen, so it is
              // refreshed before the panel slides in.
              shop->coinsText->Show(Coins());
              shop->OpenSelection();
            },
            {.color = kit::kAccent, .icon = "gavel"});

  // The reward button does not close the dialog, so it stays up until the player closes it or
  // other code does.
  const auto dialog =
      kit::Dialog(hud, "Not Enough Coins",
                  {.title = "Not enough coins",
                   .body = "Play with Buddy to earn more.",
                   .picture = kit::art::Coin(),
                   .buttons = {{.text = "Watch for 100", .onClick = reward, .icon = "play_arrow", .closes = false}},
                   .closable = true});
  shop->notEnoughCoinDialogue = dialog->object();
  shop->notEnoughCoinDialogueFrame = dialog->card->object();
  Tween::PunchRotation(dialog->card->object(), {0, 0, 4}, 0.4f).Preset();
  shop->noVideoText = [](Parent parent) {
    const Ref<Object> notice = kit::Banner(parent, "No Video", Place::Center({0, -520}), "No video right now");
    notice->SetActive(true);
    return notice;
  };
}

}  // namespace dawdle::buddy_smash
