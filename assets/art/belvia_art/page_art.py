"""The web page's own pictures, drawn like the game's: the sky tile behind the loading and end
screens, the phone that asks to be turned upright, and the sad browser that has no WebGL."""
import math
import random

from . import palette as P
from .shapes import circle, heart, paint_path, rrect, set_paint, shiny, sparkle, vgrad

SKY_TILE = 240


def sky_tile(ctx):
    """Clouds, hearts and twinkles in white on nothing, wrapping at the tile's edges so the tile
    repeats without a seam over the page's pink gradient."""
    n = SKY_TILE
    rnd = random.Random(12)

    def wrapped(draw, x, y, reach):
        for dx in (-n, 0, n):
            for dy in (-n, 0, n):
                if -reach < x + dx < n + reach and -reach < y + dy < n + reach:
                    draw(x + dx, y + dy)

    def cloud(x, y):
        for cx, cy, r in ((-26, 0, 20), (0, 10, 28), (28, 2, 21), (6, -7, 22)):
            circle(ctx, x + cx, y + cy, r)
        set_paint(ctx, P.alpha(P.WHITE, 0.55))
        ctx.fill()
    for x, y in ((50, 60), (175, 170)):
        wrapped(cloud, x, y, 60)
    for _ in range(14):
        x, y, s, kind = rnd.uniform(0, n), rnd.uniform(0, n), rnd.uniform(4, 9), rnd.random()

        def mark(px, py, s=s, kind=kind):
            (sparkle if kind < 0.5 else heart)(ctx, px, py, s)
            set_paint(ctx, P.alpha(P.WHITE, 0.75))
            ctx.fill()
        wrapped(mark, x, y, 12)


def phone(ctx, cx, cy, w, h):
    """A phone standing upright with a heart on its screen."""
    rrect(ctx, cx - w / 2, cy - h / 2, w, h, w * 0.18)
    paint_path(ctx, fill=shiny(P.rgb("ff7eb6"), cy - h / 2, cy + h / 2), line=P.rgb("a02a62"), width=8)
    rrect(ctx, cx - w / 2 + 14, cy - h / 2 + 30, w - 28, h - 60, 10)
    paint_path(ctx, fill=vgrad(cy - h / 2, cy + h / 2, P.rgb("c9e8ff"), P.rgb("fff4fb")), line=P.rgb("a02a62"), width=4)
    heart(ctx, cx, cy + 4, w * 0.2)
    paint_path(ctx, fill=P.rgb("ff4f9a"), line=P.WHITE, width=3)
    circle(ctx, cx, cy - h / 2 + 15, 6)
    paint_path(ctx, fill=P.alpha(P.WHITE, 0.8))


def turn_phone(ctx):
    """The phone and a round arrow turning it upright (the page turns the picture about)."""
    s = 256
    c = s / 2
    phone(ctx, c, c, 96, 176)
    ctx.new_sub_path()
    ctx.arc(c, c, 112, math.radians(200), math.radians(320))
    paint_path(ctx, line=P.rgb("ffd36b"), width=14)
    a = math.radians(320)
    x, y = c + 112 * math.cos(a), c + 112 * math.sin(a)
    ctx.move_to(x + 22 * math.cos(a), y + 22 * math.sin(a))
    ctx.line_to(x - 22 * math.cos(a), y - 22 * math.sin(a))
    ctx.line_to(x + 26 * math.cos(a - math.pi / 2), y + 26 * math.sin(a - math.pi / 2))
    ctx.close_path()
    paint_path(ctx, fill=P.rgb("ffd36b"), line=P.rgb("a07000"), width=3)


def sad_browser(ctx):
    """A browser window with a sad face where the game should be: this browser cannot draw it."""
    w, h = 320, 256
    rrect(ctx, 8, 8, w - 16, h - 16, 26)
    paint_path(ctx, fill=vgrad(8, h - 8, P.rgb("ffe3f0"), P.WHITE), line=P.rgb("b04a7c"), width=8)
    ctx.rectangle(12, h - 62, w - 24, 8)
    set_paint(ctx, P.rgb("b04a7c"))
    ctx.fill()
    for k, col in enumerate(("ff7eb6", "ffd36b", "9ae08a")):
        circle(ctx, 40 + k * 30, h - 36, 9)
        paint_path(ctx, fill=P.rgb(col), line=P.rgb("b04a7c"), width=3)
    rrect(ctx, 140, h - 48, 140, 24, 12)
    paint_path(ctx, fill=P.WHITE, line=P.rgb("b04a7c"), width=3)
    # the sad face
    cx, cy = w / 2, 96
    for dx in (-40, 40):
        circle(ctx, cx + dx, cy + 22, 10)
        paint_path(ctx, fill=P.INK)
    ctx.new_sub_path()
    ctx.arc(cx, cy - 36, 40, math.radians(40), math.radians(140))
    paint_path(ctx, line=P.INK, width=8)
    ctx.move_to(cx + 40, cy + 6)
    ctx.curve_to(cx + 52, cy - 14, cx + 30, cy - 18, cx + 40, cy + 6)
    paint_path(ctx, fill=P.rgb("8fd8ff"), line=P.rgb("3f9cc0"), width=2)


def build(sheet):
    sheet.local("page-sky.png", (SKY_TILE, SKY_TILE), sky_tile)
    sheet.local("turn-phone.png", (256, 256), turn_phone)
    sheet.local("no-webgl.png", (320, 256), sad_browser)
