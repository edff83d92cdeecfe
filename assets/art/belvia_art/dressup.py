"""The dress-up room: background, panels, the full figure, her makeup and her wardrobe."""
import math

from . import palette as P
from . import girl as G
from . import items as I
from . import hair as H
from . import makeup as M
from . import footwear as FW
from . import wardrobe as W
from .canvas import cover
from .full_figure import draw_full_body
from .shapes import ellipse, paint_path, rrect, set_paint, vgrad, heart
from .ui import badge, badge_clip, card, card_clip, room, side_panel


def full_rect(rect):
    x0, y0 = G.to_full((rect[0], rect[1]))
    x1, y1 = G.to_full((rect[2], rect[3]))
    return (x0, y0, x1, y1)


def on_head(fn):
    def draw(ctx):
        with G.full_head(ctx):
            fn(ctx)
    return draw


HAT_POS = (710.463318, 775.567139)


def hat_far(item):
    """The hat layer of this room stands apart from the head, so it is drawn at its own spot."""
    def draw(ctx):
        ctx.save()
        ctx.translate(*HAT_POS)
        ctx.scale(G.HEAD_SCALE, G.HEAD_SCALE)
        ctx.translate(-I.HAT_CENTER[0], -I.HAT_CENTER[1])
        I.draw_hat(ctx, item)
        ctx.restore()
    return draw


def background(ctx, reach=None):
    room(ctx, P.rgb("d8c8ff"), P.rgb("f2ecff"), P.rgb("ffc0dc"), P.rgb("ffb0d4"), reach)
    # a wardrobe arch and a round rug behind the figure
    rrect(ctx, 200, 150, 380, 800, 190)
    paint_path(ctx, fill=vgrad(150, 950, P.rgb("fff6fb"), P.rgb("ffe6f4")), line=P.rgb("b08ae0"), width=14)
    ellipse(ctx, 396, 60, 200, 40)
    paint_path(ctx, fill=P.rgb("ffe0f0"), line=P.rgb("e070a8"), width=5)
    for k in range(8):
        heart(ctx, 250 + k * 42, 930 - (k % 2) * 10, 8)
        set_paint(ctx, P.alpha(P.rgb("ff86bc"), 0.7))
        ctx.fill()


PANEL_SIZE = (170, 830)


def item_panel(ctx, end=None):
    """The item panel standing against the right edge (ui.side_panel)."""
    side_panel(ctx, PANEL_SIZE[0], PANEL_SIZE[1], P.rgb("c9a7ff"), P.rgb("6a3fb0"), end)


POS = {
    "white": (396.978241, 834.470337), "lens": (376.012695, 833.472046), "lash": (397.976654, 835.468689),
    "hair": (394.981567, 810.509766), "shadow": (395.979919, 836.467102), "blush": (394.981567, 797.531067),
    "lips": (398.974976, 797.531067), "earrings": (397.976654, 798.529358), "dress": (390.988098, 423.145966),
    "necklace": (400.97171, 749.609741), "bracelet": (268.189819, 514.995117), "socks": (411.953674, 159.578857),
    "shoes": (431.920868, 69.726456),
}
DRESS_RECT = (230, 70, 560, 775)
NECK_RECT = (370, 696, 430, 765)
BRACELET_RECT = (250, 495, 288, 536)
SOCKS_RECT = (320, 30, 480, 300)
SHOES_RECT = (318, 25, 476, 160)


def list_top_room(h):
    """Clear rows a thumbnail h tall needs at its top so the first card of its list shows whole:
    each thumbnail takes its height + 5 of the list, the column of thumbnails is centred 50 below
    half that sum and each stands on its bottom edge, so the first one rises 0.5 h - 75 above
    the list's top. A few rows more keep the card off the list's edge."""
    return max(0, int(math.ceil(0.5 * h - 75)) + 6)


def body_and(fn):
    def draw(ctx):
        with G.full_head(ctx):
            G.draw_eye_whites(ctx)
            G.draw_iris(ctx, G.EYE_L, 0)
            G.draw_iris(ctx, G.EYE_R, 0)
        draw_full_body(ctx)
        with G.full_head(ctx):
            G.draw_lashes(ctx, 0)
        fn(ctx)
    return draw


