#!/usr/bin/python3
"""Checks the built assets: every file the game loads is there and decodes, and the pictures
have the sizes and openings the screens' layouts rely on.

Usage: check_assets.py ASSET_DIR
"""
import os
import plistlib
import struct
import subprocess
import sys
import tempfile
import unittest
from collections import defaultdict

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "assets"))
import asset_list  # noqa: E402

ASSET_DIR = None
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def picture(name):
    return cairo.ImageSurface.create_from_png(os.path.join(ASSET_DIR, name))


def alpha_at(surface, x, y_up):
    """Alpha of the pixel at picture coordinates with y measured from the bottom edge."""
    x, y = int(x), surface.get_height() - 1 - int(y_up)
    if not (0 <= x < surface.get_width() and 0 <= y < surface.get_height()):
        return 0
    return surface.get_data()[y * surface.get_stride() + 4 * x + 3]


def opaque_near(surface, x, y_up, radius):
    return any(alpha_at(surface, x + dx, y_up + dy) > 128
               for dx in range(-radius, radius + 1) for dy in range(-radius, radius + 1))


# Faint enough to pass for the tail of a soft glow; anything stronger on the outermost row or
# column means the drawing ran past its canvas and shows a straight cut on screen.
EDGE_ALPHA = 8


def opaque_edges(surface):
    """The sides of a picture whose outermost row or column holds a visible pixel."""
    w, h, stride, data = surface.get_width(), surface.get_height(), surface.get_stride(), surface.get_data()
    rows = {"top": 0, "bottom": h - 1}
    cols = {"left": 0, "right": w - 1}
    edges = set()
    for side, y in rows.items():
        if max(data[y * stride + 3:y * stride + 4 * w:4]) > EDGE_ALPHA:
            edges.add(side)
    for side, x in cols.items():
        if max(data[y * stride + 4 * x + 3] for y in range(h)) > EDGE_ALPHA:
            edges.add(side)
    return edges


ALL_SIDES = {"top", "bottom", "left", "right"}
# Pictures that are meant to run off their canvas, and the sides they run off. Everything else
# must fade out inside its picture.
BLEEDS = {
    # full-screen backgrounds
    "MN_BG_Ipad.png": ALL_SIDES,
    "Level_bg.png": ALL_SIDES,
    "SpaV_I-Pad-BG.png": ALL_SIDES,
    "MakeUp_BG_I-Pad-Size.png": ALL_SIDES,
    "dressup_ipadbg.png": ALL_SIDES,
    # screen-wide strips docked to the bottom edge
    "SpaV_Bottom_Penal.png": {"bottom", "left", "right"},
    "MakeUp_Bottom_Penal.png": {"bottom", "left", "right"},
    # item panels that slide in against the right edge
    "MakeUp_RightSidePanel.png": {"right"},
    "dressup_rightpanel.png": {"right"},
    # the half figure stands on the bottom of the screen
    "Half_Char_Body.png": {"bottom"},
    # the held shower's hose hangs down past the bottom of the screen wherever the finger is
    "SpaV_Shower_Use.png": {"bottom"},
    # the grown-ups' gate's veil, a flat square stretched over the screen
    "Gate_Veil.png": ALL_SIDES,
}
# the pieces around the frame: the screen's background cut into bands (tests/assets/check_surround.py)
BLEEDS.update({"Surround_%s_%s.png" % (screen, side): ALL_SIDES
               for screen in ("Title", "Chooser", "Spa", "MakeUp", "DressUp")
               for side in ("Top", "Bottom", "Left", "Right")})


