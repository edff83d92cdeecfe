"""What surrounds the 768 x 1024 frame on screens of another shape: for each screen, its own
background drawn on past the frame's edges (the sky and bunting, the bathroom wall and the tray's
water, the makeup and dress-up rooms), with the pictures that run off the frame's edges (the tray,
the makeup table's strip, the item panels at rest) running on too, and a few things of its own
that stay clear of the frame, so no edge shows a seam. Written as four low-density pieces per
screen (canvas.Sheet.surround)."""
import math
import random

from . import palette as P
from . import menus as MN
from . import spa_tools as ST
from . import makeup as MK
from . import dressup as DR
from .canvas import REACH
from .shapes import circle, ellipse, heart, outside_spots, paint_path, rrect, set_paint, shiny, sparkle, vgrad


def cloud_bank(ctx, y_top, seed, fill, line):
    """A bank of fluffy clouds filling the bottom band, its top `y_top` below the frame."""
    rnd = random.Random(seed)
    x0, y0, x1, _ = REACH
    x = x0 - 40
    while x < x1 + 40:
        r = rnd.uniform(60, 90)
        circle(ctx, x, y_top - r - rnd.uniform(0, 24), r)
        x += r * rnd.uniform(1.2, 1.5)
    ctx.rectangle(x0, y0, x1 - x0, y_top - 100 - y0)
    # outlined outside only: a wide stroke under the fill
    set_paint(ctx, line)
    ctx.set_line_width(8)
    ctx.stroke_preserve()
    set_paint(ctx, fill)
    ctx.fill()
    for x, y in outside_spots(rnd, 30, (x0, y0, x1, y_top - 70), 12):
        heart(ctx, x, y, rnd.uniform(6, 11))
        set_paint(ctx, P.alpha(P.rgb("ff9cc8"), 0.6))
        ctx.fill()


def placed(ctx, x, y, k, draw, *args):
    """Draws `draw(ctx, *args)`, made in its own units, at design (x, y) scaled by `k`."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(k, k)
    draw(ctx, *args)
    ctx.restore()


def shelf(ctx, x, y, w, fill, line):
    """A little wall shelf, `w` wide, its top at design (x, y)."""
    rrect(ctx, x, y - 16, w, 16, 6)
    paint_path(ctx, fill=fill, line=line, width=3)
    for dx in (20, w - 32):
        ctx.move_to(x + dx, y - 16)
        ctx.line_to(x + dx + 6, y - 46)
        ctx.line_to(x + dx + 12, y - 16)
        paint_path(ctx, fill=P.darker(fill, 0.1), line=line, width=2.5)


def garland(ctx, y0, sag, colours, seed):
    """A string of round fairy lights across the top band."""
    x0, _, x1, _ = REACH
    ctx.move_to(x0, y0)
    ctx.curve_to(x0 + (x1 - x0) * 0.3, y0 - sag, x0 + (x1 - x0) * 0.7, y0 - sag, x1, y0)
    paint_path(ctx, line=P.rgb("b08ae0"), width=3)
    rnd = random.Random(seed)
    n = 44
    for k in range(n + 1):
        t = k / n
        x = x0 + (x1 - x0) * t
        y = y0 - sag * 0.75 * (1 - (2 * t - 1) ** 2) - 14
        col = P.rgb(colours[k % len(colours)])
        circle(ctx, x, y, 11)
        paint_path(ctx, fill=col, line=P.darker(col, 0.3), width=2)
        circle(ctx, x - 3, y + 3, 3)
        set_paint(ctx, P.alpha(P.WHITE, 0.8))
        ctx.fill()
    for x, y in outside_spots(rnd, 8, (x0, y0 + 20, x1, REACH[3]), 12):
        sparkle(ctx, x, y, rnd.uniform(5, 10))
        set_paint(ctx, P.alpha(P.WHITE, 0.8))
        ctx.fill()


def rubber_duck(ctx, x, y, k, facing=1):
    """A yellow duck floating on the water at design (x, y)."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(k * facing, k)
    ellipse(ctx, 0, 20, 44, 26)
    paint_path(ctx, fill=shiny(P.LEMON, -6, 46), line=P.rgb("c09000"), width=3)
    circle(ctx, 24, 56, 22)
    paint_path(ctx, fill=shiny(P.LEMON, 34, 78), line=P.rgb("c09000"), width=3)
    ctx.move_to(42, 58)
    ctx.line_to(62, 52)
    ctx.line_to(42, 46)
    ctx.close_path()
    paint_path(ctx, fill=P.rgb("ff9a40"), line=P.rgb("b05a10"), width=2.5)
    circle(ctx, 30, 62, 4)
    paint_path(ctx, fill=P.INK)
    ellipse(ctx, -8, 26, 20, 10, -0.3)
    paint_path(ctx, line=P.rgb("c09000"), width=3)
    ctx.restore()


def item_panel_at_rest(ctx, rest, size, draw):
    """An item panel where it rests (its right edge's middle at `rest`, the frame's edge), running
    on past the frame's edge and rounding off a little beyond it."""
    placed(ctx, rest[0] - size[0], rest[1] - size[1] / 2, 1.0, draw, size[0] + 70)


def title(ctx):
    MN.title_background(ctx, REACH)
    cloud_bank(ctx, -40, 5, P.rgb("fff0f8"), P.rgb("ffb0d4"))


def chooser(ctx):
    MN.level_background(ctx, REACH)


