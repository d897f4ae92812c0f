#include <cairo-ft.h>
#include <fmt/format.h>
#include <glib.h>

#include <mutex>
#include <stdexcept>

#include "platform/art/bitmap.h"

namespace dawdle {
namespace {

/// FreeType's library and faces may be used by one thread at a time.
std::mutex freeTypeMutex;

/// The face stays open for as long as the program runs.
FT_Face OpenFace(const std::string& file) {
  static FT_Library library = nullptr;
  const std::string path = "/usr/share/fonts/truetype/" + file;
  FT_Face face;
  if ((!library && FT_Init_FreeType(&library)) || FT_New_Face(library, path.c_str(), 0, &face)) {
    throw std::runtime_error("cannot open the font " + path);
  }
  return face;
}

}  // namespace

void Bitmap::SetTypeface(Typeface typeface) {
  constexpr const char* kFiles[] = {"quicksand/Quicksand-Bold.ttf", "quicksand/Quicksand-Medium.ttf",
                                    "material-design-icons-iconfont/MaterialIcons-Regular.ttf"};
  static cairo_font_face_t* faces[std::size(kFiles)] = {};
  const std::scoped_lock lock(freeTypeMutex);
  const int index = static_cast<int>(typeface);
  if (!faces[index]) faces[index] = cairo_ft_font_face_create_for_ft_face(OpenFace(kFiles[index]), FT_LOAD_NO_HINTING);
  cairo_set_font_face(_cairo, faces[index]);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(_cairo, options);
  cairo_font_options_destroy(options);
}

void Bitmap::PaintEmoji(std::string_view emoji, Vec2 center, float size) {
  const std::scoped_lock lock(freeTypeMutex);
  static const FT_Face face = OpenFace("noto/NotoColorEmoji.ttf");
  const FT_UInt glyph = FT_Get_Char_Index(face, g_utf8_get_char_validated(emoji.data(), emoji.size()));
  if (!glyph || FT_Select_Size(face, 0) || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) ||
      face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
    throw std::invalid_argument(fmt::format("there is no emoji \"{}\"", emoji));
  }
  const FT_Bitmap& pixels = face->glyph->bitmap;
  cairo_surface_t* source =
      cairo_image_surface_create_for_data(pixels.buffer, CAIRO_FORMAT_ARGB32, pixels.width, pixels.rows, pixels.pitch);
  cairo_save(_cairo);
  cairo_translate(_cairo, center.x, center.y);
  cairo_scale(_cairo, size / pixels.width, size / pixels.width);
  cairo_set_source_surface(_cairo, source, pixels.width / -2.0, pixels.rows / -2.0);
  cairo_paint(_cairo);
  cairo_restore(_cairo);
  cairo_surface_destroy(source);
}

}  // namespace dawdle
