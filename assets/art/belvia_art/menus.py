"""Title screen, activity chooser and the settings panel's buttons."""
import math
import random

from . import palette as P
from . import girl as G
from . import items as I
from . import hair as H
from . import footwear as FW
from . import wardrobe as W
from .spa_girl import draw_towel
from .shapes import (circle, ellipse, flower, heart, paint_path, rrect, set_paint, shiny, sparkle, star,
    vgrad, rgrad, gloss, edge_spots, outside_spots, reach_curve, reach_rect, reach_vgrad)


def sky(ctx, top, bottom, seed, reach=None):
    w, h = 768, 1024
    reach_rect(ctx, reach)
    set_paint(ctx, reach_vgrad(0, h, bottom, top, reach))
    ctx.fill()
    rnd = random.Random(seed)
    clouds = [(rnd.uniform(-40, 800), rnd.uniform(120, 1000), rnd.uniform(0.6, 1.3)) for _ in range(9)]
    if reach:
        more = random.Random(seed + 100)
        clouds += [(x, y, more.uniform(0.6, 1.3)) for x, y in outside_spots(more, 10, reach, 120)]
    for x, y, s in clouds:
        for dx, dy, r in ((-40, 0, 30), (0, 14, 42), (44, 2, 32), (10, -10, 34)):
            circle(ctx, x + dx * s, y + dy * s, r * s)
        set_paint(ctx, P.alpha(P.WHITE, 0.7))
        ctx.fill()
    for _ in range(40):
        twinkle(ctx, rnd, rnd.uniform(0, w), rnd.uniform(0, h))
    if reach:
        more = random.Random(seed + 200)
        for x, y in outside_spots(more, 24, reach, 12) + edge_spots(more, 10, 6, 60):
            twinkle(ctx, more, x, y)


def twinkle(ctx, rnd, x, y):
    """A white sparkle or heart of the sky (the sizes and the choice from `rnd`)."""
    if rnd.random() < 0.5:
        sparkle(ctx, x, y, rnd.uniform(4, 11))
    else:
        heart(ctx, x, y, rnd.uniform(4, 9))
    set_paint(ctx, P.alpha(P.WHITE, 0.8))
    ctx.fill()


def rainbow(ctx, cx, cy, r, width, reach=None):
    # around the frame its feet run on down behind the hill
    foot = 0.4 if reach else 0.0
    for k, col in enumerate(("ff8aa8", "ffc07a", "ffef8a", "a8ec9a", "9ad4ff", "c9a7ff")):
        ctx.new_sub_path()
        ctx.arc(cx, cy, r - k * width, -foot, math.pi + foot)
        paint_path(ctx, line=P.rgb(col, 0.85), width=width)


def ground(ctx, curve, fill, line, reach, left_y, right_y):
    """A hill or meadow whose top edge is `curve` across the frame; in a surround drawing it runs
    on (heights `left_y` and `right_y` at the reach's sides) and down to the reach's foot. Only
    the top edge is outlined: the other sides run off the screen."""
    x0, y0, x1, _ = reach or (0, 0, 768, 0)
    left, right = ((x0, left_y), (x1, right_y)) if reach else (None, None)
    ctx.move_to(x0, y0)
    reach_curve(ctx, curve, left, right)
    ctx.line_to(x1, y0)
    ctx.close_path()
    set_paint(ctx, fill)
    ctx.fill()
    ctx.new_path()
    reach_curve(ctx, curve, left, right)
    paint_path(ctx, line=line, width=4)


def title_background(ctx, reach=None):
    sky(ctx, P.rgb("ffb8dc"), P.rgb("fff0f8"), 3, reach)
    rainbow(ctx, 384, 120, 520, 22, reach)
    ground(ctx, ((0, 110), (200, 160), (560, 60), (768, 120)),
           vgrad(0, 140, P.rgb("ff9ccc"), P.rgb("ffd0e6")), P.rgb("e070a8"), reach, 70, 150)
    # the girl smiles from the lower right
    ctx.save()
    ctx.translate(545, 300)
    ctx.scale(0.78, 0.78)
    ctx.translate(-390, -480)
    # around the frame her robe runs on to the reach's foot
    I.portrait(ctx, lens=4, lash=1, blush=1, lips=2, earrings=7, hair=1,
               robe_bottom=480 + (reach[1] - 300) / 0.78 if reach else None)
    ctx.restore()


