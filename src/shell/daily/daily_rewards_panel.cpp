/*
 * Builds the daily calendar from nested panels and attaches the logic to it. Object names are a
 * contract: `DailyRewards` finds the tiles, their check marks and the coin text by path, and plays
 * animator states by name. Each tile carries its own highlight, whose poses also mark the earlier
 * days and dim the later ones. A click on the button calls `Collect`, and the panel leaves after
 * the coin count or, on the last day, straight from the click.
 */
#include "kit/art/art.h"
#include "kit/sound/sound.h"
#include "kit/widgets/widgets.h"
#include "platform/engine.h"
#include "shell/daily/daily_rewards.h"

namespace dawdle {
namespace {

constexpr Vec2 kTileSize{232, 270};
constexpr Color kTileColor = Color::Hex(0xF3F0FC), kTodayColor = Color::Hex(0xFFF4CF);

Sprite CheckMark() {
  return kit::Drawn("daily/check", {80, 80}, [](kit::Sketch& sketch) {
    sketch.Circle(sketch.center(), 34).Fill(kit::kMint).Stroke(kWhite, 7);
    sketch.Line({{26, 41}, {36, 51}, {55, 30}}).Stroke(kWhite, 8);
  });
}

/// A present with a ribbon and a bow, that sits on the card's top edge.
Sprite Present() {
  return kit::Drawn("daily/present", {220, 220}, [](kit::Sketch& s) {
    const Color box = kit::kCoral, lid = Color::Hex(0xFF8383), ribbon = kit::kYellow;
    const auto shine = [](Color c, Vec2 from, Vec2 to) {
      return kit::Shading::Linear(from, to, {c.Lighter(0.18f), c});
    };
    // The bow's two loops and its knot, behind the lid.
    for (const float side : {-1.f, 1.f}) {
      // Mirrors the loop about x = 110, the middle of the drawing: the centres fall at 76 and 144,
      // tilted opposite ways.
      s.Ellipse({110 + side * 34, 64}, {36, 24}, side * -28)
          .Shadow(4, {0, 3})
          .Fill(ribbon)
          .Stroke(Color::Hex(0xF2B93B), 5);
      s.Ellipse({110 + side * 30, 66}, {13, 8}, side * -28).Fill(Color::Hex(0xF2B93B));
    }
    // The gradient runs between the shape's own top and bottom, 148 - 52 and 148 + 52, so moving
    // or resizing a part means changing both.
    s.RoundedRect({110, 148}, {150, 104}, 18).Shadow(8, {0, 6}).Fill(shine(box, {0, 96}, {0, 200}));
    s.RoundedRect({110, 100}, {176, 44}, 16).Shadow(4, {0, 4}).Fill(shine(lid, {0, 78}, {0, 122}));
    s.RoundedRect({110, 148}, {30, 104}, 4).Fill(shine(ribbon, {0, 96}, {0, 200}));
    s.RoundedRect({110, 100}, {34, 44}, 6).Fill(shine(ribbon, {0, 78}, {0, 122}));
    s.Circle({110, 76}, 15).Fill(Color::Hex(0xF2B93B));
    // A highlight along the lid.
    s.RoundedRect({80, 90}, {70, 8}, 4).Fill(kWhite.WithAlpha(0.45f));
  });
}

/// A heap that grows by a coin each day; the last day has a trophy.
void AddPrize(Ref<Object> tile, int day) {
  if (day == DailyRewards::kLastDay) {
    kit::Picture(tile, "Prize", Place::Center({0, 2}, {116, 116}), kit::Emoji("🏆"));
    kit::Label(tile, "Amount", Place::Bottom({0, 42}), "Streak!", {.size = 44});
    return;
  }
  const int back = day / 2, front = day - back;
  for (int coin = 0; coin < day; ++coin) {
    const bool behind = coin < back;
    // Centres each row on the tile. Day 5 has two coins behind at -0.5 and 0.5 and three in front
    // at -1, 0 and 1, which staggers the rows by half a column.
    const float column = behind ? coin - (back - 1) / 2.f : coin - back - (front - 1) / 2.f;
    // Rows of equal length would line up, so they move 13 in opposite directions, which gives the
    // same half column of 26. A single coin stays centred.
    const Vec2 shift = back == 0 ? Vec2(0) : Vec2(back == front ? 13 : 0, 15) * (behind ? 1.f : -1.f);
    kit::Picture(tile, "Coin", Place::Center(Vec2(column * 52, 2) + shift, Vec2(day == 1 ? 100 : 84)),
                 kit::art::Coin());
  }
  kit::Label(tile, "Amount", Place::Bottom({0, 42}), std::to_string(DailyRewards::DailyRewardAmount[day]),
             {.size = 44});
}

/// Gives `owner` the animation that singles a tile out as today's.
Animation& AddHighlight(Ref<Object> owner, Ref<Image> tile) {
  // The tile starts to grow at 0.35 seconds, when the panel's arrival, played at the same time,
  // has ended.
  return owner->Add<Animator>()
      ->State("DailyRewardDay", 0.9f)
      .Size(tile->object(), {{0.35f, 1}, {0.55f, 1.16f, Ease::OutQuad}, {0.9f, 1.05f, Ease::OutBack}})
      .Pose([tile](float t) {
        const float lit = SmoothStep(0.3f, 0.6f, t);
        tile->color = Lerp(kTileColor, kTodayColor, lit);
        tile->border = 7 * lit;
      });
}

void AddTiles(Ref<Object> body, Ref<Text> caption) {
  // An empty panel that carries a second version of day 1's animation, played after a missed day
  // to change the caption as well.
  const auto afterAMiss = kit::Panel(body, "DayOne");
  std::vector<Ref<Image>> earlierMarks;
  // The days still to come stand back, so that the ones reached and today's read at a glance.
  const auto tiles = std::make_shared<std::vector<Ref<CanvasGroup>>>();
  // The list is shared, not copied, because the poses are made while it is still growing and need
  // all six tiles when they play. Days count from 1 and the list from 0, so starting at index
  // `day` skips today: day 4 dims entries 4 and 5, which are days 5 and 6.
  const auto dimLaterThan = [tiles](int day) {
    return [tiles, day](float) {
      for (size_t later = day; later < tiles->size(); ++later) (*tiles)[later]->alpha = 0.55f;
    };
  };
  for (int day = 1; day <= DailyRewards::kLastDay; ++day) {
    // Three to a row: day 5 gives column 0 and row -1, so it sits in the middle, 298 below day 2.
    const Vec2 cell((day - 1) % 3 - 1, -((day - 1) / 3));
    const auto tile = kit::Plate(body, fmt::format("Day{}", day),
                                 Place::Top(Vec2(0, -435) + cell * (kTileSize + 28.f), kTileSize), kTileColor, 40);
    tile->borderColor = kit::kOrange;
    kit::Label(tile, "Title", Place::Top({0, -42}), fmt::format("Day {}", day),
               {.size = kit::kSmallText, .color = kit::kMutedInk});
    AddPrize(tile->object(), day);
    const auto mark = kit::Picture(tile, "Image", Place::TopRight({-16, -16}), CheckMark());
    // Stays clear until `Greet` or a later day's highlight turns it white.
    mark->color = kClear;

    tiles->push_back(tile->object()->Add<CanvasGroup>());

    AddHighlight(tile->object(), tile)
        .Pose([earlierMarks](float) {
          for (const auto& earlier : earlierMarks) earlier->color = kWhite;
        })
        .Pose(dimLaterThan(day));
    if (day == 1)
      AddHighlight(afterAMiss, tile)
          .Pose([caption](float) { caption->text = "A new streak starts today."; })
          .Pose(dimLaterThan(1));
    // Added after the pose has copied the list, so each highlight marks only the days before it:
    // day 3 marks 1 and 2.
    earlierMarks.push_back(mark);
  }
}

void AddCoinCounter(Ref<Object> body) {
  const auto holder =
      kit::Panel(kit::Panel(body, "CoinsHolder", Place::Bottom({0, 305}, {320, 104})), "AnimationHolder");
  kit::Plate(holder, "Plate", Place::Fill(), kTileColor, kFullyRound);
  kit::Picture(holder, "Coin", Place::Left({62, 0}, {80, 80}), kit::art::Coin());
  kit::Label(holder, "Text", Place::Center({36, 0}), "0", {.size = 60});
}

}  // namespace

Ref<DailyRewards> AddDailyRewards(Scene& scene, VisitDate today) {
  const auto panel = kit::Hud(scene, "DailyReward", kit::kOverlayOrder + 10);
  const auto holder = kit::Panel(panel, "AnimationHolder");
  holder->SetActive(false);
  const auto fade = holder->Add<CanvasGroup>();
  kit::Dimmer(holder);
  const auto body = kit::Card(holder, "Body", Place::Center({0, -30}, {880, 1270}), kWhite, 64)->object();
  kit::Picture(body, "Present", Place::Top({0, 14}, {220, 220}), Present());
  kit::Label(body, "Title", Place::Top({0, -160}), "Daily reward", {.size = kit::kTitleText});
  AddTiles(body, kit::Label(body, "Caption", Place::Top({0, -236}), "Good to see you again.",
                            {.size = kit::kBodyText, .color = kit::kMutedInk}));
  AddCoinCounter(body);
  const auto collect =
      kit::Pill(body, "Collect", Place::Bottom({0, 140}, {620, 144}), "Collect", {}, {.color = kit::kAccent});

  const auto animator = panel->Add<Animator>();
  animator->State("DailyRewardArrival", 0.35f)
      .Shown(holder, 0)
      .Fade(fade, {{0, 0}, {0.2f, 1}})
      .Size(body, {{0, 0.8f}, {0.35f, 1, Ease::OutBack}});
  // The holder is hidden at 0.24, when the fade reaches zero, just inside the state's 0.25
  // seconds.
  animator->State("DailyRewardDeparting", 0.25f)
      .Shown(holder, 0, 0.24f)
      .Fade(fade, {{0, 1}, {0.24f, 0}})
      .Size(body, {{0, 1}, {0.25f, 0.85f}});

  // Comes after the tiles, the counter and the animator's states, because waking looks up these
  // parts and may play the states.
  const auto rewards = panel->Add<DailyRewards>(today);
  collect->onClick.Listen(rewards, [rewards, animator] {
    // `Collect` sets this flag, so further clicks neither repeat the sound nor restart the
    // departure.
    if (rewards->rewardCompleted) return;
    rewards->Collect();
    const bool lastDay = *DailyRewards::LevelReward == DailyRewards::kLastDay;
    kit::PlaySound(lastDay ? kit::sound::Fanfare() : kit::sound::Coin());
    if (lastDay) animator->Play("DailyRewardDeparting");  // No count runs that would send it away.
  });
  return rewards;
}

}  // namespace dawdle
