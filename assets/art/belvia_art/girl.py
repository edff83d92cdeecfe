"""The girl's head, defined once.

All head geometry lives in the half-figure design space of the spa and makeup screens (eyes at
y ~ 553, chin at y ~ 338). The dress-up figure wears the same head shrunk by HEAD_SCALE around
the eyes (`full_head`), so every face layer of both screens comes from the same drawing.
"""
import contextlib
import math

from . import palette as P
from .shapes import circle, ellipse, paint_path, set_paint, clear_path, rgrad

EYE_L = (305.12912, 553.931152)
EYE_R = (474.850372, 552.9328)
EYE_RX, EYE_RY = 42.0, 31.0
IRIS_R = 27.0
MOUTH = (394.0, 417.0)
CHEEK_L = (313.116028, 448.10498)
CHEEK_R = (470.856903, 448.10498)
EAR_L = (255.211121, 467.073792)   # ear lobes, where earrings hang
EAR_R = (525.766724, 467.073792)
FACE_CX = 390.0

# The dress-up figure's head: the half head scaled around the eyes' midpoint.
HEAD_SCALE = 0.265
HALF_EYES_MID = (390.0, 553.5)
FULL_EYES_MID = (398.5, 833.5)


@contextlib.contextmanager
def full_head(ctx):
    """Draw half-figure head geometry where the dress-up figure's head is."""
    ctx.save()
    ctx.translate(*FULL_EYES_MID)
    ctx.scale(HEAD_SCALE, HEAD_SCALE)
    ctx.translate(-HALF_EYES_MID[0], -HALF_EYES_MID[1])
    try:
        yield
    finally:
        ctx.restore()


def to_full(p):
    return (FULL_EYES_MID[0] + (p[0] - HALF_EYES_MID[0]) * HEAD_SCALE,
            FULL_EYES_MID[1] + (p[1] - HALF_EYES_MID[1]) * HEAD_SCALE)


def face_path(ctx, grow=0.0):
    g = grow
    ctx.new_sub_path()
    ctx.move_to(232 - g, 580)
    ctx.curve_to(232 - g, 690 + g, 300, 762 + g, 390, 762 + g)
    ctx.curve_to(480, 762 + g, 548 + g, 690 + g, 548 + g, 580)
    ctx.curve_to(548 + g, 455, 470, 338 - g, 391, 338 - g)
    ctx.curve_to(312, 338 - g, 232 - g, 455, 232 - g, 580)
    ctx.close_path()


def eye_hole(ctx, eye, grow=0.0):
    ellipse(ctx, eye[0], eye[1], EYE_RX + grow, EYE_RY + grow)


def both_eye_holes(ctx, grow=0.0):
    eye_hole(ctx, EYE_L, grow)
    eye_hole(ctx, EYE_R, grow)


def ear_path(ctx, side):
    cx = 240 if side < 0 else 541
    ellipse(ctx, cx, 506, 24, 40, -0.12 * side)


def brow_path(ctx, side):
    if side < 0:
        ctx.move_to(346, 583)
        ctx.curve_to(326, 600, 285, 601, 262, 589)
    else:
        ctx.move_to(434, 582)
        ctx.curve_to(455, 599, 495, 601, 519, 589)


def draw_brow(ctx, side):
    brow_path(ctx, side)
    paint_path(ctx, line=P.BROW, width=8)