class NameList(unittest.TestCase):
    def parse(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
            f.write(text)
        try:
            return asset_list.load(f.name)
        finally:
            os.unlink(f.name)

    def test_patterns_expand_over_their_range(self):
        self.assertEqual(self.parse("# c\nA.png\nselection frame_%d.png 1 3\n"),
                         ["A.png", "selection frame_1.png", "selection frame_2.png", "selection frame_3.png"])

    def test_bad_lines_are_named(self):
        for text, words in (("X_%d.png\n", "no range"), ("X_%d.png 5 1\n", "empty")):
            with self.assertRaises(ValueError) as e:
                self.parse(text)
            self.assertIn(words, str(e.exception))
            self.assertIn(":1:", str(e.exception))

    def test_bad_entries_stop_with_file_and_line(self):
        folder = os.path.join(HERE, "..", "reproducers", "names")
        cases = {
            "not_utf8.txt": ":3: not UTF-8 (byte 0xe9 at column 4)",
            "byte_order_mark.txt": ":1: starts with a byte-order mark",
            "listed_twice.txt": ":4: 'Title.png' is listed twice (first on line 2)",
            "listed_twice_by_a_range.txt": ":2: 'Setting_3.png' is listed twice (first on line 1)",
            "climbs_out.txt": ":2: '../../outside.png' names a folder",
            "absolute_path.txt": ":1: '/etc/hostname' names a folder",
            "dot_dot.txt": ":2: '..' is '..', a folder",
            "nul_in_a_name.txt": ":2: 'a\\x00b.png' holds the control character NUL",
        }
        self.assertEqual(sorted(cases), sorted(os.listdir(folder)))
        for name, message in cases.items():
            with self.subTest(name):
                path = os.path.join(folder, name)
                with self.assertRaises(asset_list.NameListError) as e:
                    asset_list.load(path)
                self.assertEqual(str(e.exception).split(":", 1)[0], path)
                self.assertIn(message, str(e.exception))
                # A tool stops with that one line, no traceback.
                with self.assertRaises(SystemExit) as stop:
                    asset_list.checked("pack_atlases.py", asset_list.groups, path)
                self.assertEqual(stop.exception.code, "pack_atlases.py: " + str(e.exception))

    def test_game_list_has_every_picture_once(self):
        names = asset_list.load()
        self.assertEqual(len(names), len(set(names)), "a name is listed twice")
        self.assertEqual(sum(n.endswith(".png") for n in names), 502)


class EdgeScan(unittest.TestCase):
    def surface(self, draw):
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, 40, 30)
        ctx = cairo.Context(surface)
        draw(ctx)
        ctx.fill()
        return surface

    def test_finds_the_sides_a_drawing_runs_off(self):
        cases = [("inside", lambda c: c.arc(20, 15, 10, 0, 7), set()),
                 ("cut at the top row", lambda c: c.arc(20, 4, 10, 0, 7), {"top"}),
                 ("cut at the right and bottom", lambda c: c.arc(38, 28, 6, 0, 7), {"right", "bottom"}),
                 ("one pixel in the left column", lambda c: c.rectangle(0, 14, 1, 1), {"left"}),
                 ("a faint glow at the edge", lambda c: (c.set_source_rgba(1, 1, 1, 0.02),
                                                         c.rectangle(0, 0, 40, 30)), set())]
        for what, draw, edges in cases:
            with self.subTest(what):
                self.assertEqual(opaque_edges(self.surface(draw)), edges)

    def test_allowed_bleeds_name_pictures_and_sides(self):
        names = set(asset_list.load())
        for name, sides in BLEEDS.items():
            self.assertIn(name, names)
            self.assertTrue(sides and sides <= ALL_SIDES, name)


