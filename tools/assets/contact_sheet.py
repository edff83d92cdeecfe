#!/usr/bin/python3
"""One PNG of every picture the game loads, each labelled with its file name.

Usage: contact_sheet.py ASSET_DIR OUT.png [--only TEXT[,TEXT...]] [--columns N]
With --only, the sheet keeps the pictures whose names contain one of the texts.
Missing pictures get a red cell, so the sheet also shows what is absent.
"""
import argparse
import math
import os
import sys

import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import asset_list  # noqa: E402

CELL_W, CELL_H, LABEL_H = 170, 170, 30


def checker(ctx, x, y, w, h):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    s = 10
    for i in range(int(w / s) + 1):
        for j in range(int(h / s) + 1):
            ctx.set_source_rgb(*((0.86, 0.86, 0.9) if (i + j) % 2 else (0.97, 0.97, 1.0)))
            ctx.rectangle(x + i * s, y + j * s, s, s)
            ctx.fill()
    ctx.restore()


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("asset_dir")
    ap.add_argument("out")
    ap.add_argument("--only", default="")
    ap.add_argument("--columns", type=int, default=12)
    args = ap.parse_args()
    wanted = args.only.split(",")
    names = [n for n in asset_list.checked("contact_sheet.py", asset_list.load)
             if n.endswith(".png") and any(w in n for w in wanted)]
    if not names:
        sys.exit("contact_sheet.py: no picture names match '%s'" % args.only)
    cols = min(args.columns, len(names))
    rows = math.ceil(len(names) / cols)
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, cols * CELL_W, rows * (CELL_H + LABEL_H))
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(1, 1, 1)
    ctx.paint()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    missing = 0
    for k, name in enumerate(names):
        x = (k % cols) * CELL_W
        y = (k // cols) * (CELL_H + LABEL_H)
        checker(ctx, x + 4, y + 4, CELL_W - 8, CELL_H - 8)
        path = os.path.join(args.asset_dir, name)
        label = name
        if os.path.exists(path):
            pic = cairo.ImageSurface.create_from_png(path)
            pw, ph = pic.get_width(), pic.get_height()
            k_fit = min(1.0, (CELL_W - 12) / pw, (CELL_H - 12) / ph)
            ctx.save()
            ctx.translate(x + CELL_W / 2 - pw * k_fit / 2, y + CELL_H / 2 - ph * k_fit / 2)
            ctx.scale(k_fit, k_fit)
            ctx.set_source_surface(pic, 0, 0)
            ctx.paint()
            ctx.restore()
            label = "%s %dx%d" % (name, pw, ph)
        else:
            missing += 1
            ctx.set_source_rgb(1, 0.3, 0.3)
            ctx.rectangle(x + 4, y + 4, CELL_W - 8, CELL_H - 8)
            ctx.fill()
        ctx.set_source_rgb(0.1, 0.1, 0.2)
        ctx.set_font_size(9)
        words, line, ty = label.replace("_", "_\u200b").split("\u200b"), "", y + CELL_H + 9
        for w in words:
            if ctx.text_extents(line + w).width > CELL_W - 6 and line:
                ctx.move_to(x + 3, ty)
                ctx.show_text(line)
                line, ty = "", ty + 10
            line += w
        ctx.move_to(x + 3, ty)
        ctx.show_text(line)
    surface.write_to_png(args.out)
    print("%s: %d pictures, %d missing" % (args.out, len(names), missing))


if __name__ == "__main__":
    main()
