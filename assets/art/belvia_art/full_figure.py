"""The dress-up room's full figure, and the outlines her clothes are cut to.

Everything is in the room's design space. The head is the half-figure head worn through
girl.full_head; below it the body is drawn from a few measured edges (limbs as smooth profiles
rather than straight tapers), so the socks, shoes, bracelet and dresses can follow the same lines:
they call the helpers here instead of keeping numbers of their own.
"""
import math

from . import palette as P
from . import girl as G
from .shapes import circle, ellipse, paint_path, set_paint, vgrad

CX = 396.0          # the body's midline; the right half mirrors the left about it
LINE = 2.4          # outline width of the body (the head's outline, shrunk, is about half of it)
SKIN, SKIN_LINE, SKIN_SHADE = P.SKIN, P.SKIN_LINE, P.SKIN_SHADE

# The left leg as (height, outer edge, inner edge): a full thigh, a slim knee, a rounded calf and
# a fine ankle. The legs close at the top of the thighs and stand a little apart at the feet.
LEG_EDGE = [(525, 344.0, 396.0), (500, 341.5, 396.0), (480, 339.0, 396.0), (430, 340.5, 395.0),
            (380, 346.5, 392.0), (330, 354.0, 389.0), (298, 356.5, 387.0), (268, 354.0, 388.5),
            (225, 351.0, 388.0), (180, 354.0, 385.5), (135, 359.5, 382.0), (100, 362.5, 380.0),
            (78, 362.0, 379.5)]
ANKLE_Y = 78.0
SOLE_Y = 36.0
KNEE_Y = 298.0

# The left arm: shoulder, elbow, wrist and the half width at each joint and between them.
SHOULDER_L, ELBOW_L, WRIST_L = (355.0, 716.0), (314.0, 614.0), (268.0, 515.0)
ARM_WIDTH = [(0.0, 15.0), (0.22, 13.6), (0.5, 10.4), (0.66, 11.6), (1.0, 7.8)]
HAND_LENGTH = 46.0


def mirror(x, side):
    return x if side < 0 else 2 * CX - x


def _smooth(table, y, col):
    """Catmull-Rom through the rows of `table` (heights descending) at height y."""
    ys = [row[0] for row in table]
    if y >= ys[0]:
        return table[0][col]
    if y <= ys[-1]:
        return table[-1][col]
    i = next(k for k in range(len(ys) - 1) if ys[k] >= y >= ys[k + 1])
    p = [table[max(0, min(len(table) - 1, j))][col] for j in (i - 1, i, i + 1, i + 2)]
    t = (ys[i] - y) / (ys[i] - ys[i + 1])
    return 0.5 * ((2 * p[1]) + (-p[0] + p[2]) * t + (2 * p[0] - 5 * p[1] + 4 * p[2] - p[3]) * t * t
                  + (-p[0] + 3 * p[1] - 3 * p[2] + p[3]) * t ** 3)


def leg_edges(side, y):
    """(left x, right x) of a leg at height y; side -1 is her left leg (on the left of the screen)."""
    outer, inner = _smooth(LEG_EDGE, y, 1), _smooth(LEG_EDGE, y, 2)
    if side < 0:
        return outer, inner
    return mirror(inner, side), mirror(outer, side)


def leg_centre(side, y):
    a, b = leg_edges(side, y)
    return (a + b) / 2, (b - a) / 2


def ankle(side):
    return leg_centre(side, ANKLE_Y)[0]


def _foot_points(side, grow=0.0):
    """The foot seen from the front, toes turned a little outwards: from the outer ankle down
    round the toes and up to the inner ankle, as Bezier segments."""
    ax = ankle(side)
    s, g = side, grow
    o = lambda dx: ax + s * dx   # noqa: E731 -- towards the outside of the body
    left, right = leg_edges(side, ANKLE_Y + 2)
    outer, inner = (left - g, right + g) if side < 0 else (right + g, left - g)
    return [
        (outer, ANKLE_Y + 2),
        ((o(9 + g), 64), (o(14 + g), 52), (o(18 + g), 45)),
        ((o(21 + g), 40), (o(19 + g), SOLE_Y - g), (o(12), SOLE_Y - g)),
        ((o(4), SOLE_Y - 1.5 - g), (o(-6), SOLE_Y - 1 - g), (o(-10 - g), SOLE_Y + 2)),
        ((o(-13 - g), SOLE_Y + 5), (o(-10 - g), 54), (inner, ANKLE_Y + 2)),
    ]


def foot_path(ctx, side, grow=0.0, start=True):
    pts = _foot_points(side, grow)
    if start:
        ctx.move_to(*pts[0])
    else:
        ctx.line_to(*pts[0])
    for c1, c2, end in pts[1:]:
        ctx.curve_to(*c1, *c2, *end)


