#!/usr/bin/python3
"""Packs each screen group's pictures into atlas pages and writes the manifest the engine reads.

Usage: pack_atlases.py ASSET_DIR [STAMP]

The groups come from asset_names.txt (asset_list.groups()); ungrouped names and non-PNG files are
left alone. Each picture keeps its name, size and anchor: only its fully transparent border is
trimmed (a one-pixel transparent rim stays, so its edges filter as before), and the manifest says
where the kept part sits in the picture. Every kept part is surrounded by copies of its edge pixels
(EXTRUDE wide), so linear filtering at a sub-rectangle's edge never samples a neighbour. Pages are
at most MAX_PAGE on a side (every GLES2 device we ship to takes that), the last page of a group
shrunk to what it holds. The per-picture PNGs stay where they are and remain the source of truth;
a picture too large for a page simply stays out of the atlases. Manifest format: engine/node/
texture.h. Output is the same for the same pictures, so rebuilding changes nothing.
"""
import os
import sys

import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import asset_list  # noqa: E402

MANIFEST = "atlas.txt"
MAX_PAGE = 2048
EXTRUDE = 2
PAGE_SIDES = (256, 512, 1024, 2048)


class Picture:
    def __init__(self, name, surface):
        self.name = name
        self.surface = surface
        self.full_w, self.full_h = surface.get_width(), surface.get_height()
        self.x0, self.y0, self.w, self.h, self.opaque = _kept_part(surface)
        self.page_x = self.page_y = 0

    @property
    def cell(self):  # room taken in a page, extrusion included
        return self.w + 2 * EXTRUDE, self.h + 2 * EXTRUDE


def _kept_part(surface):
    """(x, y, w, h, opaque): the bounding box of non-transparent pixels plus a 1-pixel rim."""
    w, h = surface.get_width(), surface.get_height()
    if surface.get_format() != cairo.FORMAT_ARGB32:
        return 0, 0, w, h, True  # RGB24: opaque by construction
    stride = surface.get_stride()
    data = bytes(surface.get_data())
    alpha_at = 3 if sys.byteorder == "little" else 0
    top, bottom, left, right = h, -1, w, -1
    opaque = True
    for y in range(h):
        alpha = data[y * stride + alpha_at:y * stride + w * 4:4]
        if opaque and alpha.count(255) != w:
            opaque = False
        content = alpha.lstrip(b"\0")
        if not content:
            continue
        top = min(top, y)
        bottom = y
        left = min(left, w - len(content))
        right = max(right, len(alpha.rstrip(b"\0")) - 1)
    if bottom < 0:  # all transparent: keep one pixel so the picture still has a place
        return 0, 0, 1, 1, False
    x0, y0 = max(0, left - 1), max(0, top - 1)
    x1, y1 = min(w, right + 2), min(h, bottom + 2)
    return x0, y0, x1 - x0, y1 - y0, opaque


class MaxRects:
    """Free-rectangle packer (best short side fit)."""

    def __init__(self, width, height):
        self.free = [(0, 0, width, height)]

    def insert(self, w, h):
        best = None
        for fx, fy, fw, fh in self.free:
            if w <= fw and h <= fh:
                score = (min(fw - w, fh - h), max(fw - w, fh - h), fy, fx)
                if best is None or score < best[0]:
                    best = (score, fx, fy)
        if best is None:
            return None
        _, x, y = best
        self._split(x, y, w, h)
        return x, y

    def _split(self, x, y, w, h):
        result = []
        for fx, fy, fw, fh in self.free:
            if x >= fx + fw or x + w <= fx or y >= fy + fh or y + h <= fy:
                result.append((fx, fy, fw, fh))
                continue
            if x > fx:
                result.append((fx, fy, x - fx, fh))
            if x + w < fx + fw:
                result.append((x + w, fy, fx + fw - x - w, fh))
            if y > fy:
                result.append((fx, fy, fw, y - fy))
            if y + h < fy + fh:
                result.append((fx, y + h, fw, fy + fh - y - h))
        # Drop rectangles held inside another.
        self.free = [a for i, a in enumerate(result)
                     if not any(i != j and _inside(a, b) and (a != b or j < i)
                                for j, b in enumerate(result))]