def draw_head(ctx, brows=True, mouth=True):
    """Ears, face with open eye holes, brows, nose and the default smile. Drawn in a group of
    its own, so opening the eyes never erases what lies behind the head."""
    ctx.push_group()
    for side in (-1, 1):
        ear_path(ctx, side)
        paint_path(ctx, fill=P.SKIN, line=P.SKIN_LINE, width=4)
        cx = 240 if side < 0 else 541
        ctx.move_to(cx - 6 * side, 530)
        ctx.curve_to(cx + 8 * side, 525, cx + 8 * side, 490, cx - 2 * side, 482)
        paint_path(ctx, line=P.SKIN_SHADE, width=5)
    face_path(ctx)
    paint_path(ctx, fill=P.SKIN, line=P.SKIN_LINE, width=4.5)
    # soft cheeks
    for c in (CHEEK_L, CHEEK_R):
        ellipse(ctx, c[0], c[1], 38, 22)
        set_paint(ctx, rgrad(c[0], c[1], 38, P.alpha(P.CHEEK, 0.35), P.alpha(P.CHEEK, 0)))
        ctx.fill()
    both_eye_holes(ctx)
    clear_path(ctx)
    # a soft rim round each opening, so the eyes sit in the face
    for e in (EYE_L, EYE_R):
        ctx.save()
        ctx.translate(e[0], e[1])
        ctx.scale(EYE_RX + 2, EYE_RY + 2)
        ctx.arc(0, 0, 1, math.pi * 1.1, math.pi * 1.9)
        ctx.restore()
        paint_path(ctx, line=P.SKIN_SHADE, width=3)
    if brows:
        for side in (-1, 1):
            draw_brow(ctx, side)
    # nose
    ctx.move_to(386, 486)
    ctx.curve_to(392, 478, 400, 478, 404, 486)
    paint_path(ctx, line=P.SKIN_LINE, width=4)
    if mouth:
        draw_default_mouth(ctx)
    ctx.pop_group_to_source()
    ctx.paint()


def draw_default_mouth(ctx):
    x, y = MOUTH
    ctx.move_to(x - 24, y + 6)
    ctx.curve_to(x - 12, y - 14, x + 12, y - 14, x + 24, y + 6)
    ctx.curve_to(x + 10, y + 1, x - 10, y + 1, x - 24, y + 6)
    ctx.close_path()
    paint_path(ctx, fill=P.MOUTH, line=P.darker(P.MOUTH, 0.3), width=3.5)
    ellipse(ctx, x, y - 5, 8, 3)
    set_paint(ctx, P.rgb("ffb3c6"))
    ctx.fill()


def draw_eye_whites(ctx):
    for e in (EYE_L, EYE_R):
        ellipse(ctx, e[0], e[1], EYE_RX + 4, EYE_RY + 4)
        g = rgrad(e[0], e[1] - 10, EYE_RX + 8, P.EYE_WHITE, P.EYE_SHADE, r0=EYE_RX * 0.5)
        set_paint(ctx, g)
        ctx.fill()


# ---- irises ---------------------------------------------------------------------------------

LENSES = [
    # (iris colour, ring colour, pupil shape)
    ("8a5a3c", "5a3524", "round"),      # 0: warm brown, the default
    ("4aa3ff", "1f5fc2", "round"),      # 1: sky blue
    ("46c46a", "1f7a3c", "round"),      # 2: green
    ("a070ff", "5b2fc4", "heart"),      # 3: violet with a heart
    ("ff6fae", "c42f74", "heart"),      # 4: pink heart
    ("ffc02e", "c47a00", "star"),       # 5: golden star
    ("38d6d0", "157f7a", "ring"),       # 6: aqua ring
    ("ff5a5a", "a8232f", "flower"),     # 7: ruby flower
    ("b8c4d6", "5d6b82", "sparkle"),    # 8: silver sparkle
    ("rainbow", "6a3fb0", "round"),     # 9: rainbow
    ("9ad43a", "4a7a10", "spiral"),     # 10: lime spiral
]


