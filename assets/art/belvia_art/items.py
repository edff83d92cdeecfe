"""Makeup and accessory items, drawn on the half-figure head (girl.py geometry).

The dress-up room wears the same items through girl.full_head, so item n looks the same on
both screens. Every category varies colour and shape from item to item.
"""
import math
import random

import cairo

from . import palette as P
from . import girl as G
from .shapes import (circle, ellipse, flower, heart, paint_path, rgrad, rrect, round_star,
    set_paint, shiny, sparkle, star, vgrad, gloss)


# ---- eyeshadow --------------------------------------------------------------------------------

SHADOWS = [None,
           ("c9a7ff", "9b6bff", "soft"),
           ("ff9ecb", "ff4f9a", "wing"),
           ("8fd8ff", "3f8fe0", "glitter"),
           ("ffd36b", "ff9a3a", "duo"),
           ("7fe0b0", "2fa070", "rainbow"),
           ("b8b8c8", "3a3a50", "smoky"),
           ("ffb38a", "ff6b6b", "duo"),
           ("ffe680", "c0a0ff", "glitter"),
           ("60d0d8", "2060a0", "wing"),
           ("ffe0b0", "ff6f8a", "halo")]


def _lid_edges(e, side, reach):
    """Points along the lash line and along the top of the colour above it, from the eye's right
    corner to its left. The colour is thickest towards the outer corner and fades to nothing at
    both corners, so it never runs down beside the eye."""
    rx, ry = G.EYE_RX + 1, G.EYE_RY + 1
    n = 36
    a0, a1 = math.radians(7), math.radians(173)
    inner, outer = [], []
    for k in range(n + 1):
        a = a0 + (a1 - a0) * k / n
        x, y = e[0] + rx * math.cos(a), e[1] + ry * math.sin(a)
        nx, ny = math.cos(a) / rx, math.sin(a) / ry
        d = math.hypot(nx, ny)
        out_side = max(0.0, math.cos(a) * side)      # 1 at the outer corner, 0 over the middle
        t = reach * math.sin(a) ** 0.6 * (1 + 0.7 * out_side)
        inner.append((x, y))
        outer.append((x + nx / d * t, y + ny / d * t))
    return inner, outer


def _lid(ctx, e, side, reach):
    inner, outer = _lid_edges(e, side, reach)
    ctx.move_to(*inner[0])
    for p in inner[1:]:
        ctx.line_to(*p)
    for p in reversed(outer):
        ctx.line_to(*p)
    ctx.close_path()


def _wing(ctx, e, side, reach, length):
    """A flick of colour from the outer corner, up and outwards."""
    inner, outer = _lid_edges(e, side, reach)
    corner = inner[-1] if side < 0 else inner[0]
    upper = outer[-8] if side < 0 else outer[7]
    apex = (corner[0] + side * length, corner[1] + length * 0.75)
    ctx.move_to(*corner)
    ctx.curve_to(corner[0] + side * length * 0.5, corner[1] + length * 0.15,
                 apex[0] - side * length * 0.2, apex[1] - length * 0.3, *apex)
    ctx.curve_to(apex[0] - side * length * 0.3, apex[1] - length * 0.05, upper[0] + side * 6, upper[1] + 4, *upper)
    ctx.close_path()


def draw_eyeshadow(ctx, item):
    c1, c2, shape = SHADOWS[item]
    c1, c2 = P.rgb(c1), P.rgb(c2)
    reach = 13
    for e, side in ((G.EYE_L, -1), (G.EYE_R, 1)):
        regions = [lambda: _lid(ctx, e, side, reach)]
        if shape == "wing":
            regions.append(lambda: _wing(ctx, e, side, reach, 24))
        # the colour through the union of the regions, so where they overlap it is not doubled
        ctx.push_group()
        _shadow_colour(ctx, e, side, shape, c1, c2)
        colour = ctx.pop_group()
        ctx.push_group()
        for region in regions:
            region()
            set_paint(ctx, P.WHITE)
            ctx.fill()
        shape_mask = ctx.pop_group()
        ctx.set_source(colour)
        ctx.mask(shape_mask)
        if shape == "glitter":
            rnd = random.Random(item * 7 + side)
            for _ in range(12):
                a = math.radians(rnd.uniform(20, 160))
                r = rnd.uniform(3, 9)
                sparkle(ctx, e[0] + (G.EYE_RX + r) * math.cos(a), e[1] + (G.EYE_RY + r) * math.sin(a),
                        rnd.uniform(2.5, 4.5))
                set_paint(ctx, P.alpha(P.WHITE, 0.95))
                ctx.fill()
        # the brow lies over the colour, as on a real face
        G.draw_brow(ctx, side)


