// A menu of five exercises, each with a panel that covers it.
#include "breathing/exercises.h"
#include "breathing/figures.h"

namespace dawdle::breathing {
namespace {

// The picker's pages run from 0 to 9 for 1 to 10 minutes.
constexpr int kMostMinutes = 10;

// `name` goes into the names of objects while `title` is what the user reads, as with "Four78" and
// "4-7-8". The themes below are filled in by position, so the fields cannot change order without
// them.
struct Theme {
  const char *name, *title, *summary, *advice;
  Motif motif;
  uint32_t windowTop, windowBottom, wallTop, wallBottom, accent;
};
constexpr Theme kBalanced{"Balanced",
                          "Balanced",
                          "In and out, evenly",
                          "Breathe in as the lotus opens and out as it closes.",
                          Motif::Lotus,
                          0xC9F4EA,
                          0x4FC3CB,
                          0xF0FBF4,
                          0xCDEFE4,
                          0x1F9E9C};
constexpr Theme kCalm{"Calm",
                      "Calm",
                      "Slow breaths to settle",
                      "Breathe in as the moon grows and out as it fades.",
                      Motif::Moon,
                      0x3F3F94,
                      0x8F7BDD,
                      0xF1ECFF,
                      0xD5CDF7,
                      0x6C5CE0};
constexpr Theme kFour78{"Four78",
                        "4-7-8",
                        "Hold, then let go for sleep",
                        "In for four beads, hold for seven, out for eight.",
                        Motif::Balloon,
                        0x6FC2F5,
                        0xD4EEFF,
                        0xFFF6E0,
                        0xFFDFC2,
                        0xEE6A55};
constexpr Theme kThreeD{"ThreeD",
                        "3D",
                        "Fill belly, sides and back",
                        "Let your ribs widen all round, like the globe.",
                        Motif::Globe,
                        0x2C4FB0,
                        0x3FA0E0,
                        0xE6F5FF,
                        0xC4DBF8,
                        0x2F7FD0};
constexpr Theme kReverse{"Reverse",
                         "Reverse",
                         "Belly in as you inhale",
                         "Draw your belly in as you inhale, then let it go.",
                         Motif::Jellyfish,
                         0x6ADBE0,
                         0x3A84D8,
                         0xFFF1F4,
                         0xFAD3E3,
                         0xD9569B};

Ref<Figure> AddFigure(Parent parent, const Place& place, const Theme& theme) {
  return AddFigure(parent, place, theme.motif, Color::Hex(theme.windowTop), Color::Hex(theme.windowBottom));
}

/// Lets the breath be heard as the figure begins to fill or to empty, so that eyes can be closed.
class BreathSounds : public Component {
 public:
  // Must be set before the component is first enabled, because `OnEnable` reads it. The builder
  // adds the component while its panel is still hidden.
  Ref<Figure> figure;
  AudioClip in, out;

 private:
  // Starts from the figure's present state, so that a change made while this was hidden is not
  // heard as a breath.
  void OnEnable() override { _last = figure->fullness; }
  // Compares this frame with the last and plays a sound only on the frame that leaves an end of
  // the range. A step from 0.001 to 0.004 starts the inhale, and one from 0.999 to 0.996 the
  // exhale. Without the check for large jumps, a rewind from 1 to 0 would pass for the start of an
  // exhale.
  void OnLateUpdate() override {
    constexpr float kStir = 0.002f;
    const float now = figure->fullness, last = std::exchange(_last, now);
    if (std::abs(now - last) > 0.5f) return;  // Rewound.
    if (last <= kStir && now > kStir) Get<AudioSource>()->PlayOneShot(in);
    if (last >= 1 - kStir && now < 1 - kStir) Get<AudioSource>()->PlayOneShot(out);
  }

  float _last = 0;
};

/// Builds an exercise's panel, with all that the five have in common.
template <class Kind>
class PanelBuilder {
 public:
  PanelBuilder(Ref<Object> hud, const Theme& theme) : _accent(Color::Hex(theme.accent)) {
    const auto wall = kit::Wallpaper(hud, fmt::format("{} Panel", theme.name), Color::Hex(theme.wallTop),
                                     Color::Hex(theme.wallBottom));
    // Keeps touches on the panel from reaching the menu cards beneath it.
    wall->blocksTouches = true;
    const Ref<Object> panel = wall->object();
    // Hidden before the exercise is added, because the `OnEnable` of an exercise uses views and
    // labels that are only filled in further on.
    panel->SetActive(false);
    exercise = panel->Add<Kind>();
    kit::RoundButton(panel, "Close", Place::Top({0, -117}), "close",
                     [panel] { UiManagerBreathing::Instance->OnActivityComplete(panel); });
    kit::Label(panel, "Title", Place::Top({0, -265}), fmt::format("{} breathing", theme.title), {.size = 72});
    // The settings come first: they create `_start`, on which the exercise view then listens.
    AddSettings(panel, theme);
    AddExerciseView(panel, theme);
  }

