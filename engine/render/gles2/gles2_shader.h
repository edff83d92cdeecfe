// The one shader program every frame uses: textured, tinted quads in design units, premultiplied.
//
// Plain GLSL ES 1.00 so the same source runs on desktop GLES (Mesa), WebGL 1 and Android GLES2.
#pragma once

#include <GLES2/gl2.h>

namespace engine::gles2 {

// Vertex attribute slots, bound before linking so the draw code never queries them.
enum AttributeSlot : GLuint { kPositionSlot = 0, kTexCoordSlot = 1, kColorSlot = 2 };

class SpriteProgram {
  public:
    SpriteProgram() = default;
    ~SpriteProgram();
    SpriteProgram(const SpriteProgram&) = delete;
    SpriteProgram& operator=(const SpriteProgram&) = delete;

    // Compiles and links in the current context; false (with the GL info log logged) on failure.
    bool build();
    // Makes it current and sets the design-to-clip mapping for a design area of this size that
    // covers `area` (x, y, width, height, as fractions of the GL viewport from its bottom-left;
    // 0, 0, 1, 1: the whole viewport).
    void use(float designWidth, float designHeight, const float (&area)[4]) const;
    bool valid() const { return program_ != 0; }

  private:
    GLuint program_ = 0;
    GLint transformUniform_ = -1;
    GLint samplerUniform_ = -1;
};

}  // namespace engine::gles2