def title(ctx):
    """The game's emblem: a jewelled heart under a tiara, with a ribbon and tools of the trade."""
    w = 420
    cx, cy = w / 2, 130
    ctx.move_to(40, 70)
    ctx.line_to(380, 70)
    ctx.line_to(410, 40)
    ctx.line_to(360, 46)
    ctx.line_to(380, 20)
    ctx.line_to(40, 20)
    ctx.line_to(60, 46)
    ctx.line_to(10, 40)
    ctx.close_path()
    paint_path(ctx, fill=vgrad(20, 70, P.rgb("c0508a"), P.rgb("ff7eb6")), line=P.rgb("8a2a5a"), width=4)
    for x in (70, 110, 310, 350):
        star(ctx, x, 45, 10)
        paint_path(ctx, fill=P.rgb("ffe680"), line=P.rgb("a07000"), width=1.5)
    heart(ctx, cx, cy + 26, 110)
    paint_path(ctx, fill=shiny(P.HOT_PINK, 40, 230), line=P.rgb("a02a62"), width=6)
    heart(ctx, cx, cy + 30, 84)
    paint_path(ctx, fill=rgrad(cx - 30, cy + 60, 140, P.rgb("ffd6ea"), P.rgb("ff86bc")))
    gloss(ctx, cx - 50, cy + 82, 24, 12, 0.7, 0.6)
    # tiara
    ctx.move_to(cx - 80, 222)
    for dx, dy in ((-80, 262), (-45, 240), (-20, 276), (0, 296), (20, 276), (45, 240), (80, 262), (80, 222)):
        ctx.line_to(cx + dx, dy)
    ctx.close_path()
    paint_path(ctx, fill=shiny(P.GOLD, 222, 296), line=P.rgb("a07000"), width=4)
    for dx, col in ((-45, "6fd6ff"), (0, "ff4f9a"), (45, "7ccf5a")):
        circle(ctx, cx + dx, 236, 8)
        paint_path(ctx, fill=P.rgb(col), line=P.WHITE, width=2)
    # lipstick and mirror at the sides
    rrect(ctx, 26, 90, 34, 46, 6)
    paint_path(ctx, fill=shiny(P.GOLD, 90, 136), line=P.rgb("a07000"), width=3)
    ctx.move_to(30, 136)
    ctx.line_to(30, 170)
    ctx.line_to(56, 186)
    ctx.line_to(56, 136)
    ctx.close_path()
    paint_path(ctx, fill=shiny(P.RED, 136, 186), line=P.rgb("8a1a2a"), width=3)
    circle(ctx, 372, 160, 32)
    paint_path(ctx, fill=P.rgb("dff4ff"), line=P.rgb("9b6bff"), width=7)
    rrect(ctx, 364, 80, 16, 48, 6)
    paint_path(ctx, fill=P.rgb("c9a7ff"), line=P.rgb("6a3fb0"), width=3)
    for x, y, r in ((cx - 120, 250, 14), (cx + 130, 240, 12), (cx + 10, 150, 18), (cx - 40, 110, 9)):
        sparkle(ctx, x, y, r)
        paint_path(ctx, fill=P.WHITE, line=P.rgb("ffb0d4"), width=1.5)


def round_button(ctx, size, fill, border):
    r = size / 2 - 6  # the raised face sits 2 up; its outline must end inside the canvas
    circle(ctx, size / 2, size / 2 - 2, r)
    paint_path(ctx, fill=P.darker(fill, 0.25))
    circle(ctx, size / 2, size / 2 + 2, r)
    paint_path(ctx, fill=shiny(fill, size / 2 - r, size / 2 + r), line=border, width=5)
    ellipse(ctx, size / 2, size / 2 + r * 0.5, r * 0.6, r * 0.22)
    set_paint(ctx, P.alpha(P.WHITE, 0.5))
    ctx.fill()


def play_button(ctx):
    s = 180
    round_button(ctx, s, P.rgb("5fd36b"), P.rgb("2a8a3a"))
    ctx.move_to(s / 2 - 24, s / 2 + 40)
    ctx.line_to(s / 2 + 44, s / 2 + 2)
    ctx.line_to(s / 2 - 24, s / 2 - 36)
    ctx.close_path()
    paint_path(ctx, fill=P.WHITE, line=P.rgb("2a8a3a"), width=4)


