// The soaps, what hides in them, the knives and the other props. Soaps are centred on the origin.
#pragma once

#include "shell/shell.h"

namespace dawdle::soap {

inline constexpr float kSoapHeight = 1.8f;
inline constexpr int kSoapLayers = 3;

struct SoapModel {
  MeshPtr mesh;
  Material material;  ///< Worked out from the position in the bar, so it suits every cut face too.
  glm::ivec2 cells;   ///< Along x and z.
  MeshPtr treasure;
};
inline constexpr int kSoapCount = 6;
SoapModel Soap(int number);
MeshPtr TreasureMesh(int soap);

inline constexpr int kKnifeCount = 6;
/// Lies flat with its spine on the x axis and its edge toward -z.
Ref<Object> AddKnifeModel(Parent parent, int number);
Sprite KnifePicture(int number);

/// A dish with lather on it, whose floor is y = 0.
MeshPtr DishMesh();
/// Each stands on y = 0.
MeshPtr GiftBoxMesh();
MeshPtr GiftLidMesh();
MeshPtr CoinPileMesh();

}  // namespace dawdle::soap