def draw_iris(ctx, center, item=0, r=IRIS_R):
    from .shapes import heart, star, flower, sparkle
    cx, cy = center
    col, ring, pupil = LENSES[item]
    ringc = P.rgb(ring)
    if col == "rainbow":
        for i, c in enumerate(["ff5a6e", "ffa53a", "ffe14a", "5fd36b", "4aa3ff", "a070ff"]):
            ctx.move_to(cx, cy)
            ctx.arc(cx, cy, r, i * math.pi / 3, (i + 1) * math.pi / 3)
            ctx.close_path()
            set_paint(ctx, P.rgb(c))
            ctx.fill()
    else:
        c = P.rgb(col)
        circle(ctx, cx, cy, r)
        set_paint(ctx, rgrad(cx, cy - r * 0.3, r * 1.1, P.lighter(c, 0.45), P.darker(c, 0.15)))
        ctx.fill()
    circle(ctx, cx, cy, r - 1.5)
    paint_path(ctx, line=ringc, width=3.5)
    dark = P.rgb("2a1a2a")
    s = r / 27.0
    if pupil == "round":
        circle(ctx, cx, cy, 11 * s)
        paint_path(ctx, fill=dark)
    elif pupil == "heart":
        heart(ctx, cx, cy, 12 * s)
        paint_path(ctx, fill=dark)
    elif pupil == "star":
        star(ctx, cx, cy, 14 * s, 6 * s)
        paint_path(ctx, fill=dark)
    elif pupil == "ring":
        circle(ctx, cx, cy, 10 * s)
        paint_path(ctx, fill=dark)
        circle(ctx, cx, cy, 17 * s)
        paint_path(ctx, line=P.rgb("e9fffd"), width=2.5 * s)
    elif pupil == "flower":
        flower(ctx, cx, cy, 16 * s, 5)
        paint_path(ctx, fill=dark)
        circle(ctx, cx, cy, 4 * s)
        paint_path(ctx, fill=P.rgb("ffd0d0"))
    elif pupil == "sparkle":
        circle(ctx, cx, cy, 9 * s)
        paint_path(ctx, fill=dark)
        sparkle(ctx, cx, cy, 19 * s)
        paint_path(ctx, fill=P.alpha(P.WHITE, 0.7))
    elif pupil == "spiral":
        circle(ctx, cx, cy, 9 * s)
        paint_path(ctx, fill=dark)
        for k in range(40):
            a = k * 0.35
            rr = (10 + k * 0.35) * s
            ctx.line_to(cx + rr * math.cos(a), cy + rr * math.sin(a))
        paint_path(ctx, line=P.alpha(P.WHITE, 0.7), width=2 * s)
    # the sparkle in every eye
    circle(ctx, cx + 8 * s, cy + 9 * s, 6.5 * s)
    paint_path(ctx, fill=P.WHITE)
    circle(ctx, cx - 8 * s, cy - 8 * s, 3 * s)
    paint_path(ctx, fill=P.alpha(P.WHITE, 0.85))


# ---- lashes ---------------------------------------------------------------------------------

LASH_STYLES = [
    # (colour, lid width, flicks, flick length, lower lashes, extra)
    ("3a2230", 6, 3, 16, False, None),      # 0: default
    ("2a1420", 8, 5, 22, False, None),      # 1: long and full
    ("6b3b2a", 6, 4, 14, True, None),       # 2: brown with lower lashes
    ("3050c8", 7, 4, 20, False, None),      # 3: blue
    ("8a3fd0", 7, 3, 18, False, "wing"),    # 4: purple wing
    ("2a1420", 7, 7, 12, False, None),      # 5: many short lashes
    ("d0307a", 6, 3, 24, True, None),       # 6: pink dramatic
    ("2a1420", 9, 2, 30, False, "wing"),    # 7: cat eye
    ("1f8a6a", 6, 4, 16, False, "gems"),    # 8: green with gems
    ("2a1420", 6, 5, 20, True, "curl"),     # 9: curly doll lashes
    ("c98a1a", 7, 4, 18, False, "gems"),    # 10: gold with gems
]


def _lid_point(e, a, grow=1.5):
    return (e[0] + (EYE_RX + grow) * math.cos(a), e[1] + (EYE_RY + grow) * math.sin(a))