def spa(ctx):
    ST.background(ctx, REACH)
    # towels and soap on little shelves beside the mirror
    for x, k in ((-300, 1.0), (768 + 150, 1.0)):
        shelf(ctx, x - 10, 560, 170, P.rgb("ffd0e6"), P.rgb("c0508a"))
        placed(ctx, x, 560, k, ST.towel_stack)
        shelf(ctx, x + 20, 820, 130, P.rgb("ffd0e6"), P.rgb("c0508a"))
        placed(ctx, x + 4, 820, 1.0, ST.soap_dish_back)
        placed(ctx, x + 28, 826, 1.0, lambda c: ST.soap_bar(c, 56, 4))
        placed(ctx, x + 4, 820, 1.0, ST.soap_dish_front)
    ST.tray(ctx, REACH)
    # ducks afloat beside the tray and below it, and bubbles rising through the water
    for x, y, k, facing in ((-260, 150, 1.1, 1), (768 + 230, 146, 1.1, -1), (200, -160, 1.3, 1),
                            (560, -300, 1.0, -1)):
        rubber_duck(ctx, x, y, k, facing)
    rnd = random.Random(23)
    for x, y in outside_spots(rnd, 40, (REACH[0], REACH[1], REACH[2], 150), 20):
        circle(ctx, x, y, rnd.uniform(5, 16))
        paint_path(ctx, fill=P.alpha(P.WHITE, 0.3), line=P.alpha(P.WHITE, 0.7), width=2)


def vanity_things(ctx, x, y):
    """A perfume bottle and a lipstick standing on the makeup table's strip."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(0.7, 0.7)
    ctx.translate(-x, -y)
    rrect(ctx, x, y, 56, 70, 16)
    paint_path(ctx, fill=P.rgb("c9a7ff", 0.9), line=P.rgb("6a3fb0"), width=3)
    rrect(ctx, x + 18, y + 70, 20, 16, 4)
    paint_path(ctx, fill=shiny(P.GOLD, y + 70, y + 86), line=P.rgb("a07000"), width=2.5)
    circle(ctx, x + 28, y + 98, 13)
    paint_path(ctx, fill=P.rgb("ff9cc8"), line=P.rgb("c0508a"), width=2.5)
    heart(ctx, x + 28, y + 36, 12)
    paint_path(ctx, fill=P.alpha(P.WHITE, 0.7))
    ctx.save()
    ctx.translate(x + 70, y)
    ctx.scale(0.8, 0.8)
    ctx.translate(-340, -380)  # the icon's own spot in design space
    MK.icon_lipstick(ctx)
    ctx.restore()
    ctx.restore()


def drawers(ctx, y_top, fill, line):
    """The makeup table's drawers below its strip, filling the bottom band."""
    x0, y0, x1, _ = REACH
    ctx.rectangle(x0, y0, x1 - x0, y_top - y0)
    set_paint(ctx, vgrad(y0, y_top, P.darker(fill, 0.08), fill))
    ctx.fill()
    w, h, gap = 230, 150, 18
    for row in range(3):
        y = y_top - gap - (row + 1) * (h + gap) + h
        shift = (row % 2) * (w + gap) / 2
        x = x0 - shift
        while x < x1:
            rrect(ctx, x, y - h, w, h, 22)
            paint_path(ctx, fill=vgrad(y - h, y, P.lighter(fill, 0.15), P.lighter(fill, 0.45)), line=line, width=4)
            heart(ctx, x + w / 2, y - h / 2, 13)
            paint_path(ctx, fill=P.rgb("ffd36b"), line=P.rgb("a07000"), width=2.5)
            x += w + gap


def makeup(ctx):
    MK.background(ctx, REACH)
    garland(ctx, 1330, 60, ("fff3a0", "ffb0d4", "c9e8ff", "c8f0c0"), 31)
    drawers(ctx, -20, P.rgb("ffb0d4"), P.rgb("c0508a"))
    MK.bottom_strip(ctx, REACH)
    for x in (-300, 768 + 190):
        vanity_things(ctx, x, 170)
    item_panel_at_rest(ctx, (768, 562), MK.PANEL_SIZE, MK.item_panel)


def dressup(ctx):
    DR.background(ctx, REACH)
    garland(ctx, 1330, 60, ("ffb0d4", "c9a7ff", "fff3a0", "a9e2ff"), 37)
    # a rail of dresses on each side, standing on the floor
    for x in (-440, 768 + 110):
        for post in (x + 30, x + 370):
            rrect(ctx, post - 6, 150, 12, 300, 6)
            paint_path(ctx, fill=P.rgb("e0c0a0"), line=P.rgb("a07a50"), width=3)
        placed(ctx, x, 176, 1.25, MN.dressup_scene, 0, 0)
    rnd = random.Random(41)
    for x, y in outside_spots(rnd, 26, (REACH[0], REACH[1], REACH[2], 150), 14):
        heart(ctx, x, y, rnd.uniform(7, 12))
        set_paint(ctx, P.alpha(P.rgb("ff86bc"), 0.5))
        ctx.fill()
    item_panel_at_rest(ctx, (768, 412), DR.PANEL_SIZE, DR.item_panel)


def build(sheet):
    for stem, draw in (("Surround_Title", title), ("Surround_Chooser", chooser), ("Surround_Spa", spa),
                       ("Surround_MakeUp", makeup), ("Surround_DressUp", dressup)):
        sheet.surround(stem, draw)