def _shadow_colour(ctx, e, side, shape, c1, c2):
    """Fill the clipped lid with the item's colours."""
    if shape == "duo":
        ctx.rectangle(e[0] - 100, e[1] - 20, 100, 120)
        set_paint(ctx, P.alpha(c1 if side > 0 else c2, 0.9))
        ctx.fill()
        ctx.rectangle(e[0], e[1] - 20, 100, 120)
        set_paint(ctx, P.alpha(c2 if side > 0 else c1, 0.9))
        ctx.fill()
        return
    if shape == "rainbow":
        g = cairo.LinearGradient(e[0] - 50, 0, e[0] + 50, 0)
        for k, col in enumerate(("ff6f8a", "ffb04a", "ffe66a", "7fe0b0", "6fb8ff", "b08aff")):
            g.add_color_stop_rgba(k / 5, *P.alpha(P.rgb(col), 0.88))
    elif shape == "halo":
        g = rgrad(e[0], e[1] + G.EYE_RY, 40, P.alpha(P.lighter(c1, 0.5), 0.95), P.alpha(c2, 0.9))
    else:
        strong = 0.95 if shape == "smoky" else 0.9
        g = vgrad(e[1] + 8, e[1] + G.EYE_RY + 14, P.alpha(c2, strong), P.alpha(c1, 0.55))
    ctx.rectangle(e[0] - 100, e[1] - 20, 200, 120)
    set_paint(ctx, g)
    ctx.fill()


# ---- blush ------------------------------------------------------------------------------------

BLUSHES = [None,
           ("ff8fb0", "round"), ("ff6b6b", "heart"), ("ffb070", "oval"), ("ff7ec8", "star"),
           ("ff9a8a", "lines"), ("e070ff", "flower"), ("ff5a8a", "hearts"), ("ffa0b8", "freckles"),
           ("ff8060", "swirl"), ("ffb0e0", "sun")]


def draw_blush(ctx, item):
    col, shape = BLUSHES[item]
    c = P.rgb(col)
    for (x, y), side in ((G.CHEEK_L, -1), (G.CHEEK_R, 1)):
        if shape in ("round", "oval", "sun"):
            rx, ry = (30, 26) if shape != "oval" else (40, 20)
            ellipse(ctx, x, y, rx, ry)
            set_paint(ctx, rgrad(x, y, rx, P.alpha(c, 0.75), P.alpha(c, 0.0)))
            ctx.fill()
            if shape == "sun":
                for k in range(8):
                    a = k * math.pi / 4
                    circle(ctx, x + 34 * math.cos(a), y + 28 * math.sin(a), 3.2)
                    paint_path(ctx, fill=P.alpha(c, 0.8))
        elif shape == "heart":
            heart(ctx, x, y, 24)
            paint_path(ctx, fill=P.alpha(c, 0.6), line=P.alpha(c, 0.8), width=2)
        elif shape == "star":
            round_star(ctx, x, y, 26)
            paint_path(ctx, fill=P.alpha(c, 0.6))
        elif shape == "lines":
            ellipse(ctx, x, y, 32, 18)
            set_paint(ctx, rgrad(x, y, 32, P.alpha(c, 0.45), P.alpha(c, 0)))
            ctx.fill()
            for k in range(3):
                ctx.move_to(x - 16 + k * 13, y - 9)
                ctx.line_to(x - 8 + k * 13, y + 9)
                paint_path(ctx, line=P.alpha(P.darker(c, 0.2), 0.9), width=3.5)
        elif shape == "flower":
            flower(ctx, x, y, 26, 5)
            paint_path(ctx, fill=P.alpha(c, 0.5))
            circle(ctx, x, y, 7)
            paint_path(ctx, fill=P.alpha(P.rgb("ffe680"), 0.9))
        elif shape == "hearts":
            for dx, dy, s in ((-14, 4, 10), (12, 8, 8), (0, -10, 9)):
                heart(ctx, x + dx, y + dy, s)
                paint_path(ctx, fill=P.alpha(c, 0.75))
        elif shape == "freckles":
            ellipse(ctx, x, y, 30, 20)
            set_paint(ctx, rgrad(x, y, 30, P.alpha(c, 0.5), P.alpha(c, 0)))
            ctx.fill()
            for dx, dy in ((-14, 6), (-2, 10), (10, 4), (-8, -6), (6, -8), (16, -2)):
                circle(ctx, x + dx, y + dy, 2.6)
                paint_path(ctx, fill=P.rgb("c07850", 0.8))
        elif shape == "swirl":
            for k in range(30):
                a = k * 0.4
                r = 3 + k * 0.9
                ctx.line_to(x + r * math.cos(a * side), y + r * math.sin(a * side) * 0.8)
            paint_path(ctx, line=P.alpha(c, 0.8), width=4)


