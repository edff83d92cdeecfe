"""The grown-ups' gate: the veil over the screen, the card, the padlock, the number pad's keys, the
close button and the numerals of the task ("7 x 8 = ? ?").

The numerals are drawn as strokes, not set in a font, so every build draws them the same and no
writing system is assumed: the gate asks nothing in words.
"""
import math

from . import palette as P
from .menus import round_button
from .shapes import circle, heart, paint_path, rrect, set_paint, sparkle, vgrad

INK = P.rgb("6a3fb0")       # the numerals and the pad's outlines
RIM = P.rgb("e0508a")       # the card's and the keys' rims
CARD = (600, 880)
KEY = 128
DIGIT = (72, 104)
SIGN = 64
SLOT = (88, 116)
STROKE = 13


def veil(ctx):
    """A dim over the activity; the game stretches this small square over the screen."""
    ctx.rectangle(0, 0, 8, 8)
    set_paint(ctx, P.rgb("3a1f4a", 0.6))
    ctx.fill()


def card(ctx):
    w, h = CARD
    rrect(ctx, 7, 7, w - 14, h - 14, 48)
    paint_path(ctx, fill=vgrad(0, h, P.rgb("fff4fa"), P.CREAM), line=RIM, width=8)
    rrect(ctx, 20, 20, w - 40, h - 40, 34)
    paint_path(ctx, line=P.alpha(P.BABY_PINK, 0.9), width=3)
    for x, y, r in ((56, h - 56, 12), (w - 150, 50, 10), (50, 60, 9), (w - 52, h / 2, 8)):
        sparkle(ctx, x, y, r)
        paint_path(ctx, fill=P.alpha(P.PINK, 0.45))
    for x, y in ((w - 56, 110), (48, h / 2 + 60)):
        heart(ctx, x, y, 10)
        paint_path(ctx, fill=P.alpha(P.PINK, 0.35))


def padlock(ctx):
    s = 120
    c = s / 2
    circle(ctx, c, c, c - 5)
    paint_path(ctx, fill=vgrad(5, s - 5, P.PURPLE, P.LILAC), line=P.rgb("5b2fc4"), width=5)
    # the shackle, then the body over its ends
    ctx.new_path()
    ctx.arc(c, c + 6, 20, 0, math.pi)
    ctx.move_to(c - 20, c + 6)
    ctx.line_to(c - 20, c - 6)
    ctx.move_to(c + 20, c + 6)
    ctx.line_to(c + 20, c - 6)
    paint_path(ctx, line=P.WHITE, width=9)
    rrect(ctx, c - 30, c - 38, 60, 46, 10)
    paint_path(ctx, fill=P.WHITE, line=P.rgb("5b2fc4"), width=3)
    circle(ctx, c, c - 12, 7)
    paint_path(ctx, fill=P.rgb("5b2fc4"))
    rrect(ctx, c - 3, c - 30, 6, 16, 3)
    paint_path(ctx, fill=P.rgb("5b2fc4"))


def close_button(ctx):
    s = 96
    round_button(ctx, s, P.PINK, P.rgb("b0306a"))
    c = s / 2
    ctx.move_to(c - 16, c - 14)
    ctx.line_to(c + 16, c + 18)
    ctx.move_to(c - 16, c + 18)
    ctx.line_to(c + 16, c - 14)
    paint_path(ctx, line=P.WHITE, width=10)


def key(pressed):
    def draw(ctx):
        s, r = KEY, 30
        face = P.BABY_PINK if pressed else P.WHITE
        lift = 0 if pressed else 6
        rrect(ctx, 6, 4, s - 12, s - 14, r)
        paint_path(ctx, fill=P.rgb("f3a6c8"))
        rrect(ctx, 6, 4 + lift, s - 12, s - 14, r)
        paint_path(ctx, fill=vgrad(4 + lift, s - 10 + lift, P.lighter(face, 0.0), P.lighter(face, 0.6)),
                   line=RIM, width=4)
    return draw


