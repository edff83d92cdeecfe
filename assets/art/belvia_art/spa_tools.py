"""The spa tray, its arrows and every tool as it lies in the tray and as it is held.

Tray pictures stand on their bottom-centre anchor; held pictures put the point the game keeps
under the finger (their anchor) on the tool's grip, and the working end where the game looks
for it (the pimple remover's loop, the tweezers' tips, the steamer's nozzle, the powder puff).
"""
import math
import random

from . import palette as P
from .shapes import (circle, ellipse, rrect, heart, sparkle, paint_path, set_paint, vgrad, rgrad,
    shiny, gloss, outside_spots, reach_curve, reach_rect, reach_vgrad)
from .spa_girl import draw_cucumber

SOAP = P.rgb("ff9cc8")
JAR_PINK = P.rgb("ff8fc0")
JAR_GREEN = P.rgb("7fd06a")
CREAM_PINK = P.rgb("ffd0e4")
CREAM_GREEN = P.rgb("c8f0a8")
STEEL = P.rgb("c9d3e3")
TOWEL_COL = P.rgb("ffa8cf")


# ---- soap -------------------------------------------------------------------------------------

def soap_bar(ctx, cx, y0, w=104, h=56):
    rrect(ctx, cx - w / 2, y0, w, h, 22)
    paint_path(ctx, fill=shiny(SOAP, y0, y0 + h), line=P.darker(SOAP, 0.4), width=3.5)
    heart(ctx, cx, y0 + h * 0.5, 13)
    paint_path(ctx, fill=P.lighter(SOAP, 0.3), line=P.darker(SOAP, 0.15), width=2)
    gloss(ctx, cx - w * 0.25, y0 + h * 0.75, w * 0.16, 5, 0.7)


def bubbles(ctx, pts):
    for x, y, r in pts:
        circle(ctx, x, y, r)
        paint_path(ctx, fill=P.rgb("e8f6ff", 0.85), line=P.rgb("9fd0f0"), width=2)
        circle(ctx, x - r * 0.35, y + r * 0.35, r * 0.25)
        paint_path(ctx, fill=P.WHITE)


def soap_dish_back(ctx):
    ellipse(ctx, 80, 30, 76, 24)
    paint_path(ctx, fill=P.rgb("9adff5"), line=P.rgb("3f9cc0"), width=3.5)
    ellipse(ctx, 80, 33, 64, 16)
    paint_path(ctx, fill=P.rgb("c9f0ff"))


def soap_dish_front(ctx):
    ctx.move_to(6, 30)
    ctx.curve_to(12, 4, 148, 4, 154, 30)
    ctx.curve_to(130, 18, 30, 18, 6, 30)
    ctx.close_path()
    paint_path(ctx, fill=P.rgb("7ccde8"), line=P.rgb("3f9cc0"), width=3)
    bubbles(ctx, [(22, 30, 9), (36, 40, 6), (138, 32, 8)])


def soap_use(ctx):
    soap_bar(ctx, 65, 6, 110, 60)
    bubbles(ctx, [(20, 70, 12), (40, 82, 8), (100, 74, 10), (118, 60, 7), (60, 88, 6)])


# ---- shower -----------------------------------------------------------------------------------

# The held shower stands upright with its spray face towards the girl: the finger holds the handle
# (the anchor, 80 % across and 80 % up) and the water leaves the head 20 left of and 200 above the
# finger. The hose hangs from the handle past the bottom of the screen, so the picture is as tall
# as the screen below the anchor.
SHOWER_USE_SIZE = (220, 1290)
SHOWER_GRIP = (0.8 * SHOWER_USE_SIZE[0], 0.8 * SHOWER_USE_SIZE[1])
SHOWER_SPRAY = (SHOWER_GRIP[0] - 20, SHOWER_GRIP[1] + 200)
HOSE = P.rgb("dfe6f2")
HOSE_LINE = P.rgb("7f8ca6")