def draw_lashes(ctx, item=0):
    col, lid, flicks, length, lower, extra = LASH_STYLES[item]
    c = P.rgb(col)
    for e, side in ((EYE_L, -1), (EYE_R, 1)):
        # upper lid along the top of the opening
        ctx.save()
        ctx.translate(e[0], e[1])
        ctx.scale(EYE_RX + 1.5, EYE_RY + 1.5)
        ctx.arc(0, 0, 1, math.radians(8), math.radians(172))
        ctx.restore()
        paint_path(ctx, line=c, width=lid)
        # flicks fan out at the outer corner
        for k in range(flicks):
            t = k / max(1, flicks - 1) if flicks > 1 else 0.0
            deg = (12 + 55 * t) if side > 0 else (168 - 55 * t)
            if extra == "curl" or flicks > 4:
                deg = (10 + 150 * t) if side > 0 else (170 - 150 * t)
            a = math.radians(deg)
            p = _lid_point(e, a)
            out = (math.cos(a) * 1.0 + 0.5 * side, math.sin(a) + 0.4)
            n = math.hypot(*out)
            out = (out[0] / n, out[1] / n)
            L = length * (0.8 + 0.3 * (1 - abs(t - 0.3)))
            tip = (p[0] + out[0] * L, p[1] + out[1] * L)
            ctx.move_to(*p)
            if extra == "curl":
                ctx.curve_to(p[0] + out[0] * L * 0.6, p[1] + out[1] * L * 0.6, tip[0] + 6 * side, tip[1] - 2,
                             tip[0] + 4 * side, tip[1] - 6)
            else:
                ctx.curve_to(p[0] + out[0] * L * 0.5, p[1] + out[1] * L * 0.5,
                             tip[0] - out[1] * 3 * side, tip[1], tip[0] + 3 * side, tip[1] + 1)
            paint_path(ctx, line=c, width=max(2.5, lid * 0.55))
        if extra == "wing":
            p = _lid_point(e, math.radians(10 if side > 0 else 170))
            ctx.move_to(p[0], p[1] + 3)
            ctx.line_to(p[0] + 26 * side, p[1] + 16)
            ctx.line_to(p[0] - 4 * side, p[1] + 8)
            ctx.close_path()
            paint_path(ctx, fill=c, line=c, width=2)
        if lower:
            for k in range(3):
                a = math.radians(-(30 + 35 * k) if side > 0 else -(150 - 35 * k))
                p = _lid_point(e, a, 1)
                ctx.move_to(*p)
                ctx.line_to(p[0] + 5 * math.cos(a), p[1] + 8 * math.sin(a))
                paint_path(ctx, line=c, width=2.5)
        if extra == "gems":
            for k, deg in enumerate((60, 90, 120)):
                p = _lid_point(e, math.radians(deg), 7)
                circle(ctx, p[0], p[1], 3.2)
                paint_path(ctx, fill=P.rgb(["ff7eb6", "fff3a0", "8fe3ff"][k]), line=P.WHITE, width=1.2)


def draw_closed_eyes(ctx):
    for e, side in ((EYE_L, -1), (EYE_R, 1)):
        ellipse(ctx, e[0], e[1], EYE_RX + 5, EYE_RY + 5)
        set_paint(ctx, P.SKIN)
        ctx.fill()
        ctx.move_to(e[0] - EYE_RX, e[1] + 2)
        ctx.curve_to(e[0] - 20, e[1] - 16, e[0] + 20, e[1] - 16, e[0] + EYE_RX, e[1] + 2)
        paint_path(ctx, line=P.LASH, width=6)
        for k in range(3):
            x = e[0] + side * (14 + 10 * k)
            y = e[1] - 10 + 4 * k
            ctx.move_to(x, y)
            ctx.line_to(x + side * 5, y - 10)
            paint_path(ctx, line=P.LASH, width=3)
