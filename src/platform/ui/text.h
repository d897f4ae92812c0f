#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/graphic.h"

namespace dawdle {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

/// The character for a Material icon ("home", "play_arrow"), to use alone or inside a text. An unknown name logs
/// an error and gives "".
std::string Icon(std::string_view name);
/// The size of a text in logical pixels, wrapped at `width` unless that is 0.
Vec2 MeasureText(std::string_view text, float size, float width = 0);

struct TextLayout;

/// UTF-8 text in Quicksand Bold. Along a side of its rectangle that is 0 it has no bound, and aligns on the pivot.
class Text : public Graphic {
 public:
  Text() { color = Color::Hex(0x2E3350); }

  std::string text;
  float size = 48;  ///< Logical pixels to the em.
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = true;
  /// Above 0, the text shrinks as far as this size to fit its rectangle.
  float minSize = 0;
  float outline = 0;  ///< Logical pixels; at most about an eighth of `size`.
  Color outlineColor;

  /// Shows anything fmt can format: `label->Show(score)`, `label->Show("Moves: {}", moves)`.
  template <class T>
  void Show(const T& value) {
    text = fmt::to_string(value);
  }
  template <class First, class... Rest>
  void Show(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    text = fmt::format(format, first, rest...);
  }

  /// The box that the lines take up as they are drawn now, in the object's own space.
  Rect textRect();
  /// `size`, or what it shrank to.
  float fittedSize();

  void Paint(Painter& painter, const Rect& area) override;

 private:
  const TextLayout& Fit(Vec2 room);
  Rect Aligned(Vec2 extent, const Rect& area) const;

  struct Fitted;
  std::shared_ptr<Fitted> _fitted;
};

}  // namespace dawdle
