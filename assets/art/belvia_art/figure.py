"""The half figure's body (robe, neck and head) of the spa and makeup screens; the dress-up
room's full figure is in full_figure.py."""

from . import palette as P
from . import girl as G
from .shapes import circle, ellipse, paint_path, set_paint, vgrad

ROBE = P.rgb("ffb8d6")


def draw_half_body(ctx, robe_bottom=None):
    """Her neck, robe and head; the robe runs down to `robe_bottom` (just past the foot of the
    screen unless a surround asks for more)."""
    bottom = -4 if robe_bottom is None else robe_bottom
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
    if bottom != -4:
        ctx.line_to(76, bottom)
        ctx.line_to(708, bottom)
    ctx.line_to(708, -4)
    ctx.curve_to(706, 80, 698, 165, 672, 205)
    ctx.curve_to(614, 272, 484, 285, 432, 298)
    ctx.line_to(392, 168)
    ctx.close_path()
    paint_path(ctx, fill=vgrad(0, 300, P.darker(ROBE, 0.05), P.lighter(ROBE, 0.25)),
               line=P.darker(ROBE, 0.4), width=4.5)
    # terry-cloth dots on the robe
    for i in range(9):
        for j in range(int((bottom - 40) // 60) + 1 if bottom < -40 else 0, 3):
            x = 120 + i * 62 + (j % 2) * 31
            y = 40 + j * 60
            if abs(x - 392) > 60 + (200 - max(y, 40)) * 0.3:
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
