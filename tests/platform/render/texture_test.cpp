/*
 * Saves and loads PNG files in the test's data folder, and checks that failures come back as a
 * null texture or false.
 */
#include "platform/render/texture.h"

#include <fstream>

#include "support/engine_test.h"

namespace dawdle {
namespace {

using TextureTest = EngineTest;

TEST_F(TextureTest, PngKeepsPixelsAndTheirWayUp) {
  // Colour varies along both axes and alpha along y, so a flipped picture cannot compare equal.
  const TexturePtr source = Texture::Generate(5, 3, [](Vec2 uv) { return Color{uv.x, uv.y, 0, 1 - uv.y}; });
  const std::string path = Engine::options().dataDir + "/picture.png";
  ASSERT_TRUE(source->SavePng(path));
  const TexturePtr loaded = Texture::Load(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->size(), Vec2(5, 3));
  EXPECT_TRUE(std::ranges::equal(loaded->pixels(), source->pixels()));
}

TEST_F(TextureTest, FilesThatCannotBeReadOrWrittenSaySo) {
  const std::string folder = Engine::options().dataDir;
  // A valid PNG signature with no image behind it fails only after the type check.
  std::ofstream(folder + "/damaged.png") << "\x89PNG\r\n\x1a\n and no more";
  for (const char* name : {"/damaged.png", "/missing.png", ""}) EXPECT_FALSE(Texture::Load(folder + name)) << name;
  EXPECT_FALSE(Texture(2, 2).SavePng(folder + "/missing/picture.png"));
  // This device opens normally but refuses writes for lack of space.
  EXPECT_FALSE(Texture(2, 2).SavePng("/dev/full"));
}

}  // namespace
}  // namespace dawdle
