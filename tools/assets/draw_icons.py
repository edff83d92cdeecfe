#!/usr/bin/python3
"""Draws the app's launcher icons: the girl of the title screen, close up, from the same vector
drawing as the title's background, so the icon always matches the game's art; and beside them
the web page's own pictures (belvia_art/page_art.py), which the site serves from the same folder.

Usage: draw_icons.py OUT_DIR
Writes belvia-192.png and belvia-512.png (rounded, for browsers and desktops) and
belvia-maskable-512.png (full bleed; the face stays inside the central circle a launcher keeps),
and page-sky.png, turn-phone.png and no-webgl.png.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "assets", "art"))

from belvia_art.canvas import Sheet  # noqa: E402
from belvia_art.menus import title_background  # noqa: E402
from belvia_art import page_art  # noqa: E402

# The title background's face, in its design units (origin bottom-left, y up).
FACE = (330, 164, 750, 584)
# Maskable icons lose everything outside a centred circle of 80 % of their width.
MASKABLE = (275, 129, 765, 619)


def rounded(ctx, w, h):
    r = 0.18 * w
    ctx.new_sub_path()
    for cx, cy, a in ((w - r, h - r, 0), (r, h - r, 0.5), (r, r, 1.0), (w - r, r, 1.5)):
        ctx.arc(cx, cy, r, a * math.pi, (a + 0.5) * math.pi)
    ctx.close_path()


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: draw_icons.py OUT_DIR")
    sheet = Sheet(sys.argv[1])
    for size in (192, 512):
        sheet.framed("belvia-%d.png" % size, (size, size), FACE, title_background, margin=0,
                     clip=rounded)
    sheet.framed("belvia-maskable-512.png", (512, 512), MASKABLE, title_background, margin=0)
    page_art.build(sheet)


if __name__ == "__main__":
    main()
