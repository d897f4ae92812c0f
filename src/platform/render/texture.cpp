/*
 * Decodes, edits, samples and encodes pictures held bottom row first; the image library works top
 * row first, so rows are reversed on the way in and out. `SetPixel` and `Fill` end in `Changed`,
 * which widens one stale rectangle and takes a new version stamp.
 */
#include "platform/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

#include "platform/render/gl.h"

namespace dawdle {
namespace {

constexpr int kLongestSide = 8192;

// Keys and versions draw on this one counter, which starts at 1, so no stamp is handed out twice
// in a process.
uint64_t NextStamp() {
  static std::atomic<uint64_t> last;
  return ++last;
}

}  // namespace

Texture::DeviceState::DeviceState() : key(NextStamp()), version(key) {}
Texture::DeviceState::~DeviceState() { gl::ForgetTexture(key); }

// Takes nothing from the source: the old key is forgotten and a new one drawn, since the assigned
// pixels may differ in size.
Texture::DeviceState& Texture::DeviceState::operator=(const DeviceState&) {
  gl::ForgetTexture(key);
  key = version = NextStamp();
  return *this;
}

Texture::Texture(int width, int height, Color fill) : _width(width), _height(height) {
  if (width < 1 || height < 1) throw std::invalid_argument("a texture needs at least one pixel");
  _pixels.assign(static_cast<size_t>(width) * height, Pixel::From(fill));
}

TexturePtr Texture::Create(int width, int height, Color fill) { return std::make_shared<Texture>(width, height, fill); }

// The last read normally falls short of a block and fails, so the loop goes by `gcount` to keep
// the tail. A file that cannot be opened gives no bytes, which `Decode` turns into null.
TexturePtr Texture::Load(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::ifstream file(path, std::ios::binary);
  char block[1 << 14];
  while (file.read(block, sizeof block).gcount() > 0) bytes.insert(bytes.end(), block, block + file.gcount());
  return Decode(bytes);
}

TexturePtr Texture::Decode(std::span<const uint8_t> file) {
  const int length = static_cast<int>(file.size());
  int width, height, channels;
  // This reads only the header, so an oversized picture is turned down before its pixels are
  // decoded.
  if (file.empty() || !stbi_info_from_memory(file.data(), length, &width, &height, &channels)) return nullptr;
  if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) return nullptr;
  const std::unique_ptr<stbi_uc, void (*)(void*)> data(
      stbi_load_from_memory(file.data(), length, &width, &height, &channels, 4), stbi_image_free);
  if (!data) return nullptr;
  TexturePtr texture = Create(width, height);
  const auto* rows = reinterpret_cast<const Pixel*>(data.get());
  // With height 3, texture row 0 comes from decoded row 2.
  for (int y = 0; y < height; ++y) std::copy_n(rows + (height - 1 - y) * width, width, &texture->_pixels[y * width]);
  return texture;
}

std::string Texture::EncodePng() const {
  std::vector<Pixel> topDown(_pixels.size());
  for (int y = 0; y < _height; ++y) std::copy_n(&_pixels[(_height - 1 - y) * _width], _width, &topDown[y * _width]);
  std::string png;
  auto write = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
  };
  return stbi_write_png_to_func(write, &png, _width, _height, 4, topDown.data(), _width * 4) ? png : "";
}

bool Texture::SavePng(const std::string& path) const {
  const std::string png = EncodePng();
  // The flush makes a failed write show in the stream's state before that is tested.
  return !png.empty() && (std::ofstream(path, std::ios::binary) << png << std::flush);
}

void Texture::Changed(PixelRect area) {
  int left = std::max(area.x, 0), right = std::min(area.x + area.width, _width);
  int bottom = std::max(area.y, 0), top = std::min(area.y + area.height, _height);
  if (left >= right || bottom >= top) return;
  // One rectangle spans all pending changes: {0, 0, 2, 2} followed by {6, 6, 2, 2} gives {0, 0, 8,
  // 8}.
  if (const PixelRect& old = _device.stale; !old.empty()) {
    left = std::min(left, old.x), right = std::max(right, old.x + old.width);
    bottom = std::min(bottom, old.y), top = std::max(top, old.y + old.height);
  }
  _device.stale = {left, bottom, right - left, top - bottom};
  _device.version = NextStamp();
}

Color Texture::GetPixel(int x, int y) const {
  return _pixels[std::clamp(y, 0, _height - 1) * _width + std::clamp(x, 0, _width - 1)].color();
}

Color Texture::Sample(Vec2 uv) const {
  // Pixel centres lie at halves: with width 4, u = 0.5 gives 1.5, an even mix of pixels 1 and 2.
  // `filter` plays no part.
  const Vec2 at = (wrap == Wrap::Repeat ? glm::fract(uv) : glm::clamp(uv, 0.f, 1.f)) * size() - 0.5f;
  const Vec2 corner = glm::floor(at), t = at - corner;
  auto read = [&](int dx, int dy) {
    const int x = static_cast<int>(corner.x) + dx, y = static_cast<int>(corner.y) + dy;
    // With `Repeat`, u = 0 gives x = -1, which adding the width turns into the last column.
    return wrap == Wrap::Repeat ? GetPixel((x + _width) % _width, (y + _height) % _height) : GetPixel(x, y);
  };
  return Lerp(Lerp(read(0, 0), read(1, 0), t.x), Lerp(read(0, 1), read(1, 1), t.x), t.y);
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  _pixels[y * _width + x] = Pixel::From(color);
  Changed({x, y, 1, 1});
}

void Texture::Fill(Color color) {
  std::ranges::fill(_pixels, Pixel::From(color));
  Changed();
}

}  // namespace dawdle
