#!/usr/bin/python3
"""Packs each screen group's pictures into atlas pages and writes the manifest the engine reads.

Usage: pack_atlases.py ASSET_DIR [STAMP]

The groups come from asset_names.txt (asset_list.groups()); ungrouped names and non-PNG files are
left alone. Each picture keeps its name, size and anchor: only its fully transparent border is
trimmed (a one-pixel transparent rim stays, so its edges filter as before), and the manifest says
where the kept part sits in the picture. Every kept part is surrounded by copies of its edge pixels
(EXTRUDE wide), so linear filtering at a sub-rectangle's edge never samples a neighbour. Pages are
at most MAX_PAGE on a side (every GLES2 device we ship to takes that), each cut down to the rows
and columns it holds (GLES2 draws such pages: no mipmaps, edges clamped), so no picture memory is
spent on empty space. The per-picture PNGs stay where they are and remain the source of truth;
a picture too large for a page simply stays out of the atlases. Manifest format: engine/pictures/
texture.h. Output is the same for the same pictures, so rebuilding changes nothing.
"""
import os
import sys

import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import asset_list  # noqa: E402

MANIFEST = "atlas.txt"
MAX_PAGE = 2048
# Pages are at most this tall: a software GL spends ~20 ms making a 2048 x 2048 texture's storage
# in one go (a frame's whole budget); half as tall halves that. A full-screen picture with its
# extrusion still fits.
MAX_PAGE_HEIGHT = 1040
EXTRUDE = 2
PAGE_SIDES = (256, 512, 1024, 2048)
PAGE_STEP = 16  # a cut-down page's sides are whole multiples of this


# Corners are cut off pictures at least this large (kept pixels); smaller ones are drawn whole.
CUT_MIN_AREA = 64 * 64
# A cut stays this many pixels clear of every visible pixel, so linear filtering (which reaches a
# pixel's neighbours) takes nothing but empty ones inside it.
CUT_MARGIN = 2
CUT_STEPS = 24  # lengths tried along each edge


class Picture:
    def __init__(self, name, surface):
        self.name = name
        self.surface = surface
        self.full_w, self.full_h = surface.get_width(), surface.get_height()
        self.x0, self.y0, self.w, self.h, self.opaque = _kept_part(surface)
        self.cuts = _corner_cuts(surface, self.x0, self.y0, self.w, self.h, self.opaque)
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


def _corner_cuts(surface, x0, y0, w, h, opaque):
    """The kept part's empty corners: [bottom-left, bottom-right, top-right, top-left], each
    (x, y), the lengths along its horizontal and vertical edges of the largest triangle at that
    corner that stays CUT_MARGIN pixels clear of every pixel with any alpha; (0, 0) for none."""
    none = [(0, 0)] * 4
    if opaque or w * h < CUT_MIN_AREA or surface.get_format() != cairo.FORMAT_ARGB32:
        return none
    stride = surface.get_stride()
    data = bytes(surface.get_data())
    alpha_at = 3 if sys.byteorder == "little" else 0
    rows = []  # (row from the top, first and last visible column), kept-part coordinates
    for j in range(h):
        start = (y0 + j) * stride + x0 * 4 + alpha_at
        alpha = data[start:start + w * 4:4]
        content = alpha.lstrip(b"\0")
        if content:
            rows.append((j, w - len(content), len(alpha.rstrip(b"\0")) - 1))
    if not rows:
        return none

    def best_cut(points):
        # Only the points nearest the corner bind: keep those no other is nearer on both axes.
        frontier, lowest = [], None
        for x, y in sorted(points):
            if lowest is None or y < lowest:
                frontier.append((x, y))
                lowest = y
        best, best_area = (0, 0), 0
        for step in range(1, CUT_STEPS + 1):
            cx = w // 2 * step // CUT_STEPS
            if cx <= 0:
                continue
            cy = h // 2
            for x, y in frontier:
                if x < cx:
                    cy = min(cy, int(y / (1 - x / cx)))
            if cx * cy > best_area:
                best, best_area = (cx, cy), cx * cy
        return best

    def moved(dx, dy):  # a visible pixel's distance from the corner, less the margin
        return max(0, dx - CUT_MARGIN), max(0, dy - CUT_MARGIN)

    top_left = best_cut([moved(first, j) for j, first, _ in rows])
    top_right = best_cut([moved(w - 1 - last, j) for j, _, last in rows])
    bottom_left = best_cut([moved(first, h - 1 - j) for j, first, _ in rows])
    bottom_right = best_cut([moved(w - 1 - last, h - 1 - j) for j, _, last in rows])
    return [bottom_left, bottom_right, top_right, top_left]


