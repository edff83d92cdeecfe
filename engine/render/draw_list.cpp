// DrawList: quads and clip changes of one frame, merged into batches as they are added.
#include "engine/render/draw_list.h"

namespace engine {

void DrawList::addSprite(const Texture* texture, const AffineTransform& nodeToWorld, Size size,
                         Color4B color, BlendMode blend) {
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = nodeToWorld.apply(corners[i]);
        quad[i].x = p.x;
        quad[i].y = p.y;
        quad[i].u = uv[i][0];
        quad[i].v = uv[i][1];
        quad[i].color = color;
    }
    addQuad(texture, blend, quad);
}

void DrawList::addQuad(const Texture* texture, BlendMode blend, const Vertex (&quad)[4]) {
    const std::size_t first = vertices_.size();
    for (const Vertex& v : quad) {
        Vertex moved = v;
        moved.x += offset_.x;
        moved.y += offset_.y;
        vertices_.push_back(moved);
    }
    if (!batches_.empty()) {
        DrawBatch& last = batches_.back();
        if (last.kind == DrawBatch::Kind::Quads && last.texture == texture && last.blend == blend) {
            ++last.quadCount;
            return;
        }
    }
    DrawBatch batch;
    batch.kind = DrawBatch::Kind::Quads;
    batch.texture = texture;
    batch.blend = blend;
    batch.firstVertex = first;
    batch.quadCount = 1;
    batches_.push_back(batch);
}

void DrawList::pushClip(const Rect& worldRect) {
    Rect clip(worldRect.origin + offset_, worldRect.size);
    if (!clips_.empty()) clip = clip.intersection(clips_.back());
    clips_.push_back(clip);
    DrawBatch batch;
    batch.kind = DrawBatch::Kind::PushClip;
    batch.firstVertex = vertices_.size();
    batch.clip = clip;
    batches_.push_back(batch);
}

void DrawList::popClip() {
    if (clips_.empty()) return;  // unbalanced pop: nothing to restore
    clips_.pop_back();
    DrawBatch batch;
    batch.kind = DrawBatch::Kind::PopClip;
    batch.firstVertex = vertices_.size();
    // The clip in force again (an empty rect when none is left), for renderers without a stack.
    if (!clips_.empty()) batch.clip = clips_.back();
    batches_.push_back(batch);
}

std::size_t DrawList::drawCallCount() const {
    std::size_t calls = 0;
    for (const DrawBatch& b : batches_) {
        if (b.kind == DrawBatch::Kind::Quads) ++calls;
    }
    return calls;
}

void DrawList::clear() {
    vertices_.clear();
    batches_.clear();
    clips_.clear();
    offset_ = Vec2();
}

}  // namespace engine
