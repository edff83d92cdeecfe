"""Hair styles, drawn on the half-figure head; the face, ears and neck stay clear so the hair
layer (drawn above the face) frames her face instead of covering it."""
import math

from . import palette as P
from . import girl as G
from .shapes import circle, clear_path, ellipse, paint_path, vgrad, heart, flower

HAIRS = [
    dict(color="8a5030", length=250, bangs="side", extra=None),               # 0 chestnut, long
    dict(color="ffd45a", length=480, bangs="straight", extra="pigtails"),     # 1 blonde pigtails
    dict(color="e0583a", length=400, bangs="curtain", extra="curls"),         # 2 red curly bob
    dict(color="3a2a3a", length=200, bangs="curtain", extra=None),            # 3 black, very long
    dict(color="ff86c0", length=210, bangs="swoop", extra="volume"),          # 4 pink, over the ears
    dict(color="9b6bff", length=520, bangs="side", extra="ponytail"),         # 5 purple ponytail
    dict(color="c08a50", length=480, bangs="straight", extra="braids"),       # 6 twin braids
    dict(color="4a8ff0", length=540, bangs="pixie", extra=None),              # 7 blue pixie
    dict(color="f4ecd0", length=220, bangs="curtain", extra="headband"),      # 8 platinum, headband
    dict(color="ff9a3a", length=430, bangs="straight", extra="buns"),         # 9 orange space buns
    dict(color="5fd3b0", length=500, bangs="side", extra="side_braid"),       # 10 mint side braid
]


def _fill(ctx, c):
    paint_path(ctx, fill=vgrad(200, 820, P.darker(c, 0.18), P.lighter(c, 0.15)),
               line=P.darker(c, 0.45), width=4.5)


def _back(ctx, length, wide):
    spread = max(0, (600 - length)) * (0.22 if wide else 0.1)
    xr, xl = 578 + spread, 202 - spread
    # the sides fall straight, then turn out to the ends; short hair turns without a kink
    turn, flare = (520, length + 80) if length + 80 < 520 else (length + (610 - length) * 0.6,
                                                                length + (610 - length) * 0.3)
    ctx.move_to(390, 798)
    ctx.curve_to(505, 798, 580, 730, 580, 610)
    ctx.curve_to(580, turn, xr, flare, xr, length)
    # wavy ends
    n = 7
    for k in range(n):
        x0 = xr - (xr - xl) * k / n
        x1 = xr - (xr - xl) * (k + 1) / n
        ctx.curve_to(x0 - 8, length - 22, x1 + 8, length - 22, x1, length)
    ctx.curve_to(xl, flare, 200, turn, 200, 610)
    ctx.curve_to(200, 730, 275, 798, 390, 798)
    ctx.close_path()


def _lock(ctx, x0, y0, x1, y1, w, c):
    ctx.move_to(x0 - w, y0)
    ctx.curve_to(x0 - w, (y0 + y1) / 2, x1 - w * 0.3, y1 + 30, x1, y1)
    ctx.curve_to(x1 + w * 0.3, y1 + 30, x0 + w, (y0 + y1) / 2, x0 + w, y0)
    ctx.close_path()
    _fill(ctx, c)


def _fringe_edge(ctx, kind):
    """The lower edge of the fringe, from the left side of the head to the right."""
    if kind == "straight":
        ctx.move_to(180, 655)
        n = 6
        for k in range(n):
            x0 = 180 + 420 * k / n
            x1 = 180 + 420 * (k + 1) / n
            ctx.curve_to(x0 + 20, 626, x1 - 20, 626, x1, 655)
    elif kind == "side":
        ctx.move_to(200, 640)
        ctx.line_to(228, 640)
        ctx.curve_to(250, 700, 290, 720, 330, 700)
        ctx.curve_to(420, 650, 520, 640, 600, 600)
    elif kind == "curtain":
        ctx.move_to(200, 560)
        ctx.line_to(226, 560)
        ctx.curve_to(260, 690, 340, 700, 390, 770)
        ctx.curve_to(440, 700, 520, 690, 554, 560)
        ctx.line_to(580, 560)
    elif kind == "swoop":
        ctx.move_to(200, 560)
        ctx.line_to(226, 560)
        ctx.curve_to(240, 600, 260, 620, 300, 640)
        ctx.curve_to(430, 720, 560, 700, 600, 560)
    else:  # pixie: short choppy fringe
        ctx.move_to(180, 620)
        for k in range(8):
            x0 = 208 + k * 42
            ctx.line_to(x0 + 10, 650 + ((7 - k) % 3) * 12)
            ctx.line_to(x0 + 28, 680 + ((7 - k) % 2) * 20)
        ctx.line_to(600, 620)


def _fringe(ctx, kind, c):
    ctx.save()
    G.face_path(ctx, grow=24)
    ctx.clip()
    _fringe_edge(ctx, kind)
    x, y = ctx.get_current_point()
    ctx.line_to(x, 860)
    ctx.line_to(180, 860)
    ctx.close_path()
    paint_path(ctx, fill=vgrad(200, 820, P.darker(c, 0.18), P.lighter(c, 0.15)))
    ctx.restore()
    # only where the fringe lies on her face does it get an outline: beside the face it merges
    # with the hair behind it, and an outline there would end in a stray tick
    ctx.save()
    G.face_path(ctx, grow=3)
    ctx.clip()
    _fringe_edge(ctx, kind)
    paint_path(ctx, line=P.darker(c, 0.45), width=4.5)
    ctx.restore()


