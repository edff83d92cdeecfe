#!/usr/bin/python3
"""Puts the girls together from their built layers at the game's layout positions.

Usage: compose.py ASSET_DIR OUT_DIR
Writes compose_spa.png, compose_makeup_*.png and compose_dressup_*.png (a few item choices each),
so the registration of every layer can be checked by eye.
"""
import os
import sys

import cairo

W, H = 768, 1024


MISSING = set()


def sprite(ctx, asset_dir, name, x, y, anchor=(0.5, 0.5), scale=1.0, alpha=1.0):
    path = os.path.join(asset_dir, name)
    if not os.path.exists(path):
        MISSING.add(name)
        return
    surface = cairo.ImageSurface.create_from_png(path)
    w, h = surface.get_width(), surface.get_height()
    ctx.save()
    # design space is y-up; the picture is drawn upright
    ctx.translate(x, H - y)
    ctx.scale(scale, scale)
    ctx.translate(-anchor[0] * w, -(1 - anchor[1]) * h)
    ctx.set_source_surface(surface, 0, 0)
    ctx.paint_with_alpha(alpha)
    ctx.restore()


def canvas():
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
    return surface, cairo.Context(surface)


SPA_GIRL = [
    # (file, x, y, z, anchor)
    ("Half_Char_Eye-White-Part.png", 385.996307, 550.936035, 0, None),
    ("Half_Char_Eye_Ball.png", 305.12912, 553.931152, 0, None),
    ("Half_Char_Eye_Ball.png", 474.850372, 552.9328, 0, None),
    ("Half_Char_Body.png", 384, 0, 2, (0.5, 0)),
]


def compose(asset_dir, layers, background=None):
    surface, ctx = canvas()
    if background:
        sprite(ctx, asset_dir, background, 384, 512)
    else:
        ctx.set_source_rgb(0.85, 0.9, 1.0)
        ctx.paint()
    # stable sort by z keeps the order of adding for equal z, as the engine draws
    for layer in sorted(enumerate(layers), key=lambda t: (t[1][3], t[0])):
        name, x, y, z, anchor = layer[1][:5]
        scale = layer[1][5] if len(layer[1]) > 5 else 1.0
        alpha = layer[1][6] if len(layer[1]) > 6 else 1.0
        sprite(ctx, asset_dir, name, x, y, anchor or (0.5, 0.5), scale, alpha)
    return surface


def spa(asset_dir, with_masks=False, closed=False, cucumbers=False, held=None):
    layers = list(SPA_GIRL)
    layers.append(("Half_Char_Closed_Eye.png" if closed else "Half_Char_Default_Eye-Lash.png",
                   387.993011, 551.934387, 4, None))
    layers.append(("Half_Char_Towel.png", 386.99469, 665.747437, 3, None))
    layers += [
        ("Spa_Eye_Dark_Left.png", 304.130768, 534.96228, 2, None),
        ("Spa_Eye_Dark_Right.png", 469.858582, 530.968872, 2, None),
        ("Spa_Dirts_Cream_1.png", 384.997955, 513.996704, 2, None),
        ("Spa_Dirts_Shop.png", 397.976654, 535.960693, 2, None),
        ("Spa_Dirts_Cream_2.png", 393.983185, 486.042633, 2, None),
    ]
    pimples = [(305.12912, 485.04425), (353.050415, 374.226288), (430.922516, 606.844238),
               (332.084839, 641.786865), (477.845398, 435.126282)]
    for i, p in enumerate(pimples):
        layers.append(("Spa_Pimple-%d.png" % (i % 3 + 1), p[0], p[1], 2, None))
    left = [(309.122559, 605.845886), (331.086487, 593.86554), (280.170135, 607.84259)]
    right = [(434.915955, 586.877014), (460.873352, 602.85083), (486.830688, 609.839294)]
    for i in range(3):
        layers.append(("SpaV_LeftEyeBrowHair-%d.png" % (i + 1), left[i][0], left[i][1], 2, None))
        layers.append(("SpaV_RightEyeBrowHair-%d.png" % (i + 1), right[i][0], right[i][1], 2, None))
    if with_masks:
        layers.append((with_masks, 393.983185, 519.986877 if with_masks.endswith("2.png") else 508.006592,
                       2, None))
        drops = [(384.997955, 668.742554), (293.148804, 638.791748), (353.050415, 625.813049),
                 (443.901215, 632.801575), (395.979919, 516.991821), (313.116028, 489.03772),
                 (483.835602, 507.008209), (448.893005, 402.180389), (362.035675, 449.103302),
                 (317.109467, 427.139404), (399.973328, 364.242676), (492.820801, 444.111511),
                 (287.158661, 463.080353), (464.866791, 648.77533)]
        for d in drops:
            layers.append(("sprywater.png", d[0], d[1], 10, None))
    if cucumbers:
        layers.append(("SpaV_Cuke-1_Use.png", 305.12912, 553.931152, 5, None))
        layers.append(("SpaV_Cuke-1_Use.png", 474.850372, 552.9328, 5, None))
    surface = compose(asset_dir, layers, "SpaV_I-Pad-BG.png")
    ctx = cairo.Context(surface)
    # the tray on top, page 1 and the held soap, as the player sees it
    sprite(ctx, asset_dir, "SpaV_Bottom_Penal.png", 384, 0, (0.5, 0))
    tray = [("SpaV_Soap-part1.png", 170, 28), ("SpaV_Soap-part2.png", 170, 38),
            ("SpaV_Soap-part3.png", 170, 28), ("SpaV_Shower_Penal.png", 384, 0),
            ("SpaV_Towel_Penal.png", 598, 28)]
    for name, x, y in tray:
        sprite(ctx, asset_dir, name, x, y, (0.5, 0), alpha=0.6 if "Towel" in name else 1.0)
    sprite(ctx, asset_dir, "Spa_Left_Arrow.png", 54, 80)
    sprite(ctx, asset_dir, "Spa_Right_Arrow.png", 714, 80)
    if held:
        # a held tool over the face: the finger (a dot) at its anchor, the spot where the game
        # works with it (a ring) at its offset from the finger
        name, finger, anchor, offset = held
        sprite(ctx, asset_dir, name, finger[0], finger[1], anchor)
        for (x, y), r in ((finger, 5), ((finger[0] + offset[0], finger[1] + offset[1]), 12)):
            ctx.new_sub_path()
            ctx.arc(x, H - y, r, 0, 7)
        ctx.set_source_rgba(1, 0.2, 0.4, 0.9)
        ctx.set_line_width(3)
        ctx.stroke()
    return surface


