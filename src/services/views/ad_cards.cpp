#include "services/views/ad_cards.h"

#include "kit/widgets/widgets.h"
#include "platform/audio/audio_output.h"
#include "platform/clients/stand_in_ads.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "services/views/layers.h"

namespace dawdle {
namespace {

using namespace kit;

constexpr Vec2 kStandardBanner{960, 150}, kRectangle{780, 650};

/// Runs a full-screen card, in real time: the scene beneath it is paused and silent.
class FullScreenCard : public Component {
 public:
  CardRequest request;
  Ref<Image> progress;  ///< With `status`, only on a rewarded card.
  Ref<Text> status;

 private:
  void OnEnable() override { Audio::SetPaused(Audio::PauseReason::Advert, true); }
  void OnDisable() override { Audio::SetPaused(Audio::PauseReason::Advert, false); }

  void OnUpdate() override {
    // Without a bar there is nothing to count. The second test ends the count once the time is
    // reached, so `rewarded` goes out a single time.
    if (!progress || _watched >= StandInAds::kRewardSeconds) return;
    _watched += Time::UnscaledDelta();
    progress->fillAmount = Clamp01(_watched / StandInAds::kRewardSeconds);
    // Rounded up, so that 0 is not shown while time is left: 3.7 seconds to go read as 4.
    if (progress->fillAmount < 1) return status->Show("Reward in {}", std::ceil(StandInAds::kRewardSeconds - _watched));
    status->text = "Reward earned";
    progress->color = kMint;
    Notify(request.rewarded);
  }

  // Late, so that the scene does not see the same press once it runs again.
  void OnLateUpdate() override {
    // Closing does not wait for the reward: the key reports `closed` in any frame after the
    // opening one.
    if (Time::Frame() > _openedAt && Input::KeyDown(Key::Back)) Notify(request.closed);
  }

