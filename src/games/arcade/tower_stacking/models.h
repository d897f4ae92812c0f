// What tower stacking is made of.
#pragma once

#include "shell/shell.h"

namespace dawdle::tower_stacking {

struct Skin {
  const char* name;
  int price;                 ///< 0 is free.
  std::vector<Color> walls;  ///< Each storey is painted one of these.
  /// Adds the parts of a unit cube that hangs from the origin. Material 0 takes the wall colour.
  void (*build)(kit::Assembly& parts);
};

/// A rounded box at the detail that all the tower's models share.
inline MeshPtr Box(Vec3 size, float radius) { return kit::RoundedBox(size, radius, 0.4f); }

const std::vector<Skin>& Skins();
/// A storey without any behaviour.
Ref<Object> StoreyModel(Parent parent, const Skin& skin, Color wall);
/// Flower boxes and the like, for the front of a storey.
std::vector<Template> Decorations();

/// The slings that hold a storey, in the storey's own units.
MeshPtr SlingMesh();
inline constexpr float kSlingHeight = 0.24f;
MeshPtr HookMesh();
MeshPtr JibMesh();
MeshPtr TrolleyMesh();
/// The building plot and its street, with the ground at y = 0.
MeshPtr StreetMesh();
/// Hills and far-off houses.
MeshPtr SkylineMesh();
/// One of three, about one unit wide.
MeshPtr CloudMesh(int shape);

Sprite GiftBoxPicture();
Sprite SunburstPicture();

}  // namespace dawdle::tower_stacking
