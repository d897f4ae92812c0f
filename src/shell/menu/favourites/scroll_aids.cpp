#include "shell/menu/favourites/scroll_aids.h"

#include "platform/engine.h"
#include "shell/menu/favourites/slider_controller.h"
#include "shell/menu/menu_parts.h"

namespace dawdle {
namespace {

/// Parks a control that was built in its place beyond the screen's right edge.
Ref<SliderController> Park(Ref<Object> control, Ref<Slider> scrollbar) {
  const Vec3 out = control->localPosition(), parked = out + Vec3(240, 0, 0);
  control->SetLocalPosition(parked);
  Tween::LocalX(control, out.x, 0.25f).Preset("Out");
  Tween::LocalX(control, parked.x, 0.25f).Ease(Ease::InQuad).Preset("Back");
  const auto controller = control->Add<SliderController>();
  controller->scrollbar = scrollbar;
  return controller;
}

/// It keeps to the margin, so that it takes no touch meant for a tile.
Ref<Slider> SideSlider(Parent parent) {
  const Place margin = Place::Fill(Screen::kWidth - kSideMargin, menu::kChipRowHeight + 24, 0, menu::kListTail);
  const auto slider = UiRect::Create(parent, "Side Slider", margin)->object()->Add<Slider>();
  slider->direction = SlideDirection::Upwards;
  slider->SetValue(1, false);
  kit::Plate(slider, "Track", Place::Fill(23, 0, 23, 0), kit::kInk.WithAlpha(0.1f), kFullyRound);
  const Ref<Object> travel = kit::Panel(slider, "Travel", Place::Fill(27, 65, 27, 65));
  slider->handle = kit::Plate(travel, "Handle", Place::Center({}, {26, 130}), kit::kAccent, kFullyRound)->rect();
  return slider;
}

bool TooShortToScroll(const ScrollView& list) { return list.content->size().y < 2 * list.rect()->size().y; }

/// A list that becomes short without moving, as when another section is chosen, has no use for the aids either.
struct ShortListWatch : Component {
  Ref<ScrollView> list;
  std::array<Ref<SliderController>, 3> aids;

  void OnUpdate() override {
    if (!list || !TooShortToScroll(*list)) return;
    for (const auto& aid : aids) aid->HideSlider();
  }
};

}  // namespace

void AddScrollAids(Parent parent, Ref<ScrollView> list, Ref<SelectionScript> menu) {
  const Ref<Slider> bar = list->scrollbar = SideSlider(parent);
  const Place corner = Place::BottomRight({-141, kit::kBannerHeight + 90});
  const auto toEnd = kit::RoundButton(parent, "To End", corner, "arrow_downward", {}, {.color = kit::kAccent});
  const auto toTop = kit::RoundButton(parent, "To Top", corner, "arrow_upward", {}, {.color = kit::kAccent});
  toEnd->onClick.Listen(menu, &SelectionScript::MovePanelDown);
  toTop->onClick.Listen(menu, &SelectionScript::MovePanelUp);

  const auto side = Park(bar->object(), bar), down = Park(toEnd->object(), bar), up = Park(toTop->object(), bar);
  list->onScrolled.Listen([=](Vec2) {
    if (TooShortToScroll(*list)) {
      for (const auto aid : {side, down, up}) aid->HideSlider();
      return;
    }
    side->ActivateSlider();
    down->ActivateDownButton();
    up->ActivateUpButton();
  });
  const auto watch = list->object()->Add<ShortListWatch>();
  watch->list = list;
  watch->aids = {side, down, up};
  // A finger takes the list over from the buttons.
  list->onDragBegin.Listen([list] { Tween::Kill(list->content); });
  bar->object()->Add<PointerEvents>()->onPress.Listen([list](const PointerEvent&) { Tween::Kill(list->content); });
}

}  // namespace dawdle