  int64_t _openedAt = Time::Frame();  ///< The press that brought the card up must not also close it.
  float _watched = 0;
};

void AdTag(Parent parent, const Place& place) {
  Label(Plate(parent, "AdTag", place.OrSize({96, 56}), kYellow, 18), "Label", Place::Fill(), "Ad",
        {.size = kSmallText});
}

void ActivityPicture(Parent parent, const Place& place, const Recommendation& activity) {
  // Scaled with the picture: a width of 560 gives a corner of about 78, and 120 gives about 17.
  const float radius = place.size.x * 0.14f;
  if (const Sprite icon = activity.icon ? activity.icon() : Sprite()) {
    Picture(parent, "AdPicture", place, icon, radius);
  } else {
    Symbol(Plate(parent, "AdPicture", place, Backdrop::Lilac.top, radius), "Icon", Place::Center(), "toys",
           place.size.x * 0.6f, kAccent);
  }
}

void CloseButton(Parent parent, std::string name, const Place& place, const CardRequest& request) {
  const auto button = Panel(parent, std::move(name), place.OrSize(Vec2(kTouchSize)));
  Symbol(button, "Icon", Place::Center(), "close", 64);
  Clickable(button, request.closed);
}

Ref<Image> ClickableCard(Parent parent, const Place& place, float radius, const CardRequest& request) {
  const auto card = Card(parent, "AdCard", place, kWhite, radius);
  Clickable(card->object(), request.clicked)->pressedScale = 1;
  return card;
}

void BuildFullScreen(Ref<Object> canvas, const CardRequest& request, const Recommendation& activity) {
  const bool rewarded = request.format == AdFormat::Rewarded;
  const auto backdrop = Plate(canvas, "Backdrop", Place::Fill(), Backdrop::Lilac.top);
  backdrop->gradientTo = Backdrop::Lilac.bottom;
  // Keeps touches beside the card from reaching what lies under it.
  backdrop->blocksTouches = true;

  const auto card = ClickableCard(canvas, Place::Center({}, {880, rewarded ? 1260 : 1080}), 64, request);
  card->object()->Add<EaseIn>();
  AdTag(card, Place::TopLeft({104, -84}));
  CloseButton(card, "AdClose", Place::TopRight({-84, -84}), request);
  ActivityPicture(card, Place::Top({0, -450}, Vec2(560)), activity);
  Label(card, "AdTitle", Place::Top({0, -840}, {780, 100}), "Try " + activity.title, {.size = kTitleText});
  Label(card, "AdBody", Place::Top({0, -935}, {780, 70}), "It is waiting in the catalogue.",
        {.size = kBodyText, .color = kMutedInk});

  canvas->Add<ScenePause>();
  const auto runner = canvas->Add<FullScreenCard>();
  // Copied, because the component calls back in later frames, after the builder has returned.
  runner->request = request;
  if (!rewarded) return;
  runner->progress = ProgressBar(card, "AdProgress", Place::Bottom({0, 190}, {680, 36}));
  runner->status = Label(card, "AdStatus", Place::Bottom({0, 110}, {680, 70}), "", {.size = kBodyText});
}

/// The place of a small card at one of the nine positions, `margin` in from the screen's edges.
Place PlaceAt(AdPosition position, Vec2 size, float margin) {
  // In the order of the `AdPosition` values, which index it; (0, 0) is the bottom left corner and
  // y grows upwards.
  constexpr Vec2 kAnchors[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0.5f, 0.5f}, {0, 0.5f},
                               {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
  const Vec2 anchor = kAnchors[int(position)];
  // Moves the centre inwards by half the size plus the margin. A 960 by 150 banner at the bottom
  // with a margin of 12 sits 0.5 * (150 + 24) = 87 up, so its lower edge is 12 from the screen's.
  // An anchor of 0.5 gives no offset.
  return Place::At(anchor, (0.5f - anchor) * (size + 2 * margin), size);
}

void BuildBanner(Ref<Object> canvas, const CardRequest& request, const Recommendation& activity) {
  const AdLayout& layout = request.layout;
  const Place place = layout.fullWidth ? PlaceAt(layout.position, {1080, kBannerHeight - 13}, 0)
                                       : PlaceAt(layout.position, kStandardBanner, 12);
  const auto card = ClickableCard(canvas, place, layout.fullWidth ? 0 : 36, request);
  card->border = 2;
  // The background tints the border according to its opacity: 12% at alpha 1, 6% at 0.5 and plain
  // white at 0.
  card->borderColor = Lerp(kWhite, layout.background.WithAlpha(1), 0.12f * layout.background.a);
  ActivityPicture(card, Place::Left({86, 0}, Vec2(120)), activity);
  // The picture ends 86 + 60 = 146 from the left and the tag starts 184 + 48 = 232 from the right,
  // so insets of 176 and 250 keep the title clear of both.
  Label(card, "AdTitle", Place::Fill(176, 20, 250, 20), "Try " + activity.title, {.align = TextAlign::Left});
  AdTag(card, Place::Right({-184, 0}));
  CloseButton(card, "BannerClose", Place::Right({-72, 0}), request);
}

void BuildRectangle(Ref<Object> canvas, const CardRequest& request, const Recommendation& activity) {
  const auto card = ClickableCard(canvas, PlaceAt(request.layout.position, kRectangle, 24), 48, request);
  AdTag(card, Place::TopLeft({88, -72}));
  CloseButton(card, "BannerClose", Place::TopRight({-72, -72}), request);
  ActivityPicture(card, Place::Top({0, -260}, Vec2(400)), activity);
  Label(card, "AdTitle", Place::Bottom({0, 100}, {700, 90}), "Try " + activity.title, {.size = 56});
}

Ref<Object> BuildCard(const CardRequest& request, const Recommendation& activity) {
  return Spawn([&](Parent parent) {
    const bool banner = request.format == AdFormat::Banner, rectangle = request.format == AdFormat::MediumRectangle;
    const auto canvas = banner      ? Hud(parent, "BannerAd", kBannerOrder)
                        : rectangle ? Hud(parent, "RectangleAd", kBannerOrder)
                                    : Hud(parent, "FullScreenAd", kFullScreenAdOrder);
    // Comes before the builders, as the `ScenePause` that a full-screen card adds needs a kept
    // object.
    canvas->KeepAcrossScenes();
    (banner ? BuildBanner : rectangle ? BuildRectangle : BuildFullScreen)(canvas, request, activity);
    return canvas;
  });
}

}  // namespace

void InstallAdCards(std::vector<Recommendation> activities) {
  // In turn rather than at random, so that ads take nothing from the generator that the games draw on.
  StandInAds::SetCardBuilder(
      [activities = std::move(activities), turn = size_t(0)](const CardRequest& request) mutable {
        for (size_t tried = 0; tried < activities.size(); ++tried) {
          // `turn` lives on between cards. With three activities and the second being played, a
          // call at turn 1 skips it, shows the third and leaves 3, so the next call starts at the
          // first again. An empty list never gets as far as the remainder.
          const Recommendation& activity = activities[turn++ % activities.size()];
          if (activity.scene != Scene::Active().name()) return BuildCard(request, activity);
        }
        // For an empty list, or one that names just the active scene. The title becomes "Try
        // another toy", and the missing icon is replaced by the toy symbol.
        return BuildCard(request, {.title = "another toy"});
      });
}

}  // namespace dawdle
