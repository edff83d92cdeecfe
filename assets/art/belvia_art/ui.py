"""Cards, badges and panels shared by the makeup table and the dress-up room."""
import random

from . import palette as P
from .shapes import (circle, ellipse, heart, paint_path, rrect, set_paint, sparkle, vgrad, hgrad, outside_spots,
    reach_curve, reach_rect, reach_vgrad)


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


def side_panel(ctx, w, h, fill, border, end=None):
    """A panel standing against the right edge, rounded on its left side; its right side runs off
    the screen, or, with `end`, runs on past the picture and rounds off at x = `end` (where a
    surround shows what lies beyond the frame's edge)."""
    run = w + 40 if end is None else end - 4
    rrect(ctx, 4, 4, run, h - 8, 36)
    paint_path(ctx, fill=hgrad(0, w, P.lighter(fill, 0.2), fill), line=border, width=6)
    rrect(ctx, 16, 16, run if end is None else end - 28, h - 32, 26)
    paint_path(ctx, line=P.alpha(P.WHITE, 0.7), width=3)
    rnd = random.Random(w * 31 + h)
    for _ in range(int(h / 40)):
        panel_twinkle(ctx, rnd, rnd.uniform(20, w - 10), rnd.uniform(24, h - 24))
    if end is not None:
        more = random.Random(w * 37 + h)
        for _ in range(int(h / 90)):
            panel_twinkle(ctx, more, more.uniform(w + 8, end - 20), more.uniform(24, h - 24))


def panel_twinkle(ctx, rnd, x, y):
    heart(ctx, x, y, rnd.uniform(4, 7)) if rnd.random() < 0.5 else sparkle(ctx, x, y, rnd.uniform(4, 8))
    set_paint(ctx, P.alpha(P.WHITE, 0.55))
    ctx.fill()


def room(ctx, wall1, wall2, floor, accent, reach=None):
    """A full-screen room backdrop: striped wall, floor and twinkles; with a reach, the whole
    room around the frame too."""
    w, h = 768, 1024
    x0, y0, x1, y1 = reach or (0, 0, w, h)
    reach_rect(ctx, reach)
    set_paint(ctx, reach_vgrad(0, h, wall1, wall2, reach))
    ctx.fill()
    for i in range(int(x0 // 64) * 64, int(x1), 64):
        ctx.rectangle(i, 180, 32, y1 - 180)
        set_paint(ctx, P.alpha(P.WHITE, 0.18))
        ctx.fill()
    curve = ((0, 200), (250, 230), (518, 230), (768, 200))
    left, right = ((x0, 170), (x1, 170)) if reach else (None, None)
    ctx.move_to(x0, y0)
    reach_curve(ctx, curve, left, right)
    ctx.line_to(x1, y0)
    ctx.close_path()
    set_paint(ctx, vgrad(0, 230, P.darker(floor, 0.05), P.lighter(floor, 0.3)))
    ctx.fill()
    ctx.new_path()
    reach_curve(ctx, curve, left, right)
    paint_path(ctx, line=P.darker(floor, 0.25), width=4)
    rnd = random.Random(int(wall1[0] * 1000))
    for _ in range(26):
        wall_twinkle(ctx, rnd, rnd.uniform(0, w), rnd.uniform(260, h))
    if reach:
        more = random.Random(int(wall1[0] * 1000) + 1)
        for x, y in outside_spots(more, 50, (x0, 260, x1, y1), 12):
            wall_twinkle(ctx, more, x, y)
    for x in (40, 728):
        for k in range(6):
            circle(ctx, x, 980 - k * 34, 9)
            paint_path(ctx, fill=P.alpha(accent, 0.8), line=P.WHITE, width=2)


def wall_twinkle(ctx, rnd, x, y):
    sparkle(ctx, x, y, rnd.uniform(5, 12))
    set_paint(ctx, P.alpha(P.WHITE, 0.75))
    ctx.fill()
