/*
 * Turns SVG files, SVG text and drawing callbacks into sprites, and keeps them in one cache for
 * the whole process. Each request builds a string key from what determines the picture, and
 * Cache::Get either returns the stored sprite or runs the maker given with it. SVG sources are
 * recoloured as text before they are parsed, while emoji and icons go through Drawn and a Sketch.
 * The cache locks itself but makes pictures outside the lock, which lets Pictures spread the work
 * over several threads.
 */
#include "kit/art/pictures.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "platform/core/assets.h"
#include "platform/core/parallel.h"
#include "platform/render/sprite_renderer.h"

namespace dawdle::kit {
namespace {

/// Small pictures are often shown smaller still; large ones fill the screen, where mipmaps only cost time.
constexpr int kLargestMipmapped = 512;

class Cache {
 public:
  Sprite Get(const std::string& key, const std::function<Sprite()>& make) {
    std::unique_lock lock(_mutex);
    if (const auto found = _entries.find(key); found != _entries.end()) {
      found->second.lastUse = ++_clock;
      return found->second.sprite;
    }
    // Making a picture is slow and may itself ask the cache for another, which would deadlock with
    // the mutex held. If the maker throws, nothing has been stored, and the next request tries
    // again.
    lock.unlock();
    Sprite sprite = make();
    sprite.texture->mipmaps = std::max(sprite.texture->width(), sprite.texture->height()) <= kLargestMipmapped;
    lock.lock();
    const auto [entry, isNew] = _entries.try_emplace(key, Entry{sprite, ++_clock});
    // Two threads may have made the same picture at once. The first one stored wins, so both
    // callers share a texture.
    if (!isNew) return entry->second.sprite;
    _bytes += Bytes(*entry);
    Trim();
    // Returns the local copy because Trim may just have erased the new entry.
    return sprite;
  }

 private:
  struct Entry {
    Sprite sprite;
    uint64_t lastUse;
  };
  using Entries = std::unordered_map<std::string, Entry>;

  static size_t Bytes(const Entries::value_type& entry) {
    return entry.first.size() + entry.second.sprite.texture->pixels().size_bytes();
  }

  void Trim() {
    // Dropping a picture that is still shown would free nothing, so those go last.
    auto worth = [](const Entries::value_type& entry) {
      // The cache holds one reference itself, so a count above 1 means somebody else has the
      // texture. As false sorts before true, unused pictures go first, and among equals the one
      // with the oldest use.
      return std::pair(entry.second.sprite.texture.use_count() > 1, entry.second.lastUse);
    };
    while (_bytes > kPictureCacheBytes) {
      const auto victim = std::ranges::min_element(_entries, {}, worth);
      _bytes -= Bytes(*victim);
      _entries.erase(victim);
    }
  }

  std::mutex _mutex;
  Entries _entries;
  size_t _bytes = 0;
  // Counts requests, not time; it is changed only under the lock.
  uint64_t _clock = 0;
};

/// Never destroyed: its textures must not outlive the renderer's statics at exit.
Cache& cache() {
  static Cache* const cache = new Cache;
  return *cache;
}

std::string HexOf(Color color) {
  const Pixel pixel = Pixel::From(color);
  return fmt::format("{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
}

std::string KeyOf(const SvgOptions& options) {
  std::string key = fmt::format("{} #{}", options.pixels, options.element);
  for (const auto& [from, to] : options.colors) key += fmt::format(" {:X}>{}", from, HexOf(to));
  return key;
}

/// In one pass, so that colours can be swapped.
std::string Recolored(std::string text, const SvgOptions& options) {
  // The search resumes after the "#" just handled, so a colour that was written in is not replaced
  // again: with red to blue and blue to red, the two swap.
  for (size_t at = text.find('#'); at != std::string::npos && at + 7 <= text.size(); at = text.find('#', at + 1)) {
    const char* digits = text.data() + at + 1;
    uint32_t rgb = 0;
    // Needs six hex digits, in either case. Short forms such as "#fff" and references such as
    // "#lid" are left alone.
    if (std::from_chars(digits, digits + 6, rgb, 16).ptr != digits + 6) continue;
    const auto swap = std::ranges::find(options.colors, rgb, &std::pair<uint32_t, Color>::first);
    if (swap != options.colors.end()) text.replace(at + 1, 6, HexOf(swap->second));
  }
  return text;
}

Sprite Rasterise(const std::string& text, const SvgOptions& options) {
  const SvgDocument document(Recolored(text, options));
  // A page 200 units wide asked for at 100 pixels gets a scale of 0.5 and 50 pixels per unit, so
  // it is still 2 world units wide. The resolution changes but not the size in the world.
  const float scale = options.pixels > 0 ? options.pixels / document.size().x : 1;
  const Vec2 size = glm::max(glm::round(document.size() * scale), 1.f);
  Bitmap bitmap(size.x, size.y);
  document.Paint(bitmap, {Vec2(0), size}, options.element);
  return {.texture = bitmap.ToTexture(), .pixelsPerUnit = 100 * scale};
}

}  // namespace

Sprite Svg(const std::string& path, const SvgOptions& options) {
  return cache().Get(fmt::format("file {} {}", path, KeyOf(options)), [&] {
    try {
      std::ostringstream text;
      // Inserting a stream buffer also fails when it yields no characters, so an empty file is
      // reported like a missing one.
      if (!(text << std::ifstream(AssetPath(path)).rdbuf())) throw std::runtime_error("cannot be read");
      return Rasterise(text.str(), options);
    } catch (const std::exception& fault) {
      throw std::runtime_error(fmt::format("assets/{}: {}", path, fault.what()));
    }
  });
}

Sprite SvgText(const std::string& text, const SvgOptions& options) {
  return cache().Get(fmt::format("text {} {}", KeyOf(options), text), [&] { return Rasterise(text, options); });
}

Sprite Drawn(const std::string& key, glm::ivec2 pixels, const std::function<void(Sketch&)>& draw) {
  return cache().Get(fmt::format("drawn {}x{} {}", pixels.x, pixels.y, key), [&] {
    Sketch sketch(pixels.x, pixels.y);
    draw(sketch);
    return Sprite{sketch.ToTexture()};
  });
}

Sprite Emoji(const std::string& emoji) {
  return Drawn("emoji " + emoji, {136, 136}, [&](Sketch& sketch) { sketch.Emoji(emoji, sketch.center(), 136); });
}

Sprite IconSprite(const std::string& icon, int pixels) {
  return Drawn("icon " + icon, {pixels, pixels},
               [&](Sketch& sketch) { sketch.Text(icon, sketch.center(), pixels * 0.95f).Fill(kWhite); });
}

std::vector<Sprite> Pictures(int count, const std::function<Sprite(int)>& make) {
  std::vector<Sprite> sprites(count);
  ParallelFor(count, [&](int begin, int end) {
    // Each index is written by one thread and the vector already has its full size, so no lock is
    // needed.
    for (int i = begin; i < end; ++i) sprites[i] = make(i);
  });
  return sprites;
}

Ref<Object> WorldSprite(Parent parent, std::string name, const Sprite& sprite, float width, Vec3 position,
                        int sortingOrder) {
  const Ref<Object> object = parent.Create(std::move(name), position);
  object->Add<SpriteRenderer>(sprite.WithWidth(width), sortingOrder);
  return object;
}

}  // namespace dawdle::kit
