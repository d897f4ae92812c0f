/*
 * Owns a cairo image, turns it into a texture and paints soft copies of paths. Drawing goes
 * through the cairo context, so ToTexture flushes before it reads the pixels directly. Blurring
 * happens in a separate mask that holds coverage only, through which the colour is then painted
 * onto the picture.
 */
#include "platform/art/bitmap.h"

#include <cairo.h>
#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace dawdle {
namespace {

/// Averages each of `count` bytes, `stride` apart, with its neighbours within `radius`.
void BlurLine(uint8_t* line, int count, int stride, int radius, std::vector<int>& sums) {
  // sums[i] is the total of the first i bytes, so an average takes one subtraction at any radius,
  // and the line can be overwritten as it goes. Bytes 0, 90, 0 with radius 1 give sums 0, 0, 90,
  // 90, and each byte becomes 90 / 3 = 30.
  sums.assign(count + 1, 0);
  for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + line[i * stride];
  // The divisor stays the full window at the ends too, so whatever lies beyond the line counts as
  // 0.
  const float scale = 1.f / (2 * radius + 1);
  for (int i = 0; i < count; ++i) {
    line[i * stride] = (sums[std::min(count, i + radius + 1)] - sums[std::max(0, i - radius)]) * scale + 0.5f;
  }
}

/// Three box blurs come close to a Gaussian.
void Blur(cairo_surface_t* mask, int radius) {
  const int width = cairo_image_surface_get_width(mask), height = cairo_image_surface_get_height(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  // cairo requires a flush before its pixels are touched directly, and mark_dirty afterwards.
  cairo_surface_flush(mask);
  uint8_t* data = cairo_image_surface_get_data(mask);
  std::vector<int> sums;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < height; ++y) BlurLine(data + y * stride, width, 1, radius, sums);
    for (int x = 0; x < width; ++x) BlurLine(data + x, height, stride, radius, sums);
  }
  cairo_surface_mark_dirty(mask);
}

}  // namespace

Bitmap::Bitmap(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > 4096) {
    throw std::invalid_argument(fmt::format("a picture cannot be {} x {} pixels", width, height));
  }
  _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  _cairo = cairo_create(_surface);
}

Bitmap::~Bitmap() {
  cairo_destroy(_cairo);
  cairo_surface_destroy(_surface);
}

TexturePtr Bitmap::ToTexture() const {
  cairo_surface_flush(_surface);
  const int width = cairo_image_surface_get_width(_surface), height = cairo_image_surface_get_height(_surface);
  const uint8_t* data = cairo_image_surface_get_data(_surface);
  TexturePtr texture = Texture::Create(width, height);
  Pixel* pixel = texture->pixels().data();
  // Rows are copied from the bottom up, because cairo's first row is the top one.
  for (int y = height - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(_surface));
    for (int x = 0; x < width; ++x) {
      // cairo's colours are multiplied by alpha; left so, every soft edge would be dark.
      const uint8_t alpha = row[x] >> 24;
      // Alpha 128 with a stored 64 gives 64 * 255 / 128 = 127.5, rounded to 128. Clear pixels get
      // 0 instead of a division by zero.
      const float gain = alpha ? 255.f / alpha : 0;
      auto channel = [&](int shift) -> uint8_t { return std::min(255.f, (row[x] >> shift & 255) * gain + 0.5f); };
      *pixel++ = {channel(16), channel(8), channel(0), alpha};
    }
  }
  return texture;
}

void Bitmap::PaintBlurredPath(Color color, float blur, Vec2 offset) {
  cairo_matrix_t matrix;
  cairo_get_matrix(_cairo, &matrix);
  // The root of the determinant is the mean scale of the matrix: doubling both axes gives 4, so 2,
  // and a blur of 6 then has radius 6.
  const double scale = std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
  const int radius = std::max(1L, std::lround(blur * scale / 2));
  cairo_path_t* path = cairo_copy_path(_cairo);

  // Work in pixels from here on, and only on those that the blur can reach.
  cairo_save(_cairo);
  // With the identity matrix, the extents of the path come out in pixels.
  cairo_identity_matrix(_cairo);
  double left, top, right, bottom;
  cairo_path_extents(_cairo, &left, &top, &right, &bottom);
  // Each of the three passes spreads ink by one radius; the 2 leaves room for soft edges and for
  // cutting to whole pixels.
  const int margin = 3 * radius + 2;
  const int x = std::max(0.0, left) - margin, y = std::max(0.0, top) - margin;
  const int width = std::min<double>(right, cairo_image_surface_get_width(_surface)) + margin - x;
  const int height = std::min<double>(bottom, cairo_image_surface_get_height(_surface)) + margin - y;
  // A path outside the picture can make the size negative, hence the minimum of 1.
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(width, 1), std::max(height, 1));
  cairo_t* masker = cairo_create(mask);
  // The mask's origin is at pixel (x, y), and the copied path is in user units, so it needs the
  // shift and then the original matrix.
  cairo_translate(masker, -x, -y);
  cairo_transform(masker, &matrix);
  cairo_set_fill_rule(masker, cairo_get_fill_rule(_cairo));
  cairo_append_path(masker, path);
  cairo_fill(masker);
  Blur(mask, radius);

  cairo_set_source_rgba(_cairo, color.r, color.g, color.b, color.a);
  cairo_mask_surface(_cairo, mask, x + offset.x * scale, y + offset.y * scale);
  // Brings back matrix and source. The path is not part of cairo's saved state and survives
  // because the fill was done on the masker.
  cairo_restore(_cairo);
  cairo_destroy(masker);
  cairo_surface_destroy(mask);
  cairo_path_destroy(path);
}

}  // namespace dawdle
