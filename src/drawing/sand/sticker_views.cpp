/*
 * Builds the sticker part of the drawing scene in code: the template of a sticker, a menu of
 * sticker groups behind tabs, and the toolbar with its trash. `AddStickers` stores what it builds
 * in the `MenuManager`, whose methods the buttons then call. A tap in the menu passes its button
 * to `InstantiateSticker`, while the toolbar's buttons call `StickerNav`, which acts on the
 * selected sticker. Panels start inactive, and animator flags named here are set by the sticker
 * code, so the names must agree on both sides.
 */
#include "drawing/sand/sticker_views.h"

#include "drawing/sand/sand_art.h"
#include "drawing/sand/sand_parts.h"
#include "drawing/sand/scene_flow.h"
#include "drawing/sand/stickers.h"

namespace dawdle::sand {
namespace {

constexpr float kToolbarHeight = 440;  // Of its middle, clear of "Next".

Sprite SelectionFrame() {
  return kit::Drawn("sand/frame", {400, 400}, [](kit::Sketch& sketch) {
    sketch.Circle(sketch.center(), 188).Fill(kWhite.WithAlpha(0.22f));
    // Twenty dashes, one every 18 degrees, each 10 degrees long with a gap of 8.
    for (int dash = 0; dash < 360; dash += 18) sketch.Arc(sketch.center(), 188, dash, dash + 10).Stroke(kWhite, 10);
  });
}

// `StickerDrag` finds its parts by position: the frame is child 0, "Drift" is child 1, and below
// that come the pivot and the image. Creating them in another order breaks its accessors.
Ref<Object> Sticker(Parent parent) {
  const Ref<Object> sticker = parent.Create("Sticker");
  // The frame starts at 0.4 / 0.8 = 0.5. The toolbar grows the image by 0.8 of what it adds to the
  // frame, so the two keep this proportion.
  kit::WorldSprite(sticker, "Frame", SelectionFrame(), kStickerWidth)->SetLocalScale(kStickerScale / 0.8f);
  // The animations write to this object's position, rotation and scale, while the toolbar turns
  // the pivot and scales the image. Kept apart, neither overwrites the other.
  const Ref<Object> drifting = sticker->Create("Drift");
  const Ref<Object> image = kit::Cutout(drifting->Create("Pivot"), "StickerImage", {});
  image->SetLocalScale({kStickerScale, kStickerScale, 1});
  image->tag = kStickerTag;
  const float radius = 0.42f * kStickerWidth;
  image->Add<CircleCollider2D>(radius)->isTrigger = true;
  // Just behind it, this keeps a touch on the sticker from digging into the sand.
  image->Add<CylinderCollider>(radius, 0.04f, LongAxis::Z)->center = {0, 0, 0.1f};
  sticker->Add<RigidBody2D>()->isKinematic = true;

  const auto animator = sticker->Add<Animator>();
  animator->State("Drop", 0.5f).Size(drifting, {{0, 0.2f}, {0.5f, 1, Ease::OutBack}});
  animator
      ->State("Float", 1.3f,
              [drifting](float t) {
                drifting->SetLocalEuler({0, 0, 13 * std::sin(t * kTau)});
                drifting->SetLocalScale(1.04f - 0.04f * std::cos(t * kTau));
              })
      .Loop();
  animator->State("WashAway", 1.1f)
      .Position(drifting, {{0, {0, 0, 0}}, {1.1f, {0, 23, 0}, Ease::Linear}})
      .Rotation(drifting, {{0, {0, 0, 0}}, {1.1f, {0, 0, 160}}});
  animator->OnTrigger("StickerFloat", "Float");
  animator->OnTrigger("StickerWashAway", "WashAway", 0.1f, "Float");
  animator->SetDefault("Drop");
  sticker->Add<StickerDrag>();
  return sticker;
}

Ref<Object> AddGroup(Ref<MenuManager> menus, Ref<Object> holder, int index) {
  const StickerGroup& set = kStickerGroups.at(index);
  const Ref<Object> group = kit::Panel(holder, fmt::format("{} group", set.title));
  const std::vector<Sprite> art = kit::Pictures(set.stickers.size(), [=](int i) { return StickerArt(index, i); });
  for (int i = 0; i < std::ssize(art); ++i) {
    // Two columns, filled row by row from the top: item 0 lies at (-150, 270), item 3 at (150, 0)
    // and item 4 at (-150, -270).
    const Place place = Place::Center({i % 2 ? 150 : -150, (1 - i / 2) * 270}, Vec2(250));
    const Ref<Object> button = kit::Picture(group, set.stickers.at(i), place, art[i])->object();
    // Locking looks for the padlock as the button's first child, so nothing may be added to the
    // button before it.
    AddPadlock(button);
    kit::Clickable(button, [menus, button] {
      Tween::PunchScale(button, Vec3(0.25f), 0.5f, 2);
      menus->InstantiateSticker(button);
    });
  }
  const auto animator = group->Add<Animator>();
  animator->State("ItemsAppear", 0.25f).Size(group, {{0, 0.85f}, {0.25f, 1, Ease::OutBack}});
  animator->State("ItemsIdle", 0.01f).Size(group, {{0, 1}});
  animator->SetDefault("ItemsAppear");
  // The first group is the one on show, which matches the tab highlight's starting place.
  group->SetActive(index == 0);
  return group;
}

void AddStickerMenu(Ref<MenuManager> menus) {
  const Ref<Object> menu = menus->itemSelectMenu = kit::Panel(menus->object()->FindChild("Menus"), "ItemsSelect");
  menu->SetActive(false);
  kit::Dimmer(menu);
  const Ref<Object> card =
      kit::Card(menu, "AnimationHolder", Place::Center({0, 20}, {960, 1080}), kWhite, 72)->object();
  kit::Label(card, "Heading", Place::Top({0, -92}), "Beach finds", {.size = kit::kTitleText});
  const Ref<Object> tabs = kit::Panel(card, "SelectButtonsHolder", Place::Left({150, -70}, {230, 860}));
  const Ref<Object> tray =
      kit::Plate(card, "StickersHolder", Place::Right({-352, -70}, {640, 870}), Color::Hex(0xFBEBCB), 48)->object();
  // Starts at 290, the height that the loop below gives tab 0.
  kit::Plate(tabs, "ButtonBg", Place::Center({0, 290}, {230, 270}), Color::Hex(0xD3F3F0), 48);

  for (int i = 0; i < std::ssize(kStickerGroups); ++i) {
    const Ref<Object> group = AddGroup(menus, tray, i);
    menus->stickerGroups.push_back(group);
    // Tabs 0, 1 and 2 lie at 290, 0 and -290.
    const float y = (1 - i) * 290;
    const Ref<Object> tab = kit::Panel(tabs, kStickerGroups[i].title, Place::Center({0, y}, {230, 270}));
    kit::Picture(tab, "Picture", Place::Center({0, 32}, Vec2(160)), StickerArt(i, 1));
    kit::Label(tab, "Label", Place::Bottom({0, 52}), kStickerGroups[i].title, {.size = 42});
    // Captured by copy, so each tab keeps its own height and group after the loop has moved on.
    kit::Clickable(tab, [=] {
      menus->SetLocalPosYOfButtonBg(y);
      menus->HideOtherItems(tray);
      menus->ShowItems(group);
    });
  }
  kit::RoundButton(card, "ButtonExit", Place::TopRight({-92, -92}), "close", [menus] {
    menus->CloseStickersMenu();
    menus->PanelShownState(false);
  });
  MakePanel(menu, card);
}

Ref<Object> AddTools(Ref<StickerNav> nav) {
  const Ref<Object> bar =
      kit::Card(nav, "Tools", Place::Bottom({0, kToolbarHeight}, {972, 170}), kWhite, kFullyRound)->object();
  int slot = 0;
  // The counter moves on with each call, so the order of the calls below is the order from left to
  // right. Slots 0 to 5 lie at x = -400 to 400, 160 apart.
  const auto tool = [&](const char* name, const char* icon, Color color) {
    return kit::RoundButton(bar, name, Place::Center({(slot++ - 2.5f) * 160, 0}), icon, {}, {.color = color});
  };
  // For tools that work as long as they are held: the press starts the repetition and the release
  // ends it, where a plain click would come too late to do either.
  const auto heldTool = [&](const char* name, const char* icon, void (StickerNav::*begin)()) {
    const auto events = tool(name, icon, Color::Hex(0xF1EFFA))->object()->Add<PointerEvents>();
    events->onPress.Listen(nav, begin);
    events->onRelease.Listen(nav, &StickerNav::StopCoroutineStuff);
  };
  tool("ButtonDelete", "delete", kit::kCoral)->onClick.Listen(nav, &StickerNav::DeleteSelectedSticker);
  heldTool("ButtonScaleDown", "zoom_out", &StickerNav::ScaleDown);
  heldTool("ButtonScaleUp", "zoom_in", &StickerNav::ScaleUp);
  heldTool("ButtonRotateLeft", "rotate_left", &StickerNav::RotateLeft);
  heldTool("ButtonRotateRight", "rotate_right", &StickerNav::RotateRight);
  tool("ButtonDone", "check", kit::kAccent)->onClick.Listen(nav, &StickerNav::Done);
  return bar;
}

void AddToolbar(Scene& scene, Ref<MenuManager> menus) {
  const Ref<Object> panel = menus->stickerNav = kit::Panel(menus->object()->FindChild("Menus"), "StickerNav");
  panel->SetActive(false);
  const auto nav = panel->Add<StickerNav>();
  // These replace the defaults of `StickerNav`. A new sticker's frame, at 0.5, passes the limit of
  // 1 after 34 such steps.
  nav->scaleFactor = 0.015f;
  nav->rotateAngle = 4;
  const Ref<Object> tools = AddTools(nav);

  const Vec2 binPlace(150, 270);
  const auto bin = kit::Plate(panel, "TrashBin", Place::BottomLeft(binPlace, Vec2(180)), kit::kCoral, kFullyRound);
  bin->border = 10;
  bin->shadow = kit::kSoftShadow;
  kit::Symbol(bin, "Icon", Place::Center(), "delete", 96, kWhite);
  // The bin is a picture in the interface, but stickers collide in the world. This unseen object
  // stands at the same spot, converted from pixels at 100 to the unit, and at the stickers' depth.
  const Ref<Object> trash = scene.Create("Trash", Vec3((binPlace - Screen::kCenter) / 100, kStickerDepth));
  trash->tag = kTrashTag;
  const auto mouth = trash->Add<CircleCollider2D>(0.3f);
  // Ignoring rays leaves touches to a sticker that lies over the trash.
  mouth->isTrigger = mouth->ignoreRays = true;
  trash->SetActive(false);

  const auto events = panel->Add<AnimEvents>();
  const auto animator = panel->Add<Animator>();
  // Each state is one pose, which the cross-fade moves to.
  const auto pose = [&](const char* name, float toolsSize, float binSize, float trashFrom) -> Animation& {
    return animator->State(name, 0.2f)
        .Size(tools, {{0, toolsSize}})
        .Size(bin->object(), {{0, binSize}})
        .Shown(trash, trashFrom);
  };
  pose("Tools", 1, 0, kInfinity);
  pose("Trash", 0, 1, 0.18f);  // Too late for a mere tap on a sticker that lies there.
  // The panel switches itself off once it has shrunk away, so hiding needs the flag alone.
  // `BeginEditing` clears that flag in case the panel is still shrinking.
  pose("Gone", 0, 0, kInfinity).At(0.2f, [events] { events->DeactivateObject(); });
  animator->State("Arrive", 0.3f).Size(tools, {{0, 0.5f}, {0.3f, 1, Ease::OutBack}}).Size(bin->object(), {{0, 0}});
  animator->OnFlag("TrashMode", "Trash", "Tools", 0.18f);
  animator->OnFlag("Hide", "Gone", "Tools", 0.18f);
  animator->SetDefault("Arrive");
}

}  // namespace

void AddStickers(Scene& scene, Ref<MenuManager> menus) {
  // Stickers subscribe as soon as they are enabled, so the scene needs this before the first one
  // appears.
  scene.Create("EventManager")->Add<EventManager>();
  // The sticker code looks this up as "Canvas/TopLimit", so its name and its place directly under
  // the canvas matter.
  kit::Panel(menus, "TopLimit", Place::Top({0, -380}));
  menus->stickerPrefab = Sticker;
  AddToolbar(scene, menus);
  AddStickerMenu(menus);
  // Has to follow the two calls above, which fill in both of these fields.
  menus->disabledObjects = {menus->itemSelectMenu, menus->stickerNav};
}

}  // namespace dawdle::sand
