// DrawList: quads and clip changes of one frame, culled and merged into batches as they are added.
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Blending is worth switching off only where it would cost: over about a 256 x 256 area. Smaller
// opaque quads join the blended batch around them, so they never split a run of one page.
constexpr float kOpaqueBatchArea = 256.0f * 256.0f;

// Cutting a picture's corners off costs a few more vertices (two more quads at most): worth it
// where it spares at least this much area (design units), about a 32 x 32 square.
constexpr float kMinCutSaving = 1024.0f;

float quadArea(const Vertex (&q)[4]) {
    // Two triangles' cross products; mirrored quads come out negative.
    const float cross1 =
        (q[1].x - q[0].x) * (q[2].y - q[0].y) - (q[2].x - q[0].x) * (q[1].y - q[0].y);
    const float cross2 =
        (q[2].x - q[0].x) * (q[3].y - q[0].y) - (q[3].x - q[0].x) * (q[2].y - q[0].y);
    return std::fabs(cross1 + cross2) * 0.5f;
}

}  // namespace

void DrawList::addSprite(const TextureRegion* region, const AffineTransform& t, Size size,
                         Color4B color, BlendMode blend) {
    static const TextureRegion kSolid{.opaque = true};
    const TextureRegion& f = region ? *region : kSolid;
    const float x0 = f.left * size.width, x1 = f.right * size.width;
    const float y0 = f.bottom * size.height, y1 = f.top * size.height;
    if (f.cutShare > 0 &&
        f.cutShare * std::fabs((x1 - x0) * (y1 - y0) * (t.a * t.d - t.b * t.c)) >= kMinCutSaving &&
        addOutline(f, t, size, color, blend)) {
        return;
    }
    // Corners: bottom-left, bottom-right, top-right, top-left (v = v1 at the kept part's bottom).
    Vertex quad[4] = {{t.a * x0 + t.c * y0 + t.tx, t.b * x0 + t.d * y0 + t.ty, f.u0, f.v1, color},
                      {t.a * x1 + t.c * y0 + t.tx, t.b * x1 + t.d * y0 + t.ty, f.u1, f.v1, color},
                      {t.a * x1 + t.c * y1 + t.tx, t.b * x1 + t.d * y1 + t.ty, f.u1, f.v0, color},
                      {t.a * x0 + t.c * y1 + t.tx, t.b * x0 + t.d * y1 + t.ty, f.u0, f.v0, color}};
    addQuad(f.page, blend, quad, f.opaque);
}

bool DrawList::addOutline(const TextureRegion& f, const AffineTransform& t, Size size,
                          Color4B color, BlendMode blend) {
    const auto& c = f.cuts;  // bottom-left, bottom-right, top-right, top-left
    // Cuts meeting on an edge would turn the outline inside out: draw the whole quad instead.
    if (c[0].x + c[1].x > 1 || c[3].x + c[2].x > 1 || c[0].y + c[3].y > 1 || c[1].y + c[2].y > 1)
        return false;
    // The outline counter-clockwise from the bottom-left corner, in fractions of the kept part
    // (origin bottom-left, y up): each corner a point, or two where it is cut.
    struct Corner {
        float fx, fy;          // the corner
        float alongX, alongY;  // towards the neighbours: +1 or -1
    };
    static constexpr Corner kCorners[4] = {
        {0, 0, 1, 1}, {1, 0, -1, 1}, {1, 1, -1, -1}, {0, 1, 1, -1}};
    float points[8][2];
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const Corner& k = kCorners[i];
        if (c[i].x <= 0 || c[i].y <= 0) {
            points[n][0] = k.fx;
            points[n++][1] = k.fy;
            continue;
        }
        // Counter-clockwise, the bottom and top corners meet their vertical edge second and
        // first respectively.
        const float onX[2] = {k.fx + k.alongX * c[i].x, k.fy};
        const float onY[2] = {k.fx, k.fy + k.alongY * c[i].y};
        const bool horizontalFirst = i == 1 || i == 3;
        const float* first = horizontalFirst ? onX : onY;
        const float* second = horizontalFirst ? onY : onX;
        points[n][0] = first[0];
        points[n++][1] = first[1];
        points[n][0] = second[0];
        points[n++][1] = second[1];
    }
    const float kw = f.right - f.left, kh = f.top - f.bottom;
    auto vertex = [&](int i) {
        const float fx = points[i][0], fy = points[i][1];
        const float x = (f.left + kw * fx) * size.width, y = (f.bottom + kh * fy) * size.height;
        return Vertex{t.a * x + t.c * y + t.tx, t.b * x + t.d * y + t.ty, f.u0 + (f.u1 - f.u0) * fx,
                      f.v1 + (f.v0 - f.v1) * fy, color};
    };
    // A fan from the first point, two triangles a quad (the last may repeat its final point).
    for (int i = 1; i + 1 < n; i += 2) {
        const int last = std::min(i + 2, n - 1);
        const Vertex quad[4] = {vertex(0), vertex(i), vertex(i + 1), vertex(last)};
        addQuad(f.page, blend, quad, false);
    }
    return true;
}

