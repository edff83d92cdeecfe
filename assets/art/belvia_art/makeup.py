"""The makeup table: background, category bar and icons, item panel, worn pictures and thumbnails."""
import math

from . import palette as P
from . import girl as G
from . import items as I
from . import hair as H
from .canvas import cover
from .shapes import circle, paint_path, rrect, set_paint, vgrad, heart, shiny
from .ui import badge, badge_clip, card, card_clip, room, side_panel

HAIR_POS = (382.002869, 497.024628)
LASH_POS = (388.991425, 554.929504)
SHADOW_POS = (389.989746, 557.924561)
BLUSH_POS = (397.976654, 436.124634)
LIPS_POS = (393.983185, 417.155792)
EARRINGS_POS = (390.989746, 425.14267)
HAT_POS = I.HAT_CENTER

# design-space extents of every item of a category (one canvas per category)
HAIR_RECT = (118, 170, 690, 850)
LASH_RECT = (225, 500, 560, 620)
SHADOW_RECT = (230, 515, 555, 625)
BLUSH_RECT = (268, 405, 520, 485)
LIPS_RECT = (350, 385, 445, 448)
EARRINGS_RECT = (222, 398, 560, 482)
HAT_RECT = (214, 682, 566, 924)
LENS_SIZE = (60, 60)

THUMB = (124, 100)


def background(ctx, reach=None):
    room(ctx, P.rgb("ffd0e6"), P.rgb("ffeaf4"), P.rgb("e8b0ff"), P.rgb("fff3a0"), reach)
    # the vanity mirror with its lights, behind the girl
    rrect(ctx, 110, 240, 548, 700, 220)
    paint_path(ctx, fill=vgrad(240, 940, P.rgb("e6f6ff"), P.rgb("ffffff")), line=P.rgb("ff86bc"), width=16)
    for k in range(14):
        a = math.pi * k / 13
        x = 384 - 300 * math.cos(a)
        y = 700 + 250 * math.sin(a)
        circle(ctx, x, y, 13)
        paint_path(ctx, fill=P.rgb("fff6b0"), line=P.rgb("e0b040"), width=3)


PANEL_SIZE = (170, 780)


def item_panel(ctx, end=None):
    """The item panel standing against the right edge (ui.side_panel)."""
    side_panel(ctx, PANEL_SIZE[0], PANEL_SIZE[1], P.rgb("ffb0d4"), P.rgb("c0508a"), end)


