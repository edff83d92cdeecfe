#!/usr/bin/python3
"""Shrinks screenshots for the README's gallery.

Usage: downscale.py WIDTH FROM_DIR TO_DIR NAME...
Each FROM_DIR/NAME is written to TO_DIR/NAME, WIDTH pixels wide with its shape kept, opaque
(a screenshot has nothing to see through). A missing or unreadable shot is named and the
others are still written; the exit status says whether all of them were.
"""
import os
import sys

import cairo


def shrink(src, dst, width):
    shot = cairo.ImageSurface.create_from_png(src)
    k = width / shot.get_width()
    height = max(1, round(shot.get_height() * k))
    out = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
    ctx = cairo.Context(out)
    ctx.scale(k, k)
    ctx.set_source_surface(shot, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_BEST)
    ctx.paint()
    out.write_to_png(dst + ".tmp")
    os.replace(dst + ".tmp", dst)


def main():
    if len(sys.argv) < 5 or not sys.argv[1].isdigit() or int(sys.argv[1]) < 1:
        sys.exit("usage: downscale.py WIDTH FROM_DIR TO_DIR NAME...")
    width, src_dir, dst_dir, names = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4:]
    os.makedirs(dst_dir, exist_ok=True)
    failed = 0
    for name in names:
        try:
            shrink(os.path.join(src_dir, name), os.path.join(dst_dir, name), width)
        except (OSError, cairo.Error) as e:  # cairo reports a missing or broken PNG as either
            print("downscale.py: %s: %s" % (name, e), file=sys.stderr)
            failed += 1
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
