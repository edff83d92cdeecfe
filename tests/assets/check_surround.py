#!/usr/bin/python3
"""Checks the surround pictures: every screen has its four pieces, they reach as far as the
screens we promise to fill, and each piece's edge against the frame carries on what the frame
shows at that edge (its background and the pictures that run off it), so no seam shows.

Usage: check_surround.py ASSET_DIR
"""
import os
import sys
import unittest

import cairo

ASSET_DIR = None
DESIGN_W, DESIGN_H = 768, 1024
# What the frame shows at its edges, per screen: its background and the pictures that run off an
# edge, with the design point of each picture's bottom-left corner (where the game puts them;
# the item panels as they rest once shown).
EDGES = {
    "Title": [("MN_BG_Ipad.png", (0, 0))],
    "Chooser": [("Level_bg.png", (0, 0))],
    "Spa": [("SpaV_I-Pad-BG.png", (0, 0)), ("SpaV_Bottom_Penal.png", (0, 0))],
    "MakeUp": [("MakeUp_BG_I-Pad-Size.png", (0, 0)), ("MakeUp_Bottom_Penal.png", (0, 0)),
               ("MakeUp_RightSidePanel.png", (598, 172))],
    "DressUp": [("dressup_ipadbg.png", (0, 0)), ("dressup_rightpanel.png", (598, -3))],
}
# A 21:9 phone held upright and a 16:9 window: the bands the pieces must fill.
NEEDED_TOP, NEEDED_SIDE = 384, 526


def picture(name):
    return cairo.ImageSurface.create_from_png(os.path.join(ASSET_DIR, name))


def pixels(surface):
    """RGB rows of a surface, top row first (premultiplied by its alpha, as drawn)."""
    w, h, stride, data = surface.get_width(), surface.get_height(), surface.get_stride(), surface.get_data()
    return [[(data[y * stride + 4 * x + 2], data[y * stride + 4 * x + 1], data[y * stride + 4 * x])
             for x in range(w)] for y in range(h)]


def frame_of(screen):
    """The frame's edge pictures composed as the game draws them, top row first."""
    frame = cairo.ImageSurface(cairo.FORMAT_RGB24, DESIGN_W, DESIGN_H)
    ctx = cairo.Context(frame)
    for name, (x, y) in EDGES[screen]:
        p = picture(name)
        ctx.set_source_surface(p, x, DESIGN_H - y - p.get_height())
        ctx.paint()
    return pixels(frame)


def strip_means(rows, side, count):
    """The frame's outermost design units on `side`, averaged into `count` cells along it (the
    piece's own pixels there): what the piece's touching row must carry on. A cell where the
    frame changes across the strip's depth (a line lying along the edge, which may rightly end
    just past it) says nothing about a seam: it comes back as None."""
    h, w = len(rows), len(rows[0])
    along = w if side in ("Top", "Bottom") else h
    depth = max(1, round(along / count))  # a cell is square: as deep as it is wide

    def at(i, d):  # the frame's pixel i along the edge, d in from it
        if side == "Top":
            return rows[d][i]
        if side == "Bottom":
            return rows[h - 1 - d][i]
        if side == "Left":
            return rows[h - 1 - i][d]
        return rows[h - 1 - i][w - 1 - d]

    cells = []
    for c in range(count):
        block = [[at(i, d) for i in range(c * along // count, (c + 1) * along // count)] for d in range(depth)]
        layers = [tuple(sum(p[k] for p in layer) / len(layer) for k in range(3)) for layer in block]
        if max(abs(a - b) for a, b in zip(layers[0], layers[-1])) > 40:
            cells.append(None)
            continue
        cells.append(tuple(sum(layer[k] for layer in layers) / len(layers) for k in range(3)))
    return cells


def touching(piece, side):
    """The piece's pixels along its edge against the frame, in the frame strip's order (left to
    right, or bottom to top)."""
    rows = pixels(piece)
    if side == "Top":
        return rows[-1]
    if side == "Bottom":
        return rows[0]
    column = -1 if side == "Left" else 0
    return [row[column] for row in reversed(rows)]


class SurroundPieces(unittest.TestCase):
    def test_pieces_are_opaque_and_reach_far_enough(self):
        for screen in EDGES:
            for side in ("Top", "Bottom", "Left", "Right"):
                with self.subTest(screen, side=side):
                    piece = picture("Surround_%s_%s.png" % (screen, side))
                    w, h = piece.get_width(), piece.get_height()
                    alpha = piece.get_data()[3::4]
                    self.assertEqual(min(alpha), 255, "a surround piece is opaque")
                    # the game stretches a piece along the frame's whole edge
                    if side in ("Top", "Bottom"):
                        self.assertGreaterEqual(DESIGN_W * h / w, NEEDED_TOP)
                    else:
                        self.assertGreaterEqual(DESIGN_H * w / h, NEEDED_SIDE)

    def test_each_piece_carries_on_what_the_frame_shows_at_its_edge(self):
        for screen in EDGES:
            frame = frame_of(screen)
            for side in ("Top", "Bottom", "Left", "Right"):
                with self.subTest(screen, side=side):
                    edge = touching(picture("Surround_%s_%s.png" % (screen, side)), side)
                    expected = strip_means(frame, side, len(edge))
                    diffs = sorted(max(abs(a - b) for a, b in zip(p, q)) for p, q in zip(edge, expected) if q)
                    self.assertGreater(len(diffs), len(edge) * 0.8, "too little of the edge to compare")
                    # Most of the edge matches within a few levels (a stripe or an outline that
                    # ends right at the frame's edge rightly differs across it); another screen's
                    # piece, or one drawn out of place, differs by 13 levels or more.
                    self.assertLess(diffs[len(diffs) // 2], 9, "the piece's edge does not match the frame's")
                    self.assertLess(diffs[len(diffs) * 3 // 4], 16, "the piece's edge does not match the frame's")

def main():
    global ASSET_DIR
    if len(sys.argv) < 2 or not os.path.isdir(sys.argv[1]):
        sys.exit("usage: check_surround.py ASSET_DIR (a folder the belvia_assets target has filled)")
    ASSET_DIR = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:])


if __name__ == "__main__":
    main()
