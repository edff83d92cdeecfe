"""Socks and shoes of the dress-up figure, cut to full_figure's legs and feet.

A sock is the leg's own outline grown a little, from its cuff down round the foot; a shoe is the
foot grown a little more, below the line where the shoe opens. So both follow the figure if it
changes.
"""
from . import palette as P
from . import full_figure as F
from .shapes import circle, heart, paint_path, rrect, set_paint, shiny, sparkle, star

RAINBOW = ("ff5a6e", "ffa53a", "ffe14a", "5fd36b", "4aa3ff", "a070ff")

# ---- socks ------------------------------------------------------------------------------------

SOCKS = [None,
         # (colour, second colour, cuff height, pattern)
         ("ffffff", "ff7eb6", 110, "frill"), ("ff7eb6", "ffffff", 276, "stripes"),
         ("6fd6ff", "ffffff", 150, "dots"), ("9b6bff", "ffe14a", 284, "stars"),
         ("ffe14a", "ff9a3a", 120, "hearts"), ("ffffff", "4aa3ff", 284, "stripes"),
         ("5fd36b", "ffffff", 200, "dots"), ("f2455c", "ffffff", 150, "hearts"),
         ("c0c8d8", "ff7eb6", 270, "frill"), ("rainbow", "ffffff", 250, "rainbow")]


def _sock_motifs(ctx, side, top, pattern, col):
    rows = max(3, int((top - 60) / 22))
    for k in range(rows):
        y = 62 + k * (top - 80) / max(1, rows - 1)
        x, w = F.leg_centre(side, y)
        x += (k % 2 * 2 - 1) * w * 0.35
        if pattern == "dots":
            circle(ctx, x, y, 3)
        elif pattern == "stars":
            star(ctx, x, y, 4.8)
        elif pattern == "hearts":
            heart(ctx, x, y, 4.2)
        set_paint(ctx, col)
        ctx.fill()


def draw_socks(ctx, item):
    col, col2, top, pattern = SOCKS[item]
    c2 = P.rgb(col2)
    base = P.rgb(col) if col != "rainbow" else P.WHITE
    line = P.darker(base, 0.35) if col != "ffffff" else P.rgb("b0a0c0")
    for side in (-1, 1):
        ctx.save()
        F.leg_path(ctx, side, top, grow=1.2)
        paint_path(ctx, fill=base, keep=True)
        ctx.clip()
        if pattern in ("stripes", "rainbow"):
            for k in range(16):
                ctx.rectangle(300, 44 + k * 18, 200, 8)
                if pattern == "rainbow":
                    set_paint(ctx, P.rgb(RAINBOW[k % 6]))
                    ctx.fill()
            if pattern == "stripes":
                set_paint(ctx, P.alpha(c2, 0.95))
                ctx.fill()
        elif pattern != "frill":
            _sock_motifs(ctx, side, top, pattern, c2)
        # toe and heel of a contrasting knit
        ctx.rectangle(300, 0, 200, F.SOLE_Y + 9)
        set_paint(ctx, P.alpha(P.darker(base, 0.08), 0.9))
        ctx.fill()
        ctx.restore()
        F.leg_path(ctx, side, top, grow=1.2)
        paint_path(ctx, line=line, width=1.8)
        # the cuff
        left, right = F.leg_edges(side, top - 4)
        rrect(ctx, left - 2.5, top - 9, right - left + 5, 10, 4)
        paint_path(ctx, fill=c2 if pattern != "rainbow" else P.rgb("ff7eb6"), line=line, width=1.4)
        if pattern == "frill":
            x, w = F.leg_centre(side, top)
            for k in range(5):
                circle(ctx, x - w + k * w / 2, top + 1, 4.6)
                paint_path(ctx, fill=c2, line=P.darker(c2, 0.3), width=1)


# ---- shoes ------------------------------------------------------------------------------------

SHOES = [None,
         # (colour, kind, decoration)
         ("ff9ecb", "flat", "bow"), ("f2455c", "mary", None), ("ffffff", "sneaker", "stars"),
         ("9b6bff", "boot", None), ("ffc935", "sandal", None), ("4aa3ff", "boot", "dots"),
         ("c8f0ff", "flat", "sparkle"), ("7fe0b0", "ballet", None), ("ff9a3a", "platform", None),
         ("ffffff", "sneaker", "rainbow")]

# where the shoe opens above the toes: (height at the sides, height at the middle of the foot)
OPENINGS = {"flat": (60, 52), "mary": (60, 52), "ballet": (58, 50), "platform": (62, 54),
            "sneaker": (84, 70), "sandal": (56, 48), "boot": (150, 150)}


def _opening(ctx, side, kind):
    """Clip to the part of the foot a shoe covers: below its opening line."""
    hi, lo = OPENINGS[kind]
    ax = F.ankle(side)
    ctx.move_to(ax - 40, 0)
    ctx.line_to(ax - 40, hi)
    ctx.curve_to(ax - 12, hi, ax - 10, lo, ax, lo)
    ctx.curve_to(ax + 10, lo, ax + 12, hi, ax + 40, hi)
    ctx.line_to(ax + 40, 0)
    ctx.close_path()
    ctx.clip()


def _upper(ctx, side, kind, c, line):
    """The shoe's upper: the foot (or, for a boot, the leg and foot) grown and cut at the opening."""
    ctx.save()
    if kind == "boot":
        F.leg_path(ctx, side, 150, grow=2.8)
    else:
        _opening(ctx, side, kind)
        F.foot_path(ctx, side, grow=2.4)
        ctx.close_path()
    paint_path(ctx, fill=shiny(c, F.SOLE_Y - 4, 150 if kind == "boot" else 70), line=line, width=1.8)
    ctx.restore()