# ---- lips -------------------------------------------------------------------------------------

LIPS = [None,
        ("f2455c", "full"), ("ff7eb6", "heart"), ("ff7f6b", "smile"), ("b04ad0", "wide"),
        ("c2185b", "bow"), ("ffab91", "pout"), ("ff4f9a", "glossy"), ("e86a3a", "ombre"),
        ("9b6bff", "sparkle"), ("d84060", "kiss")]


def lips_path(ctx, x, y, w, h, bow=0.35):
    ctx.move_to(x - w, y)
    ctx.curve_to(x - w * 0.7, y + h * 0.6, x - w * 0.35, y + h * 1.05, x - w * 0.12, y + h * 0.8)
    ctx.curve_to(x - w * 0.05, y + h * (0.8 - bow * 0.5), x + w * 0.05, y + h * (0.8 - bow * 0.5),
                 x + w * 0.12, y + h * 0.8)
    ctx.curve_to(x + w * 0.35, y + h * 1.05, x + w * 0.7, y + h * 0.6, x + w, y)
    ctx.curve_to(x + w * 0.7, y - h * 1.15, x - w * 0.7, y - h * 1.15, x - w, y)
    ctx.close_path()


def draw_lips(ctx, item):
    col, shape = LIPS[item]
    c = P.rgb(col)
    x, y = 393.983185, 417.155792
    line = P.darker(c, 0.35)
    if shape == "heart":
        heart(ctx, x, y - 2, 24)
        paint_path(ctx, fill=shiny(c, y - 26, y + 20), line=line, width=3)
        ctx.move_to(x - 18, y + 1)
        ctx.curve_to(x - 6, y - 4, x + 6, y - 4, x + 18, y + 1)
        paint_path(ctx, line=line, width=2.5)
    elif shape == "smile":
        ctx.move_to(x - 32, y + 8)
        ctx.curve_to(x - 18, y - 24, x + 18, y - 24, x + 32, y + 8)
        ctx.curve_to(x + 14, y + 2, x - 14, y + 2, x - 32, y + 8)
        ctx.close_path()
        paint_path(ctx, fill=P.rgb("8a2a3a"), line=line, width=4)
        ctx.move_to(x - 24, y + 3)
        ctx.curve_to(x - 10, y - 1, x + 10, y - 1, x + 24, y + 3)
        ctx.line_to(x + 20, y - 4)
        ctx.curve_to(x + 8, y - 7, x - 8, y - 7, x - 20, y - 4)
        ctx.close_path()
        paint_path(ctx, fill=P.WHITE)
        ctx.move_to(x - 32, y + 8)
        ctx.curve_to(x - 14, y + 2, x + 14, y + 2, x + 32, y + 8)
        ctx.curve_to(x + 14, y + 14, x - 14, y + 14, x - 32, y + 8)
        paint_path(ctx, fill=c, line=line, width=3)
        ctx.move_to(x - 32, y + 8)
        ctx.curve_to(x - 18, y - 24, x + 18, y - 24, x + 32, y + 8)
        paint_path(ctx, line=c, width=6)
    elif shape == "pout":
        lips_path(ctx, x, y, 22, 14, 0.5)
        paint_path(ctx, fill=shiny(c, y - 16, y + 14), line=line, width=3)
    elif shape == "kiss":
        ellipse(ctx, x, y, 20, 17)
        paint_path(ctx, fill=shiny(c, y - 17, y + 17), line=line, width=3)
        ellipse(ctx, x, y, 7, 5)
        paint_path(ctx, fill=P.darker(c, 0.4))
        heart(ctx, x + 34, y + 16, 7)
        paint_path(ctx, fill=P.HOT_PINK)
    else:
        w, h = {"bow": (32, 19), "wide": (42, 12), "glossy": (36, 20)}.get(shape, (34, 17))
        lips_path(ctx, x, y, w, h, 0.8 if shape == "bow" else 0.35)
        if shape == "ombre":
            fill = vgrad(y - h, y + h, P.lighter(c, 0.1), P.rgb("ffd36b"))
        else:
            fill = shiny(c, y - h, y + h)
        paint_path(ctx, fill=fill, line=line, width=3)
        ctx.move_to(x - w, y)
        ctx.curve_to(x - w * 0.4, y - 3, x + w * 0.4, y - 3, x + w, y)
        paint_path(ctx, line=line, width=2.5)
    if shape in ("full", "bow", "ombre", "pout", "sparkle", "wide"):
        gloss(ctx, x + 10, y - 8, 8, 3.5, 0.75, 0.1)
    if shape == "glossy":
        # extra shine: a long highlight on each lip and a twinkle
        gloss(ctx, x - 10, y + 10, 12, 3.5, 0.8, -0.15)
        gloss(ctx, x + 4, y - 9, 14, 4.5, 0.85, 0.05)
        sparkle(ctx, x + 26, y + 12, 6)
        set_paint(ctx, P.WHITE)
        ctx.fill()
    if shape == "sparkle":
        for dx, dy, r in ((-20, -6, 5), (14, 8, 4), (2, -9, 3.5), (26, -2, 3)):
            sparkle(ctx, x + dx, y + dy, r)
            set_paint(ctx, P.WHITE)
            ctx.fill()


