"""Picture export.

Every picture is drawn with y pointing up, like the game's design space. Character layers are
drawn straight in design space and cropped around the spot where the game places their anchor,
so a sprite lands exactly where it was drawn.
"""
import os

import cairo


# Around the frame: bands above and below it on a tall screen (a 21:9 phone needs 384 units), left
# and right on a wide one (a 16:9 window needs 526); the game repeats a piece, mirrored, past its
# far edge on a screen stranger still. Letterboxing fills one axis, so no corner is ever seen.
TOP_REACH = 400
SIDE_REACH = 540
DESIGN_W, DESIGN_H = 768, 1024
SURROUND_PIECES = {
    "Top": (0, DESIGN_H, DESIGN_W, DESIGN_H + TOP_REACH),
    "Bottom": (0, -TOP_REACH, DESIGN_W, 0),
    "Left": (-SIDE_REACH, 0, 0, DESIGN_H),
    "Right": (DESIGN_W, 0, DESIGN_W + SIDE_REACH, DESIGN_H),
}
# The whole design rectangle a surround drawing covers.
REACH = (-SIDE_REACH, -TOP_REACH, DESIGN_W + SIDE_REACH, DESIGN_H + TOP_REACH)
# Surround pieces are out of the player's focus: a quarter of the frame's density keeps them
# within the budget of a screen's picture memory, and their soft look stays clear of the frame's.
SURROUND_DENSITY = 0.25


class Sheet:
    """Collects the pictures of one module into an output folder."""

    def __init__(self, outdir):
        self.outdir = outdir
        self.written = []
        os.makedirs(outdir, exist_ok=True)

    def _save(self, surface, name):
        path = os.path.join(self.outdir, name)
        surface.write_to_png(path + ".tmp")
        os.replace(path + ".tmp", path)
        self.written.append(name)

    def placed(self, name, size, pos, draw, anchor=(0.5, 0.5), scale=1.0):
        """A layer drawn in design space; `pos` is where the game puts its anchor, `scale` the
        scale the game gives it (the drawing is shrunk so the scaled sprite matches)."""
        w, h = size
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
        ctx = cairo.Context(surface)
        ctx.translate(anchor[0] * w, h - anchor[1] * h)
        ctx.scale(1.0 / scale, -1.0 / scale)
        ctx.translate(-pos[0], -pos[1])
        draw(ctx)
        self._save(surface, name)

    def local(self, name, size, draw):
        """A free-standing picture drawn in its own coordinates: origin bottom-left, y up."""
        w, h = size
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
        ctx = cairo.Context(surface)
        ctx.translate(0, h)
        ctx.scale(1, -1)
        draw(ctx)
        self._save(surface, name)

    def surround(self, stem, draw, density=SURROUND_DENSITY):
        """The four pieces of a screen's surround: what lies above, below, left and right of the
        768 x 1024 frame, drawn by `draw(ctx)` in design space (it paints the frame's background
        over the whole reach, so each piece continues what the frame shows at its edge). Each
        piece is drawn at `density` pixels per design unit; the game stretches it over its
        design rectangle (SURROUND_PIECES), so the density is the picture's own business."""
        for side, (x0, y0, x1, y1) in SURROUND_PIECES.items():
            w, h = int(round((x1 - x0) * density)), int(round((y1 - y0) * density))
            surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
            ctx = cairo.Context(surface)
            ctx.translate(0, h)
            ctx.scale(w / (x1 - x0), -h / (y1 - y0))
            ctx.translate(-x0, -y0)
            draw(ctx)
            self._save(surface, "%s_%s.png" % (stem, side))

    def framed(self, name, size, region, draw, backdrop=None, margin=6, clip=None, top=0):
        """A preview (thumbnail, icon) that shows the design-space `region` (x0, y0, x1, y1)
        fitted into the picture; `backdrop(ctx, w, h)` paints a card behind it first. `top` rows
        at the top stay clear (the card keeps the rest of the height)."""
        w, h = size[0], size[1] - top

        def paint(ctx):
            if backdrop:
                backdrop(ctx, w, h)
            if clip:
                clip(ctx, w, h)
                ctx.clip()
            x0, y0, x1, y1 = region
            k = min((w - 2 * margin) / (x1 - x0), (h - 2 * margin) / (y1 - y0))
            ctx.save()
            ctx.translate(w / 2, h / 2)
            ctx.scale(k, k)
            ctx.translate(-(x0 + x1) / 2, -(y0 + y1) / 2)
            draw(ctx)
            ctx.restore()

        self.local(name, size, paint)


def cover(pos, rect, scale=1.0, pad=3):
    """Size of the smallest canvas centred on `pos` that holds the design rectangle
    (x0, y0, x1, y1) when the sprite is drawn at `scale`."""
    x0, y0, x1, y1 = rect
    hw = max(pos[0] - x0, x1 - pos[0]) / scale + pad
    hh = max(pos[1] - y0, y1 - pos[1]) / scale + pad
    return (int(2 * hw + 0.999), int(2 * hh + 0.999))
