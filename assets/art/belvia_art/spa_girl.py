"""The spa girl's own layers and every blemish and mask on her face."""
import math
import random

from . import palette as P
from . import girl as G
from .canvas import cover
from .figure import draw_half_body
from .shapes import blob, circle, clear_path, drop, ellipse, paint_path, rgrad, set_paint, vgrad

TOWEL = P.rgb("8fd8f0")


def towel_edge(x):
    """Lower edge of the towel across the forehead, coming down beside the face."""
    t = (x - 390) / 172.0
    return 690 - 132 * min(1.0, t ** 4)


def draw_towel(ctx):
    xs = [214 + i * 4 for i in range(88)]
    ctx.move_to(214, 555)
    for x in xs:
        ctx.line_to(x, towel_edge(x))
    ctx.line_to(566, 555)
    ctx.curve_to(590, 650, 560, 770, 470, 800)
    ctx.curve_to(420, 818, 350, 818, 300, 800)
    ctx.curve_to(220, 770, 190, 650, 214, 555)
    ctx.close_path()
    paint_path(ctx, fill=vgrad(560, 810, P.darker(TOWEL, 0.05), P.lighter(TOWEL, 0.35)),
               line=P.darker(TOWEL, 0.35), width=4.5)
    # folds of the wrap
    for k in range(4):
        y = 712 + k * 24
        ctx.move_to(250 + k * 10, y - 40)
        ctx.curve_to(320, y + 8, 460, y + 8, 530 - k * 10, y - 40)
        paint_path(ctx, line=P.alpha(P.darker(TOWEL, 0.25), 0.8), width=3.5)
    # twisted knot on top
    ellipse(ctx, 470, 796, 52, 28, 0.3)
    paint_path(ctx, fill=P.lighter(TOWEL, 0.2), line=P.darker(TOWEL, 0.35), width=4)
    ctx.move_to(436, 790)
    ctx.curve_to(460, 812, 490, 808, 506, 792)
    paint_path(ctx, line=P.darker(TOWEL, 0.25), width=3)
    # terry loops
    rnd = random.Random(5)
    for _ in range(70):
        x = rnd.uniform(225, 555)
        y = rnd.uniform(towel_edge(x) + 12, 790)
        circle(ctx, x, y, 2.2)
        set_paint(ctx, P.alpha(P.WHITE, 0.55))
        ctx.fill()


def draw_dark_circle(ctx, eye):
    cx, cy = eye[0], eye[1]
    ctx.save()
    G.eye_hole(ctx, eye, grow=3)
    ctx.rectangle(cx - 80, cy - 80, 160, 160)
    ctx.set_fill_rule(1)  # even-odd: everything but the opening
    ctx.clip()
    for k in range(6):
        ellipse(ctx, cx + 2, cy - 15, 44 - k * 2.5, 33 - k * 1.5)
        set_paint(ctx, P.alpha(P.rgb("5a2a6a"), 0.17))
        ctx.fill()
    ctx.restore()


def face_clip(ctx):
    """Clip to the face, minus the eye openings."""
    G.face_path(ctx, grow=-4)
    ctx.clip()
    G.both_eye_holes(ctx, grow=4)
    ctx.rectangle(0, 0, 800, 1100)
    ctx.set_fill_rule(1)
    ctx.clip()
    ctx.set_fill_rule(0)


def draw_dirt(ctx, spots, seed, color):
    ctx.save()
    face_clip(ctx)
    rnd = random.Random(seed)
    for (x, y, r) in spots:
        for k in range(3):
            blob(ctx, x, y, r * (1.25 - 0.2 * k), rnd.randint(0, 9999), bumps=9, wobble=0.18)
            set_paint(ctx, P.alpha(color, 0.22 + 0.1 * k))
            ctx.fill()
        for _ in range(5):
            circle(ctx, x + rnd.uniform(-r, r), y + rnd.uniform(-r, r) * 0.8, rnd.uniform(1.5, 3.5))
            set_paint(ctx, P.alpha(P.darker(color, 0.25), 0.55))
            ctx.fill()
    ctx.restore()


SOAP_DIRT = [(330, 640, 26), (450, 655, 22), (392, 612, 18), (395, 520, 16), (262, 560, 14), (520, 560, 16)]
CREAM1_DIRT = [(300, 470, 24), (480, 470, 24), (350, 500, 14), (440, 440, 15), (270, 510, 12)]
CREAM2_DIRT = [(395, 372, 22), (340, 415, 15), (450, 405, 17), (470, 380, 10), (325, 380, 11)]


def spots_canvas(pos, spots):
    """The smallest centred canvas that holds every spot of a dirt layer."""
    hw = max(abs(x - pos[0]) + r * 1.4 for x, y, r in spots)
    hh = max(abs(y - pos[1]) + r * 1.4 for x, y, r in spots)
    return (int(2 * hw) + 4, int(2 * hh) + 4)


