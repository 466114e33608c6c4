"""UI icons: white glyphs on a 24x24 pixel grid, scaled x4 to 96x96 so they stay blocky."""
import math

from .canvas import Canvas
from .palette import P

GRID = 24
SCALE = 4
INK = P["white"]


def _ring(c, cx, cy, r, width, start=None, end=None):
    """A ring (or an arc between angles in degrees, 0 = right, counter-clockwise)."""
    def test(px, py):
        d = math.hypot(px - cx, py - cy)
        if not r - width / 2 <= d <= r + width / 2:
            return False
        if start is None:
            return True
        a = math.degrees(math.atan2(cy - py, px - cx))
        return start <= a <= end
    c.fill_where(0, 0, GRID, GRID, test, INK)


def _speaker(c):
    c.fill_rect(3, 9, 4, 6, INK)
    c.fill_polygon([(6, 9), (12, 4), (12, 20), (6, 15)], INK)


def sound_on():
    c = Canvas(GRID, GRID)
    _speaker(c)
    _ring(c, 10, 12, 6, 2.4, -48, 48)
    _ring(c, 10, 12, 10.2, 2.4, -50, 50)
    return c


def sound_off():
    c = Canvas(GRID, GRID)
    _speaker(c)
    c.stroke_line(14.5, 8.5, 21, 15, 2.8, INK)
    c.stroke_line(21, 8.5, 14.5, 15, 2.8, INK)
    return c


def close():
    c = Canvas(GRID, GRID)
    c.stroke_line(5, 5, 19, 19, 3.6, INK)
    c.stroke_line(19, 5, 5, 19, 3.6, INK)
    return c


def back():
    c = Canvas(GRID, GRID)
    c.stroke_line(5, 12, 20, 12, 3.4, INK)
    c.stroke_line(4.5, 12, 11, 5.5, 3.4, INK)
    c.stroke_line(4.5, 12, 11, 18.5, 3.4, INK)
    return c


def globe():
    c = Canvas(GRID, GRID)
    _ring(c, 12, 12, 9.5, 2)
    c.fill_where(0, 0, GRID, GRID, lambda x, y: abs(((x - 12) / 4.5) ** 2 + ((y - 12) / 9.5) ** 2
                                                    - 1) < 0.22, INK)
    c.fill_rect(3, 11, 18, 2, INK)
    return c


def download():
    c = Canvas(GRID, GRID)
    c.stroke_line(12, 3, 12, 14, 3.2, INK)
    c.stroke_line(6.5, 9, 12, 14.5, 3.2, INK)
    c.stroke_line(17.5, 9, 12, 14.5, 3.2, INK)
    c.fill_rect(3, 15, 2, 6, INK)
    c.fill_rect(19, 15, 2, 6, INK)
    c.fill_rect(3, 19, 18, 2, INK)
    return c


def hand():
    """Manual install: a wrench."""
    c = Canvas(GRID, GRID)
    c.stroke_line(5, 19, 13, 11, 4.4, INK)
    c.fill_circle(15.5, 8.5, 6, INK)
    c.erase_where(0, 0, GRID, GRID, lambda x, y: math.hypot(x - 19, y - 5) < 3.6)
    c.erase_where(0, 0, GRID, GRID, lambda x, y: math.hypot(x - 5.5, y - 18.5) < 1.2)
    return c


def star():
    c = Canvas(GRID, GRID)
    c.fill_polygon(_star_points(12, 12.8, 10.5, 4.4), INK)
    return c


def _star_points(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + i * 36)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def info():
    c = Canvas(GRID, GRID)
    c.fill_circle(12, 12, 10, INK)
    c.erase_where(0, 0, GRID, GRID, lambda x, y: 10.5 <= x <= 13.5 and 5 <= y <= 8)
    c.erase_where(0, 0, GRID, GRID, lambda x, y: 10.5 <= x <= 13.5 and 10 <= y <= 19)
    return c


def shield():
    c = Canvas(GRID, GRID)
    c.fill_polygon([(12, 2), (20, 5), (20, 12), (17, 18), (12, 22), (7, 18), (4, 12), (4, 5)], INK)
    for (ax, ay, bx, by) in ((8, 12, 11, 15), (11, 15, 16, 9)):
        d = (bx - ax, by - ay)
        length2 = d[0] ** 2 + d[1] ** 2

        def test(px, py, ax=ax, ay=ay, d=d, length2=length2):
            t = min(1, max(0, ((px - ax) * d[0] + (py - ay) * d[1]) / length2))
            return math.hypot(px - ax - t * d[0], py - ay - t * d[1]) <= 1.3
        c.erase_where(0, 0, GRID, GRID, test)
    return c


def mods():
    c = Canvas(GRID, GRID)
    for (x, y) in ((3, 3), (13, 3), (3, 13), (13, 13)):
        c.fill_rect(x, y, 8, 8, INK)
        # a notch of shade so each square reads as a block
        c.erase_where(x + 2, y + 2, x + 4, y + 4, lambda px, py: True)
    return c


def check():
    c = Canvas(GRID, GRID)
    c.stroke_line(4, 12.5, 9.5, 18, 3.6, INK)
    c.stroke_line(9.5, 18, 20, 6.5, 3.6, INK)
    return c


def play():
    c = Canvas(GRID, GRID)
    c.fill_polygon([(7, 4), (20, 12), (7, 20)], INK)
    return c


ICONS = [("sound_on", sound_on), ("sound_off", sound_off), ("close", close), ("back", back),
         ("globe", globe), ("download", download), ("hand", hand), ("star", star),
         ("info", info), ("shield", shield), ("mods", mods), ("check", check), ("play", play)]


def render(make):
    return make().scaled(SCALE)
