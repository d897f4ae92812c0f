/*
 * Turns characters into distance fields packed in one atlas, and measures the pen's steps between
 * them. GlyphOf looks a character up and on a miss has Bake render it, compute the distances and
 * write them into room taken by Reserve. Advance and FindIcon shape text without touching the
 * atlas. All share the one Fonts object, made on the first call; its caches have no lock, so calls
 * belong on one thread.
 */
#include "platform/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/core/log.h"
#include "platform/ui/distance_field.h"

namespace dawdle::font {
namespace {

constexpr char kTextFile[] = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr char kIconFile[] = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
// Glyphs are rendered at this many pixels to a texel, 128 to the em, and each 2 by 2 block is
// averaged into one texel.
constexpr int kOversample = 2;

/// FreeType draws the glyphs; HarfBuzz knows their kerning, and the ligatures that name the icons.
class Face {
 public:
  Face(FT_Library library, const char* path) {
    if (FT_New_Face(library, path, 0, &_face)) throw std::runtime_error(fmt::format("cannot read the font {}", path));
    FT_Set_Pixel_Sizes(_face, 0, kFieldEm * kOversample);
    hb_blob_t* file = hb_blob_create_from_file(path);
    hb_face_t* face = hb_face_create(file, 0);
    _shaper = hb_font_create(face);
    // The font keeps its own reference to the face, and the face to the blob, so the local ones
    // are given up here.
    hb_face_destroy(face);
    hb_blob_destroy(file);
  }
  Face(const Face&) = delete;
  ~Face() {
    hb_buffer_destroy(_buffer);
    hb_font_destroy(_shaper);
    FT_Done_Face(_face);
  }

  unsigned IndexOf(char32_t character) const { return FT_Get_Char_Index(_face, character); }
  // An unscaled HarfBuzz font measures in font units: an advance of 600 in a font with 1000 units
  // to the em is 0.6.
  float AdvanceOf(unsigned index) const { return hb_font_get_glyph_h_advance(_shaper, index) / unitsPerEm(); }

