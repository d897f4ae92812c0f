/*
 * Small helpers without state of their own: switching canvas groups, formatting amounts, finding
 * the nearest point or object, and loading a texture or opening a store page, where missing input
 * gives an empty result or no action.
 */
#include "toys/satisfying/soap/my_utils.h"

#include <filesystem>

#include "services/settings.h"

namespace dawdle::soap::MyUtils {
namespace {

// A hidden group stays in the scene, so besides turning transparent it has to stop taking touches,
// or it would block the screen beneath.
void SetShown(CanvasGroup& group, bool shown) {
  group.alpha = shown ? 1 : 0;
  group.interactable = group.blocksTouches = shown;
}

}  // namespace

void EnableCG(Ref<CanvasGroup> group) { SetShown(*group, true); }
void DisableCG(Ref<CanvasGroup> group) { SetShown(*group, false); }

void HideAllCGs(const std::vector<Ref<CanvasGroup>>& groups, Ref<CanvasGroup> shown) {
  for (const Ref<CanvasGroup>& group : groups) group == shown ? EnableCG(group) : DisableCG(group);
}

// 5007 splits into 5 and 7, and the padding to three digits makes it "5 007". Negative amounts
// take the first branch and stay ungrouped.
std::string FormatAmountString(int amount) {
  if (amount < 1000) return std::to_string(amount);
  return amount > 999'999 ? "" : fmt::format("{} {:03}", amount / 1000, amount % 1000);
}

// An empty list gives -1, as does a point exactly at the limit. Among equally near points the
// first wins.
int GetClosestVectorIndexInArray(Vec3 source, const std::vector<Vec3>& points, float limitDistance) {
  const auto nearest = std::ranges::min_element(points, {}, [&](Vec3 point) { return Distance(source, point); });
  return nearest != points.end() && Distance(source, *nearest) < limitDistance ? nearest - points.begin() : -1;
}

Ref<Object> GetClosestTransformInArray(Ref<Object> source, const std::vector<Ref<Object>>& objects,
                                       float limitDistance) {
  // Built in the order of objects, so an index into one fits the other.
  std::vector<Vec3> points;
  for (const Ref<Object>& object : objects) points.push_back(object->position());
  const int index = GetClosestVectorIndexInArray(source->position(), points, limitDistance);
  return index < 0 ? nullptr : objects[index];
}

std::vector<Ref<Object>> ColliderToTransformArray(const std::vector<Ref<Collider>>& colliders) {
  std::vector<Ref<Object>> objects;
  for (const Ref<Collider>& collider : colliders) objects.push_back(collider->object());
  return objects;
}

std::optional<NamedTexture> LoadTexture(const std::string& path) {
  if (!std::filesystem::exists(path)) {
    Log::Debug("File does not exist ");
    return {};
  }
  const TexturePtr texture = Texture::Load(path);
  if (!texture) return {};
  // The name drops folder and extension: "a/b.png" becomes "b".
  return NamedTexture{std::filesystem::path(path).stem(), texture};
}

void RateIos(const std::string& gameId) {
  const std::string& store = Settings::Current().links.iosStore;
  if (!store.empty()) Links::Open(store + gameId);
}

}  // namespace dawdle::soap::MyUtils
