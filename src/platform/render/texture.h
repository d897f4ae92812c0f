#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace dawdle {

/// Four bytes: sRGB with straight alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static constexpr Pixel From(Color c) {
    auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  }
  constexpr Color color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Pixel&) const = default;
};

/// The pixels x <= column < x + width, y <= row < y + height.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture in main memory, row 0 at the bottom. It goes to the graphics device when first drawn, and again in part
/// after `Changed`. A copy is independent of its source.
class Texture {
 public:
  enum class Filter { Point, Linear };
  enum class Wrap { Clamp, Repeat };

  Filter filter = Filter::Linear;
  Wrap wrap = Wrap::Clamp;
  bool mipmaps = false;  ///< For pictures shown at under half their size. Slow for those that change often.

  Texture(int width, int height, Color fill = kClear);
  static TexturePtr Create(int width, int height, Color fill = kClear);
  /// Fills a new texture from `Color paint(Vec2 uv)`, called at the centre of each pixel.
  template <class Paint>
  static TexturePtr Generate(int width, int height, Paint paint) {
    TexturePtr texture = Create(width, height);
    Pixel* pixel = texture->pixels().data();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) *pixel++ = Pixel::From(paint(Vec2((x + 0.5f) / width, (y + 0.5f) / height)));
    }
    return texture;
  }
  /// PNG or JPEG. Null if it cannot be read or has a side over 8192.
  static TexturePtr Load(const std::string& path);
  static TexturePtr Decode(std::span<const uint8_t> file);
  /// Empty if that fails.
  std::string EncodePng() const;
  [[nodiscard]] bool SavePng(const std::string& path) const;
  TexturePtr Clone() const { return std::make_shared<Texture>(*this); }

  int width() const { return _width; }
  int height() const { return _height; }
  Vec2 size() const { return Vec2(_width, _height); }

  /// Pixel (x, y) is at y * width + x. Call `Changed` after writing.
  std::span<Pixel> pixels() { return _pixels; }
  std::span<const Pixel> pixels() const { return _pixels; }
  void Changed() { Changed({0, 0, _width, _height}); }
  /// Cheaper: only `area` (clipped to the texture) is sent again.
  void Changed(PixelRect area);

  /// Coordinates outside are clamped to the edge.
  Color GetPixel(int x, int y) const;
  /// Bilinear, by `wrap`.
  Color Sample(Vec2 uv) const;
  /// Ignores coordinates outside. This and `Fill` call `Changed` themselves.
  void SetPixel(int x, int y, Color color);
  void Fill(Color color);

  /// Differs between any two textures, and after each change of pixels or settings.
  uint64_t version() const { return _device.version * 8 + settings(); }

 private:
  friend class TextureUploader;

  /// What the graphics device holds of this texture. Never shared with a copy.
  struct DeviceState {
    DeviceState();
    DeviceState(const DeviceState&) : DeviceState() {}
    DeviceState& operator=(const DeviceState&);
    ~DeviceState();
    uint64_t key, version;
    PixelRect stale;
  };

  int settings() const { return (filter == Filter::Linear) + 2 * (wrap == Wrap::Repeat) + 4 * mipmaps; }

  int _width, _height;
  std::vector<Pixel> _pixels;
  mutable DeviceState _device;
};

/// A texture, or a part of one, with a size in the world. A plain value; empty without a texture.
struct Sprite {
  TexturePtr texture;
  Vec2 pivot{0.5f, 0.5f};  ///< The point that sits at the object's position: (0, 0) bottom left, (1, 1) top right.
  float pixelsPerUnit = 100;
  Rect region{{0, 0}, {1, 1}};  ///< The part of the texture, in texture coordinates.
  Vec4 border{0};               ///< Left, bottom, right, top pixels that a sliced screen image does not stretch.

  explicit operator bool() const { return texture != nullptr; }
  Vec2 pixelSize() const { return texture ? texture->size() * region.size() : Vec2(0); }
  /// World units.
  Vec2 size() const { return pixelSize() / pixelsPerUnit; }
  /// The same picture, `units` wide.
  Sprite WithWidth(float units) const { return {texture, pivot, pixelSize().x / units, region, border}; }
  Sprite WithPivot(Vec2 point) const { return {texture, point, pixelsPerUnit, region, border}; }
  bool operator==(const Sprite& o) const {
    return texture == o.texture && region.min == o.region.min && region.max == o.region.max;
  }
};

}  // namespace dawdle