def house(ctx, cx, cy, s, col):
    ctx.move_to(cx - s, cy)
    ctx.line_to(cx, cy + s)
    ctx.line_to(cx + s, cy)
    ctx.line_to(cx + s * 0.72, cy)
    ctx.line_to(cx + s * 0.72, cy - s * 0.8)
    ctx.line_to(cx - s * 0.72, cy - s * 0.8)
    ctx.line_to(cx - s * 0.72, cy)
    ctx.close_path()
    paint_path(ctx, fill=P.WHITE, line=col, width=3.5)
    rrect(ctx, cx - s * 0.2, cy - s * 0.8, s * 0.4, s * 0.5, 4)
    paint_path(ctx, fill=col)


def gear(ctx, cx, cy, r, col):
    ctx.new_sub_path()
    for k in range(16):
        a = k * math.pi / 8
        rad = r if k % 2 == 0 else r * 0.78
        ctx.line_to(cx + rad * math.cos(a - 0.1), cy + rad * math.sin(a - 0.1))
        ctx.line_to(cx + rad * math.cos(a + 0.1), cy + rad * math.sin(a + 0.1))
    ctx.close_path()
    paint_path(ctx, fill=P.WHITE, line=col, width=3)
    circle(ctx, cx, cy, r * 0.35)
    paint_path(ctx, fill=col)


def setting_button(kind):
    s = 90
    cols = {1: ("9b6bff", "5b2fc4"), 2: ("ff7eb6", "b0306a"), 3: ("ffb020", "a06a00"), 4: ("4aa3ff", "1f5fc2")}

    def draw(ctx):
        fill, border = cols[kind]
        round_button(ctx, s, P.rgb(fill), P.rgb(border))
        b = P.rgb(border)
        c = s / 2
        if kind == 1:
            gear(ctx, c, c + 2, 26, b)
        elif kind == 2:
            house(ctx, c, c + 2, 24, b)
        elif kind == 3:
            for dx in (-1, 1):
                for dy in (-1, 1):
                    rrect(ctx, c + dx * 12 - 10, c + 2 + dy * 12 - 10, 20, 20, 6)
                    paint_path(ctx, fill=P.WHITE, line=b, width=2.5)
            star(ctx, c + 12, c + 14, 7)
            paint_path(ctx, fill=P.rgb("ff4f9a"))
        else:
            for x, y in ((c - 16, c + 2), (c + 16, c + 18), (c + 16, c - 14)):
                circle(ctx, x, y, 9)
                paint_path(ctx, fill=P.WHITE, line=b, width=2.5)
            ctx.move_to(c - 16, c + 2)
            ctx.line_to(c + 16, c + 18)
            ctx.move_to(c - 16, c + 2)
            ctx.line_to(c + 16, c - 14)
            paint_path(ctx, line=P.WHITE, width=4)
            for x, y in ((c - 16, c + 2), (c + 16, c + 18), (c + 16, c - 14)):
                circle(ctx, x, y, 9)
                paint_path(ctx, fill=P.WHITE, line=b, width=2.5)
    return draw


def home_button(ctx):
    round_button(ctx, 96, P.rgb("ff7eb6"), P.rgb("b0306a"))
    house(ctx, 48, 50, 26, P.rgb("b0306a"))


def bunting(ctx, y0, sag, colours, reach=None):
    """A string of little flags across the top of the screen; around the frame the next strings
    hang on beside it, from the same pins."""
    span = 788
    swags = range(-1, 2) if reach else range(0, 1)
    for swag in swags:
        x0 = -10 + swag * span
        ctx.move_to(x0, y0)
        ctx.curve_to(x0 + 260, y0 - sag, x0 + 528, y0 - sag, x0 + span, y0)
        paint_path(ctx, line=P.rgb("b08ae0"), width=4)
    n = 13
    for swag in swags:
        for k in range(n):
            t = (k + 0.5) / n
            x = -10 + swag * span + span * t
            y = y0 - sag * 0.75 * (1 - (2 * t - 1) ** 2) * 1.0 - 2
            ctx.move_to(x - 22, y)
            ctx.line_to(x + 22, y)
            ctx.line_to(x, y - 44)
            ctx.close_path()
            col = P.rgb(colours[(k + swag * n) % len(colours)])
            paint_path(ctx, fill=col, line=P.darker(col, 0.3), width=2.5)
            heart(ctx, x, y - 16, 6)
            set_paint(ctx, P.alpha(P.WHITE, 0.8))
            ctx.fill()
    if reach:
        for swag in range(0, 2):  # a pink bow on each pin beside the frame
            x = -10 + swag * span
            for side in (-1, 1):
                heart(ctx, x + side * 9, y0 + 2, 8)
                paint_path(ctx, fill=P.rgb("ff9cc8"), line=P.rgb("c0508a"), width=2)
            circle(ctx, x, y0 + 2, 5)
            paint_path(ctx, fill=P.rgb("ff7eb6"), line=P.rgb("c0508a"), width=2)


