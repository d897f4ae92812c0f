/*
 * Works out where objects under a canvas lie on the screen, how opaque they are, what clips them
 * and whether they take touches. Enter derives an object's Node from its parent's, FromRoot chains
 * that down from the topmost ancestor, and Descend carries it on through the children. Walk starts
 * Descend at a canvas, while NodeOf stops at a single object. The Purpose decides whether button
 * effects, clip bleed and fading count.
 */
#include "platform/ui/tree.h"

#include "platform/ui/button.h"

namespace dawdle::tree {
namespace {

/// Shadows and badges reach this far out of a list's item at most.
constexpr float kItemOverhang = 80;

// Keeps the x and y parts of the rotation matrix's first two columns, so a tilt about x or y shows
// as foreshortening. A quarter turn about z has q.z and q.w of about 0.707, which sends the x axis
// to (0, 1).
Affine LocalOf(const Object& object) {
  const Quat q = object.localRotation();
  const Vec3 scale = object.localScale();
  return {Vec2(1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z)) * scale.x,
          Vec2(2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)) * scale.y, object.localPosition()};
}

void ShowButtonState(const Button& button, Node& node) {
  const float dip = button.dip();
  // Scales about the centre of the area rather than the pivot: with a dip of 0.9 and a centre at x
  // 100, the offset is 10, and 100 * 0.9 + 10 is 100 again.
  if (dip != 1) node.toScreen = node.toScreen * Affine{{dip, 0}, {0, dip}, node.area.center() * (1 - dip)};
  if (!button.interactable) node.alpha *= button.disabledAlpha;
}

Node Enter(const Node& parent, Object& object, Purpose purpose) {
  Node node{.object = &object,
            .toScreen = parent.toScreen * LocalOf(object),
            .clip = parent.childClip,
            .childClip = parent.childClip,
            .alpha = parent.alpha,
            .touchable = parent.touchable};
  const UiClip* clip = nullptr;
  const Button* button = nullptr;
  for (const auto& component : object.componentList()) {
    auto* part = dynamic_cast<UiComponent*>(component.get());
    if (!part) continue;
    const UiComponent::Role role = part->role();
    // Set before the enabled check, so a disabled nested canvas still keeps its objects out of the
    // outer canvas's walk.
    if (role == UiComponent::Role::Canvas) node.isCanvas = true;
    if (!part->enabled()) continue;
    switch (role) {
      case UiComponent::Role::Rect:
        node.area = static_cast<UiRect*>(part)->LocalRectIn(parent.area.size());
        break;
      case UiComponent::Role::Group:
        node.alpha *= Clamp01(static_cast<CanvasGroup*>(part)->alpha);
        node.touchable &= static_cast<CanvasGroup*>(part)->blocksTouches;
        break;
      case UiComponent::Role::Clip:
        clip = static_cast<UiClip*>(part);
        break;
      case UiComponent::Role::Graphic:
        if (node.graphicCount < std::ssize(node.graphics))
          node.graphics[node.graphicCount++] = static_cast<Graphic*>(part);
        break;
      case UiComponent::Role::Button:
        button = static_cast<Button*>(part);
        [[fallthrough]];
      case UiComponent::Role::Control:
        if (!node.control) node.control = static_cast<Control*>(part);
        break;
      default:
        break;
    }
  }
  // Waits until the loop is over, because the area it scales around may come from a component
  // later in the list.
  if (button && purpose == Purpose::Sight) ShowButtonState(*button, node);
  // A canvas starts again from the whole screen, whatever clips its ancestors have.
  if (node.isCanvas) node.clip = node.childClip = Node{}.clip;
  if (clip) {
    node.clips = true;
    const float bleed = purpose == Purpose::Sight ? clip->bleed : 0;
    // Narrows the children's clip alone, so the object's own graphics are not cut by its own clip.
    // The bleed widens it for drawing but not for touch.
    node.childClip = Overlap(node.clip, node.toScreen.BoxAround(Grown(node.area, bleed)));
  }
  return node;
}

Node FromRoot(Object& object, Purpose purpose) {
  return Enter(object.parent() ? FromRoot(*object.parent(), purpose) : Node{}, object, purpose);
}

void Descend(const Node& node, bool inList, Purpose purpose, const std::function<void(const Node&)>& visit) {
  if (purpose == Purpose::Sight ? node.alpha <= 0 : !node.touchable) return;
  if (node.graphicCount > 0 || node.control) {
    // An object without an area has no box to test, so it is visited wherever it is. One that is
    // scrolled away takes its children with it.
    const bool scrolledAway = inList && HasArea(node.area) &&
                              !HasArea(Overlap(Grown(node.toScreen.BoxAround(node.area), kItemOverhang), node.clip));
    if (scrolledAway) return;
    visit(node);
  }
  if (!HasArea(node.childClip)) return;
  for (Object* child : node.object->childList()) {
    if (!child->active()) continue;
    const Node next = Enter(node, *child, purpose);
    // A nested canvas needs a Walk of its own. The canvas that the walk began with does not pass
    // through this test.
    if (!next.isCanvas) Descend(next, inList || node.clips, purpose, visit);
  }
}

}  // namespace

void Walk(const Canvas& canvas, Purpose purpose, const std::function<void(const Node&)>& visit) {
  Descend(FromRoot(*canvas.object(), purpose), false, purpose, visit);
}

std::optional<Node> NodeOf(Object& object, Purpose purpose) {
  const Ref<Canvas> canvas = object.GetInParent<Canvas>();
  if (!canvas || !canvas->enabled() || !object.activeInHierarchy()) return {};
  return FromRoot(object, purpose);
}

}  // namespace dawdle::tree
