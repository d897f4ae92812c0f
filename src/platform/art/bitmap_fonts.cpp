/*
 * Draws text, icons and emoji from installed font files. AddText only extends the current path,
 * leaving the fill to the caller, while PaintEmoji paints at once, since its glyphs are images and
 * not outlines. Both hold freeTypeMutex throughout, because the faces are opened on first use and
 * then shared by all bitmaps.
 */
#include <cairo-ft.h>
#include <fmt/format.h>
#include <glib.h>

#include <mutex>
#include <stdexcept>

#include "platform/art/bitmap.h"
#include "platform/ui/font.h"

namespace dawdle {
namespace {

/// FreeType's library and faces may be used by one thread at a time.
std::mutex freeTypeMutex;

/// The face stays open for as long as the program runs.
FT_Face OpenFace(const std::string& file) {
  // Set up by the first call; callers hold freeTypeMutex, so two threads cannot do it at once.
  static FT_Library library = nullptr;
  const std::string path = "/usr/share/fonts/truetype/" + file;
  FT_Face face;
  if ((!library && FT_Init_FreeType(&library)) || FT_New_Face(library, path.c_str(), 0, &face)) {
    throw std::runtime_error("cannot open the font " + path);
  }
  return face;
}

cairo_font_face_t* CairoFace(bool icons) {
  auto open = [](const char* file) {
    return cairo_ft_font_face_create_for_ft_face(OpenFace(file), FT_LOAD_NO_HINTING);
  };
  // Both fonts are opened on the first call, whichever is asked for. If one throws, its static
  // stays unset and the next call tries again.
  static cairo_font_face_t* const text = open("quicksand/Quicksand-Bold.ttf");
  static cairo_font_face_t* const symbols = open("material-design-icons-iconfont/MaterialIcons-Regular.ttf");
  return icons ? symbols : text;
}

}  // namespace

void Bitmap::AddText(const std::string& text, Vec2 center, float size) {
  if (text.empty()) return;
  // Must come before g_utf8_get_char, which needs valid input. It also refuses a nul inside the
  // text, where c_str() would seem to end.
  if (!g_utf8_validate(text.data(), text.size(), nullptr)) throw std::invalid_argument("the text is not UTF-8");
  const char32_t first = g_utf8_get_char(text.c_str());
  // The first character decides for the whole string; after an icon, the rest is ignored.
  const bool isIcon = font::IsIcon(first);

  const std::scoped_lock lock(freeTypeMutex);
  cairo_set_font_face(_cairo, CairoFace(isIcon));
  cairo_set_font_size(_cairo, size);
  cairo_font_options_t* options = cairo_font_options_create();
  // Hinted metrics are rounded to whole pixels, which would put the centring off.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(_cairo, options);
  cairo_font_options_destroy(options);

  cairo_glyph_t icon{.index = first - font::kFirstIcon};
  cairo_text_extents_t ink;
  isIcon ? cairo_glyph_extents(_cairo, &icon, 1, &ink) : cairo_text_extents(_cairo, text.c_str(), &ink);
  // Centres the ink, not the advance: with centre 50, bearing 2 and width 20 the origin is 38, and
  // the ink covers 40 to 60.
  icon.x = center.x - ink.x_bearing - ink.width / 2;
  icon.y = center.y - ink.y_bearing - ink.height / 2;
  cairo_move_to(_cairo, icon.x, icon.y);
  isIcon ? cairo_glyph_path(_cairo, &icon, 1) : cairo_text_path(_cairo, text.c_str());
}

void Bitmap::PaintEmoji(std::string_view emoji, Vec2 center, float size) {
  const std::scoped_lock lock(freeTypeMutex);
  static const FT_Face face = OpenFace("noto/NotoColorEmoji.ttf");
  // Only the first code point is looked up. Malformed input yields a value beyond Unicode, which
  // has no glyph and so ends in the throw below.
  const FT_UInt glyph = FT_Get_Char_Index(face, g_utf8_get_char_validated(emoji.data(), emoji.size()));
  if (!glyph || FT_Select_Size(face, 0) || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) ||
      face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
    throw std::invalid_argument(fmt::format("there is no emoji \"{}\"", emoji));
  }
  const FT_Bitmap& pixels = face->glyph->bitmap;
  // Borrows the face's own buffer, which the next loaded glyph replaces, so the lock must last
  // until the painting is done.
  cairo_surface_t* source =
      cairo_image_surface_create_for_data(pixels.buffer, CAIRO_FORMAT_ARGB32, pixels.width, pixels.rows, pixels.pitch);
  cairo_save(_cairo);
  cairo_translate(_cairo, center.x, center.y);
  // Both axes scale by the width, which keeps the proportions: 128 pixels wide at size 32 gives
  // 0.25.
  cairo_scale(_cairo, size / pixels.width, size / pixels.width);
  cairo_set_source_surface(_cairo, source, pixels.width / -2.0, pixels.rows / -2.0);
  cairo_paint(_cairo);
  cairo_restore(_cairo);
  cairo_surface_destroy(source);
}

}  // namespace dawdle