def bottom_strip(ctx, reach=None):
    """The category bar's strip along the foot of the screen. Its top outline stays inside the
    picture and the other sides run off the screen; with a reach it runs on to both sides and
    rounds off just below the frame."""
    w, h = 768, 176
    x0, x1 = (reach[0] - 60, reach[2] + 60) if reach else (-30, w + 30)
    rrect(ctx, x0, -30, x1 - x0, h + 26, 40)
    paint_path(ctx, fill=vgrad(0, h, P.rgb("ff8fc4"), P.rgb("ffc6e2")), line=P.rgb("c0508a"), width=6)
    ctx.move_to(0 if reach is None else x0, h - 26)
    ctx.line_to(w if reach is None else x1, h - 26)
    paint_path(ctx, line=P.alpha(P.WHITE, 0.75), width=4)
    hearts = range(16) if reach is None else range(int(x0 // 48) - 1, int(x1 // 48) + 1)
    for k in hearts:
        heart(ctx, 24 + k * 48, 14, 6)
        set_paint(ctx, P.alpha(P.WHITE, 0.6))
        ctx.fill()


def hair_preview(item):
    def draw(ctx):
        I.face_preview(ctx)
        H.draw_hair(ctx, item)
    return draw


def icon_palette(ctx):
    rrect(ctx, 240, 480, 300, 170, 40)
    paint_path(ctx, fill=P.rgb("ffffff"), line=P.rgb("9b6bff"), width=8)
    for k, col in enumerate(("c9a7ff", "ff7eb6", "8fd8ff", "ffd36b", "7fe0b0", "ff9a8a")):
        circle(ctx, 290 + (k % 3) * 100, 610 - (k // 3) * 90, 36)
        paint_path(ctx, fill=P.rgb(col), line=P.darker(P.rgb(col), 0.3), width=4)


def icon_lipstick(ctx):
    rrect(ctx, 340, 380, 100, 130, 14)
    paint_path(ctx, fill=shiny(P.GOLD, 380, 510), line=P.rgb("a07000"), width=6)
    ctx.move_to(352, 510)
    ctx.line_to(352, 600)
    ctx.line_to(428, 650)
    ctx.line_to(428, 510)
    ctx.close_path()
    paint_path(ctx, fill=shiny(P.rgb("f2455c"), 510, 650), line=P.rgb("8a1a2a"), width=6)


def icon_blush(ctx):
    circle(ctx, 390, 520, 120)
    paint_path(ctx, fill=shiny(P.rgb("ffd0e0"), 400, 640), line=P.rgb("c0508a"), width=8)
    circle(ctx, 390, 520, 86)
    paint_path(ctx, fill=P.rgb("ff8fb0"))
    heart(ctx, 390, 520, 40)
    paint_path(ctx, fill=P.alpha(P.WHITE, 0.5))


def icon_mascara(ctx):
    # a mascara wand beside a curl of lashes
    ctx.save()
    ctx.translate(300, 410)
    ctx.rotate(0.2)
    rrect(ctx, -22, 0, 44, 150, 18)
    paint_path(ctx, fill=shiny(P.rgb("9b6bff"), 0, 150), line=P.rgb("4a2a90"), width=6)
    rrect(ctx, -26, 150, 52, 30, 10)
    paint_path(ctx, fill=shiny(P.GOLD, 150, 180), line=P.rgb("a07000"), width=5)
    ctx.move_to(0, 180)
    ctx.line_to(0, 250)
    paint_path(ctx, line=P.rgb("4a2a90"), width=6)
    for k in range(9):
        y = 250 + k * 8
        ctx.move_to(-16, y)
        ctx.line_to(16, y + 4)
        paint_path(ctx, line=P.LASH, width=5)
    ctx.restore()
    ctx.new_sub_path()
    ctx.arc(440, 520, 70, math.radians(20), math.radians(160))
    paint_path(ctx, line=P.LASH, width=12)
    for k in range(6):
        a = math.radians(30 + k * 24)
        x, y = 440 + 70 * math.cos(a), 520 + 70 * math.sin(a)
        ctx.move_to(x, y)
        ctx.line_to(x + 34 * math.cos(a), y + 34 * math.sin(a))
        paint_path(ctx, line=P.LASH, width=7)


CATEGORY_ICONS = [
    # (preview, design region shown)
    (hair_preview(0), (160, 300, 620, 850)),
    (lambda c: I.face_preview(c, lens=1), (250, 505, 360, 600)),
    (icon_palette, (230, 440, 550, 690)),
    (icon_mascara, (225, 405, 545, 725)),
    (icon_blush, (260, 390, 520, 650)),
    (icon_lipstick, (300, 370, 480, 660)),
    (lambda c: I._earring(c, 3, 0, 0, 1), (-30, -50, 30, 5)),
]
BADGE_COLORS = ["ffb0d4", "a9e2ff", "d6c4ff", "ffe0a0", "ffc0c8", "ff9ab8", "c8f0c0"]


def build(sheet):
    sheet.local("MakeUp_BG_I-Pad-Size.png", (768, 1024), background)
    sheet.local("MakeUp_Bottom_Penal.png", (768, 176), bottom_strip)
    sheet.local("MakeUp_RightSidePanel.png", PANEL_SIZE, item_panel)
    for i, (draw, region) in enumerate(CATEGORY_ICONS, 1):
        col = P.rgb(BADGE_COLORS[i - 1])
        sheet.framed("MakeUp_BottamPanel_%d.png" % i, (104, 104), region, draw,
                     backdrop=badge(col, P.darker(col, 0.4)), clip=badge_clip, margin=16)

    pink = P.rgb("ffd6ea")
    border = P.rgb("e070a8")
    thumb = dict(backdrop=card(pink, border), clip=card_clip)
    for n in range(0, 11):
        sheet.placed("MakeUp_Hair_Use_%d.png" % n, cover(HAIR_POS, HAIR_RECT), HAIR_POS,
                     lambda c, n=n: H.draw_hair(c, n))
        sheet.placed("MakeUp_Lence_Use_%d.png" % n, LENS_SIZE, G.EYE_L,
                     lambda c, n=n: G.draw_iris(c, G.EYE_L, n))
        sheet.placed("MakeUp_EyeLash_Use_%d.png" % n, cover(LASH_POS, LASH_RECT), LASH_POS,
                     lambda c, n=n: G.draw_lashes(c, n))
    for n in range(1, 11):
        sheet.placed("MakeUp_EyeShadow_Use_%d.png" % n, cover(SHADOW_POS, SHADOW_RECT), SHADOW_POS,
                     lambda c, n=n: I.draw_eyeshadow(c, n))
        sheet.placed("MakeUp_Blusher_Use_%d.png" % n, cover(BLUSH_POS, BLUSH_RECT), BLUSH_POS,
                     lambda c, n=n: I.draw_blush(c, n))
        sheet.placed("MakeUp_Lips_Use_%d.png" % n, cover(LIPS_POS, LIPS_RECT), LIPS_POS,
                     lambda c, n=n: I.draw_lips(c, n))
        sheet.placed("MakeUp_Earing_Use_%d.png" % n, cover(EARRINGS_POS, EARRINGS_RECT), EARRINGS_POS,
                     lambda c, n=n: I.draw_earrings(c, n))
        sheet.placed("MakeUp_Het_Use_%d.png" % n, cover(HAT_POS, HAT_RECT), HAT_POS,
                     lambda c, n=n: I.draw_hat(c, n))
        # thumbnails: the item as it looks on her, close up
        sheet.framed("MakeUp_Hair_Thumb_%d.png" % n, THUMB, (150, 230, 630, 850), hair_preview(n), **thumb)
        sheet.framed("MakeUp_Lence_Thumb_%d.png" % n, THUMB, (262, 522, 348, 586),
                     lambda c, n=n: I.face_preview(c, lens=n), **thumb)
        sheet.framed("MakeUp_EyeShadow_Thumb_%d.png" % n, THUMB, (240, 515, 372, 612),
                     lambda c, n=n: I.face_preview(c, shadow=n), **thumb)
        sheet.framed("MakeUp_EyeLash_Thumb_%d.png" % n, THUMB, (236, 512, 366, 606),
                     lambda c, n=n: I.face_preview(c, lash=n), **thumb)
        sheet.framed("MakeUp_Blusher_Thumb_%d.png" % n, THUMB, (262, 402, 518, 530),
                     lambda c, n=n: I.face_preview(c, blush=n), **thumb)
        sheet.framed("MakeUp_Lips_Thumb_%d.png" % n, THUMB, (346, 388, 442, 446),
                     lambda c, n=n: I.face_preview(c, lips=n), **thumb)
        sheet.framed("MakeUp_Earing_Thumb_%d.png" % n, THUMB, (196, 385, 300, 545),
                     lambda c, n=n: I.face_preview(c, earrings=n), **thumb)
        sheet.framed("MakeUp_Het_Thumb_%d.png" % n, THUMB, HAT_RECT,
                     lambda c, n=n: I.draw_hat(c, n), **thumb)
