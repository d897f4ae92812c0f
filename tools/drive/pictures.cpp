/*
 * Draws scenes into PNG files. WriteSheet and WriteIcon each drive a scene to the moment wanted,
 * capture it with Driver::Picture and shrink it with Paste into a larger sheet or a square icon.
 * Texture rows count from the bottom here, which is why both functions turn vertical positions
 * over.
 */
#include "drive/pictures.h"

#include <filesystem>

#include "kit/palette.h"
#include "platform/ui/queries.h"
#include "platform/ui/world_text.h"
#include "shell/icons.h"
#include "shell/registry.h"

namespace dawdle {
namespace {

/// Fills `to` with the part `from` (in texture coordinates) of a picture, averaging what falls into each pixel.
void Paste(const Texture& picture, Rect from, Texture& target, PixelRect to, Color tint = kWhite) {
  // Source pixels for each target pixel across, rounded up and used in both directions: a whole
  // picture 540 wide pasted 270 wide takes 2, so 4 samples a pixel.
  const int samples = std::max(1, static_cast<int>(std::ceil(from.size().x * picture.width() / to.width)));
  for (int y = 0; y < to.height; ++y) {
    for (int x = 0; x < to.width; ++x) {
      Vec4 sum;
      for (int i = 0; i < samples * samples; ++i) {
        // Samples sit in the middle of their cells: with 2 a side, at 0.25 and 0.75.
        const Vec2 inPixel = (Vec2(i % samples, i / samples) + 0.5f) / samples;
        const Color c = picture.Sample(from.min + from.size() * (Vec2(x, y) + inPixel) / Vec2(to.width, to.height));
        sum += Vec4(c.r, c.g, c.b, c.a) / static_cast<float>(samples * samples);
      }
      const Color under = target.GetPixel(to.x + x, to.y + y);
      // Blended by the averaged alpha, so the sheet shows through around the letters of a label.
      target.SetPixel(to.x + x, to.y + y, Lerp(under, Color{sum.r, sum.g, sum.b} * tint, sum.a));
    }
  }
}

void Save(const Texture& picture, const std::string& path) {
  if (!picture.SavePng(path)) throw DriveError("cannot write " + path);
}

}  // namespace

void WriteSheet(const DriverOptions& options, const std::vector<std::string>& scenes, const std::string& path) {
  constexpr int kGap = 8, kLabel = 32;
  const int count = static_cast<int>(scenes.size());
  // Ten scenes give ceil(4.9) = 5 columns and 2 rows. The inner max keeps the clamp's bounds in
  // order when there are no scenes.
  const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 2.4))), 1, std::max(count, 1));
  const int rows = (count + columns - 1) / columns;
  // More than four scenes are drawn at half width, and the height keeps the proportions: 540x960
  // becomes 270x480.
  const int width = count <= 4 ? options.width : options.width / 2, height = width * options.height / options.width;
  Texture sheet(columns * (width + kGap) + kGap, rows * (height + kLabel) + kGap, kit::kInk);
  for (int i = 0; i < count; ++i) {
    Driver driver(options);
    driver.Open(scenes[i]);
    driver.Wait(1);
    // The first row gets the largest y, and each picture leaves the label's strip free below it.
    const int x = kGap + i % columns * (width + kGap), y = (rows - 1 - i / columns) * (height + kLabel) + kLabel;
    Paste(*driver.Picture(), {{0, 0}, {1, 1}}, sheet, {x, y, width, height});
    const Sprite label = TextSprite(scenes[i], 20);
    const glm::ivec2 size(label.pixelSize());
    // Centred under the picture and within the strip: a label 20 high starts 26 below the
    // picture's lower edge.
    Paste(*label.texture, label.region, sheet, {x + (width - size.x) / 2, y - (kLabel + size.y) / 2, size.x, size.y});
  }
  Save(sheet, path);
}

void WriteIcon(DriverOptions options, const std::string& scene) {
  constexpr int kSide = 256;
  const ActivityInfo* activity = FindActivity(scene);
  if (!activity) throw DriveError(fmt::format("\"{}\" is not an activity", scene));
  const IconShot& shot = activity->icon;
  // Fixed, whatever size was asked for. The crop below relies on these same proportions.
  options.width = 1080, options.height = 1920;
  Driver driver(options);
  driver.Open(scene);
  driver.Play(shot.script, scene + " icon");
  driver.Wait(shot.wait);
  for (const char* control : {"Home", "Catalogue", "Replay", "Settings", "Next"}) {
    // Hidden after the last frame and right before the capture, so no frame comes between.
    for (const Ref<Object>& object : ObjectsNamed(control)) object->SetActive(false);
  }
  // The shot's centre is measured from the top, and its size is a share of the width. Scaling the
  // height by 1080/1920 makes the crop square: size 0.5 is 540 pixels both ways.
  const Vec2 center(shot.center.x, 1 - shot.center.y), half = Vec2(1, 1080.f / 1920) * (shot.size / 2);
  Texture icon(kSide, kSide, kWhite);
  Paste(*driver.Picture(shot.controls), {center - half, center + half}, icon, {0, 0, kSide, kSide});
  std::filesystem::create_directories(std::filesystem::path(IconPath(scene)).parent_path());
  Save(icon, IconPath(scene));
}

}  // namespace dawdle