def shower_face(ctx, cx, cy, r, tilt=0.0, squash=0.9):
    """The round spray head seen from the front: a chrome rim, a blue face and rings of holes."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(tilt)
    ctx.scale(1, squash)
    circle(ctx, 0, -r * 0.08, r)
    paint_path(ctx, fill=P.darker(STEEL, 0.25))
    circle(ctx, 0, 0, r)
    paint_path(ctx, fill=shiny(STEEL, -r, r), line=P.rgb("6b7a94"), width=3.5)
    circle(ctx, 0, 0, r * 0.78)
    paint_path(ctx, fill=rgrad(-r * 0.2, r * 0.25, r, P.rgb("d6f3ff"), P.rgb("7cc8f0")),
               line=P.rgb("4a9ccc"), width=2.5)
    circle(ctx, 0, 0, r * 0.1)
    paint_path(ctx, fill=P.rgb("2f6f9a"))
    for ring, n in ((0.32, 6), (0.58, 12)):
        for k in range(n):
            a = k * 2 * math.pi / n + ring
            circle(ctx, r * ring * math.cos(a), r * ring * math.sin(a), max(1.6, r * 0.055))
            paint_path(ctx, fill=P.rgb("2f6f9a"))
    ellipse(ctx, -r * 0.42, r * 0.5, r * 0.3, r * 0.12, 0.6)
    set_paint(ctx, P.alpha(P.WHITE, 0.7))
    ctx.fill()
    ctx.restore()


def shower_handle(ctx, top, bottom, w_top, w_bottom):
    """The handle from under the head (`top`) down to the hose nut (`bottom`), slightly tapered."""
    (x0, y0), (x1, y1) = top, bottom
    a = math.atan2(y1 - y0, x1 - x0)
    L = math.hypot(x1 - x0, y1 - y0)
    ctx.save()
    ctx.translate(x0, y0)
    ctx.rotate(a)
    ctx.move_to(0, -w_top / 2)
    ctx.curve_to(L * 0.5, -w_top / 2, L * 0.7, -w_bottom / 2, L, -w_bottom / 2)
    ctx.arc(L, 0, w_bottom / 2, -math.pi / 2, math.pi / 2)
    ctx.curve_to(L * 0.7, w_bottom / 2, L * 0.5, w_top / 2, 0, w_top / 2)
    ctx.arc(0, 0, w_top / 2, math.pi / 2, 3 * math.pi / 2)
    ctx.close_path()
    paint_path(ctx, fill=vgrad(-w_top / 2, w_top / 2, P.rgb("e2e8f2"), P.WHITE),
               line=P.rgb("8a97b0"), width=3)
    ctx.move_to(w_top * 0.3, -w_top * 0.18)
    ctx.line_to(L * 0.9, -w_bottom * 0.18)
    paint_path(ctx, line=P.alpha(P.WHITE, 0.9), width=4)
    ctx.restore()


def grip_band(ctx, at, direction, w):
    """Soft rubber rings where the hand holds the handle."""
    (x, y), (dx, dy) = at, direction
    n = math.hypot(dx, dy)
    dx, dy = dx / n, dy / n
    for k in range(-2, 3):
        cx, cy = x + dx * k * 9, y + dy * k * 9
        ctx.move_to(cx - dy * w / 2, cy + dx * w / 2)
        ctx.line_to(cx + dy * w / 2, cy - dx * w / 2)
        paint_path(ctx, line=P.rgb("9fd8f0"), width=5)


def hose(ctx, points):
    """A ribbed metal hose along a Bezier path (start, then control, control, end triples)."""
    def path():
        ctx.move_to(*points[0])
        for k in range(1, len(points), 3):
            ctx.curve_to(*points[k], *points[k + 1], *points[k + 2])
    path()
    paint_path(ctx, line=HOSE_LINE, width=15)
    path()
    paint_path(ctx, line=HOSE, width=10)
    path()
    ctx.set_dash([2.5, 5.5])
    paint_path(ctx, line=P.alpha(HOSE_LINE, 0.8), width=10)
    ctx.set_dash([])


def shower_penal(ctx):
    # lying in the tray: the hose coiled behind, the handle across, the head turned up
    hose(ctx, [(60, 30), (10, 70), (40, 122), (96, 100), (140, 82), (150, 40), (118, 24)])
    shower_handle(ctx, (150, 86), (52, 30), 26, 20)
    grip_band(ctx, (86, 50), (-98, -56), 22)
    shower_face(ctx, 160, 96, 36, 0.5, 0.8)


def shower_use(ctx):
    gx, gy = SHOWER_GRIP
    sx, sy = SHOWER_SPRAY
    r = 46
    nut = (gx + 4, gy - 70)
    hose(ctx, [(nut[0], nut[1] + 6), (nut[0] + 4, nut[1] - 200), (40, gy - 360), (50, gy - 620),
               (62, gy - 860), (150, gy - 900), (120, -20)])
    rrect(ctx, nut[0] - 13, nut[1] - 12, 26, 22, 6)
    paint_path(ctx, fill=shiny(STEEL, nut[1] - 12, nut[1] + 10), line=P.rgb("6b7a94"), width=2.5)
    shower_handle(ctx, (sx + 2, sy - r * 0.8), (nut[0], nut[1] + 10), 34, 26)
    grip_band(ctx, (gx, gy), (nut[0] - sx, nut[1] - sy), 30)
    shower_face(ctx, sx, sy, r)


# ---- towel ------------------------------------------------------------------------------------

def towel_stack(ctx):
    for k, col in enumerate((P.rgb("8fd8f0"), TOWEL_COL, P.rgb("fff0a0"))):
        y = 4 + k * 30
        rrect(ctx, 8 + k * 4, y, 134 - k * 8, 34, 14)
        paint_path(ctx, fill=vgrad(y, y + 34, P.darker(col, 0.08), P.lighter(col, 0.3)),
                   line=P.darker(col, 0.4), width=3)
        ctx.move_to(20 + k * 4, y + 8)
        ctx.line_to(130 - k * 4, y + 8)
        paint_path(ctx, line=P.alpha(P.WHITE, 0.8), width=3)
    heart(ctx, 75, 104, 9)
    paint_path(ctx, fill=P.HOT_PINK, line=P.WHITE, width=2)


def towel_use(ctx):
    ctx.move_to(14, 20)
    ctx.curve_to(5, 60, 10, 90, 26, 104)
    ctx.curve_to(70, 112, 110, 110, 140, 100)
    ctx.curve_to(152, 70, 150, 40, 138, 14)
    ctx.curve_to(100, 4, 50, 6, 14, 20)
    ctx.close_path()
    paint_path(ctx, fill=vgrad(0, 110, P.darker(TOWEL_COL, 0.05), P.lighter(TOWEL_COL, 0.3)),
               line=P.darker(TOWEL_COL, 0.4), width=3.5)
    rnd = random.Random(3)
    for _ in range(40):
        circle(ctx, rnd.uniform(25, 130), rnd.uniform(22, 95), 2)
        set_paint(ctx, P.alpha(P.WHITE, 0.6))
        ctx.fill()
    ctx.move_to(22, 34)
    ctx.curve_to(60, 26, 100, 26, 138, 30)
    paint_path(ctx, line=P.alpha(P.WHITE, 0.9), width=5)


# ---- creams and appliers ---------------------------------------------------------------------

def jar(ctx, cream, body):
    rrect(ctx, 14, 4, 96, 66, 16)
    paint_path(ctx, fill=shiny(body, 4, 70), line=P.darker(body, 0.4), width=3.5)
    ellipse(ctx, 62, 70, 50, 14)
    paint_path(ctx, fill=cream, line=P.darker(body, 0.4), width=3.5)
    # a swirl of cream
    ctx.move_to(36, 72)
    ctx.curve_to(50, 92, 76, 92, 86, 74)
    ctx.curve_to(74, 84, 56, 84, 50, 76)
    paint_path(ctx, fill=P.lighter(cream, 0.4), line=P.darker(cream, 0.2), width=2)
    heart(ctx, 62, 36, 12)
    paint_path(ctx, fill=P.WHITE, line=P.darker(body, 0.2), width=2)
    gloss(ctx, 30, 40, 6, 18, 0.5)


def applier(ctx, x0, y0, x1, y1, cream, stick):
    """A spatula from its grip (x0, y0) to its cream-covered tip (x1, y1)."""
    a = math.atan2(y1 - y0, x1 - x0)
    L = math.hypot(x1 - x0, y1 - y0)
    ctx.save()
    ctx.translate(x0, y0)
    ctx.rotate(a)
    rrect(ctx, 0, -8, L * 0.62, 16, 8)
    paint_path(ctx, fill=vgrad(-8, 8, P.darker(stick, 0.1), P.lighter(stick, 0.3)),
               line=P.darker(stick, 0.4), width=3)
    ellipse(ctx, L * 0.8, 0, L * 0.22, 19)
    paint_path(ctx, fill=P.lighter(stick, 0.4), line=P.darker(stick, 0.4), width=3)
    ellipse(ctx, L * 0.86, 0, L * 0.15, 14)
    paint_path(ctx, fill=cream, line=P.darker(cream, 0.25), width=2)
    ctx.restore()


def applier_penal(cream, stick):
    return lambda ctx: applier(ctx, 40, 6, 40, 146, cream, stick)


def applier_use(cream, stick):
    # grip at the bottom right (the finger), cream end up and to the left
    return lambda ctx: applier(ctx, 140, 6, 14, 136, cream, stick)


# ---- pimple remover and tweezers -------------------------------------------------------------

def pimple_remover(ctx, x0, y0, x1, y1):
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    paint_path(ctx, line=P.darker(STEEL, 0.35), width=11)
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    paint_path(ctx, line=STEEL, width=6)
    # padded grip in the middle
    mx, my = x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.3
    nx, ny = x0 + (x1 - x0) * 0.62, y0 + (y1 - y0) * 0.62
    ctx.move_to(mx, my)
    ctx.line_to(nx, ny)
    paint_path(ctx, line=P.darker(P.AQUA, 0.3), width=17)
    ctx.move_to(mx, my)
    ctx.line_to(nx, ny)
    paint_path(ctx, line=P.AQUA, width=12)
    # the little loop that lifts a pimple
    circle(ctx, x1, y1, 9)
    paint_path(ctx, line=P.darker(STEEL, 0.45), width=4)
    circle(ctx, x0, y0, 6)
    paint_path(ctx, fill=STEEL, line=P.darker(STEEL, 0.45), width=2.5)


def tweezers(ctx, grip, tips, gap):
    """Two arms from the hinge at `grip` to the points at `tips`, `gap` apart at the tips."""
    gx, gy = grip
    tx, ty = tips
    a = math.atan2(ty - gy, tx - gx)
    L = math.hypot(tx - gx, ty - gy)
    ctx.save()
    ctx.translate(gx, gy)
    ctx.rotate(a)
    g = gap * 0.5
    for side in (-1, 1):
        # inner edge from the hinge to the tip, then the outer edge back
        ctx.move_to(0, side * 2)
        ctx.curve_to(L * 0.4, side * (5 + g), L * 0.8, side * (2 + g), L, side * g)
        ctx.line_to(L, side * (g + 4))
        ctx.curve_to(L * 0.8, side * (11 + g), L * 0.4, side * (15 + g), 0, side * 11)
        ctx.close_path()
        paint_path(ctx, fill=vgrad(-14, 14, P.rgb("ff9ccc"), P.rgb("ffd0e6")), line=P.rgb("b0407a"),
                   width=2.5)
    rrect(ctx, -8, -11, 22, 22, 8)
    paint_path(ctx, fill=P.rgb("ff7eb6"), line=P.rgb("b0407a"), width=2.5)
    heart(ctx, 3, 0, 6)
    paint_path(ctx, fill=P.WHITE)
    ctx.restore()


# ---- cucumbers ------------------------------------------------------------------------------

def plate(ctx):
    ellipse(ctx, 100, 34, 96, 30)
    paint_path(ctx, fill=P.WHITE, line=P.rgb("9ab0c8"), width=3.5)
    ellipse(ctx, 100, 38, 74, 20)
    paint_path(ctx, fill=P.rgb("eaf6ff"), line=P.rgb("c0d4e8"), width=2)
    for k in range(10):
        a = k * 2 * math.pi / 10
        circle(ctx, 100 + 88 * math.cos(a), 34 + 26 * math.sin(a), 3)
        paint_path(ctx, fill=P.rgb("ffb0d0"))


def slice_on_plate(ctx):
    ctx.save()
    ctx.translate(40, 38)
    ctx.scale(1, 0.9)
    draw_cucumber(ctx, 0, 0, 36)
    ctx.restore()


# ---- steamer ----------------------------------------------------------------------------------

def steamer(ctx, cx, base, top):
    """A facial steamer standing on its base, its nozzle ending at `top`."""
    rrect(ctx, cx - 46, base, 92, 34, 12)
    paint_path(ctx, fill=shiny(P.rgb("b9a6ff"), base, base + 34), line=P.rgb("5f48b0"), width=3)
    circle(ctx, cx - 24, base + 17, 6)
    paint_path(ctx, fill=P.rgb("ff7eb6"), line=P.WHITE, width=1.5)
    ellipse(ctx, cx + 8, base + 64, 40, 34)
    paint_path(ctx, fill=shiny(P.rgb("e8e0ff"), base + 30, base + 98), line=P.rgb("5f48b0"), width=3)
    ellipse(ctx, cx + 8, base + 58, 26, 18)
    paint_path(ctx, fill=P.rgb("a9e2ff", 0.9), line=P.rgb("4a9ccc"), width=2)
    # neck up to the nozzle
    ctx.move_to(cx + 8, base + 96)
    ctx.curve_to(cx + 8, top - 30, cx - 6, top - 20, cx - 4, top - 12)
    paint_path(ctx, line=P.rgb("5f48b0"), width=16)
    ctx.move_to(cx + 8, base + 96)
    ctx.curve_to(cx + 8, top - 30, cx - 6, top - 20, cx - 4, top - 12)
    paint_path(ctx, line=P.rgb("d0c4ff"), width=10)
    rrect(ctx, cx - 20, top - 16, 32, 14, 6)
    paint_path(ctx, fill=P.rgb("ff9cc8"), line=P.rgb("b0407a"), width=2.5)


# ---- powder ----------------------------------------------------------------------------------

def powder_box(ctx):
    ellipse(ctx, 90, 30, 84, 26)
    paint_path(ctx, fill=shiny(P.rgb("ffd36b"), 4, 56), line=P.rgb("b08020"), width=3.5)
    ctx.rectangle(6, 30, 168, 16)
    paint_path(ctx, fill=P.rgb("ffd36b"))
    ellipse(ctx, 90, 46, 84, 24)
    paint_path(ctx, fill=P.rgb("ffe6a0"), line=P.rgb("b08020"), width=3.5)
    ellipse(ctx, 90, 48, 68, 17)
    paint_path(ctx, fill=P.rgb("ffe0d0"), line=P.rgb("e0b090"), width=2)
    for k in range(5):
        sparkle(ctx, 50 + k * 20, 48 + (k % 2) * 6, 5)
        paint_path(ctx, fill=P.WHITE)


def powder_puff(ctx, x0, y0, x1, y1, r=30):
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    paint_path(ctx, line=P.rgb("b07a4a"), width=12)
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    paint_path(ctx, line=P.rgb("e8b07a"), width=7)
    circle(ctx, x1, y1, r)
    paint_path(ctx, fill=rgrad(x1 - 6, y1 + 6, r * 1.2, P.WHITE, P.rgb("ffc6dd")), line=P.rgb("e07aa8"),
               width=3)
    for k in range(6):
        a = k * math.pi / 3
        circle(ctx, x1 + r * 0.55 * math.cos(a), y1 + r * 0.55 * math.sin(a), 3)
        paint_path(ctx, fill=P.alpha(P.WHITE, 0.9))


# ---- tray and arrows ------------------------------------------------------------------------

def tray(ctx, reach=None):
    """The tray's water at the foot of the screen; with a reach it runs on to both sides and
    deepens down to the reach's foot."""
    h = 230
    x0, y0, x1, _ = reach or (0, 0, 768, 0)
    top = ((0, h - 40), (150, h - 10), (618, h - 10), (768, h - 40))
    left, right = ((x0, h - 70), (x1, h - 70)) if reach else (None, None)
    ctx.move_to(x0, y0)
    reach_curve(ctx, top, left, right)
    ctx.line_to(x1, y0)
    ctx.close_path()
    set_paint(ctx, reach_vgrad(0, h, P.rgb("7fd3ee"), P.rgb("c8f0ff"), reach and (0, y0, 0, h)))
    ctx.fill()
    ctx.new_path()
    reach_curve(ctx, top, left, right)
    paint_path(ctx, line=P.rgb("3f9cc0"), width=5)
    ctx.new_path()
    shine = ((0, h - 52), (150, h - 24), (618, h - 24), (768, h - 52))
    reach_curve(ctx, shine, (x0, h - 82) if reach else None, (x1, h - 82) if reach else None)
    paint_path(ctx, line=P.alpha(P.WHITE, 0.8), width=5)
    # shelf the tools stand on
    rrect(ctx, 14, 10, 740, 22, 11)
    paint_path(ctx, fill=P.rgb("ffffff", 0.7), line=P.rgb("8fd0e8"), width=2)
    rnd = random.Random(8)
    for _ in range(18):
        x, y = rnd.uniform(20, 748), rnd.uniform(50, 170)
        circle(ctx, x, y, rnd.uniform(4, 11))
        paint_path(ctx, fill=P.alpha(P.WHITE, 0.35), line=P.alpha(P.WHITE, 0.6), width=1.5)