  struct Shaped {
    unsigned count = 0, firstIndex = 0;
    float firstAdvance = 0;
  };
  // Reports only the glyph count and the first glyph, which is enough to recognise a ligature or
  // to read one kerned advance.
  Shaped Shape(std::u32string_view text) {
    hb_buffer_clear_contents(_buffer);
    hb_buffer_add_utf32(_buffer, reinterpret_cast<const uint32_t*>(text.data()), text.size(), 0, -1);
    // Clearing the buffer also drops its direction and script, which shaping needs.
    hb_buffer_guess_segment_properties(_buffer);
    hb_shape(_shaper, _buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(_buffer, &count);
    if (count == 0) return {};
    return {count, glyphs->codepoint, hb_buffer_get_glyph_positions(_buffer, nullptr)->x_advance / unitsPerEm()};
  }

  /// Null for a blank. Valid until the next call.
  FT_GlyphSlot Render(unsigned index) {
    // Hinting would bend the outline to fit this one pixel size, but the field is shown at many.
    const bool failed = FT_Load_Glyph(_face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
    return failed || _face->glyph->bitmap.rows == 0 ? nullptr : _face->glyph;
  }

 private:
  float unitsPerEm() const { return _face->units_per_EM; }

  FT_Face _face = nullptr;
  hb_font_t* _shaper = nullptr;
  hb_buffer_t* _buffer = hb_buffer_create();
};

struct Library {
  Library() { FT_Init_FreeType(&handle); }
  ~Library() { FT_Done_FreeType(handle); }
  FT_Library handle = nullptr;
};

struct Fonts {
  // Declared before the faces, so it is destroyed after them; FT_Done_Face needs a living library.
  Library library;
  Face text{library.handle, kTextFile};
  Face icons{library.handle, kIconFile};
  std::unordered_map<uint64_t, float> advances;
  std::unordered_map<uint32_t, Glyph> glyphs;  ///< By an icon's character or a letter's index in its font.
  // Points into `glyphs`, whose elements stay put when the map grows and are never erased. Several
  // characters can share a glyph, as all those do that the font lacks, with index 0.
  std::unordered_map<char32_t, const Glyph*> byCharacter;
  Atlas atlas;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

Fonts& fonts() {
  static Fonts instance;
  return instance;
}

// Fills shelves from left to right and stacks them upwards, each as high as its tallest glyph.
// With shelfX at 1000, a glyph 60 wide starts a new shelf, as 1060 is more than 1024.
PixelRect Reserve(int width, int height) {
  Fonts& f = fonts();
  if (f.shelfX + width > kAtlasWidth) {
    f.shelfY += std::exchange(f.shelfHeight, 0);
    f.shelfX = 0;
  }
  if (f.shelfY + height > kAtlasHeight) {
    Log::Warning("The glyph atlas is full");
    // Nothing is recorded here. Bake passes the empty rectangle on as a blank, which GlyphOf then
    // remembers, so the warning comes once for each glyph.
    return {};
  }
  f.shelfHeight = std::max(f.shelfHeight, height);
  // Recording the rectangle is also what gets its rows uploaded when letters are next drawn.
  return f.atlas.added.emplace_back(PixelRect{std::exchange(f.shelfX, f.shelfX + width), f.shelfY, width, height});
}

Glyph Bake(Face& face, unsigned index, float lift) {
  const FT_GlyphSlot slot = face.Render(index);
  if (!slot) return {};
  const int columns = slot->bitmap.width, rows = slot->bitmap.rows, margin = kFieldSpread * kOversample;
  // Odd sizes round up: 51 columns need 26 texels, and with 10 of margin on either side 46.
  const PixelRect texels = Reserve((columns + 1) / kOversample + 2 * kFieldSpread,  //
                                   (rows + 1) / kOversample + 2 * kFieldSpread);
  if (texels.empty()) return {};

  const int width = texels.width * kOversample, height = texels.height * kOversample;
  std::vector<float> coverage(width * height);
  for (int y = 0; y < rows; ++y) {
    // FreeType's rows run downwards here while the atlas has row 0 at the bottom, so they are read
    // from the last to the first.
    const unsigned char* row = slot->bitmap.buffer + (rows - 1 - y) * slot->bitmap.pitch;
    for (int x = 0; x < columns; ++x) coverage[(y + margin) * width + x + margin] = row[x] / 255.f;
  }
  const std::vector<float> distances = SignedDistances(coverage, width, height);
  for (int y = 0; y < texels.height; ++y) {
    for (int x = 0; x < texels.width; ++x) {
      const float* block = &distances[(y * width + x) * kOversample];
      const float distance = (block[0] + block[1] + block[width] + block[width + 1]) / 4;
      // Distances are in rendered pixels, with a margin of 20. The edge gives 0.5, stored as 128;
      // 5 pixels inside gives 0.5 + 5/40 = 0.625, stored as 159; 20 or more gives 255.
      fonts().atlas.texels[(texels.y + y) * kAtlasWidth + texels.x + x] =
          std::lround(Clamp01(0.5f + distance / (2 * margin)) * 255);
    }
  }

  // The bitmap's bottom left corner from the pen, moved out by the margin and divided by 128
  // pixels to the em. A bitmap_left of 4 becomes (4 - 20) / 128 = -0.125.
  const Vec2 corner = Vec2(slot->bitmap_left - margin, slot->bitmap_top - rows - margin) / (kFieldEm * kOversample);
  const Vec2 low = corner + Vec2(0, lift);
  return {{low, low + Vec2(texels.width, texels.height) / kFieldEm}, texels};
}

}  // namespace

char32_t FindIcon(std::string_view name) {
  const Face::Shaped shaped = fonts().icons.Shape(std::u32string(name.begin(), name.end()));
  // A known name collapses into a single ligature glyph, and an unknown one stays several. A name
  // of one letter would always give one glyph, so it is refused.
  return name.size() > 1 && shaped.count == 1 ? kFirstIcon + shaped.firstIndex : 0;
}

float Advance(char32_t character, char32_t next) {
  if (IsIcon(character)) return 1;
  Face& face = fonts().text;
  // Both characters make up the key, the first in the upper 32 bits, so each pair is shaped only
  // once.
  auto [entry, isNew] = fonts().advances.try_emplace(uint64_t{character} << 32 | next);
  if (isNew) {
    const char32_t pair[] = {character, next};
    const unsigned index = face.IndexOf(character);
    const Face::Shaped shaped = face.Shape({pair, 2});
    // A pair that the font would replace is set letter by letter, unkerned.
    entry->second = shaped.count == 2 && shaped.firstIndex == index ? shaped.firstAdvance : face.AdvanceOf(index);
  }
  return entry->second;
}

const Glyph& GlyphOf(char32_t character) {
  Fonts& f = fonts();
  const Glyph*& known = f.byCharacter[character];
  if (known) return *known;
  // Glyph indices in a TrueType font have 16 bits, so letters never reach the icons' keys, which
  // start at 0xF0000.
  const uint32_t key = IsIcon(character) ? character : f.text.IndexOf(character);
  auto [entry, isNew] = f.glyphs.try_emplace(key);
  // An icon fills the em above the baseline, and is lowered to the middle of the line.
  if (isNew) entry->second = IsIcon(key) ? Bake(f.icons, key - kFirstIcon, kBaselineDrop - 0.5f) : Bake(f.text, key, 0);
  return *(known = &entry->second);
}

const Atlas& atlas() { return fonts().atlas; }

}  // namespace dawdle::font
