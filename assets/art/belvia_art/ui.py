"""Cards, badges and panels shared by the makeup table and the dress-up room."""
import random

from . import palette as P
from .shapes import circle, ellipse, heart, paint_path, rrect, set_paint, sparkle, vgrad, hgrad


def card(fill, border):
    """Backdrop for thumbnails: a rounded card."""
    def paint(ctx, w, h):
        rrect(ctx, 3, 3, w - 6, h - 6, 18)
        paint_path(ctx, fill=vgrad(0, h, P.lighter(fill, 0.1), P.lighter(fill, 0.6)), line=border, width=4)
    return paint


def card_clip(ctx, w, h):
    rrect(ctx, 6, 6, w - 12, h - 12, 15)


def badge(fill, border):
    """Backdrop for category icons: a glossy round badge."""
    def paint(ctx, w, h):
        r = min(w, h) / 2 - 4
        circle(ctx, w / 2, h / 2, r)
        paint_path(ctx, fill=vgrad(h / 2 - r, h / 2 + r, fill, P.lighter(fill, 0.65)), line=border, width=5)
        ellipse(ctx, w / 2, h / 2 + r * 0.55, r * 0.6, r * 0.22)
        set_paint(ctx, P.alpha(P.WHITE, 0.45))
        ctx.fill()
    return paint


def badge_clip(ctx, w, h):
    circle(ctx, w / 2, h / 2, min(w, h) / 2 - 8)


def side_panel(ctx, w, h, fill, border):
    """A panel standing against the right edge, rounded on its left side."""
    rrect(ctx, 4, 4, w + 40, h - 8, 36)
    paint_path(ctx, fill=hgrad(0, w, P.lighter(fill, 0.2), fill), line=border, width=6)
    rrect(ctx, 16, 16, w + 40, h - 32, 26)
    paint_path(ctx, line=P.alpha(P.WHITE, 0.7), width=3)
    rnd = random.Random(w * 31 + h)
    for _ in range(int(h / 40)):
        x, y = rnd.uniform(20, w - 10), rnd.uniform(24, h - 24)
        heart(ctx, x, y, rnd.uniform(4, 7)) if rnd.random() < 0.5 else sparkle(ctx, x, y, rnd.uniform(4, 8))
        set_paint(ctx, P.alpha(P.WHITE, 0.55))
        ctx.fill()


def room(ctx, wall1, wall2, floor, accent):
    """A full-screen room backdrop: striped wall, floor and twinkles."""
    w, h = 768, 1024
    ctx.rectangle(0, 0, w, h)
    set_paint(ctx, vgrad(0, h, wall1, wall2))
    ctx.fill()
    for i in range(0, w, 64):
        ctx.rectangle(i, 180, 32, h)
        set_paint(ctx, P.alpha(P.WHITE, 0.18))
        ctx.fill()
    ctx.move_to(0, 0)
    ctx.line_to(0, 200)
    ctx.curve_to(250, 230, 518, 230, 768, 200)
    ctx.line_to(768, 0)
    ctx.close_path()
    paint_path(ctx, fill=vgrad(0, 230, P.darker(floor, 0.05), P.lighter(floor, 0.3)), line=P.darker(floor, 0.25), width=4)
    rnd = random.Random(int(wall1[0] * 1000))
    for _ in range(26):
        x, y = rnd.uniform(0, w), rnd.uniform(260, h)
        sparkle(ctx, x, y, rnd.uniform(5, 12))
        set_paint(ctx, P.alpha(P.WHITE, 0.75))
        ctx.fill()
    for x in (40, 728):
        for k in range(6):
            circle(ctx, x, 980 - k * 34, 9)
            paint_path(ctx, fill=P.alpha(accent, 0.8), line=P.WHITE, width=2)