  /// The large word under the figure.
  Ref<Text> Prompt(const char* name, const char* text) const {
    return kit::Label(_prompts, name, Place::Center({0, -385}), text, {.size = 132, .color = _accent});
  }
  /// A smaller line under that.
  Ref<Text> Note(const char* name, const char* text = "", float y = -515) const {
    return kit::Label(_prompts, name, Place::Center({0, y}), text, {.size = 46});
  }

  /// Half a breath each way, beginning with the lungs at `start`.
  void PaceByTween(float start) const {
    // One pass of the tween is half a breath, so a breath of 8 seconds would take two passes of 4.
    // The figure goes from `start` to the opposite end and back, for ever.
    const float half = exercise->breathSeconds() / 2;
    AddSounds(half, half);
    _figure->fullness = start;
    Tween::Value(_figure->object(), start, 1 - start, half,
                 [figure = _figure](float value) { figure->fullness = value; })
        .Ease(Ease::InOutSine)
        .Loops(Tween::kForever, Loop::Yoyo)
        .OnPass([exercise = exercise] { exercise->InhaleExhaleShifter(); })
        .Preset();
  }

  /// One breath is shared out by the three counts.
  template <class Forwarder>
  void PaceByClip(float in, float hold, float out) const {
    exercise->counter = Prompt("Counter", "");
    exercise->inhale = Prompt("InhaleText", "Inhale");
    exercise->hold = Prompt("HoldText", "Hold");
    exercise->exhale = Prompt("ExhaleText", "Exhale");
    exercise->breathCount = Note("BreathCount");

    // The counts are only shares of the breath. With 4, 7 and 8 there are 19 beats, so a breath of
    // 19 seconds would be full at 4, begin to empty at 11 and end at 19.
    const float length = exercise->breathSeconds(), beat = length / (in + hold + out);
    const float full = in * beat, release = (in + hold) * beat;
    AddSounds(full, length - release);
    // Rises until `full`, stays level until `release`, then falls back to 0, so that the end of
    // one loop meets the start of the next.
    const Curve<float> lungs{{0, 0}, {full, 1, Ease::InOutSine}, {release, 1}, {length, 0, Ease::InOutSine}};
    // Here `t` is the share of the clip that has passed, from 0 to 1, hence the product with
    // `length`. The captures are copies because the animator and the Start button keep this
    // function after the builder is gone.
    const auto pose = [=, figure = _figure](float t) {
      figure->cycle = t;
      figure->fullness = lungs(t * length);
    };
    const Ref<Object> image = _figure->object();
    const Ref<AnimatingImage> events = image->Add<Forwarder>();
    events->breathing = exercise;
    // The three words take turns over the whole clip. The events keep the count: the start of the
    // clip shows and raises it, `release` hides it, and the end tests whether that breath was the
    // last. The end must be handled before the next loop starts, or the count would already be one
    // too high for the test.
    image->Add<Animator>()
        ->State(kBreathClip, length, pose)
        .Shown(exercise->inhale->object(), 0, full)
        .Shown(exercise->hold->object(), full, release)
        .Shown(exercise->exhale->object(), release)
        .At(0, [events] { events->AnimationStarted(); })
        .At(release, [events] { events->HideBreathCount(); })
        .At(length, [events] { events->AnimationCompleted(); })
        .Loop();
    // The clip does not play until the countdown is over, so the figure is set to empty at once.
    // Otherwise it would wait in the pose where an earlier run was left.
    _start->onClick.Listen([pose] { pose(0); });
  }

  // Public because the functions below fill in the labels that belong to their own kind of
  // exercise.
  Ref<Kind> exercise;

