#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace dawdle {

/// Bytes that are not UTF-8 become '?'.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// A text broken into lines. Lengths are in ems.
struct TextLayout {
  /// Wraps between words at `width`, unless that is 0; a word that is wider is split.
  static TextLayout Of(std::string_view text, float width);

  struct Letter {
    char32_t character;
    float x;
  };
  struct Line {
    std::vector<Letter> letters;
    float width = 0;
  };
  std::vector<Line> lines;
  Vec2 extent{0};
  bool splitsWord = false;

  /// Calls `visit(character, pen)` with pens measured from the bottom left of `extent`. `align` runs from 0, left,
  /// to 1, right.
  template <class Visit>
  void ForEachLetter(float align, Visit visit) const {
    for (size_t row = 0; row < lines.size(); ++row) {
      const Vec2 start((extent.x - lines[row].width) * align, BaselineOf(row));
      for (const Letter& letter : lines[row].letters) visit(letter.character, start + Vec2(letter.x, 0));
    }
  }

 private:
  float BaselineOf(size_t row) const;
  void AddParagraph(std::u32string_view text, float width);
  void AddLine(std::u32string_view text);
};

}  // namespace dawdle
