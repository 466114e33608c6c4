"""The mascot's pictures: marker, word-mark banner and app icon."""
from .canvas import Canvas
from .effects import vertical_gradient
from .mascot import sprite, weave
from .palette import P


def mascot():
    """160x160: the 32x32 mascot at x5."""
    return sprite().canvas().scaled(5)


def logo():
    """720x240: a blocky woven banner with the mascot perched on its left end; the title text
    is drawn on the banner's plain middle by the app."""
    w, h = 180, 60
    c = Canvas(w, h)
    top, bottom = 16, 50
    # swallow-tailed ribbon ends behind the banner, folded back at the bottom corners
    for mirror in (False, True):
        def at(points):
            return [((w - x) if mirror else x, y) for (x, y) in points]
        c.fill_polygon(at([(2, 24), (24, 24), (24, 57), (2, 57), (10, 40.5)]), P["ink"])
        c.fill_polygon(at([(3.5, 25), (23, 25), (23, 56), (3.5, 56), (11.2, 40.5)]),
                       P["crimson"])
        c.fill_polygon(at([(3.5, 25), (23, 25), (23, 27), (3.5, 27)]), P["red"])
        c.fill_polygon(at([(16, bottom), (24, bottom), (24, 57)]), P["ink"])
    # the banner itself
    x0, x1 = 16, w - 16
    c.fill_rect(x0, top, x1 - x0, bottom - top, P["ink"])
    c.fill_rect(x0 + 1, top + 1, x1 - x0 - 2, bottom - top - 2, P["red"])
    c.fill_rect(x0 + 1, top + 1, x1 - x0 - 2, 1, P["coral"])
    c.fill_rect(x0 + 1, bottom - 3, x1 - x0 - 2, 2, P["crimson"])
    # woven borders along the top and bottom
    for y in list(range(top + 3, top + 7)) + list(range(bottom - 8, bottom - 4)):
        for x in range(x0 + 3, x1 - 3):
            c.put(x, y, weave(x, y))
    c.fill_rect(x0 + 3, top + 7, x1 - x0 - 6, 1, P["crimson"])
    c.fill_rect(x0 + 3, bottom - 9, x1 - x0 - 6, 1, P["crimson"])
    # gold studs at the banner's ends
    for x in (x0 + 3, x1 - 5):
        for y in (top + 11, bottom - 14):
            c.fill_rect(x, y, 2, 2, P["gold"])
    bird = sprite().canvas()
    c.paste(bird, 0, 0)
    return c.scaled(4)


def app_icon():
    """256x256: the mascot on a rounded square of deep dusk blue."""
    ss = 4
    size = 256
    back = Canvas(64, 64)
    vertical_gradient(back, [(0, P["navy"]), (1, P["plum"])], band=4)
    # a woven strip along the bottom, the brand's pattern
    for y in range(52, 58):
        for x in range(64):
            back.put(x, y, weave(x, y))
    back.fill_rect(0, 51, 64, 1, P["ink"])
    back.fill_rect(0, 58, 64, 1, P["ink"])
    for (x, y) in ((8, 8), (54, 12), (12, 40), (50, 36), (30, 5)):
        back.put(x, y, P["butter"])
    art = back.scaled(4)
    art.paste(sprite().canvas().scaled(6), 32, 16)
    mask = Canvas(size * ss, size * ss)
    mask.fill_round_rect(0, 0, size * ss, size * ss, 48 * ss, P["white"])
    art.mask_alpha(mask.downsample(ss))
    return art
