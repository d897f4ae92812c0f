/*
 * Breaks UTF-8 text into lines and places the letters in ems, so a layout does not depend on the
 * font size. Of decodes and filters the text, AddParagraph picks the breaks, and AddLine appends a
 * line and grows `extent`. Baselines are measured up from the bottom of the final extent, so they
 * hold only once the last line is in.
 */
#include "platform/ui/text_layout.h"

#include <bit>

#include "platform/ui/font.h"

namespace dawdle {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (size_t at = 0; at < text.size();) {
    const uint8_t lead = text[at++];
    // The leading one bits give the length of the sequence: 0 for ASCII, 1 for a stray
    // continuation byte, which becomes '?'. The bytes C3 A9 give 2; the lead keeps 3, and 3 << 6 |
    // 0x29 is E9, an é.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    int missing = length - 1;
    for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing)
      character = character << 6 | (text[at++] & 0x3F);
    decoded += length == 1 || length > 4 || missing > 0 || character > 0x10FFFF ? U'?' : character;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (char32_t character : text) {
    const int more = (character > 0x7F) + (character > 0x7FF) + (character > 0xFFFF);
    encoded += static_cast<char>((more ? 0xFF80 >> more : 0) | character >> 6 * more);
    for (int i = more - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return encoded;
}

TextLayout TextLayout::Of(std::string_view text, float width) {
  std::u32string all = DecodeUtf8(text);
  std::erase_if(all, [](char32_t c) { return c < ' ' && c != '\n' && c != '\t'; });
  std::replace(all.begin(), all.end(), U'\t', U' ');
  TextLayout layout;
  // With `<=`, a text that ends in a newline gets an empty last line: "a\n" has size 2 and `start`
  // reaches 2. An empty text gets no lines.
  for (size_t start = 0; !all.empty() && start <= all.size();) {
    const size_t end = std::min(all.find('\n', start), all.size());
    layout.AddParagraph(std::u32string_view(all).substr(start, end - start), width > 0 ? width + 1e-3f : kInfinity);
    start = end + 1;
  }
  return layout;
}

void TextLayout::AddParagraph(std::u32string_view text, float width) {
  size_t start = 0, wordStart = 0;
  float pen = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    // A space never triggers a break, and `at > start` puts at least one letter on a line, however
    // narrow. With letters and spaces 1 wide and a width of 3.5, "ab cd" overflows at 'c', and the
    // new line starts at wordStart, 3.
    if (text[at] != ' ' && at > start && pen + font::Advance(text[at], 0) > width) {
      splitsWord |= wordStart <= start;
      at = wordStart > start ? wordStart : at;
      std::u32string_view line = text.substr(start, at - start);
      AddLine(line.substr(0, line.find_last_not_of(' ') + 1));
      start = at;
      pen = 0;
    }
    if (text[at] == ' ' || text[at] == '-') wordStart = at + 1;
    pen += font::Advance(text[at], at + 1 < text.size() ? text[at + 1] : 0);
  }
  AddLine(text.substr(start));
}

void TextLayout::AddLine(std::u32string_view text) {
  Line& line = lines.emplace_back();
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != ' ') line.letters.push_back({text[at], line.width});
    line.width += font::Advance(text[at], at + 1 < text.size() ? text[at + 1] : 0);
  }
  extent = {std::max(extent.x, line.width), lines.size() * font::kLineHeight};
}

float TextLayout::BaselineOf(size_t row) const {
  return extent.y - (row + 0.5f) * font::kLineHeight - font::kBaselineDrop;
}

}  // namespace dawdle