def _inside(a, b):
    return a[0] >= b[0] and a[1] >= b[1] and a[0] + a[2] <= b[0] + b[2] and a[1] + a[3] <= b[1] + b[3]


def _try_pack(pictures, width, height):
    """Places as many of `pictures` (in order) as fit; returns (placed, left)."""
    packer = MaxRects(width, height)
    placed, left = [], []
    for p in pictures:
        spot = packer.insert(*p.cell)
        if spot is None:
            left.append(p)
            continue
        p.page_x, p.page_y = spot[0] + EXTRUDE, spot[1] + EXTRUDE
        placed.append(p)
    return placed, left


def pack_group(pictures):
    """Splits a group's pictures into pages: [(width, height, [Picture])]."""
    todo = sorted(pictures, key=lambda p: (-p.cell[1], -p.cell[0], p.name))
    pages = []
    while todo:
        # The smallest page that takes everything left, else a full page and go on.
        for area, w, h in sorted((w * h, w, h) for w in PAGE_SIDES for h in PAGE_SIDES):
            placed, left = _try_pack(todo, w, h)
            if not left:
                break
        else:
            placed, left = _try_pack(todo, MAX_PAGE, MAX_PAGE)
            w = h = MAX_PAGE
        if not placed:
            raise RuntimeError("nothing fits a page: %s" % todo[0].name)
        pages.append((w, h, placed))
        todo = left
    return pages


def _draw_page(width, height, pictures):
    page = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(page)
    ctx.set_operator(cairo.OPERATOR_SOURCE)  # copy premultiplied pixels exactly, no blending
    for p in pictures:
        kept = p.surface.create_for_rectangle(p.x0, p.y0, p.w, p.h)
        pattern = cairo.SurfacePattern(kept)
        pattern.set_extend(cairo.EXTEND_PAD)  # the extrusion: edge pixels repeated outwards
        pattern.set_filter(cairo.FILTER_NEAREST)
        matrix = cairo.Matrix()
        matrix.translate(-p.page_x, -p.page_y)
        pattern.set_matrix(matrix)
        ctx.set_source(pattern)
        ctx.rectangle(p.page_x - EXTRUDE, p.page_y - EXTRUDE, p.w + 2 * EXTRUDE, p.h + 2 * EXTRUDE)
        ctx.fill()
    page.flush()
    return page


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: pack_atlases.py ASSET_DIR [STAMP]")
    asset_dir = sys.argv[1]
    lines = ["# Atlas pages of the game's pictures, by screen group (written by pack_atlases.py)."]
    written = []
    for group, names in asset_list.groups():
        if group == asset_list.UNGROUPED:
            continue
        pictures = []
        for name in names:
            if not name.endswith(".png"):
                continue
            path = os.path.join(asset_dir, name)
            try:
                surface = cairo.ImageSurface.create_from_png(path)
            except (cairo.Error, OSError) as e:
                sys.exit("pack_atlases.py: cannot read %s: %s" % (path, e))
            picture = Picture(name, surface)
            if max(picture.cell) > MAX_PAGE:
                print("pack_atlases.py: %s is too large for a page; it stays on its own" % name)
                continue
            pictures.append(picture)
        if not pictures:
            continue
        lines.append("group %s" % group)
        for index, (width, height, placed) in enumerate(pack_group(pictures)):
            page_name = "atlas-%s-%d.png" % (group, index)
            _draw_page(width, height, placed).write_to_png(os.path.join(asset_dir, page_name))
            written.append(page_name)
            lines.append("page %d %d %s" % (width, height, page_name))
            for p in sorted(placed, key=lambda q: q.name):
                lines.append("pic %d %d %d %d %d %d %d %d %d %s" % (
                    p.page_x, p.page_y, p.w, p.h, p.x0, p.y0, p.full_w, p.full_h,
                    1 if p.opaque else 0, p.name))
    with open(os.path.join(asset_dir, MANIFEST), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    written.append(MANIFEST)
    if len(sys.argv) == 3:
        with open(sys.argv[2], "w", encoding="utf-8") as f:
            f.write("\n".join(written) + "\n")
    print("atlases: %d pages" % (len(written) - 1))


if __name__ == "__main__":
    main()
