// DrawList: what a frame draws, built by the tree traversal and shared by every renderer.
//
// Quads are in world design units (origin bottom-left, y up). Consecutive quads with the same
// texture and blend mode merge into one batch, which a GPU renderer draws in one call. Clip pushes
// and pops are batches of their own; a pushed clip is intersected with the enclosing one.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/color.h"
#include "engine/math/geometry.h"

namespace engine {

struct Texture;

enum class BlendMode { Alpha, Additive };

struct Vertex {
    float x = 0, y = 0;  // world design units
    float u = 0, v = 0;  // texture coordinates, v = 0 at the picture's top row
    Color4B color;       // straight-alpha tint; a = drawn opacity
};

struct DrawBatch {
    enum class Kind { Quads, PushClip, PopClip };
    Kind kind = Kind::Quads;
    const Texture* texture = nullptr;  // nullptr: a solid-colour quad
    BlendMode blend = BlendMode::Alpha;
    std::size_t firstVertex =
        0;  // 4 vertices per quad: bottom-left, bottom-right, top-right, top-left
    std::size_t quadCount = 0;
    Rect clip;  // PushClip: the effective clip rectangle in world design units
};

class DrawList {
  public:
    // Adds a quad of `texture` (whole picture) under the transform, sized by `size` design units.
    void addSprite(const Texture* texture, const AffineTransform& nodeToWorld, Size size,
                   Color4B color, BlendMode blend = BlendMode::Alpha);
    // Adds a quad from four explicit vertices.
    void addQuad(const Texture* texture, BlendMode blend, const Vertex (&quad)[4]);
    void pushClip(const Rect& worldRect);
    void popClip();
    // World offset applied to everything added from now (slide transitions).
    void setOffset(Vec2 offset) { offset_ = offset; }
    Vec2 offset() const { return offset_; }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    std::size_t quadCount() const { return vertices_.size() / 4; }
    // Draw calls a GPU renderer makes for this list (quad batches).
    std::size_t drawCallCount() const;
    // The clip in force for newly added quads (or nullptr when unclipped).
    const Rect* currentClip() const { return clips_.empty() ? nullptr : &clips_.back(); }
    void clear();

  private:
    std::vector<Vertex> vertices_;
    std::vector<DrawBatch> batches_;
    std::vector<Rect> clips_;
    Vec2 offset_;
};

}  // namespace engine