def leg_path(ctx, side, top, grow=0.0, with_foot=True, bottom=ANKLE_Y + 2):
    """A leg from height `top` down to the ankle (and round the foot), grown outwards by `grow`
    (a sock or a boot sits on the skin)."""
    ys = [top - k * (top - bottom) / max(1, int((top - bottom) / 4)) for k in range(int((top - bottom) / 4) + 1)]
    left = [(leg_edges(side, y)[0] - grow, y) for y in ys]
    right = [(leg_edges(side, y)[1] + grow, y) for y in ys]
    first_side, second_side = (left, right) if side < 0 else (right, left)
    ctx.move_to(*first_side[0])
    for p in first_side[1:]:
        ctx.line_to(*p)
    if with_foot:
        foot_path(ctx, side, grow, start=False)
    for p in reversed(second_side):
        ctx.line_to(*p)
    ctx.close_path()


# ---- arms -----------------------------------------------------------------------------------

def _arm_point(t, side=-1):
    """A point of the arm's centre line: a gentle curve through shoulder, elbow and wrist."""
    (x0, y0), (x1, y1), (x2, y2) = SHOULDER_L, ELBOW_L, WRIST_L
    if t <= 0.5:
        u = t / 0.5
        x, y = x0 + (x1 - x0) * u, y0 + (y1 - y0) * u
        bow = math.sin(math.pi * u) * 2.0
    else:
        u = (t - 0.5) / 0.5
        x, y = x1 + (x2 - x1) * u, y1 + (y2 - y1) * u
        bow = -math.sin(math.pi * u) * 1.5
    return mirror(x - bow, side), y


def _arm_width(t):
    for (t0, w0), (t1, w1) in zip(ARM_WIDTH, ARM_WIDTH[1:]):
        if t0 <= t <= t1:
            u = (t - t0) / (t1 - t0)
            u = u * u * (3 - 2 * u)
            return w0 + (w1 - w0) * u
    return ARM_WIDTH[-1][1]


def arm_path(ctx, side):
    n = 40
    left, right = [], []
    for k in range(n + 1):
        t = k / n
        p = _arm_point(t, side)
        q = _arm_point(min(1, t + 0.01), side)
        r = _arm_point(max(0, t - 0.01), side)
        dx, dy = q[0] - r[0], q[1] - r[1]
        d = math.hypot(dx, dy) or 1
        nx, ny = -dy / d, dx / d
        w = _arm_width(t)
        left.append((p[0] + nx * w, p[1] + ny * w))
        right.append((p[0] - nx * w, p[1] - ny * w))
    ctx.move_to(*left[0])
    for p in left[1:]:
        ctx.line_to(*p)
    for p in reversed(right):
        ctx.line_to(*p)
    ctx.close_path()


def wrist(side):
    return _arm_point(1.0, side)


def wrist_angle(side):
    """Direction of the forearm at the wrist, in radians."""
    (x0, y0), (x1, y1) = _arm_point(0.9, side), _arm_point(1.0, side)
    return math.atan2(y1 - y0, x1 - x0)


def draw_hand(ctx, side):
    """A relaxed hand, palm towards the thigh: fingers together, the thumb in front."""
    wx, wy = wrist(side)
    ctx.save()
    ctx.translate(wx, wy)
    ctx.rotate(wrist_angle(side))
    if side > 0:
        ctx.scale(1, -1)
    L = HAND_LENGTH
    # palm and fingers, along +x; the body lies towards +y
    ctx.move_to(-2, -7.5)
    ctx.curve_to(10, -9.5, 22, -10.5, 30, -9)
    ctx.curve_to(38, -8, L - 4, -5, L, 0)
    ctx.curve_to(L + 1, 4, L - 6, 6.5, L - 12, 6)
    ctx.curve_to(24, 8.5, 12, 8.5, -2, 7.5)
    ctx.close_path()
    paint_path(ctx, fill=SKIN, line=SKIN_LINE, width=LINE * 0.8)
    # finger lines
    for k, off in enumerate((-3.0, 1.5)):
        ctx.move_to(28, off)
        ctx.curve_to(34, off + 0.4, 38, off + 0.6, L - 8 + k * 2, off + 0.8)
        paint_path(ctx, line=SKIN_SHADE, width=1.3)
    # the thumb, lying along the front of the hand
    ctx.move_to(10, 6.5)
    ctx.curve_to(16, 12, 24, 12.5, 28, 9)
    ctx.curve_to(30, 7, 26, 4.5, 20, 4.5)
    paint_path(ctx, fill=SKIN, line=SKIN_LINE, width=LINE * 0.7)
    ctx.restore()


# ---- torso ----------------------------------------------------------------------------------

def torso_path(ctx):
    ctx.move_to(385, 768)
    ctx.curve_to(384, 752, 368, 748, 355, 744)        # neck into the shoulder
    ctx.curve_to(340, 740, 336, 716, 341, 694)        # round shoulder, down to the armpit
    ctx.curve_to(347, 662, 366, 630, 367, 600)        # ribs in to the waist
    ctx.curve_to(368, 572, 342, 556, 341, 522)        # out over the hip
    ctx.curve_to(350, 488, 380, 476, CX, 474)         # to the crotch
    ctx.curve_to(412, 476, 442, 488, 451, 522)
    ctx.curve_to(450, 556, 424, 572, 425, 600)
    ctx.curve_to(426, 630, 445, 662, 451, 694)
    ctx.curve_to(456, 716, 452, 740, 437, 744)
    ctx.curve_to(424, 748, 408, 752, 407, 768)
    ctx.close_path()


