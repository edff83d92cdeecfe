"""The girl's bodies: the half figure of the spa and makeup screens and the dress-up full figure."""
import math

from . import palette as P
from . import girl as G
from .shapes import circle, ellipse, paint_path, set_paint, vgrad

ROBE = P.rgb("ffb8d6")


def draw_half_body(ctx):
    # neck and the skin in the robe's opening
    ctx.move_to(350, 390)
    ctx.line_to(432, 390)
    ctx.line_to(432, 300)
    ctx.line_to(392, 168)
    ctx.line_to(350, 300)
    ctx.close_path()
    paint_path(ctx, fill=P.SKIN, line=P.SKIN_LINE, width=4)
    ellipse(ctx, 391, 352, 44, 16)
    set_paint(ctx, P.alpha(P.SKIN_SHADE, 0.9))
    ctx.fill()
    # robe
    ctx.move_to(350, 298)
    ctx.curve_to(300, 285, 170, 272, 112, 205)
    ctx.curve_to(86, 165, 78, 80, 76, -4)
    ctx.line_to(708, -4)
    ctx.curve_to(706, 80, 698, 165, 672, 205)
    ctx.curve_to(614, 272, 484, 285, 432, 298)
    ctx.line_to(392, 168)
    ctx.close_path()
    paint_path(ctx, fill=vgrad(0, 300, P.darker(ROBE, 0.05), P.lighter(ROBE, 0.25)),
               line=P.darker(ROBE, 0.4), width=4.5)
    # terry-cloth dots on the robe
    for i in range(9):
        for j in range(3):
            x = 120 + i * 62 + (j % 2) * 31
            y = 40 + j * 60
            if abs(x - 392) > 60 + (200 - y) * 0.3:
                circle(ctx, x, y, 5)
                set_paint(ctx, P.alpha(P.WHITE, 0.45))
                ctx.fill()
    # fluffy white lapels
    for (x0, y0) in ((350, 298), (432, 298)):
        for k in range(12):
            t = k / 11
            x = x0 + (392 - x0) * t
            y = y0 + (168 - y0) * t
            circle(ctx, x, y, 16)
            paint_path(ctx, fill=P.WHITE, line=P.rgb("f0d0e0"), width=2.5)
    for k in range(12):
        t = k / 11
        circle(ctx, 350 + 42 * t, 298 - 130 * t, 14)
        set_paint(ctx, P.WHITE)
        ctx.fill()
    G.draw_head(ctx)


# ---- the dress-up figure ----------------------------------------------------------------------

HIP_Y = 500
LEG_L = [(374, 505), (368, 300), (364, 80)]   # hip, knee, ankle
LEG_R = [(418, 505), (424, 300), (430, 80)]
ARM_L = [(350, 734), (306, 622), (268, 515), (258, 468)]   # shoulder, elbow, wrist, hand
ARM_R = [(446, 734), (489, 622), (524, 515), (533, 468)]
FOOT_L = (352, 50)
FOOT_R = (442, 50)


def limb(ctx, pts, w0, w1, color, line):
    """A tapered limb through its joints."""
    n = len(pts)
    left, right = [], []
    for i, p in enumerate(pts):
        q = pts[i + 1] if i + 1 < n else p
        r = pts[i - 1] if i > 0 else p
        dx, dy = q[0] - r[0], q[1] - r[1]
        d = math.hypot(dx, dy) or 1
        nx, ny = -dy / d, dx / d
        w = w0 + (w1 - w0) * i / (n - 1)
        left.append((p[0] + nx * w, p[1] + ny * w))
        right.append((p[0] - nx * w, p[1] - ny * w))
    ctx.move_to(*left[0])
    for p in left[1:]:
        ctx.line_to(*p)
    for p in reversed(right):
        ctx.line_to(*p)
    ctx.close_path()
    paint_path(ctx, fill=color, line=line, width=2.2)
    circle(ctx, pts[-1][0], pts[-1][1], w1 * 1.05)
    paint_path(ctx, fill=color)


def torso_path(ctx):
    ctx.move_to(386, 760)
    ctx.line_to(410, 760)
    ctx.curve_to(412, 748, 430, 744, 452, 740)
    ctx.curve_to(464, 730, 462, 700, 452, 680)
    ctx.curve_to(444, 650, 428, 620, 424, 600)
    ctx.curve_to(424, 570, 446, 540, 446, 505)
    ctx.curve_to(430, 470, 360, 470, 346, 505)
    ctx.curve_to(346, 540, 368, 570, 368, 600)
    ctx.curve_to(364, 620, 348, 650, 342, 680)
    ctx.curve_to(332, 700, 330, 730, 344, 740)
    ctx.curve_to(366, 744, 384, 748, 386, 760)
    ctx.close_path()


def draw_full_body(ctx):
    skin, line = P.SKIN, P.SKIN_LINE
    # arms and legs behind the torso
    limb(ctx, ARM_L, 14.5, 8.5, skin, line)
    limb(ctx, ARM_R, 14.5, 8.5, skin, line)
    for hand, side in ((ARM_L[-1], -1), (ARM_R[-1], 1)):
        # a small mitten of a hand with its thumb towards the body
        ellipse(ctx, hand[0] - side * 7, hand[1] - 4, 4.5, 9, -0.35 * side)
        paint_path(ctx, fill=skin, line=line, width=1.8)
        ellipse(ctx, hand[0], hand[1] - 8, 9.5, 15, 0.12 * side)
        paint_path(ctx, fill=skin, line=line, width=2)
        for k in range(2):
            ctx.move_to(hand[0] - 3 + k * 5 + side * 1, hand[1] - 24)
            ctx.line_to(hand[0] - 3 + k * 5 + side * 1, hand[1] - 15)
        paint_path(ctx, line=P.SKIN_SHADE, width=1.5)
    limb(ctx, LEG_L, 22, 10, skin, line)
    limb(ctx, LEG_R, 22, 10, skin, line)
    for foot, side in ((FOOT_L, -1), (FOOT_R, 1)):
        ellipse(ctx, foot[0], foot[1], 20, 10, 0.15 * side)
        paint_path(ctx, fill=skin, line=line, width=2)
    torso_path(ctx)
    paint_path(ctx, fill=skin, line=line, width=2.2)
    # a plain leotard, so the figure is dressed even under the shortest dress
    ctx.move_to(352, 705)
    ctx.curve_to(372, 712, 424, 712, 444, 705)
    ctx.curve_to(440, 660, 426, 630, 424, 600)
    ctx.curve_to(424, 570, 446, 540, 446, 505)
    ctx.curve_to(430, 476, 410, 470, 398, 472)
    ctx.curve_to(386, 470, 362, 476, 346, 505)
    ctx.curve_to(346, 540, 368, 570, 368, 600)
    ctx.curve_to(366, 630, 356, 660, 352, 705)
    ctx.close_path()
    paint_path(ctx, fill=P.rgb("ffd6ea"), line=P.rgb("e79fc0"), width=2)
    # shoulders rounded over the arms, and the neck
    for x in (350, 446):
        circle(ctx, x, 730, 14)
        paint_path(ctx, fill=skin)
    ctx.rectangle(385, 750, 27, 38)
    paint_path(ctx, fill=skin)
    ctx.move_to(385, 788)
    ctx.line_to(385, 754)
    ctx.move_to(412, 754)
    ctx.line_to(412, 788)
    paint_path(ctx, line=line, width=2)
    ellipse(ctx, 398.5, 780, 14, 5)
    set_paint(ctx, P.alpha(P.SKIN_SHADE, 0.9))
    ctx.fill()
    with G.full_head(ctx):
        G.draw_head(ctx)