def draw_pimple(ctx, pos, kind):
    x, y = pos
    if kind == 1:
        circle(ctx, x, y, 10)
        paint_path(ctx, fill=rgrad(x, y, 12, P.rgb("ff6b6b"), P.rgb("f29a8a", 0.7)))
        circle(ctx, x - 1, y + 1, 4)
        paint_path(ctx, fill=P.rgb("fff6d8"))
    elif kind == 2:
        for dx, dy, r in ((-5, -3, 6), (5, -2, 5), (0, 5, 5.5)):
            circle(ctx, x + dx, y + dy, r)
            paint_path(ctx, fill=rgrad(x + dx, y + dy, r, P.rgb("ff8a8a"), P.rgb("e86a6a")))
        circle(ctx, x - 6, y - 2, 1.8)
        paint_path(ctx, fill=P.WHITE)
    else:
        circle(ctx, x, y, 13)
        paint_path(ctx, fill=rgrad(x, y, 14, P.rgb("e84a5a"), P.rgb("f4a090", 0.6)))
        circle(ctx, x, y, 7)
        paint_path(ctx, fill=P.rgb("ff5a6a"), line=P.rgb("c23a4a"), width=1.5)
        circle(ctx, x - 3, y + 3, 2.5)
        paint_path(ctx, fill=P.alpha(P.WHITE, 0.9))


def draw_brow_hair(ctx, pos, lean):
    x, y = pos
    ctx.move_to(x - 2 * lean, y - 11)
    ctx.curve_to(x - 1 * lean, y - 2, x + 4 * lean, y + 5, x + 6 * lean, y + 12)
    paint_path(ctx, line=P.BROW, width=3)


def mask_shape(ctx):
    """The face a mask covers: under the towel's edge, around the eyes and mouth."""
    ctx.save()
    G.face_path(ctx, grow=-6)
    ctx.clip()
    ctx.move_to(220, 330)
    for i in range(89):
        x = 214 + i * 4
        ctx.line_to(x, towel_edge(x) - 4)
    ctx.line_to(570, 330)
    ctx.close_path()
    ctx.clip()


def mask_holes(ctx):
    G.both_eye_holes(ctx, grow=7)
    clear_path(ctx)
    ellipse(ctx, G.MOUTH[0], G.MOUTH[1] - 2, 34, 18)
    clear_path(ctx)


def draw_soap_mask(ctx):
    mask_shape(ctx)
    rnd = random.Random(11)
    ctx.rectangle(200, 320, 400, 420)
    set_paint(ctx, P.alpha(P.WHITE, 0.78))
    ctx.fill()
    for _ in range(140):
        x, y = rnd.uniform(225, 560), rnd.uniform(340, 700)
        r = rnd.uniform(6, 20)
        circle(ctx, x, y, r)
        paint_path(ctx, fill=P.alpha(P.WHITE, 0.9), line=P.rgb("cfe6ff"), width=2)
        circle(ctx, x - r * 0.35, y + r * 0.35, r * 0.25)
        paint_path(ctx, fill=P.alpha(P.rgb("bfe4ff"), 0.8))
    ctx.restore()
    mask_holes(ctx)


def draw_cream_mask(ctx, color, seed):
    mask_shape(ctx)
    ctx.rectangle(200, 320, 400, 420)
    set_paint(ctx, vgrad(330, 720, P.darker(color, 0.05), P.lighter(color, 0.3)))
    ctx.fill()
    rnd = random.Random(seed)
    for _ in range(26):
        x, y = rnd.uniform(240, 540), rnd.uniform(350, 690)
        ctx.move_to(x - 22, y)
        ctx.curve_to(x - 10, y + 12, x + 10, y + 12, x + 22, y)
        paint_path(ctx, line=P.alpha(P.lighter(color, 0.6), 0.9), width=5)
    ctx.restore()
    mask_holes(ctx)


def draw_water_drop(ctx, pos):
    x, y = pos
    drop(ctx, x, y - 4.5, 9)
    paint_path(ctx, fill=rgrad(x + 2, y - 4.5, 14, P.rgb("e8f8ff", 0.95), P.rgb("58b8f0", 0.9)),
               line=P.rgb("3a8fd0"), width=2)
    ellipse(ctx, x - 3, y - 2.5, 2.5, 4, 0.3)
    set_paint(ctx, P.WHITE)
    ctx.fill()