def draw_leotard(ctx):
    """A plain leotard cut to the torso: scooped neck, high-cut legs."""
    ctx.save()
    torso_path(ctx)
    ctx.clip()
    ctx.move_to(330, 712)
    ctx.line_to(350, 712)
    ctx.curve_to(366, 690, 426, 690, 442, 712)
    ctx.line_to(462, 712)
    ctx.line_to(462, 530)
    ctx.curve_to(440, 506, 412, 488, CX, 481)
    ctx.curve_to(380, 488, 352, 506, 330, 530)
    ctx.close_path()
    paint_path(ctx, fill=vgrad(480, 716, P.rgb("ffc8e2"), P.rgb("ffe0ef")), line=P.rgb("e79fc0"), width=2)
    ctx.restore()
    torso_path(ctx)
    paint_path(ctx, line=SKIN_LINE, width=LINE)


def _shade_edge(ctx, path, dx):
    """Soft shade inside a limb along one side: the limb shifted sideways cuts it out."""
    ctx.save()
    path()
    ctx.clip()
    path()
    ctx.save()
    ctx.translate(dx, 0)
    path()
    ctx.restore()
    ctx.set_fill_rule(1)
    set_paint(ctx, P.alpha(SKIN_SHADE, 0.75))
    ctx.fill()
    ctx.set_fill_rule(0)
    ctx.restore()


def draw_full_body(ctx):
    # arms behind the torso
    for side in (-1, 1):
        arm_path(ctx, side)
        paint_path(ctx, fill=SKIN)
        _shade_edge(ctx, lambda: arm_path(ctx, side), -side * 5)
        arm_path(ctx, side)
        paint_path(ctx, line=SKIN_LINE, width=LINE)
        draw_hand(ctx, side)
        # the crease of the elbow
        ex, ey = _arm_point(0.5, side)
        ctx.move_to(ex - 3, ey + 2)
        ctx.curve_to(ex, ey - 1, ex + 2, ey - 1, ex + 4, ey + 1)
        paint_path(ctx, line=SKIN_SHADE, width=1.5)
    # legs and feet
    for side in (-1, 1):
        leg_path(ctx, side, 530)
        paint_path(ctx, fill=SKIN)
        _shade_edge(ctx, lambda: leg_path(ctx, side, 530), side * 6)
        leg_path(ctx, side, 530)
        paint_path(ctx, line=SKIN_LINE, width=LINE)
        # knee and ankle hints
        kx, _ = leg_centre(side, KNEE_Y)
        ctx.move_to(kx - 6, KNEE_Y + 4)
        ctx.curve_to(kx - 3, KNEE_Y - 2, kx + 3, KNEE_Y - 2, kx + 6, KNEE_Y + 4)
        paint_path(ctx, line=SKIN_SHADE, width=1.6)
        ax = ankle(side)
        circle(ctx, ax - side * 4, ANKLE_Y + 6, 2.2)
        set_paint(ctx, P.alpha(SKIN_SHADE, 0.9))
        ctx.fill()
        # the big toe and a touch of shade under the foot
        tx = ax + side * 1
        ctx.move_to(tx + side * 6, SOLE_Y + 1)
        ctx.curve_to(tx + side * 7, SOLE_Y + 5, tx + side * 5, SOLE_Y + 8, tx + side * 2, SOLE_Y + 9)
        paint_path(ctx, line=SKIN_SHADE, width=1.4)
    torso_path(ctx)
    paint_path(ctx, fill=SKIN)
    # dressed even under the shortest dress
    draw_leotard(ctx)
    # collarbones and the neck
    for side in (-1, 1):
        ctx.move_to(CX + side * 8, 738)
        ctx.curve_to(CX + side * 20, 736, CX + side * 30, 738, CX + side * 38, 735)
        paint_path(ctx, line=P.alpha(SKIN_SHADE, 0.9), width=1.5)
    ctx.move_to(385, 790)
    ctx.line_to(385, 766)
    ctx.curve_to(385, 758, 393, 754, 398.5, 754)
    ctx.curve_to(404, 754, 412, 758, 412, 766)
    ctx.line_to(412, 790)
    ctx.close_path()
    paint_path(ctx, fill=SKIN)
    ctx.move_to(385, 790)
    ctx.line_to(385, 766)
    ctx.move_to(412, 766)
    ctx.line_to(412, 790)
    paint_path(ctx, line=SKIN_LINE, width=2)
    ellipse(ctx, 398.5, 780, 14, 5)
    set_paint(ctx, P.alpha(SKIN_SHADE, 0.9))
    ctx.fill()
    with G.full_head(ctx):
        G.draw_head(ctx)