 private:
  void AddSettings(Ref<Object> panel, const Theme& theme) {
    const Ref<Object> view = exercise->activitySettings = kit::Panel(panel, "Settings View");
    // Nothing paces this figure, so it keeps the fullness given here.
    AddFigure(view, Place::Center({0, 345}, Vec2(540)), theme)->fullness =
        theme.motif == Motif::Jellyfish ? 0.2f : 0.9f;
    kit::Label(view, "Advice", Place::Center({0, -10}, {720, 120}), theme.advice, {.size = 46});

    const auto card = kit::Card(view, "Minutes Card", Place::Center({0, -255}, {940, 310}), kWhite, 64);
    // Sits on the card and not in the picker's content, so it stays in place and marks the middle
    // while the numbers slide past.
    kit::Plate(card, "Chosen", Place::Top({0, -115}, Vec2(164)), _accent.Lighter(0.75f), kFullyRound);
    const Ref<PageSnap> picker = exercise->scroller =
        PageSnap::Create(card, "Minutes", Place::Top({0, -115}, {880, 190}));
    // At this pitch the picker's width of 880 has room for five choices.
    picker->pitch = 176;
    for (int page = 0; page < kMostMinutes; ++page) {
      const Ref<Object> choice = kit::Panel(picker->content(), fmt::format("{} min", page + 1), Place::Center());
      kit::Label(choice, "Number", Place::Center({0, 18}), std::to_string(page + 1), {.size = 84});
      kit::Label(choice, "Unit", Place::Center({0, -44}), "min", {.size = 36, .color = kit::kMutedInk});
      kit::Clickable(choice, [picker, page] { picker->GoTo(page); });
    }
    // A page change, by a swipe or by a tap on a number, goes to the exercise, which works out the
    // minutes and writes `informationText`. That label starts empty, so it must be set before the
    // first change is reported.
    picker->onPageChanged.Listen(exercise, &Exercise::OnMinuteValueChanged);
    exercise->informationText =
        kit::Label(card, "Information", Place::Bottom({0, 58}, {900, 60}), "", {.size = 38, .color = kit::kMutedInk});

    _start = kit::Pill(view, "Start", Place::Center({0, -520}, {480, 140}), "Start", {},
                       {.color = _accent, .ink = kWhite, .icon = "play_arrow"});
    _start->onClick.Listen(exercise, &Exercise::OnStartClicked);
  }

  void AddExerciseView(Ref<Object> panel, const Theme& theme) {
    const Ref<Object> view = exercise->mainActivity = kit::Panel(panel, "Exercise View");
    _figure = AddFigure(view, Place::Center({0, 175}, Vec2(kWindowSize)), theme);
    exercise->animatingImage = _figure->Get<Image>();
    // The prompts have a parent of their own, so that the praise can replace them all at once. The
    // exercise goes on switching single labels inside it, and neither disturbs the other.
    _prompts = kit::Panel(view, "Prompts");

    const Ref<Object> praise =
        kit::Label(view, "Praise", Place::Center({0, -385}), "Well done", {.size = 120, .color = _accent})->object();
    const Ref<AudioSource> bowl = kit::Source(view, "Bowl", kit::sound::Bowl(), {.volume = 0.6f});
    // Swaps the prompts for the praise or back, and strikes the bowl both at the start and at the
    // end of a run.
    const auto show = [praise, bowl, prompts = _prompts](bool over) {
      praise->SetActive(over);
      prompts->SetActive(!over);
      bowl->Play();
    };
    // Needed for a second run: the end of the first leaves the praise up and the prompts hidden,
    // and the exercise itself does not undo that.
    _start->onClick.Listen([show] { show(false); });
    exercise->completed.Listen([show] { show(true); });
  }

  void AddSounds(float inSeconds, float outSeconds) const {
    // The source goes on the same object as `BreathSounds`, which looks for it there. As that
    // object is the prompts' parent, the breath falls silent when the praise takes over.
    kit::Source(_prompts);
    const auto sounds = _prompts->Add<BreathSounds>();
    sounds->figure = _figure;
    sounds->in = kit::sound::Inhale(inSeconds);
    sounds->out = kit::sound::Exhale(outSeconds);
  }

  Color _accent;
  Ref<Figure> _figure;
  Ref<Object> _prompts;
  Ref<Button> _start;
};

Ref<Object> BalancedPanel(Ref<Object> hud) {
  const PanelBuilder<BalancedBreathingManager> panel(hud, kBalanced);
  panel.exercise->holdStillHeading = panel.Prompt("HoldStill", "Hold still");
  panel.exercise->readyInstruction = panel.Note("Ready");
  panel.exercise->inhaleExhale = panel.Prompt("InhaleExhale", "");
  panel.exercise->progressPercentage = panel.Note("Percentage", "", -575);
  panel.exercise->inactivityInstruction = panel.Note("Rest", "Rest your hands and follow the lotus", -500);
  // Begins with full lungs, so the first pass is an exhale. This agrees with the word that
  // `ResetLabels` sets for this exercise.
  panel.PaceByTween(1);
  return panel.exercise->object();
}

/// The calm and the reverse exercise, which differ in the line under the prompt.
template <class Kind, class Owner>
Ref<Object> TwoWordPanel(Ref<Object> hud, const Theme& theme, Ref<Text> Owner::*note) {
  const PanelBuilder<Kind> panel(hud, theme);
  panel.exercise->counter = panel.Prompt("Counter", "");
  panel.exercise->inhaleText = panel.Prompt("InhaleText", "Inhale");
  panel.exercise->exhaleText = panel.Prompt("ExhaleText", "Exhale");
  (*panel.exercise).*note = panel.Note("Progress");
  // Begins with empty lungs, since both of these exercises show "Inhale" first.
  panel.PaceByTween(0);
  return panel.exercise->object();
}

// `Forwarder` is the component that passes the clip's events on to the exercise. The three numbers
// are relative counts and not seconds.
template <class Kind, class Forwarder>
Ref<Object> ClipPanel(Ref<Object> hud, const Theme& theme, float in, float hold, float out) {
  const PanelBuilder<Kind> panel(hud, theme);
  // The type of `panel` depends on `Kind`, so without the word `template` the compiler would read
  // the `<` as a comparison.
  panel.template PaceByClip<Forwarder>(in, hold, out);
  return panel.exercise->object();
}

/// Spares the drawing of the menu while a panel covers it.
class MenuUnderPanels : public Component {
 public:
  Ref<Object> menu;

