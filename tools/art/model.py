"""Blocky figures built from shaded boxes, then outlined, so characters share one style."""
from .canvas import Canvas, shade
from .palette import P


class Model:
    """A sprite canvas drawn from boxes. `outlined()` adds a 1-pixel dark rim around it."""

    def __init__(self, width, height):
        self.canvas = Canvas(width, height)

    def box(self, x, y, w, h, color, top=None, bottom=None, left=None, right=None):
        """A box with optional edge tones (one pixel each) so it reads as a cube face."""
        c = self.canvas
        c.fill_rect(x, y, w, h, color)
        if top:
            c.fill_rect(x, y, w, 1, top)
        if bottom:
            c.fill_rect(x, y + h - 1, w, 1, bottom)
        if left:
            c.fill_rect(x, y, 1, h, left)
        if right:
            c.fill_rect(x + w - 1, y, 1, h, right)

    def cube(self, x, y, w, h, color):
        """A box lit from the top left: light top edge, dark bottom and right edges."""
        self.box(x, y, w, h, color, top=shade(color, 1.25), bottom=shade(color, 0.75),
                 right=shade(color, 0.85))

    def px(self, x, y, color):
        self.canvas.put(x, y, color)

    def outlined(self, color=None):
        color = color or P["ink"]
        src = self.canvas
        out = Canvas(src.width + 2, src.height + 2)
        out.paste(src, 1, 1)
        for y in range(out.height):
            for x in range(out.width):
                if out.get(x, y)[3]:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    sx, sy = x + dx - 1, y + dy - 1
                    if src.inside(sx, sy) and src.get(sx, sy)[3] > 128:
                        out.put(x, y, color)
                        break
        return out
