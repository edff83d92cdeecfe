"""Dresses and jewellery of the dress-up figure, drawn on full_figure's geometry (socks and shoes
are in footwear.py)."""
import math
import random

from . import palette as P
from . import full_figure as F
from .shapes import (circle, ellipse, flower, heart, paint_path, rrect, set_paint, shiny, sparkle,
    star, vgrad)

# ---- dresses --------------------------------------------------------------------------------

DRESSES = [
    # (colour, second colour, top, skirt, hem y, pattern)
    ("c9a7ff", "ffffff", "round", "aline", 330, None),          # 0: lilac day dress
    ("ff9ecb", "ffd6ea", "straps", "tutu", 400, "sparkles"),    # 1: ballerina tutu
    ("7fb8ff", "dceeff", "puff", "ballgown", 86, "stars"),      # 2: princess gown
    ("ffe066", "ffffff", "straps", "aline", 300, "flowers"),    # 3: sundress
    ("f2455c", "ffffff", "puff", "bubble", 380, "dots"),        # 4: polka bubble dress
    ("7fe0b0", "d8fff0", "round", "tiered", 150, None),         # 5: long tiered dress
    ("9b6bff", "e0d0ff", "halter", "mermaid", 80, "sparkles"),  # 6: mermaid gown
    ("ff9a3a", "fff0d8", "straps", "aline", 360, "stripes"),    # 7: striped mini
    ("fff4e0", "ffc935", "puff", "ballgown", 86, "hearts"),     # 8: golden ball gown
    ("ff5a8a", "ffe14a", "straps", "rainbow", 380, None),       # 9: rainbow tutu
    ("2fb5a0", "c0f4ea", "halter", "aline", 250, "waves"),      # 10: sea dress
]

WAIST_Y = 600
CX = 396.0


def _skirt_path(ctx, skirt, hem):
    if skirt == "ballgown":
        w = 150
        ctx.move_to(CX - 30, WAIST_Y)
        ctx.curve_to(CX - 70, 540, CX - w, 260, CX - w, hem)
    elif skirt == "mermaid":
        w = 110
        ctx.move_to(CX - 30, WAIST_Y)
        ctx.curve_to(CX - 70, 550, CX - 58, 330, CX - 38, 200)
        ctx.curve_to(CX - 60, 160, CX - w, 110, CX - w, hem)
    elif skirt == "tutu" or skirt == "rainbow":
        w = 120
        ctx.move_to(CX - 30, WAIST_Y)
        ctx.curve_to(CX - 60, 560, CX - w, 480, CX - w, hem)
    elif skirt == "bubble":
        w = 84
        ctx.move_to(CX - 30, WAIST_Y)
        ctx.curve_to(CX - 120, 520, CX - 110, hem, CX - 50, hem)
        ctx.line_to(CX + 50, hem)
        ctx.curve_to(CX + 110, hem, CX + 120, 520, CX + 30, WAIST_Y)
        ctx.close_path()
        return
    else:  # aline, tiered
        w = 70 + (500 - hem) * 0.22
        ctx.move_to(CX - 30, WAIST_Y)
        ctx.curve_to(CX - 68, 545, CX - w, hem + 80, CX - w, hem)
    # hem edge, right side back up
    n = 8
    for k in range(n):
        x0 = CX - w + 2 * w * k / n
        x1 = CX - w + 2 * w * (k + 1) / n
        dip = 14 if skirt in ("tutu", "rainbow", "ballgown") else 6
        ctx.curve_to(x0 + 4, hem - dip, x1 - 4, hem - dip, x1, hem)
    if skirt == "ballgown":
        ctx.curve_to(CX + w, 260, CX + 70, 540, CX + 30, WAIST_Y)
    elif skirt == "mermaid":
        ctx.curve_to(CX + w, 110, CX + 60, 160, CX + 38, 200)
        ctx.curve_to(CX + 58, 330, CX + 70, 550, CX + 30, WAIST_Y)
    elif skirt in ("tutu", "rainbow"):
        ctx.curve_to(CX + w, 480, CX + 60, 560, CX + 30, WAIST_Y)
    else:
        ctx.curve_to(CX + w, hem + 80, CX + 68, 545, CX + 30, WAIST_Y)
    ctx.close_path()