def arrow(ctx, w, h, direction):
    """A chubby candy arrow pointing `direction` ('left', 'right', 'up', 'down')."""
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.rotate({"right": 0, "up": math.pi / 2, "left": math.pi, "down": -math.pi / 2}[direction])
    L = (w if direction in ("left", "right") else h) / 2 - 4
    T = (h if direction in ("left", "right") else w) / 2 - 4
    ctx.move_to(L, 0)
    ctx.line_to(L * 0.05, T)
    ctx.line_to(L * 0.05, T * 0.45)
    ctx.line_to(-L, T * 0.45)
    ctx.line_to(-L, -T * 0.45)
    ctx.line_to(L * 0.05, -T * 0.45)
    ctx.line_to(L * 0.05, -T)
    ctx.close_path()
    paint_path(ctx, fill=vgrad(-T, T, P.rgb("ff4f9a"), P.rgb("ffa0cc")), line=P.rgb("a02a62"), width=4)
    ellipse(ctx, -L * 0.35, T * 0.2, L * 0.4, T * 0.12)
    set_paint(ctx, P.alpha(P.WHITE, 0.6))
    ctx.fill()
    ctx.restore()


def background(ctx, reach=None):
    """The bathroom wall with its tiles, the mirror, two plants and bubbles; with a reach, the
    wall all around the frame too."""
    w, h = 768, 1024
    reach_rect(ctx, reach)
    set_paint(ctx, reach_vgrad(0, h, P.rgb("c8f4f0"), P.rgb("e6fbff"), reach))
    ctx.fill()
    # tiles
    x0, y0, x1, y1 = reach or (0, 0, w, h)
    columns = range(int(x0 // 88) - 1, int(x1 // 88) + 2) if reach else range(9)
    rows = range(int(y0 // 88) - 1, int(y1 // 88) + 2) if reach else range(13)
    for i in columns:
        for j in rows:
            rrect(ctx, i * 88 + 4 + (j % 2) * 44 - 44, j * 88 + 4, 80, 80, 14)
            set_paint(ctx, P.alpha(P.WHITE, 0.35))
            ctx.fill()
    # a mirror behind the girl
    ellipse(ctx, 384, 600, 300, 360)
    paint_path(ctx, fill=vgrad(240, 960, P.rgb("d6f0ff"), P.rgb("f4fcff")), line=P.rgb("ffb0d4"), width=18)
    ellipse(ctx, 384, 600, 300, 360)
    paint_path(ctx, line=P.rgb("ff86bc"), width=5)
    for k in range(3):
        ctx.move_to(170 + k * 40, 800 - k * 10)
        ctx.line_to(230 + k * 40, 880 - k * 10)
        paint_path(ctx, line=P.alpha(P.WHITE, 0.8), width=10 - k * 2)
    # little plants and bubbles
    for x, side in ((60, 1), (708, -1)):
        rrect(ctx, x - 34, 230, 68, 60, 14)
        paint_path(ctx, fill=P.rgb("ff9cc8"), line=P.rgb("c0508a"), width=4)
        for k in range(5):
            a = math.radians(50 + k * 20)
            ellipse(ctx, x + 30 * math.cos(a), 286 + 30 * math.sin(a), 13, 32, a - math.pi / 2)
            paint_path(ctx, fill=P.rgb("7ccf5a"), line=P.rgb("3f8a3a"), width=3)
        rrect(ctx, x - 34, 230, 68, 60, 14)
        paint_path(ctx, fill=P.rgb("ff9cc8"), line=P.rgb("c0508a"), width=4)
        heart(ctx, x, 260, 10)
        paint_path(ctx, fill=P.WHITE)
    rnd = random.Random(21)
    for _ in range(30):
        x, y = rnd.uniform(0, w), rnd.uniform(250, h)
        wall_bubble(ctx, x, y, rnd.uniform(6, 22))
    if reach:
        more = random.Random(22)
        for x, y in outside_spots(more, 50, (x0, 230, x1, y1), 24):
            wall_bubble(ctx, x, y, more.uniform(6, 22))


def wall_bubble(ctx, x, y, r):
    circle(ctx, x, y, r)
    paint_path(ctx, fill=P.rgb("ffffff", 0.3), line=P.rgb("ffffff", 0.8), width=2)
    circle(ctx, x - r * 0.35, y + r * 0.35, r * 0.2)
    paint_path(ctx, fill=P.alpha(P.WHITE, 0.9))


def build(sheet):
    sheet.local("SpaV_I-Pad-BG.png", (768, 1024), background)
    sheet.local("SpaV_Bottom_Penal.png", (768, 230), tray)
    sheet.local("Spa_Left_Arrow.png", (64, 72), lambda c: arrow(c, 64, 72, "left"))
    sheet.local("Spa_Right_Arrow.png", (64, 72), lambda c: arrow(c, 64, 72, "right"))
    sheet.local("Spa_Up_Arrow.png", (72, 56), lambda c: arrow(c, 72, 56, "up"))
    sheet.local("Spa_Down_Arrow.png", (72, 56), lambda c: arrow(c, 72, 56, "down"))

    sheet.local("SpaV_Soap-part1.png", (160, 60), soap_dish_back)
    sheet.local("SpaV_Soap-part2.png", (112, 64), lambda c: soap_bar(c, 56, 4))
    sheet.local("SpaV_Soap-part3.png", (160, 52), soap_dish_front)
    sheet.local("SpaV_Soap-Use.png", (130, 96), soap_use)
    sheet.local("SpaV_Shower_Penal.png", (200, 140), shower_penal)
    sheet.local("SpaV_Shower_Use.png", SHOWER_USE_SIZE, shower_use)
    sheet.local("SpaV_Towel_Penal.png", (150, 116), towel_stack)
    sheet.local("SpaV_Towel_Use.png", (156, 116), towel_use)
    sheet.local("SpaV_Cream_penal1.png", (124, 96), lambda c: jar(c, CREAM_PINK, JAR_PINK))
    sheet.local("SpaV_Cream_penal2.png", (80, 156), applier_penal(CREAM_PINK, P.rgb("ffb0d4")))
    sheet.local("SpaV_Applier_Use.png", (156, 150), applier_use(CREAM_PINK, P.rgb("ffb0d4")))
    sheet.local("SpaV_Grn_Cream_Penal1.png", (124, 96), lambda c: jar(c, CREAM_GREEN, JAR_GREEN))
    sheet.local("SpaV_Grn_Cream_Penal2.png", (80, 156), applier_penal(CREAM_GREEN, P.rgb("a8e890")))
    sheet.local("SpaV_Grn_Creame_Applier_Use.png", (156, 150),
                applier_use(CREAM_GREEN, P.rgb("a8e890")))
    # remover: grip at 70 % of the width; loop where the game puts its marker, (w-30) left of
    # the grip and 10 below the top
    sheet.local("SpaV_Pimple-Remover_Penal.png", (70, 160),
                lambda c: pimple_remover(c, 35, 10, 35, 146))
    sheet.local("SpaV_Pimple-Remover_Use.png", (90, 160),
                lambda c: pimple_remover(c, 62, 10, 12, 147))
    sheet.local("SpaV_Tweezer_Penal.png", (70, 160), lambda c: tweezers(c, (35, 14), (35, 150), 10))
    # tweezers: grip at 90 % of the width, tips (w-40) left of it and 25 below the top
    sheet.local("SpaV_Tweezer_Open.png", (100, 170), lambda c: tweezers(c, (83, 16), (30, 148), 16))
    sheet.local("SpaV_Tweezer_Close.png", (100, 170), lambda c: tweezers(c, (83, 16), (30, 148), 1))
    sheet.local("SpaV_Cuke-1_Plate1.png", (200, 70), plate)
    sheet.local("SpaV_Cuke-1_Plate2.png", (80, 76), slice_on_plate)
    sheet.local("SpaV_Cuke-1_Plate3.png", (80, 76), slice_on_plate)
    sheet.local("SpaV_Steamer_Penal.png", (130, 150), lambda c: steamer(c, 62, 4, 146))
    # the steam comes out 150 above the finger
    sheet.local("SpaV_Steamer_Use.png", (120, 160), lambda c: steamer(c, 58, 4, 156))
    sheet.local("SpaV_Pow_Applier_penal1.png", (180, 76), powder_box)
    sheet.local("SpaV_Pow_Applier_penal2.png", (96, 150), lambda c: powder_puff(c, 48, 10, 48, 112))
    # grip at 10 % of the width; the sparkles follow the puff, (140, 150) from the grip
    sheet.local("SpaV_Pow_Applier_Use.png", (190, 184), lambda c: powder_puff(c, 21, 9, 159, 150, 28))
