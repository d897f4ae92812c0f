/*
 * Turns a stored place into a screen point on demand. Find takes pixels as they are, but sends
 * objects, and whatever currently matches a name, through CentreOf, which handles canvas and world
 * objects separately. Every result passes OnScreen, so a point outside the safe area counts as not
 * found.
 */
#include "drive/spot.h"

#include "platform/engine.h"
#include "platform/render/drawable.h"
#include "platform/ui/queries.h"

namespace dawdle {
namespace {

Vec3 WorldCentre(Object& object) {
  const auto drawn = [](const Object& part) {
    Bounds box;
    for (const Ref<Drawable>& drawable : part.GetAll<Drawable>()) {
      if (drawable->enabled()) box.Include(drawable->bounds());
    }
    return box;
  };
  // What takes the touch says more than what is drawn, and the object itself more than its parts.
  Bounds box = Physics::ColliderBounds(object);
  if (box.empty()) box = drawn(object);
  // Parts are measured only when the object has neither a collider nor an enabled drawable with
  // bounds.
  if (box.empty()) object.Visit([&](const Object& part) { box.Include(drawn(part)); });
  return box.empty() ? object.position() : box.center();
}

std::optional<Vec2> OnScreen(Vec2 point) {
  return Screen::SafeArea().Contains(point) ? std::optional(point) : std::nullopt;
}

std::optional<Vec2> CentreOf(Ref<Object> object) {
  if (!object || !object->activeInHierarchy()) return {};
  if (Ui::IsOnCanvas(object)) {
    const std::optional<Rect> rect = Ui::VisibleRect(object);
    return rect ? OnScreen(rect->center()) : std::nullopt;
  }
  std::vector<Ref<Camera>> cameras = Camera::All();
  // The main camera is asked first; it may be null, which the loop skips.
  cameras.insert(cameras.begin(), Camera::Main());
  for (const Ref<Camera>& camera : cameras) {
    if (!camera || !camera->Shows(object->layer)) continue;
    const Vec3 point = camera->WorldToScreen(WorldCentre(*object));
    // The first camera showing the layer decides, even if its answer is nothing. A perspective
    // camera also projects points behind it, so depth must be positive.
    return point.z > 0 || camera->orthographic ? OnScreen(Vec2(point)) : std::nullopt;
  }
  return {};
}

}  // namespace

std::vector<Ref<Object>> ObjectsNamed(std::string_view name) {
  std::vector<Ref<Object>> found;
  Scene::Visit([&](Object& object) {
    if (object.name == name) found.push_back(&object);
  });
  // The name is tried as a path only when no object bears it.
  if (const Ref<Object> atPath = found.empty() ? Scene::Find(name) : nullptr) found.push_back(atPath);
  return found;
}

// Flips y to count from the bottom: 0.25,0.1 lands at a quarter of the width and 0.9 of the
// height.
Spot::Spot(double x, double y) : _where(Vec2(x, 1 - y) * Screen::kSize) {}

Spot Spot::Pixels(Vec2 point) {
  Spot spot(0, 0);
  spot._where = point;
  return spot;
}

Spot Spot::World(Vec3 point) { return Pixels(Vec2(Camera::Main()->WorldToScreen(point))); }

std::optional<Vec2> Spot::Find() const {
  if (const auto* point = std::get_if<Vec2>(&_where)) return OnScreen(*point);
  if (const auto* object = std::get_if<Ref<Object>>(&_where)) return CentreOf(*object);
  const std::string& name = std::get<std::string>(_where);
  std::vector<Ref<Object>> candidates = ObjectsNamed(name);
  for (const Ui::ShownText& label : Ui::VisibleTexts()) {
    if (label.text == name) candidates.push_back(label.object);
  }
  // Named objects come before labels, and the first with a centre on screen wins, so hidden
  // namesakes are passed over.
  for (const Ref<Object>& candidate : candidates) {
    if (const std::optional<Vec2> centre = CentreOf(candidate)) return centre;
  }
  return {};
}

std::string Spot::Describe() const {
  if (const auto* point = std::get_if<Vec2>(&_where)) {
    // Undoes the constructor's scaling and flip, giving the X,Y form that Place reads, to three
    // significant digits.
    return fmt::format("{:.3g},{:.3g}", point->x / Screen::kWidth, 1 - point->y / Screen::kHeight);
  }
  if (const auto* object = std::get_if<Ref<Object>>(&_where)) return *object ? '"' + (*object)->name + '"' : "nothing";
  return '"' + std::get<std::string>(_where) + '"';
}

}  // namespace dawdle