def _neckline(ctx, top):
    """The region above the waist that a bodice covers; it is cut to the torso where it is used."""
    if top == "straps":
        ctx.move_to(320, 708)
        ctx.curve_to(350, 708, 370, 700, CX, 700)
        ctx.curve_to(422, 700, 442, 708, 472, 708)
    elif top == "halter":
        ctx.move_to(320, 696)
        ctx.line_to(CX - 9, 764)
        ctx.line_to(CX + 9, 764)
        ctx.line_to(472, 696)
    else:  # a round neck with the shoulders covered
        ctx.move_to(320, 750)
        ctx.curve_to(350, 750, 368, 722, CX, 722)
        ctx.curve_to(424, 722, 442, 750, 472, 750)
    ctx.line_to(472, WAIST_Y - 4)
    ctx.line_to(320, WAIST_Y - 4)
    ctx.close_path()


def _bodice(ctx, top, fill, line, pattern, c2, seed):
    """The bodice fits the figure: her torso, below the neckline; its outline covers hers."""
    ctx.save()
    _neckline(ctx, top)
    ctx.clip()
    F.torso_path(ctx)
    paint_path(ctx, fill=fill, keep=True)
    ctx.clip()
    _pattern(ctx, pattern, c2, seed)
    ctx.restore()
    ctx.save()
    _neckline(ctx, top)
    ctx.clip()
    F.torso_path(ctx)
    paint_path(ctx, line=line, width=2.6)
    ctx.restore()
    ctx.save()
    F.torso_path(ctx)
    ctx.clip()
    _neckline(ctx, top)
    paint_path(ctx, line=line, width=2.5)
    ctx.restore()


def _pattern(ctx, pattern, c2, seed):
    rnd = random.Random(seed)
    if pattern is None:
        return
    for _ in range(60 if pattern != "stripes" else 0):
        x, y = rnd.uniform(CX - 160, CX + 160), rnd.uniform(60, 740)
        if pattern == "dots":
            circle(ctx, x, y, 7)
        elif pattern == "stars":
            star(ctx, x, y, 9)
        elif pattern == "hearts":
            heart(ctx, x, y, 7)
        elif pattern == "flowers":
            flower(ctx, x, y, 10)
        elif pattern == "sparkles":
            sparkle(ctx, x, y, 7)
        elif pattern == "waves":
            ctx.move_to(x - 14, y)
            ctx.curve_to(x - 7, y + 8, x, y + 8, x, y)
            ctx.curve_to(x, y - 8, x + 7, y - 8, x + 14, y)
            paint_path(ctx, line=P.alpha(c2, 0.9), width=3)
            continue
        set_paint(ctx, P.alpha(c2, 0.9))
        ctx.fill()
    if pattern == "stripes":
        for k in range(20):
            ctx.rectangle(CX - 200, 80 + k * 34, 400, 14)
        set_paint(ctx, P.alpha(c2, 0.85))
        ctx.fill()


def draw_dress(ctx, item):
    col, col2, top, skirt, hem, pattern = DRESSES[item]
    c, c2 = P.rgb(col), P.rgb(col2)
    line = P.darker(c, 0.45) if item != 8 else P.rgb("c09020")
    if top == "puff":
        for side in (-1, 1):
            ellipse(ctx, CX + side * 56, 722, 22, 20, 0.3 * side)
            paint_path(ctx, fill=shiny(c2 if item == 8 else c, 700, 744), line=line, width=2.5)
    if skirt == "tiered":
        for k, h in enumerate((hem, hem + 150, hem + 300)):
            _skirt_path(ctx, "aline", h)
            paint_path(ctx, fill=vgrad(h, WAIST_Y, P.mix(c, c2, 0.15 * k), P.lighter(c, 0.25)), line=line, width=2.5)
    elif skirt == "rainbow":
        for k, rc in enumerate(("ff5a6e", "ffa53a", "ffe14a", "5fd36b", "4aa3ff")):
            _skirt_path(ctx, "tutu", hem + k * 24)
            paint_path(ctx, fill=P.rgb(rc, 0.95), line=P.darker(P.rgb(rc), 0.35), width=2)
    else:
        ctx.save()
        _skirt_path(ctx, skirt, hem)
        paint_path(ctx, fill=vgrad(hem, WAIST_Y, P.darker(c, 0.08), P.lighter(c, 0.25)), line=line,
                   width=2.5, keep=True)
        ctx.clip()
        _pattern(ctx, pattern, c2, item)
        if skirt in ("tutu", "ballgown"):
            for k in range(7):
                ctx.move_to(CX - 60 + k * 20, WAIST_Y - 10)
                ctx.line_to(CX - 120 + k * 40, hem + 10)
                paint_path(ctx, line=P.alpha(P.WHITE, 0.35), width=3)
        ctx.restore()
    _bodice(ctx, top, vgrad(WAIST_Y, 740, c, P.lighter(c, 0.3)), line,
            pattern if pattern != "stripes" else None, c2, item + 50)
    if top == "straps":
        for side in (-1, 1):
            ctx.move_to(CX + side * 34, 706)
            ctx.line_to(CX + side * 41, 743)
            paint_path(ctx, line=line, width=6.5)
            ctx.move_to(CX + side * 34, 706)
            ctx.line_to(CX + side * 41, 743)
            paint_path(ctx, line=c, width=3.6)
    # waist ribbon
    rrect(ctx, CX - 31, WAIST_Y - 8, 62, 14, 6)
    paint_path(ctx, fill=c2 if item not in (3, 5) else P.HOT_PINK, line=line, width=2)
    if item in (1, 2, 8, 9):
        heart(ctx, CX, WAIST_Y - 1, 9) if item != 2 else star(ctx, CX, WAIST_Y - 1, 11)
        paint_path(ctx, fill=P.rgb("ffe14a") if item != 1 else P.HOT_PINK, line=line, width=1.5)


