"""Shape and paint helpers on a y-up cairo context."""
import math
import random

import cairo

from .palette import WHITE, alpha, darker, lighter


def ellipse(ctx, cx, cy, rx, ry, angle=0.0):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.close_path()
    ctx.restore()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.close_path()


def rrect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def star(ctx, cx, cy, R, r=None, n=5, rot=90.0):
    r = R * 0.45 if r is None else r
    ctx.new_sub_path()
    for i in range(2 * n):
        a = math.radians(rot) + i * math.pi / n
        rad = R if i % 2 == 0 else r
        ctx.line_to(cx + rad * math.cos(a), cy + rad * math.sin(a))
    ctx.close_path()


def round_star(ctx, cx, cy, R, n=5, rot=90.0):
    """A star with soft, rounded points."""
    pts = []
    for i in range(2 * n):
        a = math.radians(rot) + i * math.pi / n
        rad = R if i % 2 == 0 else R * 0.5
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    ctx.new_sub_path()
    m = len(pts)
    for i in range(m):
        p0, p1 = pts[i], pts[(i + 1) % m]
        mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
        if i == 0:
            ctx.move_to(*mid)
        else:
            ctx.curve_to(p0[0], p0[1], p0[0], p0[1], mid[0], mid[1])
    p0 = pts[0]
    mid = ((pts[0][0] + pts[1][0]) / 2, (pts[0][1] + pts[1][1]) / 2)
    ctx.curve_to(p0[0], p0[1], p0[0], p0[1], mid[0], mid[1])
    ctx.close_path()


def heart(ctx, cx, cy, s):
    """Heart of width about 2s, centred on (cx, cy), point down."""
    ctx.new_sub_path()
    ctx.move_to(cx, cy - s)
    ctx.curve_to(cx - 0.2 * s, cy - 0.75 * s, cx - s * 1.05, cy - 0.25 * s, cx - s, cy + 0.3 * s)
    ctx.curve_to(cx - s * 0.95, cy + 0.95 * s, cx - 0.15 * s, cy + 0.95 * s, cx, cy + 0.45 * s)
    ctx.curve_to(cx + 0.15 * s, cy + 0.95 * s, cx + s * 0.95, cy + 0.95 * s, cx + s, cy + 0.3 * s)
    ctx.curve_to(cx + s * 1.05, cy - 0.25 * s, cx + 0.2 * s, cy - 0.75 * s, cx, cy - s)
    ctx.close_path()


def sparkle(ctx, cx, cy, r, thin=0.22):
    """Four-pointed twinkle."""
    ctx.new_sub_path()
    k = r * thin
    ctx.move_to(cx, cy + r)
    ctx.curve_to(cx + k, cy + k, cx + k, cy + k, cx + r, cy)
    ctx.curve_to(cx + k, cy - k, cx + k, cy - k, cx, cy - r)
    ctx.curve_to(cx - k, cy - k, cx - k, cy - k, cx - r, cy)
    ctx.curve_to(cx - k, cy + k, cx - k, cy + k, cx, cy + r)
    ctx.close_path()


def flower(ctx, cx, cy, r, petals=5, rot=90.0):
    for i in range(petals):
        a = math.radians(rot) + i * 2 * math.pi / petals
        circle(ctx, cx + 0.55 * r * math.cos(a), cy + 0.55 * r * math.sin(a), 0.45 * r)


def blob(ctx, cx, cy, r, seed, bumps=7, wobble=0.25):
    """An irregular round splotch, the same for the same seed."""
    rnd = random.Random(seed)
    pts = []
    for i in range(bumps):
        a = i * 2 * math.pi / bumps
        rad = r * (1 + rnd.uniform(-wobble, wobble))
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a) * 0.85))
    ctx.new_sub_path()
    m = len(pts)
    for i in range(m + 1):
        p0, p1 = pts[i % m], pts[(i + 1) % m]
        mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
        if i == 0:
            ctx.move_to(*mid)
        else:
            ctx.curve_to(p0[0], p0[1], p0[0], p0[1], mid[0], mid[1])
    ctx.close_path()


def drop(ctx, cx, cy, r):
    """A water drop with its point upwards, round part centred on (cx, cy)."""
    ctx.new_sub_path()
    ctx.move_to(cx, cy + 2.1 * r)
    ctx.curve_to(cx + 0.4 * r, cy + 1.3 * r, cx + r, cy + 0.7 * r, cx + r, cy)
    ctx.curve_to(cx + r, cy - 0.6 * r, cx + 0.55 * r, cy - r, cx, cy - r)
    ctx.curve_to(cx - 0.55 * r, cy - r, cx - r, cy - 0.6 * r, cx - r, cy)
    ctx.curve_to(cx - r, cy + 0.7 * r, cx - 0.4 * r, cy + 1.3 * r, cx, cy + 2.1 * r)
    ctx.close_path()


# ---- paint ----------------------------------------------------------------------------------

def line_width(ctx, w, minimum=1.2):
    """Line width in user units, never thinner than `minimum` device pixels, so small
    previews keep their outlines."""
    dx, dy = ctx.user_to_device_distance(w, 0)
    dev = math.hypot(dx, dy)
    if dev < minimum and dev > 0:
        w *= minimum / dev
    ctx.set_line_width(w)


def paint_path(ctx, fill=None, line=None, width=4.0, keep=False):
    """Fill and/or outline the current path."""
    if fill is not None:
        set_paint(ctx, fill)
        if line is not None:
            ctx.fill_preserve()
        elif keep:
            ctx.fill_preserve()
        else:
            ctx.fill()
    if line is not None:
        set_paint(ctx, line)
        line_width(ctx, width)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        if keep:
            ctx.stroke_preserve()
        else:
            ctx.stroke()


