// Fill count: each quad cut to the clip in force and the design area, its area scaled to pixels.
#include "engine/render/fill_count.h"

#include <cmath>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

// Walks the batches in list order, keeping a stack of clips that decides the bounds for the quads
// that follow. Each quad is trimmed against the four sides of those bounds in turn, and the area
// left is summed in design units, then scaled to pixels. Overlapping quads each count in full, so
// the totals measure overdraw, not coverage.
struct Point {
    double x, y;
};

// Keeps the part of `poly` on the inner side of one edge of an axis-aligned rectangle.
std::vector<Point> cut(const std::vector<Point>& poly, int axis, double bound, bool keepBelow) {
    std::vector<Point> out;
    const auto inside = [&](const Point& p) {
        const double v = axis == 0 ? p.x : p.y;
        // Points exactly on the bound count as inside, so a polygon that only touches it may
        // survive with zero area.
        return keepBelow ? v <= bound : v >= bound;
    };
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Point& a = poly[i];
        const Point& b = poly[(i + 1) % poly.size()];
        if (inside(a)) out.push_back(a);
        if (inside(a) != inside(b)) {
            const double va = axis == 0 ? a.x : a.y, vb = axis == 0 ? b.x : b.y;
            // The ends lie on different sides, so vb - va is never zero. From -2 to 6 with bound
            // 0, t is 2 / 8 = 0.25.
            const double t = (bound - va) / (vb - va);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

// Shoelace sum over the edges: corners (0,0), (4,0), (4,3), (0,3) give 24, halved to 12. The
// absolute value makes mirrored quads, wound the other way, count too.
double area(const std::vector<Point>& poly) {
    double twice = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Point& a = poly[i];
        const Point& b = poly[(i + 1) % poly.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

double clippedArea(const Vertex* quad, const Rect& bounds) {
    std::vector<Point> poly;
    for (int i = 0; i < 4; ++i) poly.push_back({quad[i].x, quad[i].y});
    poly = cut(poly, 0, bounds.minX(), false);
    poly = cut(poly, 0, bounds.maxX(), true);
    poly = cut(poly, 1, bounds.minY(), false);
    poly = cut(poly, 1, bounds.maxY(), true);
    return poly.size() < 3 ? 0 : area(poly);
}

}  // namespace

FillCount countFill(const DrawList& list, Size designSize, Size viewport, Size target) {
    FillCount count;
    count.cleared = static_cast<double>(target.width) * target.height;
    // Guards the divisions below; the clear is already counted, as the renderer clears even then.
    if (designSize.width <= 0 || designSize.height <= 0) return count;
    // Area scale, the product of both axis scales: a 200x100 viewport over a 100x50 design gives 4
    // pixels per square unit.
    const double pixelsPerUnit2 = (static_cast<double>(viewport.width) / designSize.width) *
                                  (static_cast<double>(viewport.height) / designSize.height);
    const Rect design(Vec2(), designSize);
    std::vector<Rect> clips;
    for (const DrawBatch& batch : list.batches()) {
        switch (batch.kind) {
            case DrawBatch::Kind::PushClip:
                // The newest clip replaces the outer one rather than narrowing it, matching the
                // renderer's scissor.
                clips.push_back(batch.clip.intersection(design));
                break;
            case DrawBatch::Kind::PopClip:
                if (!clips.empty()) clips.pop_back();
                break;
            case DrawBatch::Kind::Quads: {
                const Rect& bounds = clips.empty() ? design : clips.back();
                double units = 0;
                for (std::size_t q = 0; q < batch.quadCount; ++q) {
                    const std::size_t first = batch.firstVertex + q * 4;
                    // Stops at the first quad lacking all four vertices in the list.
                    if (first + 4 > list.vertices().size()) break;
                    units += clippedArea(&list.vertices()[first], bounds);
                }
                (batch.opaque ? count.opaque : count.blended) += units * pixelsPerUnit2;
                break;
            }
        }
    }
    return count;
}

}  // namespace engine