def level_background(ctx, reach=None):
    sky(ctx, P.rgb("c9e8ff"), P.rgb("fff4fb"), 9, reach)
    for k in range(3):
        ctx.move_to(0, 180 + k * 300)
        curve = ((0, 180 + k * 300), (250, 260 + k * 300), (520, 100 + k * 300), (768, 200 + k * 300))
        if reach:
            ctx.new_path()
            reach_curve(ctx, curve, (reach[0], 230 + k * 300), (reach[2], 120 + k * 300))
        else:
            reach_curve(ctx, curve)
        paint_path(ctx, line=P.alpha(P.rgb("ffb0d4"), 0.45), width=26)
    if reach:  # a second string of flags higher up the sky
        bunting(ctx, 1360, 70, ("9ae08a", "c9a7ff", "ff8fb8", "8fd8f0", "ffd36b"), reach)
    bunting(ctx, 1000, 90, ("ff8fb8", "ffd36b", "8fd8f0", "c9a7ff", "9ae08a"), reach)
    # a flower meadow along the bottom
    ground(ctx, ((0, 90), (260, 130), (520, 60), (768, 110)),
           vgrad(0, 120, P.rgb("8fdc7a"), P.rgb("c8f4b0")), P.rgb("5aa84a"), reach, 70, 80)
    rnd = random.Random(4)
    for _ in range(16):
        x, y = rnd.uniform(150, 760), rnd.uniform(14, 70)
        meadow_flower(ctx, rnd, x, y)
    if reach:
        more = random.Random(40)
        for x, y in outside_spots(more, 36, (reach[0], reach[1], reach[2], 60), 14):
            meadow_flower(ctx, more, x, y)


def meadow_flower(ctx, rnd, x, y):
    flower(ctx, x, y, 12)
    col = P.rgb(rnd.choice(("ffb0d4", "fff3a0", "c9a7ff", "ffffff")))
    paint_path(ctx, fill=col, line=P.darker(col, 0.3), width=1.5)
    circle(ctx, x, y, 4)
    paint_path(ctx, fill=P.GOLD)


FRAME_W, FRAME_H = 320, 250


def frame(fill, border, scene):
    """A picture card: a soft shadow, a thick rounded band in the activity's colour with a white
    stitch, and the scene inside it. Everything stays inside the card, so nothing peeks out."""
    def draw(ctx):
        w, h = FRAME_W, FRAME_H
        rrect(ctx, 6, 3, w - 12, h - 10, 44)
        set_paint(ctx, P.alpha(P.darker(border, 0.3), 0.35))
        ctx.fill()
        rrect(ctx, 4, 7, w - 8, h - 11, 44)
        paint_path(ctx, fill=vgrad(7, h - 4, P.darker(border, 0.05), P.lighter(border, 0.2)),
                   line=P.darker(border, 0.3), width=3)
        rrect(ctx, 11, 14, w - 22, h - 25, 37)
        ctx.set_dash([7, 6])
        paint_path(ctx, line=P.alpha(P.WHITE, 0.85), width=2.5)
        ctx.set_dash([])
        rrect(ctx, 17, 20, w - 34, h - 37, 31)
        paint_path(ctx, fill=vgrad(20, h - 17, P.lighter(fill, 0.15), P.lighter(fill, 0.7)), line=P.WHITE, width=5)
        ctx.save()
        rrect(ctx, 20, 23, w - 40, h - 43, 28)
        ctx.clip()
        scene(ctx, w, h)
        ctx.restore()
        for x, y in ((34, h - 34), (w - 34, 38)):
            sparkle(ctx, x, y, 13)
            paint_path(ctx, fill=P.WHITE, line=border, width=2)
    return draw


