"""Pixel-art sprites written as text grids, one character per pixel."""
from .canvas import Canvas


class Sprite:
    """A grid of characters and a legend mapping each character to a colour.

    '.' and ' ' are transparent. A legend value may also be a function (x, y) -> colour,
    which lets a region carry a pattern (the woven wings) in the drawing's own coordinates.
    """

    def __init__(self, rows, legend, mirror=False):
        rows = [r.rstrip("\n") for r in rows]
        if mirror:
            # Only the left half is written; the right half is its mirror image.
            rows = [r + r[::-1] for r in rows]
        width = max(len(r) for r in rows)
        self.rows = [r.ljust(width, ".") for r in rows]
        self.width = width
        self.height = len(rows)
        self.legend = legend

    def color_at(self, x, y, ox=0, oy=0):
        ch = self.rows[y][x]
        if ch in ". ":
            return None
        value = self.legend[ch]
        return value(x + ox, y + oy) if callable(value) else value

    def draw(self, canvas, x, y, flip=False):
        for sy in range(self.height):
            for sx in range(self.width):
                src_x = self.width - 1 - sx if flip else sx
                color = self.color_at(src_x, sy, x, y)
                if color is not None:
                    canvas.blend(x + sx, y + sy, color)

    def canvas(self, flip=False):
        out = Canvas(self.width, self.height)
        self.draw(out, 0, 0, flip)
        return out


def grid(text):
    """Rows of a sprite from a triple-quoted block (blank first/last lines ignored)."""
    lines = text.split("\n")
    while lines and not lines[0].strip():
        lines.pop(0)
    while lines and not lines[-1].strip():
        lines.pop()
    return lines