 private:
  // Relies on the search passing over hidden panels, so that the menu comes back when none is
  // open. The component sits on the parent and not on the menu, since a hidden menu would get no
  // updates and could not show itself again.
  void OnLateUpdate() override { menu->SetActive(!object()->GetInChildren<Exercise>()); }
};

Ref<Button> MenuCard(Ref<Object> menu, int row, const Theme& theme) {
  // Rows are 246 apart and cards 222 high, which leaves a gap of 24. The fifth card is placed at
  // -1454.
  const auto card = kit::Card(menu, theme.name, Place::Top({0, -470 - row * 246}, {940, 222}), kWhite, 64);
  AddFigure(card, Place::Left({122, 0}, Vec2(196)), theme)->fullness = theme.motif == Motif::Jellyfish ? 0.2f : 1;
  kit::Label(card, "Title", Place::Left({256, 34}), theme.title, {.size = 64, .align = TextAlign::Left});
  kit::Label(card, "Summary", Place::Left({256, -40}), theme.summary,
             {.size = 40, .color = kit::kMutedInk, .align = TextAlign::Left});
  kit::Symbol(card, "Arrow", Place::Right({-70, 0}), "chevron_right", 80, Color::Hex(theme.accent));
  return kit::Clickable(card->object());
}

void Build(Scene& scene) {
  kit::FlatStage(scene, kit::Backdrop::Aqua);
  kit::Ambience(scene, kit::sound::Music(kit::sound::Mood::Dreamy));
  const Ref<Object> hud = kit::Hud(scene);
  const auto manager = hud->Add<UiManagerBreathing>();

  // The menu is made before the panels, so that they lie over it.
  const Ref<Object> menu = hud->Add<MenuUnderPanels>()->menu = kit::Panel(hud, "Menu");
  kit::Label(menu, "Heading", Place::Top({0, -265}), "Take a breath", {.size = kit::kHeadlineText});
  MenuCard(menu, 0, kBalanced)->onClick.Listen(manager, &UiManagerBreathing::OnBalanceBreathingClicked);
  MenuCard(menu, 1, kCalm)->onClick.Listen(manager, &UiManagerBreathing::OnCalmBreathingClicked);
  MenuCard(menu, 2, kFour78)->onClick.Listen(manager, &UiManagerBreathing::OnFour78BreathingClicked);
  MenuCard(menu, 3, kThreeD)->onClick.Listen(manager, &UiManagerBreathing::OnThreeDBreathingClicked);
  MenuCard(menu, 4, kReverse)->onClick.Listen(manager, &UiManagerBreathing::OnReverseBreathingClicked);

  // Each function returns the object that carries the exercise, which is the one the manager needs
  // to open the panel.
  manager->balancedBreathingPanel = BalancedPanel(hud);
  // The label belongs to the base class `EvenBreathing`, which is why the template takes the owner
  // of the member apart from the kind of exercise.
  manager->calmBreathingPanel = TwoWordPanel<MeditativeBreathing>(hud, kCalm, &EvenBreathing::progressPercentage);
  manager->four78Breathing = ClipPanel<Four78Breathing, AnimatingImage>(hud, kFour78, 4, 7, 8);
  // Equal counts give the inhale, the hold and the exhale a third of the breath each.
  manager->threeDBreathing = ClipPanel<ThreeDBreathing, ThreeDBreathingAnimatingImage>(hud, kThreeD, 1, 1, 1);
  manager->reverseBreathing = TwoWordPanel<ReverseBreathing>(hud, kReverse, &ReverseBreathing::breathCount);
}

// Built before `main` runs, which is how the activity becomes known. The icon's script taps
// "Balanced" and "Start", so a change to those names must be made in it too.
const Registration kBreathing({
    .scene = "Breathing",
    .title = "Breathing",
    .categories = {Category::Meditation},
    .color = kit::kTeal,
    .build = Build,
    .timedAds = false,
    .icon = {.center = {0.5f, 0.409f},
             .size = 0.84f,
             .wait = 0.2f,
             .script = "tap \"Balanced\"\ntap \"Start\"",
             .controls = true},
});

}  // namespace
}  // namespace dawdle::breathing