TRAY = [
    # (page, picture, page position, z)
    (1, "SpaV_Soap-part1.png", 170, 28, 1), (1, "SpaV_Soap-part2.png", 170, 38, 2),
    (1, "SpaV_Soap-part3.png", 170, 28, 3), (1, "SpaV_Shower_Penal.png", 384, 0, 2),
    (1, "SpaV_Towel_Penal.png", 598, 28, 2),
    (2, "SpaV_Cream_penal1.png", 170, 28, 1), (2, "SpaV_Cream_penal2.png", 240, 28, 2),
    (2, "SpaV_Shower_Penal.png", 384, 0, 2), (2, "SpaV_Towel_Penal.png", 598, 28, 2),
    (3, "SpaV_Grn_Cream_Penal1.png", 170, 28, 1), (3, "SpaV_Grn_Cream_Penal2.png", 250, 28, 2),
    (3, "SpaV_Shower_Penal.png", 384, 0, 2), (3, "SpaV_Towel_Penal.png", 598, 28, 2),
    (4, "SpaV_Pimple-Remover_Penal.png", 250, 28, 2), (4, "SpaV_Tweezer_Penal.png", 550, 28, 2),
    (5, "SpaV_Cuke-1_Plate1.png", 170, 28, 1), (5, "SpaV_Cuke-1_Plate3.png", 130, 68, 2),
    (5, "SpaV_Cuke-1_Plate2.png", 210, 68, 2), (5, "SpaV_Shower_Penal.png", 384, 0, 2),
    (5, "SpaV_Towel_Penal.png", 598, 28, 2),
    (6, "SpaV_Steamer_Penal.png", 250, 28, 2), (6, "SpaV_Towel_Penal.png", 558, 28, 2),
    (7, "SpaV_Pow_Applier_penal1.png", 384, 28, 1), (7, "SpaV_Pow_Applier_penal2.png", 284, 28, 2),
]


def tray_pages(asset_dir):
    """The seven pages of the spa tray stacked, each with its arrows, to check the fit."""
    height = 240
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, height * 7)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(0.85, 0.95, 1.0)
    ctx.paint()
    for page in range(1, 8):
        ctx.save()
        ctx.translate(0, height * (page - 1) - (H - height))
        sprite(ctx, asset_dir, "SpaV_Bottom_Penal.png", 384, 0, (0.5, 0))
        items = sorted((t for t in TRAY if t[0] == page), key=lambda t: t[4])
        for _, name, x, y, _z in items:
            sprite(ctx, asset_dir, name, x, y, (0.5, 0))
        sprite(ctx, asset_dir, "Spa_Left_Arrow.png", 54, 80)
        sprite(ctx, asset_dir, "Spa_Right_Arrow.png", 714, 80)
        ctx.restore()
    return surface


MAKEUP_POS = {
    "lensL": (305.12912, 553.931152), "lensR": (474.850372, 552.9328),
    "lash": (388.991425, 554.929504), "hair": (382.002869, 497.024628),
    "shadow": (389.989746, 557.924561), "blush": (397.976654, 436.124634),
    "lips": (393.983185, 417.155792), "earrings": (390.989746, 425.14267),
    "hat": (389.989746, 786.549011),
}


