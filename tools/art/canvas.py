"""An RGBA canvas with the few primitives the pictures need.

Colours are (r, g, b) or (r, g, b, a) tuples. Smooth shapes are drawn hard-edged on a canvas
several times larger and then box-filtered down (`downsample`), which gives anti-aliased edges
without any per-shape coverage maths.
"""


def rgba(color):
    return color if len(color) == 4 else (color[0], color[1], color[2], 255)


def mix(a, b, t):
    """Linear blend of two colours, t=0 gives a, t=1 gives b."""
    a, b = rgba(a), rgba(b)
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def shade(color, factor):
    """Darker (factor < 1) or lighter (factor > 1, towards white) version of a colour."""
    c = rgba(color)
    if factor <= 1:
        return (int(c[0] * factor), int(c[1] * factor), int(c[2] * factor), c[3])
    t = factor - 1
    return (int(c[0] + (255 - c[0]) * t), int(c[1] + (255 - c[1]) * t),
            int(c[2] + (255 - c[2]) * t), c[3])


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.data = bytearray(bytes(rgba(fill)) * (width * height))

    # --- pixels -----------------------------------------------------------------------------
    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def get(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.data[i:i + 4])

    def put(self, x, y, color):
        if self.inside(x, y):
            i = (y * self.width + x) * 4
            self.data[i:i + 4] = bytes(rgba(color))

    def blend(self, x, y, color, alpha=1.0):
        """Source-over blend of one pixel; alpha multiplies the colour's own alpha."""
        if not self.inside(x, y):
            return
        sr, sg, sb, sa = rgba(color)
        a = sa / 255.0 * alpha
        if a <= 0:
            return
        i = (y * self.width + x) * 4
        dr, dg, db, da = self.data[i:i + 4]
        da = da / 255.0
        out_a = a + da * (1 - a)
        if out_a <= 0:
            self.data[i:i + 4] = b"\0\0\0\0"
            return
        k = da * (1 - a)
        self.data[i] = int(round((sr * a + dr * k) / out_a))
        self.data[i + 1] = int(round((sg * a + dg * k) / out_a))
        self.data[i + 2] = int(round((sb * a + db * k) / out_a))
        self.data[i + 3] = int(round(out_a * 255))

    def add_light(self, x, y, color, strength):
        """Coloured light on an opaque pixel (glows): mostly multiplies what is there, so the
        texture under the light stays visible, plus a little flat tint."""
        if not self.inside(x, y) or strength <= 0:
            return
        i = (y * self.width + x) * 4
        for c in range(3):
            value = self.data[i + c]
            lit = value + value * color[c] / 255.0 * strength * 2.2 + color[c] * strength * 0.12
            self.data[i + c] = min(255, int(lit))

    # --- shapes (hard-edged) ------------------------------------------------------------------
    def fill_rect(self, x, y, w, h, color):
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + w), min(self.height, y + h)
        if x0 >= x1 or y0 >= y1:
            return
        c = rgba(color)
        if c[3] == 255:
            row = bytes(c) * (x1 - x0)
            for yy in range(y0, y1):
                i = (yy * self.width + x0) * 4
                self.data[i:i + len(row)] = row
        else:
            for yy in range(y0, y1):
                for xx in range(x0, x1):
                    self.blend(xx, yy, c)

    def fill_where(self, x0, y0, x1, y1, test, color):
        """Fills the pixels of a box whose centre passes test(px, py)."""
        for yy in range(max(0, y0), min(self.height, y1)):
            for xx in range(max(0, x0), min(self.width, x1)):
                if test(xx + 0.5, yy + 0.5):
                    self.blend(xx, yy, color)

    def erase_where(self, x0, y0, x1, y1, test):
        """Clears to transparent the pixels of a box whose centre passes test(px, py)."""
        for yy in range(max(0, y0), min(self.height, y1)):
            for xx in range(max(0, x0), min(self.width, x1)):
                if test(xx + 0.5, yy + 0.5):
                    self.put(xx, yy, (0, 0, 0, 0))

    def fill_circle(self, cx, cy, r, color):
        r2 = r * r
        self.fill_where(int(cx - r) - 1, int(cy - r) - 1, int(cx + r) + 2, int(cy + r) + 2,
                        lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r2, color)

    def fill_round_rect(self, x, y, w, h, r, color):
        def test(px, py):
            qx = min(max(px, x + r), x + w - r)
            qy = min(max(py, y + r), y + h - r)
            return px >= x and px <= x + w and py >= y and py <= y + h and \
                (px - qx) ** 2 + (py - qy) ** 2 <= r * r
        self.fill_where(int(x) - 1, int(y) - 1, int(x + w) + 2, int(y + h) + 2, test, color)

    def fill_polygon(self, points, color):
        """Even-odd scanline fill of a polygon given as [(x, y), ...]."""
        ys = [p[1] for p in points]
        n = len(points)
        for yy in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            sy = yy + 0.5
            xs = []
            for i in range(n):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
                if (ay <= sy < by) or (by <= sy < ay):
                    xs.append(ax + (sy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for k in range(0, len(xs) - 1, 2):
                start = max(0, int(xs[k] + 0.5))
                end = min(self.width, int(xs[k + 1] + 0.5))
                for xx in range(start, end):
                    self.blend(xx, yy, color)

    def stroke_line(self, ax, ay, bx, by, width, color, caps=True):
        """A thick segment (a capsule when caps is set, a plain quad otherwise)."""
        half = width / 2.0
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy or 1e-9

        def test(px, py):
            t = ((px - ax) * dx + (py - ay) * dy) / length2
            if not caps and (t < 0 or t > 1):
                return False
            t = min(1.0, max(0.0, t))
            qx, qy = ax + t * dx, ay + t * dy
            return (px - qx) ** 2 + (py - qy) ** 2 <= half * half
        self.fill_where(int(min(ax, bx) - half) - 1, int(min(ay, by) - half) - 1,
                        int(max(ax, bx) + half) + 2, int(max(ay, by) + half) + 2, test, color)

    # --- whole-canvas operations ------------------------------------------------------------
    def paste(self, other, x, y, alpha=1.0):
        """Draws another canvas over this one at (x, y), source-over."""
        for yy in range(other.height):
            ty = y + yy
            if not 0 <= ty < self.height:
                continue
            for xx in range(other.width):
                tx = x + xx
                if not 0 <= tx < self.width:
                    continue
                i = (yy * other.width + xx) * 4
                a = other.data[i + 3]
                if a == 255 and alpha >= 1.0:
                    j = (ty * self.width + tx) * 4
                    self.data[j:j + 4] = other.data[i:i + 4]
                elif a:
                    self.blend(tx, ty, tuple(other.data[i:i + 4]), alpha)

    def crop(self, x, y, w, h):
        out = Canvas(w, h)
        for yy in range(h):
            src = ((y + yy) * self.width + x) * 4
            out.data[yy * w * 4:(yy + 1) * w * 4] = self.data[src:src + w * 4]
        return out

    def scaled(self, factor):
        """Nearest-neighbour enlargement: every pixel becomes a factor x factor block."""
        out = Canvas(self.width * factor, self.height * factor)
        out_stride = out.width * 4
        for y in range(self.height):
            row = bytearray()
            for x in range(self.width):
                i = (y * self.width + x) * 4
                row += self.data[i:i + 4] * factor
            for k in range(factor):
                start = (y * factor + k) * out_stride
                out.data[start:start + out_stride] = row
        return out

    def downsample(self, factor):
        """Box filter by an integer factor, averaging in premultiplied alpha."""
        w, h = self.width // factor, self.height // factor
        out = Canvas(w, h)
        n = factor * factor
        for y in range(h):
            for x in range(w):
                r = g = b = a = 0
                for sy in range(y * factor, (y + 1) * factor):
                    base = (sy * self.width + x * factor) * 4
                    for sx in range(factor):
                        i = base + sx * 4
                        pa = self.data[i + 3]
                        r += self.data[i] * pa
                        g += self.data[i + 1] * pa
                        b += self.data[i + 2] * pa
                        a += pa
                j = (y * w + x) * 4
                if a:
                    out.data[j] = int(round(r / a))
                    out.data[j + 1] = int(round(g / a))
                    out.data[j + 2] = int(round(b / a))
                    out.data[j + 3] = int(round(a / n))
        return out

    def mask_alpha(self, mask):
        """Multiplies this canvas's alpha by another same-sized canvas's alpha."""
        for i in range(3, len(self.data), 4):
            self.data[i] = self.data[i] * mask.data[i] // 255

    def opaque(self):
        return all(self.data[i] == 255 for i in range(3, len(self.data), 4))
