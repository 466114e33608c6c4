"""Language indicators: simple flags drawn from geometry, with rounded corners.

Drawn four times larger and box-filtered down, for smooth edges at 96x64.
"""
import math

from .canvas import Canvas
from .palette import hex_color

WIDTH, HEIGHT = 96, 64
SS = 4
W, H = WIDTH * SS, HEIGHT * SS
RADIUS = 10 * SS
RIM = (43, 29, 22, 70)

WHITE = hex_color("ffffff")
RU_BLUE, RU_RED = hex_color("1c57a7"), hex_color("d52b1e")
UK_BLUE, UK_RED = hex_color("22408f"), hex_color("cf1f2e")
TR_RED = hex_color("e30a17")
PT_GREEN, PT_RED, PT_YELLOW = hex_color("046a38"), hex_color("da291c"), hex_color("ffd21f")
ES_RED, ES_YELLOW = hex_color("c60b1e"), hex_color("ffc400")
ID_RED = hex_color("ce1126")


def _stripes(c, colors, weights):
    total = sum(weights)
    y = 0
    for color, weight in zip(colors, weights):
        h = round(H * weight / total)
        c.fill_rect(0, y, W, h + 1, color)
        y += h


def russian(c):
    _stripes(c, [WHITE, RU_BLUE, RU_RED], [1, 1, 1])


def english(c):
    """A simplified union flag: blue field, white and red saltire, white and red cross."""
    c.fill_rect(0, 0, W, H, UK_BLUE)
    for (ax, ay, bx, by) in ((0, 0, W, H), (W, 0, 0, H)):
        c.stroke_line(ax, ay, bx, by, H * 0.2, WHITE, caps=False)
    for (ax, ay, bx, by) in ((0, 0, W, H), (W, 0, 0, H)):
        c.stroke_line(ax, ay, bx, by, H * 0.07, UK_RED, caps=False)
    c.fill_rect(0, round(H * 0.33), W, round(H * 0.34), WHITE)
    c.fill_rect(round(W / 2 - H * 0.17), 0, round(H * 0.34), H, WHITE)
    c.fill_rect(0, round(H * 0.4), W, round(H * 0.2), UK_RED)
    c.fill_rect(round(W / 2 - H * 0.1), 0, round(H * 0.2), H, UK_RED)


def _star(cx, cy, outer, inner, rotation):
    pts = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 36)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def turkish(c):
    c.fill_rect(0, 0, W, H, TR_RED)
    g = H
    ox, oy, r_out = 0.5 * g, 0.5 * g, 0.25 * g
    ix, r_in = 0.5625 * g, 0.2 * g
    c.fill_where(0, 0, W, H, lambda x, y: math.hypot(x - ox, y - oy) <= r_out
                 and math.hypot(x - ix, y - oy) > r_in, WHITE)
    # one point of the star faces the crescent
    c.fill_polygon(_star(0.8 * g, oy, 0.125 * g, 0.05 * g, 180), WHITE)


def portuguese(c):
    split = round(W * 0.4)
    c.fill_rect(0, 0, split, H, PT_GREEN)
    c.fill_rect(split, 0, W - split, H, PT_RED)
    cx, cy = split, H / 2
    c.fill_where(0, 0, W, H, lambda x, y: 0.17 * H <= math.hypot(x - cx, y - cy) <= 0.26 * H,
                 PT_YELLOW)
    # a small plain shield in the middle of the ring
    sw, sh = 0.2 * H, 0.24 * H
    c.fill_round_rect(cx - sw / 2, cy - sh / 2, sw, sh, sw * 0.45, WHITE)
    c.fill_round_rect(cx - sw / 2 + 0.035 * H, cy - sh / 2 + 0.035 * H, sw - 0.07 * H,
                      sh - 0.07 * H, sw * 0.3, PT_RED)


def spanish(c):
    _stripes(c, [ES_RED, ES_YELLOW, ES_RED], [1, 2, 1])


def indonesian(c):
    _stripes(c, [ID_RED, WHITE], [1, 1])


FLAGS = [("ru", russian), ("en", english), ("tr", turkish), ("pt", portuguese),
         ("es", spanish), ("id", indonesian)]


def render(draw):
    art = Canvas(W, H)
    draw(art)
    # clip to a rounded rectangle and add a faint rim so white stripes keep their edge
    mask = Canvas(W, H)
    mask.fill_round_rect(0, 0, W, H, RADIUS, WHITE)
    inner = Canvas(W, H)
    inner.fill_round_rect(2 * SS, 2 * SS, W - 4 * SS, H - 4 * SS, RADIUS - 2 * SS, WHITE)
    rim = Canvas(W, H)
    rim.fill_rect(0, 0, W, H, RIM)
    rim.mask_alpha(mask)
    for i in range(3, len(rim.data), 4):
        if inner.data[i]:
            rim.data[i] = 0
    art.mask_alpha(mask)
    art.paste(rim, 0, 0)
    return art.downsample(SS)