# ---- necklaces ------------------------------------------------------------------------------

NECK = (398.5, 752.0)


def draw_necklace(ctx, item):
    x, y = NECK
    gold, gline = P.rgb("ffc935"), P.rgb("a07000")

    def chain(col, width=2.2, depth=26):
        ctx.move_to(x - 20, y + 4)
        ctx.curve_to(x - 18, y - depth, x + 18, y - depth, x + 20, y + 4)
        paint_path(ctx, line=col, width=width)
        return (x, y - depth * 0.75)

    if item == 1:
        p = chain(gold)
        heart(ctx, p[0], p[1] - 8, 9)
        paint_path(ctx, fill=shiny(P.HOT_PINK, p[1] - 16, p[1]), line=P.rgb("a0205a"), width=1.5)
    elif item == 2:
        for k in range(13):
            a = math.pi * (1.05 + 0.9 * k / 12)
            circle(ctx, x + 21 * math.cos(a), y + 4 + 26 * math.sin(a), 3.4)
            paint_path(ctx, fill=P.WHITE, line=P.rgb("a098b8"), width=1)
    elif item == 3:
        p = chain(P.rgb("c0c8d8"))
        star(ctx, p[0], p[1] - 9, 11, 5)
        paint_path(ctx, fill=shiny(P.rgb("ffe14a"), p[1] - 20, p[1]), line=gline, width=1.5)
    elif item == 4:
        ctx.move_to(x - 13, y + 2)
        ctx.curve_to(x - 12, y - 6, x + 12, y - 6, x + 13, y + 2)
        paint_path(ctx, line=P.HOT_PINK, width=5)
        for side in (-1, 1):
            ctx.move_to(x, y - 4)
            ctx.curve_to(x + side * 12, y + 4, x + side * 12, y - 12, x, y - 4)
            paint_path(ctx, fill=P.PINK, line=P.rgb("a02a62"), width=1.5)
    elif item == 5:
        p = chain(gold)
        flower(ctx, p[0], p[1] - 8, 11)
        paint_path(ctx, fill=P.rgb("ffb0e0"), line=P.rgb("c0508a"), width=1.2)
        circle(ctx, p[0], p[1] - 8, 3)
        paint_path(ctx, fill=gold)
    elif item == 6:
        p = chain(P.rgb("c0c8d8"), depth=34)
        ctx.move_to(p[0], p[1])
        ctx.line_to(p[0] + 7, p[1] - 10)
        ctx.line_to(p[0], p[1] - 24)
        ctx.line_to(p[0] - 7, p[1] - 10)
        ctx.close_path()
        paint_path(ctx, fill=P.rgb("a9e2ff"), line=P.rgb("3f8fc0"), width=1.5)
    elif item == 7:
        for k in range(11):
            a = math.pi * (1.05 + 0.9 * k / 10)
            circle(ctx, x + 21 * math.cos(a), y + 4 + 24 * math.sin(a), 3.6)
            paint_path(ctx, fill=P.rgb(("ff5a6e", "ffa53a", "ffe14a", "5fd36b", "4aa3ff", "a070ff")[k % 6]),
                       line=P.alpha(P.WHITE, 0.8), width=0.8)
    elif item == 8:
        p = chain(gold)
        circle(ctx, p[0] + 4, p[1] - 9, 9)
        circle(ctx, p[0] + 9, p[1] - 5, 8)
        ctx.set_fill_rule(1)
        paint_path(ctx, fill=shiny(P.rgb("d0d8ff"), p[1] - 18, p[1]), line=P.rgb("5a6b9a"), width=1.5)
        ctx.set_fill_rule(0)
    elif item == 9:
        p = chain(gold, width=3, depth=30)
        circle(ctx, p[0], p[1] - 9, 9)
        paint_path(ctx, fill=shiny(gold, p[1] - 18, p[1]), line=gline, width=1.5)
        star(ctx, p[0], p[1] - 9, 5)
        paint_path(ctx, fill=P.WHITE)
    else:
        p = chain(P.rgb("ff9a8a"))
        ellipse(ctx, p[0], p[1] - 10, 12, 9)
        paint_path(ctx, fill=shiny(P.rgb("ffd0c0"), p[1] - 20, p[1]), line=P.rgb("c07060"), width=1.5)
        for k in range(4):
            ctx.move_to(p[0], p[1] - 2)
            ctx.line_to(p[0] - 9 + k * 6, p[1] - 17)
        paint_path(ctx, line=P.rgb("c07060"), width=1)


