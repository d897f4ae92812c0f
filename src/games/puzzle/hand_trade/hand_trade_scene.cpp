// Two hands barter small toys over a trading board, until both accept or the player walks away.
#include "games/puzzle/hand_trade/duel.h"
#include "games/puzzle/hand_trade/hand_trade_models.h"

namespace dawdle::hand_trade {
namespace {

namespace sound = kit::sound;

// A layer's number, not a mask: the buttons take it as it stands, while maycam gets 1 << 8.
constexpr int kButtonLayer = 8;
// The mats end at 0.84 + 0.78 = 1.62 and a button of radius 0.38 begins at 1.72, so the two stay
// apart.
constexpr float kButtonZ = 2.1f;
constexpr Color kPlayerSkin = Color::Hex(0xFFCBA8), kComputerSkin = Color::Hex(0xD69A6E);

struct Ware {
  const char* name;
  const char* emoji;
  int worth;  ///< In fifths of the value bar.
};
// A row's index is also its Toy, its place in gamemanager::obj and the argument of btnobj, so rows
// must keep the order of the enum.
constexpr Ware kWares[] = {
    {"Die", "🎲", 1}, {"Mushroom", "🍄", 2}, {"Doughnut", "🍩", 3}, {"Star", "⭐", 4}, {"Gem", "💎", 5}};

/// A level's tablecloth.
struct Setting {
  // Also goes into the name of the drawn print, so two settings need different names.
  const char* name;
  Color color;
  std::array<const char*, 2> motifs;
};
// The stored level, counted from 0, is the index here. For a level past the last row gamemanager
// shows none of them.
constexpr Setting kSettings[] = {{"Picnic", kit::kMint, {"🌼", "🍓"}},        {"Beach", kit::kYellow, {"🐚", "🦀"}},
                                 {"Sweet shop", kit::kPink, {"🍭", "🧁"}}, {"Harbour", kit::kTeal, {"⛵", "🐠"}},
                                 {"Autumn", kit::kOrange, {"🍁", "🌰"}},      {"Space", kit::kViolet, {"🪐", "🚀"}},
                                 {"Garden", kit::kCoral, {"🌷", "🐝"}},       {"Snow", kit::kSky, {"⛄", "🧣"}},
                                 {"Farm", kit::kYellow, {"🌽", "🐥"}},        {"Jungle", kit::kMint, {"🌴", "🦜"}},
                                 {"Orchard", kit::kPink, {"🍎", "🍐"}},       {"Night", kit::kAccent, {"🌙", "🦉"}}};

/// Hops from the hand to the next place on its mat. Toys pile two deep; any more only count.
class Settle : public Component {
  void OnStart() override {
    constexpr std::array kColumns{-0.38f, 0.38f, -1.14f, 1.14f};
    // The place follows from the order among siblings, with the inner columns filled before the
    // outer ones. Index 5 gives column 0.38, the row at -0.46 and the lower layer; index 9 gives
    // the same column, the row at 0.26 and a height of 0.4.
    const int index = object()->siblingIndex(), layer = index / 8;
    const Vec3 place(kColumns.at(index % 4), 0.4f * std::min(layer, 1), index / 4 % 2 ? -0.46f : 0.26f);
    const Tween hop = Tween::LocalJump(object(), place, 0.35f, 0.28f);
    // From index 16 on, a toy lands at the upper layer's height and is hidden there once its hop
    // is over, instead of piling higher.
    if (layer > 1) hop.ThenHide();
    Tween::Scale(object(), 1, 0.25f).From(Vec3(0.3f)).Ease(Ease::OutBack);
  }
};

/// Says what the computer wants, and turns the last sweep aside when there is no deal.
class Referee : public Component {
 public:
  Ref<handctr> player;
  Ref<Text> speech;