class MaxRects:
    """Free-rectangle packer: best short side fit, or lowest bottom edge first (`low`), which keeps
    a page's pictures near its top so that the page can be cut down."""

    def __init__(self, width, height, low=False):
        self.free = [(0, 0, width, height)]
        self.low = low

    def insert(self, w, h):
        best = None
        for fx, fy, fw, fh in self.free:
            if w <= fw and h <= fh:
                if self.low:
                    score = (fy + h, fx, 0, 0)
                else:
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


def _try_pack(pictures, width, height, low=False):
    """Places as many of `pictures` (in order) as fit; returns (placed, left)."""
    packer = MaxRects(width, height, low)
    placed, left = [], []
    for p in pictures:
        spot = packer.insert(*p.cell)
        if spot is None:
            left.append(p)
            continue
        p.page_x, p.page_y = spot[0] + EXTRUDE, spot[1] + EXTRUDE
        placed.append(p)
    return placed, left


def _cut_down(width, height, placed):
    """The page's size cut down to the cells it holds, rounded up to PAGE_STEP."""
    def up(n):
        return -(-n // PAGE_STEP) * PAGE_STEP
    used_w = max(p.page_x - EXTRUDE + p.cell[0] for p in placed)
    used_h = max(p.page_y - EXTRUDE + p.cell[1] for p in placed)
    return min(width, up(used_w)), min(height, up(used_h)), placed


def _pack_group_with(pictures, low):
    todo = sorted(pictures, key=lambda p: (-p.cell[1], -p.cell[0], p.name))
    pages = []
    while todo:
        # The smallest page that takes everything left, else a full page and go on.
        for area, w, h in sorted((w * h, w, h) for w in PAGE_SIDES
                                 for h in PAGE_SIDES + (MAX_PAGE_HEIGHT,) if h <= MAX_PAGE_HEIGHT):
            placed, left = _try_pack(todo, w, h, low)
            if not left:
                break
        else:
            w, h = MAX_PAGE, MAX_PAGE_HEIGHT
            placed, left = _try_pack(todo, w, h, low)
        if not placed:
            raise RuntimeError("nothing fits a page: %s" % todo[0].name)
        pages.append(_cut_down(w, h, placed))
        todo = left
    return pages


def pack_group(pictures):
    """Splits a group's pictures into pages: [(width, height, [Picture])], whichever way of packing
    leaves the fewer pages, then the less page area."""
    def cost(pages):
        return len(pages), sum(w * h for w, h, _ in pages)
    tries = []
    for low in (False, True):
        pages = _pack_group_with(pictures, low)
        # the pictures' places are the packing's own: keep a copy for the winner
        tries.append((cost(pages), low, [(w, h, [(p, p.page_x, p.page_y) for p in placed])
                                          for w, h, placed in pages]))
    _, _, best = min(tries, key=lambda t: (t[0], t[1]))
    result = []
    for w, h, spots in best:
        for p, x, y in spots:
            p.page_x, p.page_y = x, y
        result.append((w, h, [p for p, _, _ in spots]))
    return result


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
    for group, names in asset_list.checked("pack_atlases.py", asset_list.groups):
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
            if picture.cell[0] > MAX_PAGE or picture.cell[1] > MAX_PAGE_HEIGHT:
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
                if any(x > 0 and y > 0 for x, y in p.cuts):
                    lines.append("cut %s %s" % (" ".join("%d %d" % c for c in p.cuts), p.name))
    with open(os.path.join(asset_dir, MANIFEST), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    written.append(MANIFEST)
    if len(sys.argv) == 3:
        with open(sys.argv[2], "w", encoding="utf-8") as f:
            f.write("\n".join(written) + "\n")
    print("atlases: %d pages" % (len(written) - 1))


if __name__ == "__main__":
    main()
