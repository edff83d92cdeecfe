// DrawList: what a frame draws, built by the tree traversal and shared by every renderer.
//
// Quads are in world design units (origin bottom-left, y up); a large picture whose region has cut
// corners comes as the two or three quads of its outline. Consecutive quads sampling the same
// texture page with the same blend mode merge into one batch, which a GPU renderer draws in one
// call; pictures packed into one atlas page therefore share batches. Quads entirely outside the
// cull rectangle (the screen) or the clip in force are dropped as they are added. Large quads of
// opaque pictures at full opacity start batches of their own that are drawn without blending.
// Clip pushes and pops are batches of their own; a pushed clip is intersected with the enclosing
// one. A list is meant to be cleared and refilled every frame: its storage is kept.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/math/geometry.h"
#include "engine/pictures/texture_region.h"

namespace engine {

enum class BlendMode { Alpha, Additive };

struct Vertex {
    float x = 0, y = 0;  // world design units
    float u = 0, v = 0;  // page texture coordinates, v = 0 at the page's top row
    Color4B color;       // straight-alpha tint; a = drawn opacity
};

struct DrawBatch {
    enum class Kind { Quads, PushClip, PopClip };
    Kind kind = Kind::Quads;
    const TexturePage* page = nullptr;  // nullptr: a solid-colour quad
    BlendMode blend = BlendMode::Alpha;
    bool opaque = false;  // every quad covers what is under it: drawn with blending off
    // 4 vertices per quad: bottom-left, bottom-right, top-right, top-left
    std::size_t firstVertex = 0;
    std::size_t quadCount = 0;
    Rect clip;  // PushClip: the effective clip rectangle in world design units
};

class DrawList {
  public:
    // Adds a picture's region (its kept part, where it lies in the picture) under the transform,
    // the whole picture spanning `size` design units; nullptr draws a solid quad of that size.
    void addSprite(const TextureRegion* region, const AffineTransform& nodeToWorld, Size size,
                   Color4B color, BlendMode blend = BlendMode::Alpha);
    // Adds a quad from four explicit vertices whose texture coordinates are in `page`.
    // `opaque`: the quad's texels are all opaque (it may then be drawn without blending).
    void addQuad(const TexturePage* page, BlendMode blend, const Vertex (&quad)[4],
                 bool opaque = false);
    void pushClip(const Rect& worldRect);
    void popClip();
    // World offset applied to everything added from now (slide transitions).
    void setOffset(Vec2 offset) { offset_ = offset; }
    Vec2 offset() const { return offset_; }
    // Quads wholly outside this world rectangle are dropped (nothing: no culling but clips).
    void setCullRect(std::optional<Rect> rect) { cull_ = rect; }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    std::size_t quadCount() const { return vertices_.size() / 4; }
    // Quads dropped by culling since the last clear.
    std::size_t culledCount() const { return culled_; }
    // Draw calls a GPU renderer makes for this list (quad batches).
    std::size_t drawCallCount() const;
    // How often consecutive quad batches sample different pages (texture binds after the first).
    std::size_t pageSwitchCount() const;
    // The clip in force for newly added quads (or nullptr when unclipped).
    const Rect* currentClip() const { return clips_.empty() ? nullptr : &clips_.back(); }
    // Empties the list for the next frame, keeping its storage; the cull rect stays.
    void clear();

  private:
    bool outside(const Vertex (&quad)[4]) const;
    // A picture with cut corners as the few quads of its outline; false when its cuts do not
    // make an outline (then the whole quad is drawn).
    bool addOutline(const TextureRegion& region, const AffineTransform& nodeToWorld, Size size,
                    Color4B color, BlendMode blend);

    std::vector<Vertex> vertices_;
    std::vector<DrawBatch> batches_;
    std::vector<Rect> clips_;
    std::optional<Rect> cull_;
    Vec2 offset_;
    std::size_t culled_ = 0;
};

}  // namespace engine
