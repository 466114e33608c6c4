"""UI pieces: background, panel, buttons, progress bar and rating stars."""
import math
import random

from .canvas import Canvas, mix, shade
from .model import Model
from .palette import P


def background():
    """270x480, opaque: dark, calm blocks of earth and stone, on a grid that divides the size
    exactly so the picture tiles without a seam."""
    cols, rows, cell = 9, 16, 10
    c = Canvas(cols * cell, rows * cell, P["stone1"])
    rng = random.Random(900)
    earth = [P["stone1"], mix(P["stone1"], P["umber"], 0.25), mix(P["stone1"], P["stone2"], 0.5)]
    for row in range(rows):
        for col in range(cols):
            base = rng.choice(earth)
            x, y = col * cell, row * cell
            c.fill_rect(x, y, cell, cell, base)
            for _ in range(7):
                tone = shade(base, 0.78) if rng.random() < 0.6 else shade(base, 1.06)
                px, py = x + rng.randrange(cell), y + rng.randrange(cell)
                c.put(px, py, tone)
                if rng.random() < 0.4:
                    c.put(min(x + cell - 1, px + 1), py, tone)
            c.fill_rect(x, y + cell - 1, cell, 1, shade(base, 0.8))
            c.fill_rect(x + cell - 1, y, 1, cell, shade(base, 0.85))
    return c.scaled(3)


def panel():
    """64x64 rounded panel with a 2-px border (anti-aliased)."""
    ss = 4
    size = 64 * ss
    c = Canvas(size, size)
    c.fill_round_rect(0, 0, size, size, 12 * ss, P["sand"])
    c.fill_round_rect(2 * ss, 2 * ss, size - 4 * ss, size - 4 * ss, 10 * ss, (52, 38, 31, 242))
    return c.downsample(ss)


_BUTTONS = {"green": ("leaf", "grass", "moss"), "blue": ("blue", "sky", "navy"),
            "grey": ("stone4", "stone5", "stone2"), "red": ("red", "coral", "crimson")}


def button(kind):
    """192x64 blocky button: dark rim with cut corners, lit top edge, thick shade below."""
    body, light, dark = (P[n] for n in _BUTTONS[kind])
    w, h = 48, 16
    c = Canvas(w, h, P["ink"])
    c.fill_rect(1, 1, w - 2, h - 2, body)
    c.fill_rect(1, 1, w - 2, 1, light)
    c.fill_rect(1, 1, 1, h - 4, light)
    c.fill_rect(1, h - 3, w - 2, 2, dark)
    c.fill_rect(w - 2, 1, 1, h - 3, dark)
    c.put(2, 2, shade(light, 1.3))
    for (x, y) in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        c.put(x, y, (0, 0, 0, 0))
    return c.scaled(4)


def bar_back():
    """512x40 progress bar track."""
    w, h = 128, 10
    c = Canvas(w, h, P["ink"])
    c.fill_rect(1, 1, w - 2, h - 2, P["stone1"])
    c.fill_rect(1, 1, w - 2, 1, P["stone0"])
    c.fill_rect(1, h - 2, w - 2, 1, P["stone2"])
    for (x, y) in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        c.put(x, y, (0, 0, 0, 0))
    return c.scaled(4)


def bar_fill():
    """512x40 progress bar fill: the woven brand strip, inset so it sits inside the track."""
    w, h = 128, 10
    c = Canvas(w, h)
    for y in range(1, h - 1):
        for x in range(1, w - 1):
            across = ((x // 2) + (y // 2)) % 2 == 0
            c.put(x, y, P["gold"] if across else P["amber"])
    c.fill_rect(1, 1, w - 2, 1, P["butter"])
    c.fill_rect(1, h - 2, w - 2, 1, P["orange"])
    return c.scaled(4)


def _star_shape(color, light, dark):
    m = Model(18, 18)
    pts = []
    for i in range(10):
        r = 9.2 if i % 2 == 0 else 3.9
        a = math.radians(-90 + i * 36)
        pts.append((9 + r * math.cos(a), 9.8 + r * math.sin(a)))
    m.canvas.fill_polygon(pts, color)
    if light:
        # light on the upper left, shade on the lower right, like the blocks
        for y in range(18):
            for x in range(18):
                if m.canvas.get(x, y)[3]:
                    if x + y < 14:
                        m.px(x, y, light)
                    elif x + y > 21:
                        m.px(x, y, dark)
    return m.outlined()


def stars(full):
    if full:
        one = _star_shape(P["gold"], P["butter"], P["amber"])
    else:
        one = _star_shape(P["stone3"], P["stone4"], P["stone2"])
    strip = Canvas(100, 20)
    for i in range(5):
        strip.paste(one, i * 20, 0)
    return strip.scaled(2)
