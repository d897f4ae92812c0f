/*
 * Parses SVG text with librsvg, settles its size once, and renders the whole document or one
 * element into a Bitmap. Errors from librsvg are rethrown as std::runtime_error.
 */
#include <librsvg/rsvg.h>

#include <stdexcept>

#include "platform/art/bitmap.h"

namespace dawdle {
namespace {

[[noreturn]] void Throw(GError* error) {
  // Copied first, since g_clear_error frees the message.
  const std::string message = error ? error->message : "the SVG cannot be drawn";
  g_clear_error(&error);
  throw std::runtime_error(message);
}

}  // namespace

SvgDocument::SvgDocument(std::string_view text) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  if (!handle) Throw(error);
  _handle = handle;

  double width = 0, height = 0;
  // Fails when width and height give no pixel size, as with percentages; a viewBox of 0 0 24 24
  // then makes the size 24 x 24.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    if (hasViewBox) width = viewBox.width, height = viewBox.height;
  }
  _size = Vec2(width, height);
  if (width <= 0 || height <= 0) {
    // The destructor does not run when a constructor throws, so the handle is released here.
    g_object_unref(handle);
    throw std::runtime_error("the SVG needs a viewBox");
  }
}

SvgDocument::~SvgDocument() { g_object_unref(_handle); }

void SvgDocument::Paint(Bitmap& bitmap, Rect area, const std::string& id) const {
  const RsvgRectangle viewport{area.min.x, area.min.y, area.size().x, area.size().y};
  // librsvg expects an element's id with a leading "#", and null for the whole document.
  const std::string fragment = "#" + id;
  GError* error = nullptr;
  if (!rsvg_handle_render_layer(static_cast<RsvgHandle*>(_handle), bitmap.cairo(),
                                id.empty() ? nullptr : fragment.c_str(), &viewport, &error)) {
    Throw(error);
  }
}

}  // namespace dawdle
