// Where vector art becomes pixels. Scenes use kit/art, which caches what is made here.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/texture.h"

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace dawdle {

/// A clear cairo picture: origin top left, y down. Each may be used on a thread of its own.
class Bitmap {
 public:
  /// Throws unless both sides are 1..4096.
  Bitmap(int width, int height);
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  cairo_t* cairo() const { return _cairo; }
  TexturePtr ToTexture() const;

  /// Adds the outline of a line of text, or of one `Icon`, to the path, centred on what it covers.
  void AddText(const std::string& text, Vec2 center, float size);
  /// Paints one colour emoji, `size` wide. Throws if the font lacks it.
  void PaintEmoji(std::string_view emoji, Vec2 center, float size);
  /// Paints a blurred copy of the current path, and keeps the path.
  void PaintBlurredPath(Color color, float blur, Vec2 offset);

 private:
  cairo_surface_t* _surface;
  cairo_t* _cairo;
};

/// A parsed SVG document.
class SvgDocument {
 public:
  /// Throws if the text is not SVG or has neither a size nor a viewBox.
  explicit SvgDocument(std::string_view text);
  ~SvgDocument();
  SvgDocument(const SvgDocument&) = delete;
  SvgDocument& operator=(const SvgDocument&) = delete;

  Vec2 size() const { return _size; }
  /// Fits the document into `area`. With an `id`, paints only that element, in its place; throws if there is none.
  void Paint(Bitmap& bitmap, Rect area, const std::string& id = "") const;

 private:
  void* _handle;
  Vec2 _size;
};

}  // namespace dawdle