# ---- earrings --------------------------------------------------------------------------------

def draw_earrings(ctx, item):
    for (x, y), side in ((G.EAR_L, -1), (G.EAR_R, 1)):
        _earring(ctx, item, x, y + 2, side)


def _earring(ctx, item, x, y, side):
    gold, gline = P.rgb("ffc935"), P.rgb("b07a10")
    if item == 1:      # big gold hoops
        circle(ctx, x, y - 26, 24)
        paint_path(ctx, line=gline, width=9)
        circle(ctx, x, y - 26, 24)
        paint_path(ctx, line=gold, width=5)
    elif item == 2:    # pearl drops
        circle(ctx, x, y, 5)
        paint_path(ctx, fill=gold, line=gline, width=1.5)
        ctx.move_to(x, y)
        ctx.line_to(x, y - 18)
        paint_path(ctx, line=gline, width=2)
        circle(ctx, x, y - 28, 12)
        paint_path(ctx, fill=rgrad(x - 4, y - 24, 14, P.WHITE, P.rgb("e0dcf0")), line=P.rgb("a098b8"), width=2)
    elif item == 3:    # pink hearts
        ctx.move_to(x, y)
        ctx.line_to(x, y - 14)
        paint_path(ctx, line=gline, width=2)
        heart(ctx, x, y - 30, 16)
        paint_path(ctx, fill=shiny(P.HOT_PINK, y - 46, y - 14), line=P.rgb("a0205a"), width=2.5)
    elif item == 4:    # star on a chain
        for k in range(4):
            circle(ctx, x, y - 6 * k, 2.4)
            paint_path(ctx, line=gline, width=1.5)
        star(ctx, x, y - 40, 17, 7)
        paint_path(ctx, fill=shiny(P.rgb("ffe14a"), y - 57, y - 23), line=gline, width=2.5)
    elif item == 5:    # cherries
        ctx.move_to(x, y)
        ctx.curve_to(x - 4, y - 10, x - 12, y - 20, x - 12, y - 30)
        ctx.move_to(x, y)
        ctx.curve_to(x + 4, y - 10, x + 10, y - 22, x + 10, y - 32)
        paint_path(ctx, line=P.rgb("3f8a3a"), width=3)
        for dx, dy in ((-12, -36), (10, -38)):
            circle(ctx, x + dx, y + dy, 10)
            paint_path(ctx, fill=shiny(P.rgb("f2455c"), y + dy - 10, y + dy + 10), line=P.rgb("8a1a2a"), width=2)
        ellipse(ctx, x + 6, y + 2, 8, 4, 0.5)
        paint_path(ctx, fill=P.rgb("7ccf5a"), line=P.rgb("3f8a3a"), width=1.5)
    elif item == 6:    # blue moons
        ctx.move_to(x, y)
        ctx.line_to(x, y - 12)
        paint_path(ctx, line=P.rgb("5a6b9a"), width=2)
        circle(ctx, x, y - 32, 18)
        circle(ctx, x + 8 * side, y - 26, 15)
        ctx.set_fill_rule(1)
        paint_path(ctx, fill=shiny(P.rgb("6fb0ff"), y - 50, y - 14), line=P.rgb("2a5aa0"), width=2)
        ctx.set_fill_rule(0)
    elif item == 7:    # flowers
        flower(ctx, x, y - 6, 18, 5)
        paint_path(ctx, fill=P.rgb("ffb0e0"), line=P.rgb("c0508a"), width=2)
        circle(ctx, x, y - 6, 6)
        paint_path(ctx, fill=P.rgb("ffe14a"), line=P.rgb("c09020"), width=1.5)
    elif item == 8:    # long crystal drops
        for k, r in enumerate((5, 7, 9)):
            yy = y - 8 - k * 20
            ctx.move_to(x, yy + r)
            ctx.line_to(x + r * 0.8, yy)
            ctx.line_to(x, yy - r * 1.3)
            ctx.line_to(x - r * 0.8, yy)
            ctx.close_path()
            paint_path(ctx, fill=P.rgb("c8f0ff"), line=P.rgb("3f8fc0"), width=2)
            gloss(ctx, x - 1.5, yy + 1, 1.8, 3.5, 0.9)
    elif item == 9:    # purple tassels
        circle(ctx, x, y - 4, 6)
        paint_path(ctx, fill=gold, line=gline, width=1.5)
        for k in range(7):
            dx = -9 + k * 3
            ctx.move_to(x + dx * 0.3, y - 10)
            ctx.line_to(x + dx, y - 54)
            paint_path(ctx, line=P.rgb("9b6bff"), width=3)
        rrect(ctx, x - 7, y - 16, 14, 8, 3)
        paint_path(ctx, fill=gold, line=gline, width=1.5)
    else:              # rainbow rings
        for k, col in enumerate(("ff5a6e", "ffe14a", "4aa3ff")):
            circle(ctx, x, y - 14 - k * 16, 9)
            paint_path(ctx, line=P.rgb(col), width=4.5)


