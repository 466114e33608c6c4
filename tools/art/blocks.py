"""16x16 block textures of our own, from seeded noise, so scenes share one blocky look."""
import random

from .canvas import Canvas, mix
from .palette import P

SIZE = 16


def _speckle(canvas, rng, colors, count):
    for _ in range(count):
        canvas.put(rng.randrange(SIZE), rng.randrange(SIZE), rng.choice(colors))


def _blob(canvas, rng, x, y, color, size):
    """A small clump of pixels around (x, y)."""
    canvas.put(x, y, color)
    for _ in range(size):
        x = min(SIZE - 1, max(0, x + rng.choice((-1, 0, 1))))
        y = min(SIZE - 1, max(0, y + rng.choice((-1, 0, 1))))
        canvas.put(x, y, color)


def stone(seed, tones=("stone2", "stone3", "stone4")):
    rng = random.Random(seed)
    dark, base, light = (P[t] for t in tones)
    c = Canvas(SIZE, SIZE, base)
    for _ in range(4):
        _blob(c, rng, rng.randrange(SIZE), rng.randrange(SIZE), dark, rng.randrange(2, 5))
    for _ in range(4):
        _blob(c, rng, rng.randrange(SIZE), rng.randrange(SIZE), light, rng.randrange(1, 4))
    # a soft bevel so neighbouring blocks read as separate cubes
    for i in range(SIZE):
        c.put(i, SIZE - 1, dark)
        c.put(SIZE - 1, i, dark)
    return c


_CRYSTAL = (".L..",
            "LGd.",
            "LGdL",
            "GGdG",
            "GGdd",
            ".dd.")


def ore(seed, gem, gem_light, tones=("stone2", "stone3", "stone4")):
    """Stone with chunky crystals; the crystals have a dark rim so they read on any stone."""
    rng = random.Random(seed)
    c = stone(seed, tones)
    dark = mix(gem, P["ink"], 0.45)
    colors = {"L": gem_light, "G": gem, "d": dark}
    for (x, y) in [(1, 1), (9, 3), (4, 8), (10, 9)]:
        x += rng.randrange(0, 2)
        y += rng.randrange(0, 2)
        for dy, row in enumerate(_CRYSTAL):
            for dx, ch in enumerate(row):
                if ch != ".":
                    c.put(x + dx, y + dy, colors[ch])
    return c


def dirt(seed):
    rng = random.Random(seed)
    c = Canvas(SIZE, SIZE, P["brown"])
    _speckle(c, rng, [P["umber"], P["umber"], P["tan"]], 28)
    return c


def grass_block(seed, top="grass", light="lime", dark="leaf"):
    rng = random.Random(seed)
    c = dirt(seed)
    for x in range(SIZE):
        depth = 3 + rng.randrange(0, 3)
        for y in range(depth):
            c.put(x, y, P[top])
        c.put(x, depth, P[dark])
    _speckle_rows(c, rng, P[light], 0, 3, 6)
    return c


def _speckle_rows(canvas, rng, color, y0, y1, count):
    for _ in range(count):
        canvas.put(rng.randrange(SIZE), rng.randrange(y0, y1), color)


def planks(seed, base="tan", dark="brown", light="sand"):
    rng = random.Random(seed)
    c = Canvas(SIZE, SIZE, P[base])
    for row in range(4):
        y = row * 4 + 3
        for x in range(SIZE):
            c.put(x, y, P[dark])
        seam = (row * 7 + 3) % SIZE
        for yy in range(row * 4, row * 4 + 3):
            c.put(seam, yy, P[dark])
        for _ in range(3):
            c.put(rng.randrange(SIZE), row * 4 + rng.randrange(3), P[light])
    return c


def leaf_cell(seed, colors, size=8):
    """A small leaf block of two-pixel clusters, calm enough to tile a tree crown."""
    rng = random.Random(seed)
    dark, base, light = colors
    c = Canvas(size, size, base)
    for color, count in ((dark, 3), (light, 2)):
        for _ in range(count):
            x, y = rng.randrange(0, size - 1), rng.randrange(1, size - 2)
            c.fill_rect(x, y, 2, 2, color)
    return c


def tile(canvas, block, x, y):
    canvas.paste(block, x, y)
