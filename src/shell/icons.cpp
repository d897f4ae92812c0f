/*
 * Finds a scene's icon in a small list ordered by last use, or else loads it or draws a ball in
 * the activity's colour. `LoadIcon` moves a hit to the front and drops the entry at the back once
 * the list is over its limit.
 */
#include "shell/icons.h"

#include <list>

#include "platform/core/assets.h"
#include "shell/registry.h"

namespace dawdle {
namespace {

/// A few more than can be in view at once. Keeping every icon would take 30 MiB here and as much again on the device.
constexpr size_t kIconsKept = 32;

TexturePtr BallIcon(Color color) {
  constexpr float kRadius = 0.27f;
  return Texture::Generate(kIconPixels, kIconPixels, [color](Vec2 uv) {
    const float shadow = SmoothStep(1, 0.2f, Length((uv - Vec2(0.53f, 0.25f)) / Vec2(0.3f, 0.09f)));
    const Color floor = Lerp(Lerp(color.Lighter(0.7f), color.Lighter(0.88f), uv.y), color.Darker(0.4f), shadow * 0.3f);
    const Vec2 offset = (uv - Vec2(0.5f, 0.52f)) / kRadius;
    const float fromLight = Distance(offset, Vec2(-0.35f, 0.42f));
    const Color ball = Lerp(color.Lighter(0.25f), color.Darker(0.18f), fromLight / 1.5f)
                           .Lighter(0.7f * SmoothStep(0.32f, 0.05f, fromLight));
    // The edges run from high to low, so this is 1 inside the ball, 0 outside it, and blends over
    // a thin rim.
    return Lerp(floor, ball, SmoothStep(1.01f, 0.99f, Length(offset)));
  });
}

}  // namespace

std::string IconPath(std::string_view scene) { return AssetPath("icons/").append(scene).append(".png"); }

Sprite LoadIcon(std::string_view scene) {
  static std::list<std::pair<std::string, TexturePtr>> latestFirst;
  const auto kept = std::ranges::find_if(latestFirst, [&](const auto& entry) { return entry.first == scene; });
  if (kept != latestFirst.end()) {
    // Splicing moves the node itself, so `kept` stays valid for the next line.
    latestFirst.splice(latestFirst.begin(), latestFirst, kept);
    return {kept->second};
  }

  const ActivityInfo* activity = FindActivity(scene);
  if (!activity) return {};
  TexturePtr texture = Texture::Load(IconPath(scene));
  // The ball is kept like a loaded icon, so a missing file is not tried again until its entry
  // drops out.
  if (!texture) texture = BallIcon(activity->color);
  latestFirst.emplace_front(scene, texture);
  if (latestFirst.size() > kIconsKept) latestFirst.pop_back();
  return {texture};
}

}  // namespace dawdle
