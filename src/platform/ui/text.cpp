/*
 * Lays out a text, shrinks it until it fits its rectangle and paints it letter by letter. Layouts
 * are measured in ems and multiplied by the font size afterwards. Fit keeps its last result, which
 * measuring and painting share, so an unchanged text is not laid out again.
 */
#include "platform/ui/text.h"

#include "platform/core/log.h"
#include "platform/ui/font.h"
#include "platform/ui/painter.h"
#include "platform/ui/text_layout.h"

namespace dawdle {

std::string Icon(std::string_view name) {
  const char32_t character = font::FindIcon(name);
  if (character) return EncodeUtf8({&character, 1});
  Log::Error("There is no icon \"{}\"", name);
  return "";
}

Vec2 MeasureText(std::string_view text, float size, float width) {
  return TextLayout::Of(text, width / size).extent * size;
}

struct Text::Fitted {
  std::string text;
  std::tuple<Vec2, float, float, bool> settings;
  TextLayout layout;
  float size;
};

const TextLayout& Text::Fit(Vec2 room) {
  const std::tuple settings(room, size, minSize, wrap);
  // Colour, outline and alignment are no part of the key: they are applied after the layout and do
  // not change it.
  if (_fitted && _fitted->settings == settings && _fitted->text == text) return _fitted->layout;

  // The space between lines may hang over the rectangle.
  constexpr float kLeading = font::kLineHeight - 1;
  // Each trial is 4% or 1 smaller, whichever is more: 40 goes to 38.4, but 20 to 19. At `minSize`
  // the layout is taken even if it does not fit, which ends the loop; with `minSize` 0 the first
  // trial stands.
  for (float trial = std::max(size, 0.01f);; trial = std::max(std::min(trial * 0.96f, trial - 1), minSize)) {
    TextLayout layout = TextLayout::Of(text, wrap ? room.x / trial : 0);
    const bool tooWide = room.x > 0 && (layout.splitsWord || layout.extent.x * trial > room.x + 0.5f);
    const bool tooHigh = room.y > 0 && (layout.extent.y - kLeading) * trial > room.y + 0.5f;
    if (minSize > 0 && trial > minSize && (tooWide || tooHigh)) continue;
    _fitted = std::make_shared<Fitted>(text, settings, std::move(layout), trial);
    return _fitted->layout;
  }
}

Rect Text::Aligned(Vec2 extent, const Rect& area) const {
  // Each enum's values 0, 1 and 2 become 0, 0.5 and 1 of the spare room; the vertical one is
  // turned round because y points up, so 0 means the top.
  const Vec2 side(static_cast<int>(align) / 2.f, 1 - static_cast<int>(valign) / 2.f);
  const Vec2 corner = area.min + (area.size() - extent) * side;
  return {corner, corner + extent};
}

Rect Text::textRect() { return Aligned(Fit(rect()->size()).extent * fittedSize(), rect()->localRect()); }

float Text::fittedSize() {
  Fit(rect()->size());
  return _fitted->size;
}

void Text::Paint(Painter& painter, const Rect& area) {
  if (text.empty() || color.a <= 0) return;
  const TextLayout& layout = Fit(area.size());
  const float em = _fitted->size;
  const Rect box = Aligned(layout.extent * em, area);
  if (!painter.Sees(Grown(box, em / 4))) return;
  auto write = [&](const Painter::Ink& ink) {
    layout.ForEachLetter(static_cast<int>(align) / 2.f,
                         [&](char32_t character, Vec2 pen) { painter.Letter(character, box.min + pen * em, ink); });
  };
  // All outlines go first, or each would bite into the letter before it.
  const Color edge = outlineColor.WithAlpha(outlineColor.a * color.a);
  // The first pass uses the edge colour for the letter's body as well, and the second covers it
  // with the text's own colour.
  if (outline > 0) write({em, edge, outline, edge});
  write({em, color});
}

}  // namespace dawdle
