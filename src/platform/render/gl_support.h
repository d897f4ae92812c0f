// GL helpers that only the renderer's own passes use.
#pragma once

#include "platform/render/gl.h"
#include "platform/render/mesh.h"

namespace dawdle::render {

/// Makes a windowless context current unless one is. Throws if the machine has no OpenGL ES 3.
void EnsureContext();

/// The text of a file in assets/shaders.
std::string ShaderSource(const std::string& file);

/// A texture without mipmaps that clamps at its edges, left bound.
GLuint CreateTarget(GLenum format, int width, int height, GLint filter);

/// The whole pixels around the part `area` (0..1) of a picture, widened by `margin` pixels.
PixelRect PixelsAround(Rect area, int width, int height, int margin);
inline void Scissor(PixelRect area) { glScissor(area.x, area.y, area.width, area.height); }

/// Sends the mesh if it changed and draws one submesh, or all for -1. Returns the number of triangles.
int DrawTriangles(const MeshPtr& mesh, int submesh);
/// Call once a picture: frees the buffers of meshes that are gone or have not been drawn for long.
void FreeUnusedMeshes(bool sceneChanged);

/// Front faces are clockwise unless the matrix mirrors.
inline GLenum FrontFace(const Mat4& localToWorld) {
  return glm::determinant(glm::mat3(localToWorld)) < 0 ? GL_CCW : GL_CW;
}

}  // namespace dawdle::render