def set_paint(ctx, p):
    if isinstance(p, cairo.Pattern):
        ctx.set_source(p)
    else:
        ctx.set_source_rgba(*p)


def vgrad(y0, y1, c0, c1, x=0.0):
    g = cairo.LinearGradient(x, y0, x, y1)
    g.add_color_stop_rgba(0, *c0)
    g.add_color_stop_rgba(1, *c1)
    return g


def hgrad(x0, x1, c0, c1, y=0.0):
    g = cairo.LinearGradient(x0, y, x1, y)
    g.add_color_stop_rgba(0, *c0)
    g.add_color_stop_rgba(1, *c1)
    return g


def rgrad(cx, cy, r, c0, c1, r0=0.0):
    g = cairo.RadialGradient(cx, cy, r0, cx, cy, r)
    g.add_color_stop_rgba(0, *c0)
    g.add_color_stop_rgba(1, *c1)
    return g


def shiny(color, y0, y1):
    """A top-lit gradient of a colour for glossy objects."""
    g = cairo.LinearGradient(0, y1, 0, y0)
    g.add_color_stop_rgba(0, *lighter(color, 0.45))
    g.add_color_stop_rgba(0.5, *color)
    g.add_color_stop_rgba(1, *darker(color, 0.12))
    return g


def gloss(ctx, cx, cy, rx, ry, a=0.6, angle=0.0):
    ellipse(ctx, cx, cy, rx, ry, angle)
    set_paint(ctx, alpha(WHITE, a))
    ctx.fill()


def outline_of(color):
    return darker(color, 0.45)


def solid(ctx, path_fn, color, width=4.0, line=None):
    """Fill a path in a colour with its own darker outline (the house style)."""
    path_fn()
    paint_path(ctx, fill=color, line=line if line is not None else outline_of(color), width=width)


def clear_path(ctx):
    """Erase the current path from the picture (used for eye openings and face windows)."""
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.fill()
    ctx.restore()


# ---- reaching past the frame (surround pictures) ------------------------------------------------

FRAME = (0, 0, 768, 1024)


def reach_rect(ctx, reach):
    """The rectangle a full-screen fill covers: the frame, or the whole `reach` (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = reach or FRAME
    ctx.rectangle(x0, y0, x1 - x0, y1 - y0)


def reach_vgrad(y0, y1, c0, c1, reach):
    """vgrad(y0, y1, c0, c1), whose ramp runs on past y0 and y1 out to the reach's edges (each
    channel clamped) instead of turning flat there; without a reach, the plain gradient."""
    if not reach:
        return vgrad(y0, y1, c0, c1)
    lo, hi = reach[1], reach[3]

    def at(y):
        t = (y - y0) / (y1 - y0)
        return tuple(min(1.0, max(0.0, a + (b - a) * t)) for a, b in zip(c0, c1))
    g = cairo.LinearGradient(0, lo, 0, hi)
    for y in (lo, y0, y1, hi):
        g.add_color_stop_rgba((y - lo) / (hi - lo), *at(y))
    return g


def reach_curve(ctx, curve, left=None, right=None):
    """Adds the cubic `curve` (p0, c1, c2, p3) to the path, continued smoothly from the point
    `left` into p0 and from p3 out to the point `right` (tangents match where they join), so a
    shape the frame cuts at its edges runs on into the surround."""
    p0, c1, c2, p3 = curve

    def handle(p, towards, away):
        dx, dy = towards[0] - p[0], towards[1] - p[1]
        n = math.hypot(dx, dy) or 1.0
        k = math.hypot(away[0] - p[0], away[1] - p[1]) / 3
        return (p[0] - dx / n * k, p[1] - dy / n * k)

    if left:
        ctx.line_to(*left)
        h = handle(p0, c1, left)
        ctx.curve_to(left[0] + (h[0] - left[0]) / 2, left[1], h[0], h[1], p0[0], p0[1])
    elif not ctx.has_current_point() or ctx.get_current_point() != tuple(map(float, p0)):
        ctx.line_to(*p0)
    ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p3[0], p3[1])
    if right:
        h = handle(p3, c2, right)
        ctx.curve_to(h[0], h[1], right[0] - (right[0] - h[0]) / 2, right[1], right[0], right[1])


def outside_spots(rnd, count, reach, margin, frame=FRAME):
    """`count` random points of the reach that lie at least `margin` outside the frame, so what
    is drawn around them never crosses into it, and beside one of its sides (corners are never
    seen: the frame fills the screen's width or its height)."""
    x0, y0, x1, y1 = reach
    fx0, fy0, fx1, fy1 = frame
    spots = []
    while len(spots) < count:
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        if fx0 - margin < x < fx1 + margin and fy0 - margin < y < fy1 + margin:
            continue
        if not (fx0 <= x <= fx1 or fy0 <= y <= fy1):
            continue
        spots.append((x, y))
    return spots


def edge_spots(rnd, per_side, near, far, frame=FRAME):
    """`per_side` points along each side of the frame, spread evenly along it (with a little
    jitter) between `near` and `far` units outside it: the strip a screen just a little off the
    frame's shape shows, which must not be left plain."""
    fx0, fy0, fx1, fy1 = frame
    spots = []
    for k in range(per_side):
        t = (k + rnd.uniform(0.2, 0.8)) / per_side
        x, y = fx0 + (fx1 - fx0) * t, fy0 + (fy1 - fy0) * t
        spots += [(x, fy1 + rnd.uniform(near, far)), (x, fy0 - rnd.uniform(near, far)),
                  (fx0 - rnd.uniform(near, far), y), (fx1 + rnd.uniform(near, far), y)]
    return spots
