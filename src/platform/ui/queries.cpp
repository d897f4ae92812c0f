/*
 * Walks the canvases to tell what lies under a point, which texts can be seen and where an object
 * shows. The hit test asks what takes touches and applies no alpha limit of its own, while canvas
 * texts and VisibleRect share SeenPart, which drops what is faded, clipped away or flattened.
 */
#include "platform/ui/queries.h"

#include "platform/ui/font.h"
#include "platform/ui/image.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/tree.h"
#include "platform/ui/world_text.h"

namespace dawdle::Ui {
namespace {

constexpr float kFaintestAlpha = 0.02f;

// For a turned object the result is the upright rectangle around it, cut to the clip, so it can
// take in points outside the object.
std::optional<Rect> SeenPart(const tree::Node& node, const Rect& area) {
  // A rectangle without a size, such as a group's, counts as a dot.
  const Rect box = node.toScreen.BoxAround(HasArea(area) ? area : Grown(area, 0.5f));
  const Rect seen = Overlap(box, node.clip);
  if (node.alpha < kFaintestAlpha || node.toScreen.determinant() == 0 || !HasArea(seen)) return {};
  return seen;
}

bool IsBlank(Ref<Graphic> graphic) {
  const Ref<Image> image = graphic.As<Image>();
  // A clear image with a visible border still counts as something to see.
  const float borderAlpha = image && image->border > 0 ? image->borderColor.a : 0;
  return !graphic->enabled() || std::max(graphic->color.a, borderAlpha) < kFaintestAlpha;
}

void AddText(std::vector<ShownText>& texts, const std::string& text, Ref<Object> object) {
  std::u32string letters = DecodeUtf8(text);
  // Spaces are trimmed only when an icon went: an icon followed by " Play" becomes "Play", while a
  // text without icons keeps its spaces.
  if (std::erase_if(letters, font::IsIcon) > 0) {
    letters.erase(0, letters.find_first_not_of(' '));
    letters.erase(letters.find_last_not_of(' ') + 1);
  }
  if (!letters.empty()) texts.push_back({EncodeUtf8(letters), object});
}

}  // namespace

std::vector<Ref<Object>> RaycastAll(Vec2 point) {
  std::vector<Ref<Object>> hits;
  for (const Ref<Canvas>& canvas : tree::CanvasesInOrder()) {
    tree::Walk(*canvas, tree::Purpose::Touch, [&](const tree::Node& node) {
      if (!node.control && std::ranges::none_of(node.drawn(), &Graphic::blocksTouches)) return;
      const Rect area = Grown(node.area, node.control ? node.control->touchPadding : 0);
      // The point is taken back into the object's own space, so a turned control is hit by its
      // true shape and not by the box around it.
      if (node.clip.Contains(point) && HasArea(area) && area.Contains(node.toScreen.Undo(point)))
        hits.push_back(node.object);
    });
  }
  std::ranges::reverse(hits);
  return hits;
}

std::vector<ShownText> VisibleTexts() {
  std::vector<ShownText> texts;
  for (const Ref<Canvas>& canvas : tree::CanvasesInOrder()) {
    tree::Walk(*canvas, tree::Purpose::Sight, [&](const tree::Node& node) {
      for (Graphic* graphic : node.drawn()) {
        auto* label = dynamic_cast<Text*>(graphic);
        if (label && label->color.a * node.alpha >= kFaintestAlpha && SeenPart(node, label->textRect()))
          AddText(texts, label->text, node.object);
      }
    });
  }
  for (const Ref<WorldText>& label : Scene::FindAll<WorldText>()) {
    // No node is at hand here, so only the label's own switch and alpha count, not clipping or the
    // edge of the screen.
    if (label->enabled() && label->color.a >= kFaintestAlpha) AddText(texts, label->text, label->object());
  }
  return texts;
}

bool IsOnCanvas(Ref<Object> object) { return object && object->GetInParent<Canvas>(); }

std::optional<Rect> VisibleRect(Ref<Object> object) {
  const std::optional<tree::Node> node = object ? tree::NodeOf(*object, tree::Purpose::Sight) : std::nullopt;
  if (!node) return {};
  // A clear box that takes touches, or holds other things, is still a place on the screen.
  const Ref<Text> label = object->Get<Text>();
  const Ref<Graphic> graphic = object->Get<Graphic>();
  const bool lone = !node->control && object->childCount() == 0;
  if (graphic && lone && IsBlank(graphic)) return {};
  return SeenPart(*node, label && !HasArea(node->area) ? label->textRect() : node->area);
}

}  // namespace dawdle::Ui