 private:
  void OnUpdate() override {
    const Ref<handctr> computer = player->enemyHand;
    // The order of the tests decides which words win: leaving beats a deal, and a deal beats
    // bringing or asking. When none holds, the last words stay up.
    if (player->end) {
      // In place of a reach across the board and a pull towards the player, these targets send the
      // sweep off to the right. They are set again on each frame while `end` holds.
      player->firstgo->SetPosition({-2.2f, 0.5f, 0.6f});
      player->secondgo->SetPosition({8, 0.4f, 0});
      speech->text = "No deal!";
    } else if (computer->gooddeal) {
      speech->text = player->stopall ? "Thank you!" : "Deal!";
    } else if (computer->go) {
      speech->text = "Here!";
    } else if (computer->add) {
      speech->text = "More, please!";
    }
  }
};

Ref<Object> HandModel(Parent parent, std::string name, bool pointing, Color skin, Color sleeve, float heading) {
  const Ref<Object> hand =
      kit::Solid(parent, std::move(name), HandMesh(pointing), kit::Silicone(skin), {}, {6, heading, 0});
  // These come after the skin, so the sleeve is material 1 and the cuff 2, as HandMesh numbers
  // them.
  hand->Get<MeshRenderer>()->moreMaterials = {kit::Felt(sleeve), kit::Felt(kit::kCream)};
  return hand;
}

/// Returns the point on top of it that a finger presses.
Ref<Object> AddButton(Scene& scene, Answer answer, bool players) {
  const int index = static_cast<int>(answer);
  const std::string tag = std::array{"end", "deal", "add"}.at(index);
  // End, Deal and Add stand at -1, 0 and 1 before the stretch. The player's Add lands at (1.08,
  // 0.2, -2.1) and the computer's at (-1.08, 0.2, 2.1), so each side has the same order from its
  // own seat.
  const Vec3 at = Vec3(index - 1, 0, -kButtonZ) * (players ? 1 : -1) * Vec3(1.08f, 1, 1) + kUp * kBoardTop;
  const Ref<Object> button = kit::Solid(scene, players ? tag : "Their " + tag, ButtonMesh(answer), kit::Plastic(), at);
  // Taps are meant for the player's buttons, so only these get the tag, layer and collider. The
  // plain tag also serves as their name, which kFirstOffers uses; the others are called "Their
  // add" and so on.
  if (players) {
    button->tag = tag;
    button->layer = kButtonLayer;
    button->Add<BoxCollider>(Vec3(1, 0.4f, 0.95f));
  } else {
    button->SetLocalScale(0.8f);
  }
  return button->Create("Top", kUp * 0.2f);
}

Ref<handctr> AddHand(Scene& scene, bool players) {
  const float side = players ? -1 : 1;
  // The player's hand rests at z = -2.84 and the computer's at 2.52. handctr takes this position
  // as its startpos when it starts.
  const Ref<Object> object = scene.Create(players ? "My hand" : "Their hand",
                                          {players ? -0.45f : 0.1f, 0.3f, side * 2.72f - (players ? 0.12f : 0.2f)});
  // handctr::isPlayer compares this tag, so the spelling decides which side the hand plays for.
  object->tag = players ? "myhand" : "enem";
  HandModel(object, "Model", true, players ? kPlayerSkin : kComputerSkin, players ? kit::kSky : kit::kCoral,
            players ? 0 : 180);
  const auto hand = object->Add<handctr>();
  hand->item = scene.Create(players ? "My offer" : "Their offer", {0, kBoardTop + 0.03f, side * kMatZ});
  // Hangs 0.55 above the offer, from where Settle lets the toy hop down to its place.
  hand->tr = scene.Create("Drop point", hand->item->position() + kUp * 0.55f);
  hand->addtr = AddButton(scene, Answer::Add, players);
  hand->dealtr = AddButton(scene, Answer::Deal, players);
  hand->endtr = AddButton(scene, Answer::End, players);
  return hand;
}

Ref<Object> AddSetting(Scene& scene, const Setting& setting) {
  const Sprite print = kit::Drawn(fmt::format("hand_trade/{}", setting.name), {256, 256}, [&](kit::Sketch& s) {
    s.Background(setting.color.Lighter(0.72f));
    // The two bands cover half the print each and cross in one quarter, which comes out darker, so
    // the repeated print makes a checked cloth. The motifs sit in the middle of that quarter and
    // of the plain one opposite.
    s.RoundedRect({64, 128}, {128, 300}, 1).Fill(setting.color.WithAlpha(0.2f));
    s.RoundedRect({128, 64}, {300, 128}, 1).Fill(setting.color.WithAlpha(0.2f));
    s.Emoji(setting.motifs.at(0), {64, 64}, 64).Emoji(setting.motifs.at(1), {192, 192}, 64);
  });
  // The wrap mode is changed on a clone, which leaves the drawn print's own texture as it was.
  Material cloth = kit::Matte().WithTexture(print.texture->Clone());
  cloth.texture->wrap = Texture::Wrap::Repeat;
  cloth.textureScale = Vec2(9);
  const Ref<Object> content = kit::Solid(scene, setting.name, kit::Quad(Vec2(16)), cloth, {0, 0.005f, 1}, {90, 18, 0});
  content->Get<MeshRenderer>()->castShadows = false;
  // Stays hidden until gamemanager::OnStart activates the one for the stored level.
  content->SetActive(false);
  return content;
}

void AddProgress(Scene& scene) {
  // The moves, taps and deals come many times a round, so each has several takes.
  scene.Create("Sounds")->Add<SoundManager>()->sounds = {
      {.name = "move", .clip = sound::Plop(), .takes = sound::Variants(sound::Plop, 3)},
      {.name = "tap", .clip = sound::Pop(), .takes = sound::Variants(sound::Pop, 3)},
      {.name = "deal", .clip = sound::Whoosh(), .takes = sound::Variants(sound::Whoosh, 3)},
      {"win", sound::Fanfare()},
      {"end", sound::Failure()}};
  const auto game = scene.Create("Game")->Add<gamemanager>();
  game->p1 = kit::effects::ScreenConfettiEmitter("Confetti");
  for (const Setting& setting : kSettings) game->LevelsContenu.push_back(AddSetting(scene, setting));
  for (int i = 0; i < std::ssize(kWares); ++i) {
    // The mesh is fetched once and captured, so all toys of a kind share it, while score and
    // Settle are added to each new toy.
    game->obj.push_back([i, mesh = ToyMesh(static_cast<Toy>(i))](Parent parent) {
      const Ref<Object> toy = kit::Solid(parent, kWares[i].name, mesh, kit::Plastic());
      // Brings the worth onto the bar's scale: a die gives 0.2 and a gem 1.
      toy->Add<objmainscore>()->score = kWares[i].worth / 5.f;
      toy->Add<Settle>();
      return toy;
    });
  }
}

void AddValueBar(Ref<UiManager> ui, Ref<Object> hud) {
  const auto card = kit::Card(hud, "Value", Place::Right({-72, 60}, {72, 380}), kWhite, 36);
  card->object()->SetLocalScale(1.4f);
  ui->bar = kit::ProgressBar(card, "Bar", Place::Center({}, {28, 235}), 1, kit::kPink);
  ui->bar->object()->parent()->Get<Image>()->color = kit::kSky;
  // Starts 235 above the bottom, the bar's full height, to agree with the fill of 1 it is created
  // with.
  ui->mainbar =
      kit::Plate(ui->bar->object()->parent(), "Marker", Place::Bottom({0, 235}, {52, 14}), kit::kInk, kFullyRound)
          ->rect();
  kit::Picture(card, "Unsure", Place::Top({0, -35}, {50, 50}), kit::Emoji("🤨"));
  kit::Picture(card, "Pleased", Place::Bottom({0, 35}, {50, 50}), kit::Emoji("😍"));
}

Ref<UiManager> AddControls(Ref<Object> hud) {
  const auto ui = hud->Add<UiManager>();
  ui->trys = true;
  ui->LevelText = kit::ScoreChip(hud, "Level", Place::TopLeft({170, -262}), "Level 1");
  AddValueBar(ui, hud);
  for (int i = 0; i < std::ssize(kWares); ++i) {
    // The hint below and kFirstOffers find these buttons by name, so a renamed ware must be
    // changed there too. Steps of 160 leave a gap of 24 between them.
    const auto button =
        kit::PictureButton(hud, fmt::format("Offer {}", kWares[i].name), Place::Left({84, 160 * i - 290}, {136, 136}),
                           kit::Emoji(kWares[i].emoji), [=] { ui->btnobj(i); });
    const auto tag = kit::Plate(button, "Worth", Place::BottomRight({-12, 14}, {52, 52}), kit::kAccent, kFullyRound);
    kit::Label(tag, "Number", Place::Center(), std::to_string(kWares[i].worth), {.size = 38, .color = kWhite});
  }
  // Has to follow the loop, since it looks up a button made there.
  kit::HintHand(hud, "Hint", Place::Center(), {.target = hud->FindChild("Offer Doughnut")});
  const auto next = [=] { ui->nextlvl(); };
  const auto retry = [=] { ui->btn_retry(); };
  ui->winpanel =
      kit::Dialog(hud, "Win",
                  {.title = "It's a deal!", .picture = kit::Emoji("🤝"), .buttons = {{"Next level", next}}})
          ->object();
  ui->losepanel =
      kit::Dialog(hud, "Lose", {.title = "No deal", .picture = kit::Emoji("🤷"), .buttons = {{"Try again", retry}}})
          ->object();
  return ui;
}

void Build(Scene& scene) {
  const auto stage = kit::Stage(
      scene,
      {.backdrop = kit::Backdrop::Butter, .width = 5.75f, .target = {0, 0, -0.1f}, .pitch = 64, .fieldOfView = 24});
  kit::Solid(scene, "Board", BoardMesh(), kit::Silicone());
  AddProgress(scene);
  const Ref<handctr> player = AddHand(scene, true), computer = AddHand(scene, false);
  player->enemyHand = computer;
  computer->enemyHand = player;
  // Only the player's hand gets the sweeping hand and its two targets, and Referee moves those
  // same targets when there is no deal.
  player->righthand = HandModel(scene, "Sweeping hand", false, kPlayerSkin, kit::kSky, -14);
  player->righthand->SetPosition({3, 0.6f, -6});
  // The sweep goes from here, at the computer's row of buttons, to the pocket far behind the
  // player's edge, and so passes over both mats.
  player->firstgo = scene.Create("Reach", {-0.3f, 0.7f, 2.1f});
  player->secondgo = scene.Create("Pocket", {0, 0.4f, -9});

  const Ref<Object> hud = kit::Hud(scene);
  const auto referee = hud->Add<Referee>();
  referee->player = player;
  referee->speech = kit::ScoreChip(hud, "Speech", Place::TopRight({-205, -262}), "Let's trade!",
                                   {.color = kit::kCoral, .ink = kWhite});
  // The hands are made before the HUD, so both receive the UiManager here, and it gets their
  // offers in return.
  const Ref<UiManager> ui = player->uiManager = computer->uiManager = AddControls(hud);
  ui->playeritem = player->item;
  ui->enemitem = computer->item;

  const auto buttons = stage.camera->object()->Add<maycam>();
  buttons->mnlayer = 1u << kButtonLayer;
  buttons->playerHand = player;
  buttons->enemyHand = computer;
}

constexpr const char* kFirstOffers = R"(tap "Offer Doughnut"
wait 1.2
tap "Offer Star"
wait 1.2
tap "add"
wait 1.2
tap "Offer Mushroom")";

// Constructing this constant is what makes the game known to the shell, with Build as the function
// that fills its scene.
const Registration kHandTrade({.scene = "HandTrade",
                               .title = "Hand Trade",
                               .categories = {Category::Puzzle, Category::Casual},
                               .color = kit::kViolet,
                               .build = Build,
                               .icon = {.center = {0.5f, 0.5f}, .size = 1, .wait = 0.2f, .script = kFirstOffers}});

}  // namespace
}  // namespace dawdle::hand_trade