# ---- bracelets ------------------------------------------------------------------------------

def draw_bracelet(ctx, item):
    wx, wy = F.wrist(-1)
    a = F.wrist_angle(-1)
    ctx.save()
    ctx.translate(wx, wy + 4)
    ctx.rotate(a + math.pi / 2)
    gold, gline = P.rgb("ffc935"), P.rgb("a07000")
    if item in (1, 7, 10):
        cols = {1: ("ff7eb6", "ffe14a", "6fd6ff"), 7: ("ffffff",), 10: ("ff5a6e", "ffa53a", "ffe14a", "5fd36b", "4aa3ff")}[item]
        for k in range(7):
            circle(ctx, -9 + k * 3, 0, 2.6 if item != 7 else 2.9)
            paint_path(ctx, fill=P.rgb(cols[k % len(cols)]), line=P.alpha(P.darker(P.rgb(cols[k % len(cols)]), 0.4), 1), width=0.8)
    elif item in (2, 9):
        rrect(ctx, -10, -3, 20, 6, 3)
        paint_path(ctx, fill=shiny(gold if item == 2 else P.rgb("c0c8d8"), -3, 3), line=gline if item == 2 else P.rgb("6b7a94"), width=1)
        if item == 9:
            for k in range(3):
                circle(ctx, -6 + k * 6, 0, 1.5)
                paint_path(ctx, fill=P.rgb("a9e2ff"))
    elif item == 3:
        ctx.move_to(-10, 0)
        ctx.line_to(10, 0)
        paint_path(ctx, line=gold, width=2)
        heart(ctx, 2, -7, 5)
        paint_path(ctx, fill=P.HOT_PINK, line=P.rgb("a0205a"), width=1)
    elif item == 4:
        rrect(ctx, -10, -2.5, 20, 5, 2.5)
        paint_path(ctx, fill=P.rgb("9b6bff"), line=P.rgb("5b2fc4"), width=1)
        circle(ctx, 0, 0, 5.5)
        paint_path(ctx, fill=P.WHITE, line=P.rgb("5b2fc4"), width=1.2)
        ctx.move_to(0, 0)
        ctx.line_to(0, 3.5)
        ctx.move_to(0, 0)
        ctx.line_to(2.5, 0)
        paint_path(ctx, line=P.rgb("5b2fc4"), width=0.9)
    elif item == 5:
        rrect(ctx, -10, -2.5, 20, 5, 2.5)
        paint_path(ctx, fill=P.HOT_PINK, line=P.rgb("a02a62"), width=1)
        for side in (-1, 1):
            ctx.move_to(0, 0)
            ctx.curve_to(side * 7, 5, side * 7, -5, 0, 0)
            paint_path(ctx, fill=P.PINK, line=P.rgb("a02a62"), width=1)
    elif item == 6:
        for k in range(4):
            flower(ctx, -8 + k * 5.5, 0, 4.2)
            paint_path(ctx, fill=P.rgb(("ffb0e0", "fff3a0")[k % 2]), line=P.rgb("c0508a"), width=0.7)
    else:
        ctx.move_to(-10, 0)
        ctx.line_to(10, 0)
        paint_path(ctx, line=P.rgb("c0c8d8"), width=2)
        for k in range(3):
            star(ctx, -6 + k * 6, -3, 3.5)
            paint_path(ctx, fill=P.rgb("ffe14a"), line=gline, width=0.6)
    ctx.restore()