def draw_cucumber(ctx, cx, cy, r=46):
    circle(ctx, cx, cy, r)
    paint_path(ctx, fill=P.rgb("3f9a3a"), line=P.rgb("2a6a2a"), width=3)
    circle(ctx, cx, cy, r - 6)
    paint_path(ctx, fill=P.rgb("b9ec8a"))
    circle(ctx, cx, cy, r - 14)
    paint_path(ctx, fill=P.rgb("dcf8b8"))
    for k in range(8):
        a = k * math.pi / 4 + 0.3
        ellipse(ctx, cx + (r * 0.45) * math.cos(a), cy + (r * 0.45) * math.sin(a), 3.5, 6, a)
        paint_path(ctx, fill=P.rgb("f4ffe0"), line=P.rgb("9acb70"), width=1.2)
    circle(ctx, cx - r * 0.35, cy + r * 0.4, r * 0.12)
    paint_path(ctx, fill=P.alpha(P.WHITE, 0.6))


LEFT_HAIRS = [(309.122559, 605.845886), (331.086487, 593.86554), (280.170135, 607.84259)]
RIGHT_HAIRS = [(434.915955, 586.877014), (460.873352, 602.85083), (486.830688, 609.839294)]


def build(sheet):
    # the robe is a little wider on her left; the canvas holds both shoulders
    sheet.placed("Half_Char_Body.png", (664, 790), (384, 0), draw_half_body, anchor=(0.5, 0))
    sheet.placed("Half_Char_Eye-White-Part.png", (280, 84), (385.996307, 550.936035), G.draw_eye_whites)
    sheet.placed("Half_Char_Eye_Ball.png", (60, 60), G.EYE_L, lambda c: G.draw_iris(c, G.EYE_L, 0))
    sheet.placed("Half_Char_Default_Eye-Lash.png", (320, 120), (387.993011, 551.934387),
                 lambda c: G.draw_lashes(c, 0))
    sheet.placed("Half_Char_Closed_Eye.png", (320, 120), (387.993011, 551.934387), G.draw_closed_eyes)
    # tall enough for the knot on top, wide enough for the wrap's sides
    towel_pos = (386.99469, 665.747437)
    sheet.placed("Half_Char_Towel.png", cover(towel_pos, (200, 549, 580, 832)), towel_pos, draw_towel)

    sheet.placed("Spa_Eye_Dark_Left.png", (110, 84), (304.130768, 534.96228),
                 lambda c: draw_dark_circle(c, G.EYE_L))
    sheet.placed("Spa_Eye_Dark_Right.png", (110, 84), (469.858582, 530.968872),
                 lambda c: draw_dark_circle(c, G.EYE_R))
    dirt = P.rgb("8a6a4a")
    for name, pos, spots, seed, col in (
            ("Spa_Dirts_Shop.png", (397.976654, 535.960693), SOAP_DIRT, 1, dirt),
            ("Spa_Dirts_Cream_1.png", (384.997955, 513.996704), CREAM1_DIRT, 2, P.rgb("9a7a5a")),
            ("Spa_Dirts_Cream_2.png", (393.983185, 486.042633), CREAM2_DIRT, 3, P.rgb("7a6a5a"))):
        sheet.placed(name, spots_canvas(pos, spots), pos,
                     lambda c, s=spots, k=seed, col=col: draw_dirt(c, s, k, col))
    for k in (1, 2, 3):
        # the canvas is roomier than the bump: the remover's tip only has to land in its box
        sheet.placed("Spa_Pimple-%d.png" % k, (44, 44), (0, 0), lambda c, k=k: draw_pimple(c, (0, 0), k))
    leans = [1, -1, 1]
    for i in range(3):
        # roomy boxes for the same reason: small fingers and a small hair
        sheet.placed("SpaV_LeftEyeBrowHair-%d.png" % (i + 1), (40, 48), LEFT_HAIRS[i],
                     lambda c, i=i: draw_brow_hair(c, LEFT_HAIRS[i], -leans[i]))
        sheet.placed("SpaV_RightEyeBrowHair-%d.png" % (i + 1), (40, 48), RIGHT_HAIRS[i],
                     lambda c, i=i: draw_brow_hair(c, RIGHT_HAIRS[i], leans[i]))
    sheet.placed("Spa_Mask_Shop.png", (340, 380), (393.983185, 508.006592), draw_soap_mask)
    sheet.placed("Spa_Mask_Cream_1.png", (340, 380), (393.983185, 508.006592),
                 lambda c: draw_cream_mask(c, P.rgb("ffc0d8", 0.92), 4))
    sheet.placed("Spa_Mask_Cream_2.png", (340, 380), (393.983185, 519.986877),
                 lambda c: draw_cream_mask(c, P.rgb("a8e890", 0.92), 6))
    sheet.placed("sprywater.png", (24, 34), (0, 0), lambda c: draw_water_drop(c, (0, 0)))
    sheet.local("SpaV_Cuke-1_Use.png", (100, 100), lambda c: draw_cucumber(c, 50, 50))