# The numerals, as pen strokes in a 72 x 104 box: (kind, values) steps of one path each.
# "M"/"L" move and line to a point, "A"/"N" an arc (centre, radius, start and end in degrees,
# anticlockwise / clockwise), "C" a curve to the last of three points.
NUMERALS = {
    0: [("E", (36, 52, 20, 37))],
    1: [("M", (24, 78)), ("L", (39, 90)), ("L", (39, 15))],
    2: [("N", (36, 70, 20, 165, -35)), ("L", (17, 15)), ("L", (56, 15))],
    3: [("N", (36, 71, 18, 150, -90)), ("N", (36, 34, 19, 90, -150))],
    4: [("M", (47, 15)), ("L", (47, 90)), ("L", (15, 38)), ("L", (58, 38))],
    5: [("M", (54, 89)), ("L", (22, 89)), ("L", (19, 57)), ("N", (35, 36, 22, 130, -140))],
    6: [("M", (52, 89)), ("C", (30, 87, 16, 66, 16, 35)), ("A", (36, 35, 20, 180, 540))],
    7: [("M", (16, 89)), ("L", (56, 89)), ("L", (29, 15))],
    8: [("A", (36, 71, 16, 0, 360)), ("A", (36, 33, 20, 0, 360))],
    9: [("A", (36, 69, 20, 0, 360)), ("M", (56, 69)), ("C", (56, 40, 44, 16, 20, 15))],
}


def trace(ctx, steps):
    ctx.new_path()
    for kind, v in steps:
        if kind == "M":
            ctx.move_to(*v)
        elif kind == "L":
            ctx.line_to(*v)
        elif kind == "C":
            ctx.curve_to(*v)
        elif kind == "E":
            cx, cy, rx, ry = v
            ctx.save()
            ctx.translate(cx, cy)
            ctx.scale(rx / ry, 1)
            ctx.new_sub_path()
            ctx.arc(0, 0, ry, 0, 2 * math.pi)
            ctx.close_path()
            ctx.restore()
        else:
            cx, cy, r, a0, a1 = v
            if kind == "A" and a1 - a0 >= 360:
                ctx.new_sub_path()
            arc = ctx.arc if kind == "A" else ctx.arc_negative
            arc(cx, cy, r, math.radians(a0), math.radians(a1))


def pen(ctx, steps):
    """A numeral or sign: a white halo under the ink, so it reads on the keys and on the card."""
    trace(ctx, steps)
    paint_path(ctx, line=P.WHITE, width=STROKE + 6)
    trace(ctx, steps)
    paint_path(ctx, line=INK, width=STROKE)


def numeral(n):
    return lambda ctx: pen(ctx, NUMERALS[n])


def times(ctx):
    c, d = SIGN / 2, 14
    pen(ctx, [("M", (c - d, c - d)), ("L", (c + d, c + d)), ("M", (c - d, c + d)), ("L", (c + d, c - d))])


def equals(ctx):
    c, d = SIGN / 2, 16
    pen(ctx, [("M", (c - d, c + 9)), ("L", (c + d, c + 9)), ("M", (c - d, c - 9)), ("L", (c + d, c - 9))])


def slot(ctx):
    w, h = SLOT
    rrect(ctx, 5, 5, w - 10, h - 10, 16)
    paint_path(ctx, fill=P.WHITE, line=RIM, width=4)
    ctx.move_to(22, 20)
    ctx.line_to(w - 22, 20)
    paint_path(ctx, line=P.alpha(RIM, 0.5), width=4)


def build(sheet):
    sheet.local("Gate_Veil.png", (8, 8), veil)
    sheet.local("Gate_Card.png", CARD, card)
    sheet.local("Gate_Lock.png", (120, 120), padlock)
    sheet.local("Gate_Close.png", (96, 96), close_button)
    sheet.local("Gate_Key.png", (KEY, KEY), key(False))
    sheet.local("Gate_Key_Pressed.png", (KEY, KEY), key(True))
    for n in range(10):
        sheet.local("Gate_Digit_%d.png" % n, DIGIT, numeral(n))
    sheet.local("Gate_Times.png", (SIGN, SIGN), times)
    sheet.local("Gate_Equals.png", (SIGN, SIGN), equals)
    sheet.local("Gate_Slot.png", SLOT, slot)