def _shine(ctx):
    ctx.save()
    ctx.translate(390, 640)
    ctx.scale(170, 140)
    ctx.arc(0, 0, 1, math.radians(40), math.radians(140))
    ctx.restore()
    paint_path(ctx, line=P.alpha(P.WHITE, 0.35), width=12)


def _braid(ctx, x0, y0, x1, y1, c, segs=7, w=26):
    for k in range(segs):
        t = (k + 0.5) / segs
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t
        ellipse(ctx, x, y, w * (1 - 0.25 * t), (abs(y1 - y0) / segs) * 0.75, 0.25 * (1 if k % 2 else -1))
        _fill(ctx, c)
    circle(ctx, x1, y1 - 6, 9)
    paint_path(ctx, fill=P.HOT_PINK, line=P.WHITE, width=2)
    _lock(ctx, x1, y1 - 10, x1, y1 - 50, 12, c)


def _bow(ctx, x, y, s, col):
    for side in (-1, 1):
        ctx.move_to(x, y)
        ctx.curve_to(x + side * s * 1.6, y + s, x + side * s * 1.6, y - s, x, y)
        paint_path(ctx, fill=col, line=P.darker(col, 0.4), width=3)
    circle(ctx, x, y, s * 0.35)
    paint_path(ctx, fill=P.darker(col, 0.1), line=P.darker(col, 0.4), width=2.5)


def draw_hair(ctx, item):
    st = HAIRS[item]
    c = P.rgb(st["color"])
    length, extra = st["length"], st["extra"]
    ctx.push_group()
    if extra == "ponytail":
        _lock(ctx, 528, 780, 636, 360, 42, c)
        circle(ctx, 528, 784, 40)
        _fill(ctx, c)
    _back(ctx, length, extra in ("volume", "curls"))
    _fill(ctx, c)
    if extra == "curls":
        for k in range(9):
            circle(ctx, 196 + k * 49, length + 4, 26)
            _fill(ctx, c)
    if extra == "volume":
        ctx.save()
        _back(ctx, length, True)
        ctx.clip()
        for side in (-1, 1):
            for k in range(3):
                x = 390 + side * (170 + k * 16)
                ctx.move_to(x, 600 - k * 20)
                ctx.curve_to(x + side * 24, 520 - k * 30, x - side * 14, 420 - k * 20, x + side * 12, 290 - k * 20)
                paint_path(ctx, line=P.darker(c, 0.3), width=4)
        ctx.restore()
    # keep the face, the ears and the neck clear
    G.face_path(ctx, grow=-1)
    clear_path(ctx)
    if extra != "volume":
        for side in (-1, 1):
            G.ear_path(ctx, side)
            clear_path(ctx)
    ctx.move_to(336, 400)
    ctx.line_to(446, 400)
    ctx.line_to(492, 120)
    ctx.line_to(292, 120)
    ctx.close_path()
    clear_path(ctx)
    if extra == "pigtails":
        for side in (-1, 1):
            _lock(ctx, 390 + side * 205, 650, 390 + side * 235, 380, 40, c)
            _bow(ctx, 390 + side * 200, 660, 26, P.HOT_PINK)
    if extra == "braids":
        for side in (-1, 1):
            _braid(ctx, 390 + side * 160, 560, 390 + side * 180, 270, c)
    if extra == "side_braid":
        _braid(ctx, 545, 600, 520, 240, c, segs=8, w=30)
    if extra == "buns":
        for side in (-1, 1):
            circle(ctx, 390 + side * 118, 790, 50)
            _fill(ctx, c)
            ctx.move_to(390 + side * 90, 770)
            ctx.curve_to(390 + side * 110, 810, 390 + side * 140, 800, 390 + side * 150, 780)
            paint_path(ctx, line=P.darker(c, 0.3), width=3)
    _fringe(ctx, st["bangs"], c)
    _shine(ctx)
    if extra == "headband":
        ctx.save()
        ctx.translate(390, 600)
        ctx.scale(182, 170)
        ctx.arc(0, 0, 1, math.radians(20), math.radians(160))
        ctx.restore()
        paint_path(ctx, line=P.rgb("9b6bff"), width=14)
        flower(ctx, 300, 752, 22)
        paint_path(ctx, fill=P.rgb("ffe6f2"), line=P.rgb("9b6bff"), width=2)
        circle(ctx, 300, 752, 7)
        paint_path(ctx, fill=P.GOLD)
    if extra == "ponytail":
        ellipse(ctx, 540, 776, 12, 20, -0.5)
        paint_path(ctx, fill=P.rgb("ffe14a"), line=P.rgb("b09000"), width=3)
    if extra == "curls":
        heart(ctx, 270, 720, 16)
        paint_path(ctx, fill=P.rgb("ffe14a"), line=P.rgb("b09000"), width=2.5)
    ctx.pop_group_to_source()
    ctx.paint()
