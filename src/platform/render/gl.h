// OpenGL helpers, for the platform layer only. All but `ForgetTexture` need a current context.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/render/texture.h"

namespace dawdle::gl {

/// Links two GLSL ES 3.00 sources, given without `#version` and `precision` lines. Logs an error and returns 0 if they
/// are faulty. There is one context for the life of the process, so GL objects may be kept in statics.
GLuint CompileProgram(const std::string& vertex, const std::string& fragment);

/// Binds `texture` to the active unit, first sending what changed. On the device its alpha is PREMULTIPLIED.
GLuint BindTexture(const Texture& texture);

/// Points attribute `index` of the bound vertex array at `size` values of `type`, `offset` bytes into each vertex of
/// `stride` bytes in the bound array buffer. Values that are not floats are normalised.
void VertexAttribute(GLuint index, int size, GLenum type, size_t stride, size_t offset);

/// Marks a destroyed texture's storage for `FreeUnusedTextures`. Safe on any thread.
void ForgetTexture(uint64_t key);
/// Call once a picture: frees the storage of textures that are gone or have not been drawn for long.
void FreeUnusedTextures(bool sceneChanged);

}  // namespace dawdle::gl