def fit(ctx, w, h, region, k_extra=1.0, dy=0.0):
    x0, y0, x1, y1 = region
    k = min(w / (x1 - x0), h / (y1 - y0)) * k_extra
    ctx.translate(w / 2, h / 2 + dy)
    ctx.scale(k, k)
    ctx.translate(-(x0 + x1) / 2, -(y0 + y1) / 2)


def spa_scene(ctx, w, h):
    ctx.save()
    fit(ctx, w, h, (200, 300, 580, 830), 0.95, -20)
    G.draw_eye_whites(ctx)
    G.draw_iris(ctx, G.EYE_L, 0)
    G.draw_iris(ctx, G.EYE_R, 0)
    G.draw_head(ctx)
    G.draw_closed_eyes(ctx)
    draw_towel(ctx)
    ctx.restore()
    for x, y, r in ((40, 60, 16), (60, 100, 10), (270, 70, 18), (250, 120, 11), (290, 170, 9)):
        circle(ctx, x, y, r)
        paint_path(ctx, fill=P.rgb("e8f6ff", 0.85), line=P.rgb("8fc8f0"), width=2)


def makeup_scene(ctx, w, h):
    ctx.save()
    fit(ctx, w, h, (150, 300, 630, 850), 0.95, -16)
    I.face_preview(ctx, lens=3, lash=6, shadow=2, blush=2, lips=1, earrings=3)
    H.draw_hair(ctx, 2)
    ctx.restore()
    ctx.save()
    ctx.translate(246, 46)
    ctx.rotate(-0.3)
    rrect(ctx, 0, 0, 26, 40, 5)
    paint_path(ctx, fill=shiny(P.GOLD, 0, 40), line=P.rgb("a07000"), width=3)
    ctx.move_to(3, 40)
    ctx.line_to(3, 70)
    ctx.line_to(23, 82)
    ctx.line_to(23, 40)
    ctx.close_path()
    paint_path(ctx, fill=P.RED, line=P.rgb("8a1a2a"), width=3)
    ctx.restore()


def dressup_scene(ctx, w, h):
    # two dresses on hangers under a rail, and a pair of shoes standing below the short one
    ctx.move_to(24, 200)
    ctx.line_to(296, 200)
    paint_path(ctx, line=P.rgb("c0a080"), width=6)
    for item, x, k in ((2, 100, 0.24), (1, 222, 0.24)):
        ctx.save()
        ctx.translate(x, 186)
        ctx.scale(k, k)
        ctx.translate(-396, -770)
        W.draw_dress(ctx, item)
        ctx.restore()
        ctx.move_to(x - 28, 184)
        ctx.line_to(x, 197)
        ctx.line_to(x + 28, 184)
        paint_path(ctx, line=P.rgb("a07a50"), width=4)
        ctx.new_sub_path()
        ctx.arc(x, 203, 5, -math.pi * 0.8, math.pi * 0.6)
        paint_path(ctx, line=P.rgb("a07a50"), width=3.5)
    ctx.save()
    ctx.translate(222, 34)
    ctx.scale(1.0, 1.0)
    ctx.translate(-396, -36)
    FW.draw_shoes(ctx, 2)
    ctx.restore()


def build(sheet):
    sheet.local("MN_BG_Ipad.png", (768, 1024), title_background)
    sheet.local("Title.png", (420, 300), title)
    sheet.local("Play_button.png", (180, 180), play_button)
    sheet.local("Level_bg.png", (768, 1024), level_background)
    sheet.local("Setting_home-button.png", (96, 96), home_button)
    scenes = [(P.rgb("8fd8f0"), P.rgb("3f9cc0"), spa_scene), (P.rgb("ffb0d4"), P.rgb("e0508a"), makeup_scene),
              (P.rgb("c9a7ff"), P.rgb("7a4ae0"), dressup_scene)]
    for i, (fill, border, scene) in enumerate(scenes, 1):
        sheet.local("selection frame_%d.png" % i, (FRAME_W, FRAME_H), frame(fill, border, scene))
    for i in range(1, 5):
        sheet.local("Setting_%d.png" % i, (90, 90), setting_button(i))