bool DrawList::outside(const Vertex (&q)[4]) const {
    const Rect* clip = currentClip();
    if (!cull_ && !clip) return false;
    float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, q[i].x);
        maxX = std::max(maxX, q[i].x);
        minY = std::min(minY, q[i].y);
        maxY = std::max(maxY, q[i].y);
    }
    // Touching an edge draws nothing either: no pixel centre lies on a quad's outer edge.
    auto misses = [&](const Rect& r) {
        return maxX <= r.minX() || minX >= r.maxX() || maxY <= r.minY() || minY >= r.maxY();
    };
    return (cull_ && misses(*cull_)) || (clip && misses(*clip));
}

void DrawList::addQuad(const TexturePage* page, BlendMode blend, const Vertex (&quad)[4],
                       bool opaque) {
    Vertex moved[4];
    for (int i = 0; i < 4; ++i) {
        moved[i] = quad[i];
        moved[i].x += offset_.x;
        moved[i].y += offset_.y;
    }
    if (outside(moved)) {
        ++culled_;
        return;
    }
    const std::size_t first = vertices_.size();
    vertices_.insert(vertices_.end(), std::begin(moved), std::end(moved));

    // Opaque only when nothing can show through: an opaque picture, drawn at full alpha.
    const bool covers = opaque && blend == BlendMode::Alpha && quad[0].color.a == 255 &&
                        quad[1].color.a == 255 && quad[2].color.a == 255 && quad[3].color.a == 255;
    if (!batches_.empty()) {
        DrawBatch& last = batches_.back();
        if (last.kind == DrawBatch::Kind::Quads && last.page == page && last.blend == blend) {
            // An opaque batch takes only more of the same; a blended one takes anything.
            if (!last.opaque || covers) {
                ++last.quadCount;
                return;
            }
        }
    }
    DrawBatch batch;
    batch.kind = DrawBatch::Kind::Quads;
    batch.page = page;
    batch.blend = blend;
    batch.opaque = covers && quadArea(moved) >= kOpaqueBatchArea;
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
    if (batches_.back().kind == DrawBatch::Kind::PushClip) {
        // Nothing was drawn inside (all culled): the clip never needs setting, and the quads
        // around it may merge.
        batches_.pop_back();
        return;
    }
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

std::size_t DrawList::pageSwitchCount() const {
    std::size_t switches = 0;
    bool first = true;
    const TexturePage* bound = nullptr;
    for (const DrawBatch& b : batches_) {
        if (b.kind != DrawBatch::Kind::Quads) continue;
        if (!first && b.page != bound) ++switches;
        bound = b.page;
        first = false;
    }
    return switches;
}

void DrawList::clear() {
    vertices_.clear();
    batches_.clear();
    clips_.clear();
    offset_ = Vec2();
    culled_ = 0;
}

}  // namespace engine
