#pragma once

#include "shell/shell.h"

namespace dawdle::soap::MyUtils {

void EnableCG(Ref<CanvasGroup> group);
void DisableCG(Ref<CanvasGroup> group);
void HideAllCGs(const std::vector<Ref<CanvasGroup>>& groups, Ref<CanvasGroup> shown = {});

/// "12 345"; empty from a million up.
std::string FormatAmountString(int amount);
/// -1 if none is nearer than the limit.
int GetClosestVectorIndexInArray(Vec3 source, const std::vector<Vec3>& points, float limitDistance);
Ref<Object> GetClosestTransformInArray(Ref<Object> source, const std::vector<Ref<Object>>& objects,
                                       float limitDistance);
std::vector<Ref<Object>> ColliderToTransformArray(const std::vector<Ref<Collider>>& colliders);

struct NamedTexture {
  std::string name;
  TexturePtr texture;
};
std::optional<NamedTexture> LoadTexture(const std::string& path);

inline Ref<Object> GetRandomGameobjectFromArray(std::span<const Ref<Object>> objects) { return Random::Pick(objects); }
inline Ref<Object> GetRandomGameobjectFromList(const std::vector<Ref<Object>>& objects) {
  return Random::Pick(objects);
}
inline float GetScreenRatio() { return Screen::kSize.x / Screen::kSize.y; }
/// Does nothing unless the settings give the address of the iOS store.
void RateIos(const std::string& gameId);

}  // namespace dawdle::soap::MyUtils