def makeup(asset_dir, hair=0, lens=0, lash=0, shadow=0, blush=0, lips=0, earrings=0, hat=0):
    P = MAKEUP_POS
    layers = [
        ("Half_Char_Body.png", 384, 0, 2, (0.5, 0)),
        ("Half_Char_Eye-White-Part.png", 385.996307, 550.936035, 0, None),
        ("MakeUp_Lence_Use_%d.png" % lens, *P["lensL"], 0, None),
        ("MakeUp_Lence_Use_%d.png" % lens, *P["lensR"], 0, None),
        ("MakeUp_EyeLash_Use_%d.png" % lash, *P["lash"], 4, None),
        ("MakeUp_Hair_Use_%d.png" % hair, *P["hair"], 12 if hair == 4 else 10, None),
    ]
    for key, n, prefix, z in (("shadow", shadow, "MakeUp_EyeShadow_Use_", 3),
                              ("blush", blush, "MakeUp_Blusher_Use_", 3),
                              ("lips", lips, "MakeUp_Lips_Use_", 3),
                              ("earrings", earrings, "MakeUp_Earing_Use_", 11),
                              ("hat", hat, "MakeUp_Het_Use_", 13)):
        if n:
            layers.append(("%s%d.png" % (prefix, n), *P[key], z, None))
    surface = compose(asset_dir, layers, "MakeUp_BG_I-Pad-Size.png")
    ctx = cairo.Context(surface)
    sprite(ctx, asset_dir, "MakeUp_Bottom_Penal.png", 384, 0, (0.5, 0))
    sprite(ctx, asset_dir, "MakeUp_RightSidePanel.png", 768, 562, (1, 0.5))
    return surface


def dressup(asset_dir, hair=0, lens=0, lash=0, shadow=0, blush=0, lips=0, earrings=0,
            dress=0, necklace=0, bracelet=0, socks=0, shoes=0):
    layers = [
        ("Full_Char_Body.png", 384, 0, 2, (0.5, 0)),
        ("Full_Char_Eye-White-Part.png", 396.978241, 834.470337, 0, None, 1.05),
        ("DressUp_Lence_Use_%d.png" % lens, 376.012695, 833.472046, 0, None),
        ("DressUp_Lence_Use_%d.png" % lens, 420.938904, 833.472046, 0, None),
        ("DressUp_EyeLash_Use_%d.png" % lash, 397.976654, 835.468689, 4, None),
        ("DressUp_Hair_Use_%d.png" % hair, 394.981567, 810.509766, 12 if hair == 4 else 10, None),
        ("DressUp_Dress_Use_%d.png" % dress, 390.988098, 423.145966, 5, None),
    ]
    opt = (("DressUp_EyeShadow_Use_", shadow, (395.979919, 836.467102), 3),
           ("DressUp_Blusher_Use_", blush, (394.981567, 797.531067), 3),
           ("DressUp_Lips_Use_", lips, (398.974976, 797.531067), 3),
           ("DressUp_Earing_Use_", earrings, (397.976654, 798.529358), 11),
           ("DressUp_Neckless_Use_", necklace, (400.97171, 749.609741), 6),
           ("DressUp_Bracelet_Use_", bracelet, (268.189819, 514.995117), 4),
           ("DressUp_Soks_Use_", socks, (411.953674, 159.578857), 4),
           ("DressUp_Shoe_Use_", shoes, (431.920868, 69.726456), 4))
    for prefix, n, pos, z in opt:
        if n:
            layers.append(("%s%d.png" % (prefix, n), pos[0], pos[1], z, None))
    surface = compose(asset_dir, layers, "dressup_ipadbg.png")
    ctx = cairo.Context(surface)
    sprite(ctx, asset_dir, "dressup_rightpanel.png", 768, 412, (1, 0.5))
    return surface


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: compose.py ASSET_DIR OUT_DIR")
    src, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    shots = {
        "compose_spa.png": lambda: spa(src),
        "compose_spa_tray.png": lambda: tray_pages(src),
        "compose_spa_soap.png": lambda: spa(src, "Spa_Mask_Shop.png", closed=True),
        "compose_spa_cream2.png": lambda: spa(src, "Spa_Mask_Cream_2.png", cucumbers=True),
        "compose_spa_shower.png": lambda: spa(src, "Spa_Mask_Shop.png",
                                              held=("SpaV_Shower_Use.png", (392, 320), (0.8, 0.8), (-20, 200))),
        "compose_makeup_default.png": lambda: makeup(src),
        "compose_makeup_a.png": lambda: makeup(src, 3, 1, 1, 2, 1, 1, 1),
        "compose_makeup_b.png": lambda: makeup(src, 4, 4, 7, 6, 3, 5, 4),
        "compose_makeup_c.png": lambda: makeup(src, 9, 9, 9, 9, 9, 9, 9, 1),
        "compose_dressup_default.png": lambda: dressup(src),
        "compose_dressup_a.png": lambda: dressup(src, 3, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1),
        "compose_dressup_b.png": lambda: dressup(src, 4, 4, 7, 6, 3, 5, 4, 6, 5, 4, 6, 5),
    }
    for name, make in shots.items():
        try:
            make().write_to_png(os.path.join(out, name))
        except Exception as e:  # a missing layer should not hide the other compositions
            print("%s: %s" % (name, e), file=sys.stderr)
    for name in sorted(MISSING):
        print("missing layer: %s" % name, file=sys.stderr)


if __name__ == "__main__":
    main()
