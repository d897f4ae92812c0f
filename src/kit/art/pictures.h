// Flat art as sprites, for the world (`WorldSprite`, `SpriteRenderer`), for screen images, or as `.texture` on a
// material.
//
// Each is made when first asked for and then cached, so ask again rather than keep it, and never edit its pixels
// (`texture->Clone()` first). All may be called from any thread. A fault, such as a missing file, throws.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/art/sketch.h"
#include "platform/scene/scene.h"

namespace dawdle::kit {

struct SvgOptions {
  /// The picture's width. 0 is one pixel to a unit of the SVG; best is as many logical pixels as it covers on screen.
  int pixels = 0;
  /// Replaces each "#RRGGBB" in the text with another colour: `{{0xFF6B6B, kMint}}`. Alpha is ignored.
  std::vector<std::pair<uint32_t, Color>> colors;
  /// The id of the one element to draw, in its place on the whole page, so that the parts of a file stack exactly.
  std::string element;
};

/// A file under assets/: `Svg("bubble_wrap/bubble.svg")`. 100 of its units are one world unit.
/// `feDropShadow` is not supported: draw a blurred shape instead.
Sprite Svg(const std::string& path, const SvgOptions& options = {});
/// The same from the text of a document.
Sprite SvgText(const std::string& text, const SvgOptions& options = {});
/// Art drawn in code. `key` stands for the picture in the cache, so it must name whatever `draw` depends on:
/// `Drawn(fmt::format("pool/ball {}", n), {128, 128}, [&](Sketch& s) { ... })`.
Sprite Drawn(const std::string& key, glm::ivec2 pixels, const std::function<void(Sketch&)>& draw);
/// One colour emoji of a single code point, 136 pixels square: sharp up to about 200 logical pixels.
Sprite Emoji(const std::string& emoji);
/// A white symbol, to tint: `IconSprite(Icon("favorite"))`.
Sprite IconSprite(const std::string& icon, int pixels = 128);

/// Makes `count` pictures on all cores: `Pictures(8, [](int i) { return Svg(fmt::format("cards/{}.svg", i)); })`.
std::vector<Sprite> Pictures(int count, const std::function<Sprite(int)>& make);

/// A new object that shows `sprite`, `width` world units wide at scale 1.
Ref<Object> WorldSprite(Parent parent, std::string name, const Sprite& sprite, float width, Vec3 position = {},
                        int sortingOrder = 0);

/// Beyond this, the pictures that have gone unused for longest are dropped from the cache.
inline constexpr size_t kPictureCacheBytes = 32 << 20;

}  // namespace dawdle::kit