class Files(unittest.TestCase):
    def test_every_picture_decodes_and_shows_something(self):
        bad = []
        for name in asset_list.load():
            if not name.endswith(".png"):
                continue
            path = os.path.join(ASSET_DIR, name)
            if not os.path.exists(path):
                bad.append("%s: missing" % name)
                continue
            with open(path, "rb") as f:
                if f.read(8) != PNG_SIGNATURE:
                    bad.append("%s: not a PNG" % name)
                    continue
            try:
                surface = picture(name)
            except Exception as e:  # cairo raises MemoryError or IOError on broken data
                bad.append("%s: does not decode (%s)" % (name, e))
                continue
            if not any(surface.get_data()[3::4]):
                bad.append("%s: fully transparent" % name)
        self.assertEqual(bad, [])

    def test_no_picture_is_cut_at_its_edge(self):
        self.maxDiff = None
        cut, stale = [], []
        for name in (n for n in asset_list.load() if n.endswith(".png")):
            edges = opaque_edges(picture(name))
            allowed = BLEEDS.get(name, set())
            cut += ["%s: %s" % (name, side) for side in sorted(edges - allowed)]
            stale += ["%s: %s" % (name, side) for side in sorted(allowed - edges)]
        self.assertEqual(cut, [], "drawn past the edge of the picture")
        self.assertEqual(stale, [], "allowed to bleed but does not: drop it from BLEEDS")

    def test_particle_descriptions_parse_and_name_a_built_texture(self):
        bursts = {"star.plist", "color_star_particle.plist"}
        for name in (n for n in asset_list.load() if n.endswith(".plist")):
            with self.subTest(name):
                with open(os.path.join(ASSET_DIR, name), "rb") as f:
                    keys = plistlib.load(f)
                texture = keys["textureFileName"]
                self.assertIn(texture, asset_list.load())
                self.assertTrue(os.path.exists(os.path.join(ASSET_DIR, texture)))
                for key in ("duration", "maxParticles", "particleLifespan", "speed", "startParticleSize"):
                    self.assertIsInstance(keys[key], (int, float), key)
                if name in bursts:
                    self.assertTrue(0.3 <= keys["duration"] <= 1.0, "a burst is short")
                else:
                    self.assertEqual(keys["duration"], -1, "an emitter that follows a tool never ends")

    def decode(self, name):
        out = subprocess.run(["sox", os.path.join(ASSET_DIR, name), "-t", "raw", "-e", "signed", "-b", "16",
                              "-c", "1", "-r", "22050", "-"], capture_output=True)
        self.assertEqual(out.returncode, 0, "%s: %s" % (name, out.stderr.decode(errors="replace")))
        return struct.unpack("<%dh" % (len(out.stdout) // 2), out.stdout)

    def test_sounds_are_mp3_and_decode(self):
        for name in (n for n in asset_list.load() if n.endswith(".mp3")):
            with self.subTest(name):
                with open(os.path.join(ASSET_DIR, name), "rb") as f:
                    data = f.read(4096)
                start = 10 + int.from_bytes(data[6:10], "big") if data[:3] == b"ID3" else 0
                start = data.find(b"\xff", start)
                self.assertTrue(start >= 0 and data[start + 1] & 0xE0 == 0xE0, "no mp3 frame header")
                samples = self.decode(name)
                self.assertGreater(len(samples), 22050 * 0.05)
                self.assertGreater(max(abs(s) for s in samples), 1000, "silent")

    def test_music_is_a_loop_that_joins_quietly(self):
        samples = self.decode("mainbg.mp3")
        self.assertTrue(20 <= len(samples) / 22050 <= 40)
        # the seam: the very ends are near silence, so restarting cannot click
        edge = [abs(s) for s in samples[:40] + samples[-40:]]
        self.assertLess(max(edge), 2000)


class Layout(unittest.TestCase):
    def sizes(self, names):
        return {n: (picture(n).get_width(), picture(n).get_height()) for n in names}

    def test_pictures_of_one_worn_category_share_a_canvas(self):
        groups = defaultdict(set)
        for name in asset_list.load():
            if "_Use_" in name:
                groups[name.rsplit("_", 1)[0]].add(self.sizes([name])[name])
        self.assertGreater(len(groups), 20)
        for prefix, sizes in groups.items():
            self.assertEqual(len(sizes), 1, "%s pictures differ in size: %s" % (prefix, sizes))

    def test_items_of_a_category_all_differ(self):
        groups = defaultdict(dict)
        for name in asset_list.load():
            for mark in ("_Use_", "_Thumb_", "_Th_"):
                if mark in name:
                    groups[name.split(mark)[0] + mark][name] = bytes(picture(name).get_data())
        for group, pictures in groups.items():
            seen = {}
            for name, data in pictures.items():
                self.assertNotIn(data, seen, "%s looks exactly like %s" % (name, seen.get(data)))
                seen[data] = name

    def test_thumbnails_fit_the_item_lists(self):
        for name in asset_list.load():
            if "_Thumb_" in name or "_Th_" in name:
                w, h = self.sizes([name])[name]
                self.assertLessEqual(w, 150, name)
                if "_Thumb_" in name:
                    self.assertTrue(80 <= h <= 130, "%s is %d tall" % (name, h))

    def test_first_dress_up_thumbnail_shows_whole_at_the_top_of_its_list(self):
        # the room stacks each list's thumbnails without gaps: each takes its height + 5 of the
        # list, the column is centred 50 below half that sum, and every thumbnail stands on its
        # bottom edge; at 0 % the list's top edge is the content's top
        for prefix in ("Hair", "Earing", "Neckless", "Bracelet", "Dress", "Soks", "Shoe"):
            with self.subTest(prefix):
                pictures = [picture("DressUp_%s_Th_%d.png" % (prefix, i)) for i in range(1, 11)]
                heights = [p.get_height() for p in pictures]
                total = sum(heights)
                list_height = sum(h + 5 for h in heights)
                first_top = list_height / 2 - 50 + total / 2 - heights[0] / 2 + heights[0]
                hidden = first_top - list_height
                first = pictures[0]
                clear = next(y for y in range(first.get_height())
                             if any(alpha_at(first, x, first.get_height() - 1 - y) > 8
                                    for x in range(first.get_width())))
                self.assertGreaterEqual(clear, hidden + 3, "the first card's top is cut off")

    def test_settings_buttons_make_a_row(self):
        sizes = set(self.sizes(["Setting_%d.png" % i for i in range(1, 5)]).values())
        self.assertEqual(len(sizes), 1)
        w, h = sizes.pop()
        self.assertTrue(70 <= w <= 110 and 70 <= h <= 110)
        # four buttons 5 apart from the left edge must leave the middle of the screen free
        self.assertLess(10 + 4 * w + 15, 768 / 2 + 100)

    def test_gate_keys_take_a_finger_and_hold_their_numerals(self):
        # the gate lays its pad out 144 units apart and shows the numerals at 0.85 on the keys
        keys = set(self.sizes(["Gate_Key.png", "Gate_Key_Pressed.png"]).values())
        self.assertEqual(len(keys), 1)
        kw, kh = keys.pop()
        self.assertTrue(126 <= kw <= 144 and kw == kh, "keys 48 CSS pixels on a sideways phone")
        numerals = set(self.sizes(["Gate_Digit_%d.png" % n for n in range(10)]).values())
        self.assertEqual(len(numerals), 1)
        nw, nh = numerals.pop()
        self.assertTrue(nw * 0.85 < kw - 20 and nh * 0.85 < kh - 20)
        sw, sh = self.sizes(["Gate_Slot.png"])["Gate_Slot.png"]
        self.assertTrue(nw < sw and nh < sh, "a typed numeral fits its slot")
        cw, ch = self.sizes(["Gate_Card.png"])["Gate_Card.png"]
        self.assertTrue(3 * kw + 2 * (144 - kw) < cw - 40 and 4 * 144 < ch - 200)
        self.assertGreaterEqual(min(self.sizes(["Gate_Close.png"])["Gate_Close.png"]), 96)

    def test_chooser_frames_leave_the_home_button_free(self):
        hw, hh = self.sizes(["Setting_home-button.png"])["Setting_home-button.png"]
        home = (60 - hw / 2, 60 - hh / 2, 60 + hw / 2, 60 + hh / 2)
        spots = [(294.147186, 700.690125), (512.788025, 480.05246), (280.170135, 265.405029)]
        for i, (x, y) in enumerate(spots, 1):
            w, h = self.sizes(["selection frame_%d.png" % i])["selection frame_%d.png" % i]
            box = (x - w / 2, y - h / 2, x + w / 2, y + h / 2)
            overlap = not (box[2] <= home[0] or box[0] >= home[2] or box[3] <= home[1] or box[1] >= home[3])
            self.assertFalse(overlap, "frame %d covers the home button" % i)
            self.assertTrue(box[0] >= 0 and box[2] <= 768 and box[1] >= 0 and box[3] <= 1024)

    def test_tray_tools_fit_their_page_without_crowding(self):
        # main tray picture of each step: page, page position
        steps = {1: ("SpaV_Soap-part2.png", 1, 170, 38), 2: ("SpaV_Shower_Penal.png", 1, 384, 0),
                 3: ("SpaV_Towel_Penal.png", 1, 598, 28), 4: ("SpaV_Cream_penal2.png", 2, 240, 28),
                 5: ("SpaV_Shower_Penal.png", 2, 384, 0), 6: ("SpaV_Towel_Penal.png", 2, 598, 28),
                 7: ("SpaV_Grn_Cream_Penal2.png", 3, 250, 28), 8: ("SpaV_Shower_Penal.png", 3, 384, 0),
                 9: ("SpaV_Towel_Penal.png", 3, 598, 28), 10: ("SpaV_Pimple-Remover_Penal.png", 4, 250, 28),
                 11: ("SpaV_Tweezer_Penal.png", 4, 550, 28), 13: ("SpaV_Shower_Penal.png", 5, 384, 0),
                 14: ("SpaV_Towel_Penal.png", 5, 598, 28), 15: ("SpaV_Steamer_Penal.png", 6, 250, 28),
                 16: ("SpaV_Towel_Penal.png", 6, 558, 28), 17: ("SpaV_Pow_Applier_penal2.png", 7, 284, 28)}
        boxes = defaultdict(list)
        for step, (name, page, x, y) in steps.items():
            w, h = self.sizes([name])[name]
            box = (x - w / 2, y, x + w / 2, y + h)
            self.assertTrue(box[0] >= 0 and box[2] <= 768 and box[3] <= 370, "step %d leaves its page" % step)
            boxes[page].append((step, box))
        for page, items in boxes.items():
            for i, (s1, a) in enumerate(items):
                for s2, b in items[i + 1:]:
                    ox = min(a[2], b[2]) - max(a[0], b[0])
                    self.assertLess(ox, 10, "steps %d and %d overlap on page %d" % (s1, s2, page))

    def test_tools_reach_with_their_working_end(self):
        # (picture, anchor, working point relative to the finger as the game computes it)
        cases = [("SpaV_Pimple-Remover_Use.png", (0.7, 0), lambda w, h: (-(w - 30), h - 10)),
                 ("SpaV_Tweezer_Open.png", (0.9, 0), lambda w, h: (-(w - 40), h - 25)),
                 ("SpaV_Tweezer_Close.png", (0.9, 0), lambda w, h: (-(w - 40), h - 25)),
                 ("SpaV_Steamer_Use.png", (0.5, 0), lambda w, h: (0, 150)),
                 ("SpaV_Pow_Applier_Use.png", (0.1, 0), lambda w, h: (140, 150)),
                 # the held shower: the finger on its handle, the spray from its head
                 ("SpaV_Shower_Use.png", (0.8, 0.8), lambda w, h: (0, 0)),
                 ("SpaV_Shower_Use.png", (0.8, 0.8), lambda w, h: (-20, 200))]
        for name, (ax, ay), point in cases:
            with self.subTest(name, point=point(100, 100)):
                surface = picture(name)
                w, h = surface.get_width(), surface.get_height()
                dx, dy = point(w, h)
                self.assertTrue(opaque_near(surface, ax * w + dx, ay * h + dy, 14),
                                "the working end is not where the game looks for it")

    def test_face_layers_lie_on_the_face(self):
        def box(name, x, y):
            w, h = self.sizes([name])[name]
            return (x - w / 2, y - h / 2, x + w / 2, y + h / 2)

        def inside(b, p):
            return b[0] <= p[0] <= b[2] and b[1] <= p[1] <= b[3]

        eyes = [(305.12912, 553.931152), (474.850372, 552.9328)]
        mouth = (393.983185, 417.155792)
        pimples = [(305.12912, 485.04425), (353.050415, 374.226288), (430.922516, 606.844238),
                   (332.084839, 641.786865), (477.845398, 435.126282), (406.961884, 613.832703),
                   (347.060242, 504.013123), (352.052063, 433.129547), (422.935638, 374.226288),
                   (479.842163, 496.026245), (418.94223, 458.088562), (396.978241, 374.226288),
                   (373.017639, 553.931152), (394.981567, 666.74585), (498.810974, 515.993408)]
        # the masks' boxes are where the tools find the face
        for name, y in (("Spa_Mask_Shop.png", 508.006592), ("Spa_Mask_Cream_1.png", 508.006592),
                        ("Spa_Mask_Cream_2.png", 519.986877)):
            b = box(name, 393.983185, y)
            for p in eyes + [mouth] + pimples:
                self.assertTrue(inside(b, p), "%s misses %s" % (name, p))
        # the dark circles sit under the eyes, not on them
        for name, (x, y), eye in (("Spa_Eye_Dark_Left.png", (304.130768, 534.96228), eyes[0]),
                                  ("Spa_Eye_Dark_Right.png", (469.858582, 530.968872), eyes[1])):
            surface = picture(name)
            w, h = surface.get_width(), surface.get_height()
            ex, ey = eye[0] - (x - w / 2), eye[1] - (y - h / 2)
            self.assertEqual(alpha_at(surface, ex, ey), 0, "%s covers the eye" % name)
            self.assertTrue(opaque_near(surface, ex, ey - 40, 6) or alpha_at(surface, ex, ey - 38) > 20,
                            "%s has nothing under the eye" % name)

    def test_eyes_show_through_the_bodies(self):
        cases = [("Half_Char_Body.png", (305.12912, 553.931152), (474.850372, 552.9328), "Half_Char_Eye_Ball.png"),
                 ("Full_Char_Body.png", (376.012695, 833.472046), (420.938904, 833.472046), "DressUp_Lence_Use_0.png")]
        for body, left, right, iris in cases:
            with self.subTest(body):
                surface = picture(body)
                ox = 384 - surface.get_width() / 2
                for x, y in (left, right):
                    self.assertEqual(alpha_at(surface, x - ox, y), 0, "no opening at the eye")
                    self.assertGreater(alpha_at(surface, x - ox, y + 60 if body.startswith("Half") else y + 16),
                                       200, "no face above the eye")
                eye = picture(iris)
                self.assertGreater(alpha_at(eye, eye.get_width() / 2, eye.get_height() / 2), 200)


class ReviewTools(unittest.TestCase):
    """The contact sheet and the composer run on the built folder and miss nothing."""

    def test_contact_sheet_and_compositions(self):
        tools = os.path.join(HERE, "..", "..", "tools", "assets")
        with tempfile.TemporaryDirectory() as out:
            sheet = subprocess.run([sys.executable, os.path.join(tools, "contact_sheet.py"), ASSET_DIR,
                                    os.path.join(out, "sheet.png")], capture_output=True, text=True)
            self.assertEqual(sheet.returncode, 0, sheet.stderr)
            self.assertIn("502 pictures, 0 missing", sheet.stdout)
            comp = subprocess.run([sys.executable, os.path.join(tools, "compose.py"), ASSET_DIR, out],
                                  capture_output=True, text=True)
            self.assertEqual((comp.returncode, comp.stderr), (0, ""))
            made = sorted(n for n in os.listdir(out) if n.startswith("compose_"))
            self.assertGreaterEqual(len(made), 10)

    def test_tools_name_what_is_wrong(self):
        tools = os.path.join(HERE, "..", "..", "tools", "assets")
        run = subprocess.run([sys.executable, os.path.join(tools, "contact_sheet.py"), ASSET_DIR,
                              os.devnull, "--only", "NoSuchPicture"], capture_output=True, text=True)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("NoSuchPicture", run.stderr)

    def test_gallery_shrinks_what_it_has_and_names_what_it_lacks(self):
        shrink = os.path.join(HERE, "..", "..", "tools", "gallery", "downscale.py")
        with tempfile.TemporaryDirectory() as shots, tempfile.TemporaryDirectory() as out:
            shot = cairo.ImageSurface(cairo.FORMAT_ARGB32, 768, 1024)
            shot.write_to_png(os.path.join(shots, "title.png"))
            run = subprocess.run([sys.executable, shrink, "256", shots, out, "title.png", "lost.png"],
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertIn("lost.png", run.stderr)
            small = cairo.ImageSurface.create_from_png(os.path.join(out, "title.png"))
            self.assertEqual((small.get_width(), small.get_height()), (256, 341))


def main():
    global ASSET_DIR
    if len(sys.argv) < 2 or not os.path.isdir(sys.argv[1]):
        sys.exit("usage: check_assets.py ASSET_DIR (a folder the belvia_assets target has filled)")
    ASSET_DIR = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=1)


if __name__ == "__main__":
    main()