# ---- hats -------------------------------------------------------------------------------------

HAT_CENTER = (389.989746, 786.549011)


def draw_hat(ctx, item, cx=390.0, base=748.0):
    """Hat `item` sitting on a head whose crown top is just above `base`."""
    if item == 1:      # crown
        ctx.move_to(cx - 80, base)
        for k, (dx, dy) in enumerate(((-80, 70), (-40, 34), (0, 90), (40, 34), (80, 70), (80, 0))):
            ctx.line_to(cx + dx, base + dy)
        ctx.close_path()
        paint_path(ctx, fill=shiny(P.GOLD, base, base + 90), line=P.rgb("a07000"), width=4)
        for dx, col in ((-40, "ff4f9a"), (0, "4aa3ff"), (40, "7ccf5a")):
            circle(ctx, cx + dx, base + 18, 9)
            paint_path(ctx, fill=P.rgb(col), line=P.WHITE, width=2)
    elif item == 2:    # straw sun hat with a flower
        ellipse(ctx, cx, base + 6, 160, 26)
        paint_path(ctx, fill=P.rgb("ffe0a0"), line=P.rgb("b08040"), width=4)
        ctx.move_to(cx - 86, base + 10)
        ctx.curve_to(cx - 86, base + 110, cx + 86, base + 110, cx + 86, base + 10)
        ctx.close_path()
        paint_path(ctx, fill=shiny(P.rgb("ffe0a0"), base, base + 90), line=P.rgb("b08040"), width=4)
        ctx.rectangle(cx - 86, base + 12, 172, 18)
        paint_path(ctx, fill=P.HOT_PINK)
        flower(ctx, cx + 60, base + 28, 26)
        paint_path(ctx, fill=P.rgb("fff0f6"), line=P.rgb("c0508a"), width=2)
        circle(ctx, cx + 60, base + 28, 8)
        paint_path(ctx, fill=P.GOLD)
    elif item == 3:    # beret
        ellipse(ctx, cx + 20, base + 40, 120, 44, -0.12)
        paint_path(ctx, fill=shiny(P.rgb("f2455c"), base, base + 84), line=P.rgb("8a1a2a"), width=4)
        circle(ctx, cx + 40, base + 88, 8)
        paint_path(ctx, fill=P.rgb("f2455c"), line=P.rgb("8a1a2a"), width=3)
    elif item == 4:    # party cone
        ctx.move_to(cx - 60, base)
        ctx.line_to(cx, base + 150)
        ctx.line_to(cx + 60, base)
        ctx.close_path()
        paint_path(ctx, fill=shiny(P.LILAC, base, base + 150), line=P.rgb("6a3fb0"), width=4)
        for k in range(3):
            circle(ctx, cx - 20 + k * 20, base + 30 + (k % 2) * 30, 7)
            paint_path(ctx, fill=P.rgb(("ffe14a", "ff7eb6", "6fd6ff")[k]))
        circle(ctx, cx, base + 156, 14)
        paint_path(ctx, fill=P.HOT_PINK, line=P.WHITE, width=3)
    elif item == 5:    # cap
        ctx.move_to(cx - 100, base)
        ctx.curve_to(cx - 100, base + 110, cx + 100, base + 110, cx + 100, base)
        ctx.close_path()
        paint_path(ctx, fill=shiny(P.BLUE, base, base + 84), line=P.rgb("1f4f9a"), width=4)
        ellipse(ctx, cx + 100, base + 4, 70, 16, -0.05)
        paint_path(ctx, fill=P.rgb("ffe14a"), line=P.rgb("a08000"), width=4)
        star(ctx, cx - 10, base + 44, 20)
        paint_path(ctx, fill=P.WHITE)
    elif item == 6:    # big bow headband
        ctx.move_to(cx - 150, base - 60)
        ctx.curve_to(cx - 140, base + 40, cx + 140, base + 40, cx + 150, base - 60)
        paint_path(ctx, line=P.HOT_PINK, width=14)
        for side in (-1, 1):
            ctx.move_to(cx + 60 * side, base + 16)
            ctx.curve_to(cx + 150 * side, base + 80, cx + 150 * side, base - 40, cx + 60 * side, base + 16)
            paint_path(ctx, fill=shiny(P.PINK, base - 30, base + 70), line=P.rgb("a02a62"), width=4)
        ellipse(ctx, cx + 60, base + 16, 22, 20)
        paint_path(ctx, fill=P.HOT_PINK, line=P.rgb("a02a62"), width=4)
    elif item == 7:    # flower crown
        for k in range(7):
            a = math.pi * (0.08 + 0.84 * k / 6)
            x = cx - 150 * math.cos(a)
            y = base - 40 + 70 * math.sin(a)
            flower(ctx, x, y, 22)
            paint_path(ctx, fill=P.rgb(("ffb0d4", "fff3a0", "c9a7ff", "a9e2ff")[k % 4]), line=P.rgb("b05a8a"), width=2)
            circle(ctx, x, y, 6)
            paint_path(ctx, fill=P.GOLD)
    elif item == 8:    # little top hat
        ellipse(ctx, cx, base + 10, 90, 16)
        paint_path(ctx, fill=P.rgb("5a3a7a"), line=P.rgb("2a1a3a"), width=4)
        rrect(ctx, cx - 56, base + 12, 112, 110, 10)
        paint_path(ctx, fill=shiny(P.rgb("6a4a9a"), base, base + 120), line=P.rgb("2a1a3a"), width=4)
        ctx.rectangle(cx - 56, base + 24, 112, 20)
        paint_path(ctx, fill=P.HOT_PINK)
        heart(ctx, cx + 30, base + 34, 12)
        paint_path(ctx, fill=P.WHITE)
    elif item == 9:    # bunny ears
        for side in (-1, 1):
            ellipse(ctx, cx + 50 * side, base + 80, 26, 80, -0.2 * side)
            paint_path(ctx, fill=P.WHITE, line=P.rgb("b0a0c0"), width=4)
            ellipse(ctx, cx + 50 * side, base + 84, 13, 58, -0.2 * side)
            paint_path(ctx, fill=P.BABY_PINK)
        ctx.move_to(cx - 150, base - 60)
        ctx.curve_to(cx - 140, base + 40, cx + 140, base + 40, cx + 150, base - 60)
        paint_path(ctx, line=P.rgb("ffffff"), width=12)
    else:              # cat ears
        for side in (-1, 1):
            ctx.move_to(cx + 30 * side, base + 10)
            ctx.line_to(cx + 90 * side, base + 100)
            ctx.line_to(cx + 120 * side, base - 10)
            ctx.close_path()
            paint_path(ctx, fill=P.rgb("4a3a5a"), line=P.rgb("2a1a3a"), width=4)
            ctx.move_to(cx + 55 * side, base + 14)
            ctx.line_to(cx + 88 * side, base + 72)
            ctx.line_to(cx + 104 * side, base + 8)
            ctx.close_path()
            paint_path(ctx, fill=P.BABY_PINK)
        ctx.move_to(cx - 150, base - 60)
        ctx.curve_to(cx - 140, base + 40, cx + 140, base + 40, cx + 150, base - 60)
        paint_path(ctx, line=P.rgb("4a3a5a"), width=12)


