// How the table and its pieces look. Meshes stand on y = 0.
#pragma once

#include "shell/shell.h"

namespace dawdle::air_hockey {

inline constexpr Color kBlue = kit::kSky, kRed = kit::kCoral;

/// A quarter of the rails.
struct Rail {
  Vec2 side;  ///< The signs of its x and z.
  Color color;
};
inline constexpr Rail kRails[] = {
    {{-1, -1}, kit::kTeal}, {{1, -1}, kit::kViolet}, {{-1, 1}, kit::kYellow}, {{1, 1}, kit::kPink}};

/// Its inner face, in x and z: from the centre line round the corner to the goal post.
kit::Outline RailLine(const Rail& rail);
/// The tube of light along it.
MeshPtr RailMesh(const Rail& rail);

MeshPtr SurfaceMesh();
/// Air holes, markings and the light that the rails and goals spill.
TexturePtr SurfacePicture();
MeshPtr CabinetMesh();
MeshPtr PaddleMesh(Color color);
MeshPtr DiskMesh();

}  // namespace dawdle::air_hockey
