// Rectangle tests and affine transform arithmetic.
#include "engine/math/geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

// Rectangles are tested with their edges included, and transforms map a point as x' = a*x + c*y +
// tx, y' = b*x + d*y + ty. Composition and inversion follow that same layout, so a change to it
// must reach every one of these functions. Each returns a new value and leaves its operands alone.
bool Rect::containsPoint(Vec2 p) const {
    if (size.width <= 0 || size.height <= 0) return false;
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

// Rectangles that only touch count as intersecting: x ranges 0..10 and 10..20 do. Unlike
// containsPoint, this does not reject zero sizes.
bool Rect::intersectsRect(const Rect& other) const {
    return !(maxX() < other.minX() || other.maxX() < minX() || maxY() < other.minY() ||
             other.maxY() < minY());
}

Rect Rect::intersection(const Rect& other) const {
    const float x0 = std::max(minX(), other.minX());
    const float y0 = std::max(minY(), other.minY());
    const float x1 = std::min(maxX(), other.maxX());
    const float y1 = std::min(maxY(), other.maxY());
    // The strict comparison lets touching rectangles give a zero-width or zero-height strip at the
    // shared edge; only a real gap gives the default Rect.
    if (x1 < x0 || y1 < y0) return Rect();
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

AffineTransform AffineTransform::translation(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

AffineTransform AffineTransform::scaling(float sx, float sy) {
    AffineTransform t;
    t.a = sx;
    t.d = sy;
    return t;
}

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    // Exact values at the quarter turns keep boxes of rotated pictures free of rounding slivers.
    const double turns = std::fmod(static_cast<double>(degrees), 360.0);
    double s, c;
    // fmod keeps the sign of its input, so each quarter turn has two spellings: 450 becomes 90 and
    // -450 becomes -90.
    if (turns == 0) {
        s = 0, c = 1;
    } else if (turns == 90 || turns == -270) {
        s = 1, c = 0;
    } else if (turns == 180 || turns == -180) {
        s = 0, c = -1;
    } else if (turns == 270 || turns == -90) {
        s = -1, c = 0;
    } else {
        const double r = turns * std::numbers::pi / 180.0;
        s = std::sin(r), c = std::cos(r);
    }
    AffineTransform t;
    // Clockwise holds with y pointing up: at 90 degrees the point (1, 0) goes to (0, -1).
    t.a = static_cast<float>(c);
    t.b = static_cast<float>(-s);
    t.c = static_cast<float>(s);
    t.d = static_cast<float>(c);
    return t;
}

Vec2 AffineTransform::apply(Vec2 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

// The result is the upright box around the turned corners. All four are needed, as any may become
// an extreme: a 2 by 1 box at the origin turned 90 clockwise becomes Rect(0, -2, 1, 2).
Rect AffineTransform::apply(const Rect& r) const {
    const Vec2 corners[4] = {apply(Vec2(r.minX(), r.minY())), apply(Vec2(r.maxX(), r.minY())),
                             apply(Vec2(r.maxX(), r.maxY())), apply(Vec2(r.minX(), r.maxY()))};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Applies this transform first and n second, so order matters: translation(10, 0).then(scaling(2,
// 2)) has tx 20, the reverse has 10.
AffineTransform AffineTransform::then(const AffineTransform& n) const {
    AffineTransform r;
    r.a = n.a * a + n.c * b;
    r.b = n.b * a + n.d * b;
    r.c = n.a * c + n.c * d;
    r.d = n.b * c + n.d * d;
    r.tx = n.a * tx + n.c * ty + n.tx;
    r.ty = n.b * tx + n.d * ty + n.ty;
    return r;
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    // A collapsed node (scale 0) has no inverse; callers that care test the area themselves.
    if (det == 0 || !std::isfinite(det)) return identity();
    AffineTransform r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // The offset is carried back through the inverted matrix: scale 2 with tx 10 gives scale 0.5
    // with tx -5, so 3 goes to 16 and returns to 3.
    r.tx = (c * ty - d * tx) / det;
    r.ty = (b * tx - a * ty) / det;
    return r;
}

}  // namespace engine