def face_preview(ctx, lens=0, lash=0, shadow=0, blush=0, lips=0, earrings=0):
    """The whole head with its eyes, for thumbnails and icons."""
    G.draw_eye_whites(ctx)
    G.draw_iris(ctx, G.EYE_L, lens)
    G.draw_iris(ctx, G.EYE_R, lens)
    G.draw_head(ctx)
    if shadow:
        draw_eyeshadow(ctx, shadow)
    if blush:
        draw_blush(ctx, blush)
    if lips:
        draw_lips(ctx, lips)
    G.draw_lashes(ctx, lash)
    if earrings:
        draw_earrings(ctx, earrings)


def portrait(ctx, lens=0, lash=0, shadow=0, blush=0, lips=0, earrings=0, hair=0, robe_bottom=None):
    """The half-figure girl in her robe, dressed from item numbers (title screen, chooser); the
    robe ends at `robe_bottom` where a surround needs more of it."""
    from .figure import draw_half_body
    from .hair import draw_hair
    G.draw_eye_whites(ctx)
    G.draw_iris(ctx, G.EYE_L, lens)
    G.draw_iris(ctx, G.EYE_R, lens)
    draw_half_body(ctx, robe_bottom)
    if shadow:
        draw_eyeshadow(ctx, shadow)
    if blush:
        draw_blush(ctx, blush)
    if lips:
        draw_lips(ctx, lips)
    G.draw_lashes(ctx, lash)
    draw_hair(ctx, hair)
    if earrings:
        draw_earrings(ctx, earrings)