def build(sheet):
    sheet.local("dressup_ipadbg.png", (768, 1024), background)
    sheet.local("dressup_rightpanel.png", PANEL_SIZE, item_panel)
    sheet.placed("Full_Char_Body.png", (400, 900), (384, 0), draw_full_body, anchor=(0.5, 0))
    white_rect = full_rect((255, 515, 525, 592))
    sheet.placed("Full_Char_Eye-White-Part.png", cover(POS["white"], white_rect, scale=1.05), POS["white"],
                 on_head(G.draw_eye_whites), scale=1.05)

    hair_rect, lash_rect = full_rect(M.HAIR_RECT), full_rect(M.LASH_RECT)
    for n in range(0, 11):
        sheet.placed("DressUp_Lence_Use_%d.png" % n, (18, 18), POS["lens"],
                     on_head(lambda c, n=n: G.draw_iris(c, G.EYE_L, n)))
        sheet.placed("DressUp_EyeLash_Use_%d.png" % n, cover(POS["lash"], lash_rect), POS["lash"],
                     on_head(lambda c, n=n: G.draw_lashes(c, n)))
        sheet.placed("DressUp_Hair_Use_%d.png" % n, cover(POS["hair"], hair_rect), POS["hair"],
                     on_head(lambda c, n=n: H.draw_hair(c, n)))
        sheet.placed("DressUp_Dress_Use_%d.png" % n, cover(POS["dress"], DRESS_RECT), POS["dress"],
                     lambda c, n=n: W.draw_dress(c, n))
    face_items = (("EyeShadow", "shadow", M.SHADOW_RECT, I.draw_eyeshadow),
                  ("Blusher", "blush", M.BLUSH_RECT, I.draw_blush),
                  ("Lips", "lips", M.LIPS_RECT, I.draw_lips),
                  ("Earing", "earrings", M.EARRINGS_RECT, I.draw_earrings))
    lilac, border = P.rgb("e8dcff"), P.rgb("9b6bff")

    def thumb(h):
        return dict(backdrop=card(lilac, border), clip=card_clip, top=list_top_room(h))
    for n in range(1, 11):
        for name, key, rect, fn in face_items:
            sheet.placed("DressUp_%s_Use_%d.png" % (name, n), cover(POS[key], full_rect(rect)), POS[key],
                         on_head(lambda c, n=n, fn=fn: fn(c, n)))
        hat_size = cover(HAT_POS, (HAT_POS[0] - 45, HAT_POS[1] - 30, HAT_POS[0] + 45, HAT_POS[1] + 35))
        sheet.placed("DressUp_Het_Use_%d.png" % n, hat_size, HAT_POS, hat_far(n))
        sheet.placed("DressUp_Neckless_Use_%d.png" % n, cover(POS["necklace"], NECK_RECT), POS["necklace"],
                     lambda c, n=n: W.draw_necklace(c, n))
        sheet.placed("DressUp_Bracelet_Use_%d.png" % n, cover(POS["bracelet"], BRACELET_RECT), POS["bracelet"],
                     lambda c, n=n: W.draw_bracelet(c, n))
        sheet.placed("DressUp_Soks_Use_%d.png" % n, cover(POS["socks"], SOCKS_RECT), POS["socks"],
                     lambda c, n=n: FW.draw_socks(c, n))
        sheet.placed("DressUp_Shoe_Use_%d.png" % n, cover(POS["shoes"], SHOES_RECT), POS["shoes"],
                     lambda c, n=n: FW.draw_shoes(c, n))
        # thumbnails: heights follow the item's shape
        sheet.framed("DressUp_Hair_Th_%d.png" % n, (124, 120), (150, 230, 630, 850), M.hair_preview(n),
                     **thumb(120))
        sheet.framed("DressUp_Earing_Th_%d.png" % n, (124, 110), (196, 385, 300, 545),
                     lambda c, n=n: I.face_preview(c, earrings=n), **thumb(110))
        sheet.framed("DressUp_Neckless_Th_%d.png" % n, (124, 100), (368, 700, 430, 770),
                     body_and(lambda c, n=n: W.draw_necklace(c, n)), **thumb(100))
        sheet.framed("DressUp_Bracelet_Th_%d.png" % n, (124, 100), (244, 488, 294, 540),
                     body_and(lambda c, n=n: W.draw_bracelet(c, n)), **thumb(100))
        sheet.framed("DressUp_Dress_Th_%d.png" % n, (124, 180), DRESS_RECT,
                     lambda c, n=n: W.draw_dress(c, n), **thumb(180))
        sheet.framed("DressUp_Soks_Th_%d.png" % n, (124, 150), SOCKS_RECT,
                     body_and(lambda c, n=n: FW.draw_socks(c, n)), **thumb(150))
        sheet.framed("DressUp_Shoe_Th_%d.png" % n, (124, 100), (322, 26, 472, 130),
                     body_and(lambda c, n=n: FW.draw_shoes(c, n)), **thumb(100))
    icons = [
        (M.hair_preview(0), (160, 300, 620, 850)),
        (lambda c: I._earring(c, 2, 0, 0, 1), (-20, -45, 20, 5)),
        (lambda c: W.draw_necklace(c, 1), (374, 712, 424, 760)),
        (lambda c: W.draw_bracelet(c, 1), (254, 500, 284, 532)),
        (lambda c: W.draw_dress(c, 1), (250, 380, 540, 760)),
        (lambda c: FW.draw_socks(c, 2), (320, 30, 480, 300)),
        (body_and(lambda c: FW.draw_shoes(c, 2)), (334, 24, 458, 104)),  # shoes read best on her feet
    ]
    for i, (draw, region) in enumerate(icons, 1):
        col = P.rgb(M.BADGE_COLORS[i - 1])
        sheet.framed("dressup_leftpanel_th_On%d.png" % i, (104, 104), region, draw,
                     backdrop=badge(col, P.darker(col, 0.4)), clip=badge_clip, margin=16)