def _sole(ctx, side, depth, color, line):
    ax = F.ankle(side)
    ctx.save()
    F.foot_path(ctx, side, grow=2.6)
    ctx.close_path()
    ctx.clip()
    ctx.rectangle(ax - 40, 0, 80, F.SOLE_Y + 2.5)
    set_paint(ctx, color)
    ctx.fill()
    ctx.restore()
    if depth:
        # a platform: a block under the whole foot
        rrect(ctx, ax - 20 - (2 if side > 0 else 0), F.SOLE_Y - depth, 40, depth + 3, 4)
        paint_path(ctx, fill=color, line=line, width=1.5)


def _laces(ctx, side, line):
    ax = F.ankle(side)
    for k in range(3):
        y = 58 + k * 8
        ctx.move_to(ax - 5, y)
        ctx.line_to(ax + 5, y + 5)
        ctx.move_to(ax + 5, y)
        ctx.line_to(ax - 5, y + 5)
    paint_path(ctx, line=line, width=1.3)


def _ribbons(ctx, side):
    for k in range(4):
        y = 66 + k * 22
        left, right = F.leg_edges(side, y)
        ctx.move_to(left - 1, y)
        ctx.line_to(right + 1, y + 12)
        paint_path(ctx, line=P.HOT_PINK, width=2.4)


def _sandal(ctx, side, c, line):
    ax = F.ankle(side)
    _sole(ctx, side, 0, P.darker(c, 0.1), line)
    ctx.save()
    F.foot_path(ctx, side, grow=2.4)
    ctx.close_path()
    ctx.clip()
    for y in (44, 56):
        ctx.rectangle(ax - 30, y, 60, 5)
    paint_path(ctx, fill=c)
    ctx.restore()
    left, right = F.leg_edges(side, F.ANKLE_Y + 4)
    rrect(ctx, left - 2, F.ANKLE_Y + 1, right - left + 4, 5, 2.5)
    paint_path(ctx, fill=c, line=line, width=1.2)
    ctx.move_to(ax, 58)
    ctx.line_to(ax, F.ANKLE_Y + 2)
    paint_path(ctx, line=c, width=3)


def _decoration(ctx, side, deco):
    ax = F.ankle(side)
    if deco == "bow":
        for s in (-1, 1):
            ctx.move_to(ax, 54)
            ctx.curve_to(ax + s * 9, 60, ax + s * 9, 48, ax, 54)
            paint_path(ctx, fill=P.HOT_PINK, line=P.rgb("a02a62"), width=1)
        circle(ctx, ax, 54, 2)
        paint_path(ctx, fill=P.rgb("ffb0d4"))
    elif deco == "stars":
        star(ctx, ax + side * 10, 48, 4.5)
        paint_path(ctx, fill=P.rgb("ffe14a"), line=P.rgb("a07000"), width=0.8)
    elif deco == "dots":
        for k in range(4):
            circle(ctx, ax + (k % 2 * 2 - 1) * 4, 62 + k * 22, 2.6)
            paint_path(ctx, fill=P.WHITE)
    elif deco == "sparkle":
        sparkle(ctx, ax + side * 8, 46, 5.5)
        paint_path(ctx, fill=P.WHITE)
    elif deco == "rainbow":
        ctx.save()
        F.foot_path(ctx, side, grow=2.4)
        ctx.close_path()
        ctx.clip()
        for k, rc in enumerate(("ff5a6e", "ffe14a", "4aa3ff")):
            ctx.move_to(ax - 30, 42 + k * 4)
            ctx.line_to(ax + 30, 42 + k * 4)
            paint_path(ctx, line=P.rgb(rc), width=2.4)
        ctx.restore()


def draw_shoes(ctx, item):
    col, kind, deco = SHOES[item]
    c = P.rgb(col)
    line = P.darker(c, 0.45) if col != "ffffff" else P.rgb("8a7aa0")
    for side in (-1, 1):
        if kind == "sandal":
            _sandal(ctx, side, c, line)
            continue
        if kind == "ballet":
            _ribbons(ctx, side)
        _upper(ctx, side, kind, c, line)
        if kind == "boot":
            left, right = F.leg_edges(side, 146)
            rrect(ctx, left - 5, 140, right - left + 10, 12, 5)
            paint_path(ctx, fill=P.lighter(c, 0.4), line=line, width=1.5)
        if kind == "platform":
            _sole(ctx, side, 10, P.rgb("ffe0a0"), line)
        elif kind == "sneaker":
            _sole(ctx, side, 0, P.WHITE, line)
            _laces(ctx, side, line)
        else:
            _sole(ctx, side, 0, P.darker(c, 0.2), line)
        if kind == "mary":
            left, right = F.leg_edges(side, 66)
            ctx.move_to(left - 2, 64)
            ctx.line_to(right + 2, 68)
            paint_path(ctx, line=line, width=4.5)
            ctx.move_to(left - 2, 64)
            ctx.line_to(right + 2, 68)
            paint_path(ctx, line=c, width=2.5)
            circle(ctx, right + 1 if side < 0 else left - 1, 67 if side < 0 else 65, 2)
            paint_path(ctx, fill=P.rgb("ffe14a"), line=line, width=0.8)
        _decoration(ctx, side, deco)
