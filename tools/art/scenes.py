"""The catalogue's pictures: one pixel-art scene per add-on, drawn at 160x90 and scaled x4."""
import random

from . import blocks
from .canvas import Canvas, mix, shade
from .effects import glow, vignette, vertical_gradient
from .mascot import weave
from .model import Model
from .palette import P

WIDTH, HEIGHT = 160, 90


# --- 0: Glowing Ores ---------------------------------------------------------------------------
def glowing_ores():
    c = Canvas(WIDTH, HEIGHT, P["stone2"])
    ores = {
        (3, 1): ("gold", "butter"), (5, 2): ("aqua", "glow"), (4, 3): ("rose", "pink"),
        (0, 3): ("aqua", "glow"), (1, 0): ("rose", "pink"), (8, 1): ("rose", "pink"),
        (9, 3): ("gold", "butter"), (7, 4): ("aqua", "glow"),
    }
    for row in range(6):
        for col in range(10):
            blocks.tile(c, blocks.stone(100 + row * 10 + col), col * 16, row * 16 - 3)
    vignette(c, 0.7)
    for (col, row), (gem, _light) in ores.items():
        glow(c, col * 16 + 8, row * 16 + 5, 30, P[gem], 1.2, step=2, levels=8)
    # The ore blocks go on last: they are the light sources, so the darkness does not touch them.
    for (col, row), (gem, light) in ores.items():
        block = blocks.ore(100 + row * 10 + col, P[gem], P[light], ("stone3", "stone4", "stone5"))
        blocks.tile(c, block, col * 16, row * 16 - 3)
        glow(c, col * 16 + 8, row * 16 + 5, 9, P[gem], 0.3, step=2, square=True)
    _sparkles(c, random.Random(7), [P["glow"], P["butter"], P["pink"]], 26)
    return c


def _sparkles(canvas, rng, colors, count):
    for _ in range(count):
        x, y = rng.randrange(canvas.width), rng.randrange(canvas.height)
        color = rng.choice(colors)
        canvas.put(x, y, color)
        if rng.random() < 0.3:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                canvas.blend(x + dx, y + dy, color, 0.5)


SCENES = [
    ("Glowing Ores", glowing_ores, (48, 10)),
]


# --- 1: Loyal Wolves ---------------------------------------------------------------------------
def _wolf():
    fur, fur_shade, fur_dark = P["stone6"], P["stone5"], P["stone4"]
    light = P["paper"]
    m = Model(52, 33)
    # tail, rising behind the body
    m.box(4, 2, 4, 4, light)
    m.box(5, 5, 4, 4, fur)
    m.box(7, 8, 4, 4, fur)
    # far legs (darker, half hidden)
    m.box(11, 21, 4, 11, fur_dark, bottom=P["stone3"])
    m.box(27, 21, 4, 11, fur_dark, bottom=P["stone3"])
    # body and the fluffy mane in front
    m.box(9, 10, 24, 12, fur, top=light, bottom=fur_shade)
    m.box(9, 19, 24, 3, fur_shade)
    m.box(25, 7, 9, 17, light, bottom=fur)
    # near legs
    m.box(14, 21, 4, 11, fur, right=fur_shade, bottom=fur_dark)
    m.box(30, 21, 4, 11, fur, right=fur_shade, bottom=fur_dark)
    # head, ears, snout
    m.box(33, 3, 12, 12, fur, top=light, right=fur_shade)
    m.box(34, 0, 3, 3, fur)
    m.box(35, 1, 1, 2, P["rose"])
    m.box(40, 0, 3, 3, fur)
    m.box(41, 1, 1, 2, P["rose"])
    m.box(45, 9, 6, 6, light, bottom=fur_shade)
    m.box(49, 9, 2, 2, P["ink"])
    m.box(38, 6, 2, 2, P["ink"])
    m.px(38, 6, P["paper"])
    m.box(46, 15, 3, 2, P["rose"])
    # collar with its tag: the sign of a tamed, loyal friend
    m.box(31, 12, 3, 11, P["red"], left=P["coral"], right=P["crimson"])
    m.box(31, 22, 3, 3, P["gold"], bottom=P["amber"])
    return m.outlined()


def _sky(c, top, bottom, horizon):
    vertical_gradient(c, [(0, P[top]), (1, P[bottom])], band=6, y1=horizon)


def _ground(c, y, seed, cols=10, block=blocks.grass_block):
    for col in range(cols + 1):
        blocks.tile(c, block(seed + col), col * 16, y)
        blocks.tile(c, blocks.dirt(seed + 50 + col), col * 16, y + 16)


def _hills(c, y, color, seed, step=8, amplitude=10):
    rng = random.Random(seed)
    height = amplitude // 2
    for x in range(0, c.width, step):
        height = max(0, min(amplitude, height + rng.choice((-3, 0, 3))))
        c.fill_rect(x, y - height, step, c.height - y + height, color)


def _flowers(c, y, seed, count, colors):
    rng = random.Random(seed)
    for _ in range(count):
        x = rng.randrange(2, c.width - 2)
        color = P[rng.choice(colors)]
        c.put(x, y - 2, color)
        c.put(x, y - 1, P["leaf"])


def _heart(c, x, y, color):
    rows = (".XX.XX.", "XXXXXXX", "XXXXXXX", ".XXXXX.", "..XXX..", "...X...")
    for dy, row in enumerate(rows):
        for dx, ch in enumerate(row):
            if ch == "X":
                c.put(x + dx, y + dy, color)
    c.put(x + 1, y + 1, P["pink"])


def loyal_wolves():
    c = Canvas(WIDTH, HEIGHT)
    _sky(c, "sky", "ice", 62)
    c.fill_rect(128, 8, 14, 14, P["butter"])
    c.fill_rect(130, 10, 10, 10, P["paper"])
    _hills(c, 54, P["mint"], 3, amplitude=12)
    _hills(c, 60, P["lime"], 5, amplitude=8)
    _ground(c, 62, 200)
    _flowers(c, 62, 11, 9, ["paper", "gold", "rose"])
    wolf = _wolf()
    c.paste(wolf, 52, 62 - wolf.height + 1)
    _heart(c, 101, 16, P["red"])
    # a bone for the good dog
    c.fill_rect(116, 59, 10, 2, P["paper"])
    for dx in (0, 10):
        c.fill_rect(115 + dx, 58, 2, 2, P["paper"])
        c.fill_rect(115 + dx, 61, 2, 1, P["stone6"])
    return c


SCENES.append(("Loyal Wolves", loyal_wolves, (47, 12)))


# --- 2: Dragon Flight --------------------------------------------------------------------------
def _dragon():
    red, dark, light = P["red"], P["crimson"], P["coral"]
    belly, membrane = P["gold"], P["apricot"]
    m = Model(74, 40)
    c = m.canvas
    # far wing, in shadow behind the body
    c.fill_polygon([(40, 18), (50, 17), (58, 3), (52, 1), (46, 6)], P["rust"])
    # tail sweeping back, with a spade tip
    m.box(13, 21, 12, 5, red, top=light, bottom=dark)
    m.box(6, 23, 9, 4, red, top=light, bottom=dark)
    m.box(1, 21, 6, 4, red, top=light, bottom=dark)
    c.fill_polygon([(0, 16), (5, 19), (4, 25), (0, 23)], P["sand"])
    # body and belly
    m.box(22, 15, 24, 12, red, top=light, bottom=dark)
    m.box(24, 23, 20, 4, belly, bottom=P["amber"])
    for x in range(27, 44, 4):
        m.px(x, 23, P["amber"])
    # legs tucked up in flight
    m.box(26, 26, 5, 5, dark)
    m.box(26, 30, 6, 2, P["sand"])
    m.box(39, 26, 5, 5, dark)
    m.box(39, 30, 6, 2, P["sand"])
    # neck and head
    m.box(44, 11, 7, 11, red, top=light, bottom=dark)
    m.box(45, 17, 5, 5, belly)
    m.box(49, 7, 7, 8, red, top=light)
    m.box(54, 5, 12, 8, red, top=light, bottom=dark)
    m.box(65, 8, 7, 5, red, top=light, bottom=dark)
    m.box(56, 13, 14, 2, dark)
    m.box(58, 1, 2, 4, P["cream"])
    m.box(61, 0, 2, 5, P["cream"])
    m.box(59, 7, 2, 2, P["gold"])
    m.px(60, 8, P["ink"])
    m.px(70, 9, P["ink"])
    # back spikes
    for x in range(16, 46, 5):
        top = 20 if x < 22 else 14
        m.box(x, top - 2, 2, 2, P["sand"])
    # near wing, raised: membrane between finger bones
    c.fill_polygon([(26, 17), (42, 16), (38, 5), (28, 0), (14, 1), (18, 7), (20, 12)], membrane)
    c.fill_polygon([(30, 16), (42, 16), (38, 5), (33, 3)], P["amber"])
    for (tx, ty) in ((28, 0), (14, 1), (38, 5)):
        c.stroke_line(40, 16, tx, ty, 1.6, P["rust"])
    return m.outlined()


def _island(c, x, y, width, seed, tree=False):
    """A floating chunk of ground: grass on top, earth and stone narrowing below, in 4-px cells."""
    rng = random.Random(seed)
    cell = 4
    cols = width // cell
    c.fill_rect(x, y, cols * cell, cell, P["grass"])
    c.fill_rect(x, y, cols * cell, 1, P["lime"])
    row = 1
    left, right = 0, cols
    while right - left > 0:
        for col in range(left, right):
            color = P["brown"] if row < 3 else P["stone3"]
            if rng.random() < 0.25:
                color = P["umber"] if row < 3 else P["stone2"]
            c.fill_rect(x + col * cell, y + row * cell, cell, cell, color)
        left += rng.choice((1, 1, 2))
        right -= rng.choice((1, 1, 2))
        row += 1
    if tree:
        tx = x + (cols // 2) * cell
        c.fill_rect(tx, y - 10, 3, 10, P["brown"])
        c.fill_rect(tx - 6, y - 20, 15, 10, P["leaf"])
        c.fill_rect(tx - 4, y - 24, 11, 4, P["grass"])
        c.fill_rect(tx - 6, y - 12, 15, 2, P["moss"])


def _crescent(c, cx, cy, r, color):
    bx, by, br = cx + r * 0.55, cy - r * 0.35, r * 0.8
    c.fill_where(int(cx - r) - 1, int(cy - r) - 1, int(cx + r) + 2, int(cy + r) + 2,
                 lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r
                 and (x - bx) ** 2 + (y - by) ** 2 > br * br, color)


def _stars(c, seed, count, y1, colors):
    rng = random.Random(seed)
    for _ in range(count):
        c.put(rng.randrange(c.width), rng.randrange(y1), P[rng.choice(colors)])


def dragon_flight():
    c = Canvas(WIDTH, HEIGHT)
    vertical_gradient(c, [(0, P["plum"]), (0.45, P["purple"]), (0.75, P["lavender"]),
                          (1, P["peach"])], band=6)
    _stars(c, 21, 30, 34, ["paper", "butter", "lilac"])
    _crescent(c, 24, 16, 7, P["butter"])
    _island(c, 2, 64, 64, 31, tree=True)
    _island(c, 108, 54, 48, 32, tree=True)
    _island(c, 74, 74, 24, 33)
    dragon = _dragon()
    c.paste(dragon, 44, 12)
    return c


SCENES.append(("Dragon Flight", dragon_flight, (55, 2)))


# --- 3: Autumn Leaves --------------------------------------------------------------------------
_AUTUMN = [("crimson", "red", "coral"), ("rust", "orange", "amber"), ("orange", "amber", "gold")]


def _autumn_tree(c, x, ground, height, crown, palette, seed):
    """A trunk of log blocks and a crown of leaf blocks in 8-px cells."""
    rng = random.Random(seed)
    dark, base, light = (P[n] for n in palette)
    c.fill_rect(x, ground - height, 8, height, P["brown"])
    for yy in range(ground - height, ground, 3):
        c.fill_rect(x + 2 + rng.randrange(0, 4), yy, 1, 2, P["umber"])
    c.fill_rect(x + 6, ground - height, 2, height, P["umber"])
    cell = 8
    top = ground - height - crown * cell + cell
    cells = set()
    for row in range(crown):
        half = crown - abs(row - crown // 2) - (1 if row == 0 else 0)
        cells.update((row, col) for col in range(-half, half + 1))
    for (row, col) in sorted(cells):
        cx, cy = x + col * cell, top + row * cell
        c.paste(blocks.leaf_cell(seed * 31 + row * 7 + col, (dark, base, light)), cx, cy)
        # light only on faces open to the sky, shade only on faces open below
        if (row - 1, col) not in cells:
            c.fill_rect(cx, cy, cell, 1, light)
        if (row + 1, col) not in cells:
            c.fill_rect(cx, cy + cell - 1, cell, 1, dark)


def _falling_leaves(c, seed, count):
    rng = random.Random(seed)
    for _ in range(count):
        x, y = rng.randrange(c.width), rng.randrange(10, 76)
        color = P[rng.choice(("red", "orange", "amber", "gold"))]
        c.put(x, y, color)
        c.put(x + 1, y, color)
        c.put(x + 1, y + 1, shade(color, 0.8))


def autumn_leaves():
    c = Canvas(WIDTH, HEIGHT)
    vertical_gradient(c, [(0, P["sky"]), (0.6, P["ice"]), (1, P["peach"])], band=6, y1=66)
    _hills(c, 58, P["sand"], 7, amplitude=10)
    _hills(c, 64, P["tan"], 9, amplitude=6)
    _ground(c, 66, 300, block=lambda s: blocks.grass_block(s, top="amber", light="gold",
                                                              dark="rust"))
    _autumn_tree(c, 20, 66, 20, 4, _AUTUMN[1], 1)
    _autumn_tree(c, 76, 66, 26, 5, _AUTUMN[0], 2)
    _autumn_tree(c, 130, 66, 16, 3, _AUTUMN[2], 3)
    _falling_leaves(c, 41, 40)
    # fallen leaves piling up on the grass
    rng = random.Random(5)
    for _ in range(60):
        c.put(rng.randrange(c.width), 66 + rng.randrange(0, 3),
              P[rng.choice(("red", "orange", "gold", "crimson"))])
    return c


SCENES.append(("Autumn Leaves", autumn_leaves, (48, 10)))


# --- 4: Extra Recipes --------------------------------------------------------------------------
def _slot(c, x, y, size):
    """An inventory slot: a dark inset with a shadowed top-left and a lit bottom-right."""
    c.fill_rect(x, y, size, size, P["umber"])
    c.fill_rect(x, y, size, 1, P["ink"])
    c.fill_rect(x, y, 1, size, P["ink"])
    c.fill_rect(x, y + size - 1, size, 1, P["sand"])
    c.fill_rect(x + size - 1, y, 1, size, P["sand"])


def _panel(c, x, y, w, h):
    c.fill_rect(x - 1, y - 1, w + 2, h + 2, P["ink"])
    c.fill_rect(x, y, w, h, P["cream"])
    c.fill_rect(x, y, w, 2, P["paper"])
    c.fill_rect(x, y, 2, h, P["paper"])
    c.fill_rect(x, y + h - 2, w, 2, P["sand"])
    c.fill_rect(x + w - 2, y, 2, h, P["sand"])


def extra_recipes():
    from . import items
    c = Canvas(WIDTH, HEIGHT)
    for row in range(6):
        for col in range(10):
            blocks.tile(c, blocks.planks(400 + row * 10 + col, base="brown", dark="umber",
                                         light="tan"), col * 16, row * 16 - 3)
    vignette(c, 0.5)
    _panel(c, 14, 10, 132, 70)
    layout = [[None, items.GEM, None],
              [items.INGOT, items.STICK, items.INGOT],
              [items.BERRY, items.STICK, None]]
    for row in range(3):
        for col in range(3):
            x, y = 22 + col * 20, 16 + row * 20
            _slot(c, x, y, 18)
            if layout[row][col]:
                layout[row][col].draw(c, x + 2, y + 2)
    # the arrow from the grid to the result
    c.fill_rect(90, 42, 12, 6, P["tan"])
    for i in range(7):
        c.fill_rect(102 + i, 38 + i, 1, 14 - 2 * i, P["tan"])
    _slot(c, 114, 33, 24)
    glow(c, 126, 45, 11, P["amber"], 1.2, step=1)
    items.WAND.draw(c, 118, 37)
    for (x, y) in ((113, 30), (137, 34), (134, 58)):
        c.put(x, y, P["paper"])
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            c.put(x + dx, y + dy, P["butter"])
    return c


SCENES.append(("Extra Recipes", extra_recipes, (19, 12)))


# --- 5: Armored Mobs ---------------------------------------------------------------------------
def _armored_mob():
    skin, skin_dark, skin_light = P["leaf"], P["moss"], P["grass"]
    steel, steel_dark, steel_light = P["steel2"], P["steel1"], P["steel3"]
    m = Model(52, 66)
    # legs with greaves and boots
    for x in (14, 26):
        m.box(x, 46, 9, 10, P["umber"], right=P["ink"])
        m.box(x, 54, 9, 11, steel, top=steel_light, bottom=steel_dark, right=steel_dark)
        m.box(x, 62, 9, 3, P["steel0"])
    # arms, the right one holding a sword
    m.box(4, 26, 8, 20, skin, right=skin_dark, bottom=skin_dark)
    m.box(37, 26, 8, 20, skin, right=skin_dark, bottom=skin_dark)
    m.box(4, 38, 8, 6, steel, top=steel_light, bottom=steel_dark)
    m.box(37, 38, 8, 6, steel, top=steel_light, bottom=steel_dark)
    m.box(44, 4, 4, 34, steel_light, right=steel)
    m.box(45, 3, 2, 1, steel_light)
    m.box(40, 36, 12, 3, P["gold"], bottom=P["amber"])
    m.box(44, 39, 4, 6, P["brown"])
    # chestplate with a gold trim and the woven emblem of our add-ons
    m.box(12, 24, 25, 24, steel, top=steel_light, bottom=steel_dark, right=steel_dark)
    m.box(12, 24, 25, 2, P["gold"])
    m.box(24, 26, 2, 18, steel_light)
    m.box(18, 29, 14, 12, P["steel0"])
    for y in range(30, 40):
        for x in range(19, 31):
            m.px(x, y, weave(x, y))
    m.box(12, 44, 25, 3, P["brown"], top=P["tan"])
    m.box(22, 44, 5, 3, P["gold"])
    # shoulder plates
    m.box(2, 22, 12, 7, steel, top=steel_light, bottom=steel_dark)
    m.box(35, 22, 12, 7, steel, top=steel_light, bottom=steel_dark)
    for x in (4, 11, 37, 44):
        m.px(x, 25, P["gold"])
    # head: a blocky green face under an open helmet
    m.box(14, 6, 21, 18, skin, top=skin_light, bottom=skin_dark)
    m.box(17, 13, 5, 4, P["butter"])
    m.box(27, 13, 5, 4, P["butter"])
    m.box(19, 14, 2, 3, P["ink"])
    m.box(29, 14, 2, 3, P["ink"])
    m.box(19, 19, 11, 2, P["umber"])
    m.box(20, 18, 2, 2, P["paper"])
    m.box(27, 18, 2, 2, P["paper"])
    # helmet with cheek guards and a crest
    m.box(12, 1, 25, 9, steel, top=steel_light, bottom=steel_dark)
    m.box(12, 9, 4, 11, steel, right=steel_dark)
    m.box(33, 9, 4, 11, steel, left=steel_dark)
    m.box(21, 0, 7, 2, P["red"])
    m.box(15, 7, 19, 1, P["gold"])
    return m.outlined()


def _stone_bricks(c, seed):
    rng = random.Random(seed)
    for row in range(0, c.height, 8):
        offset = 8 if (row // 8) % 2 else 0
        for col in range(-16, c.width, 16):
            x = col + offset
            tone = P[rng.choice(("stone2", "stone2", "stone3"))]
            c.fill_rect(x, row, 15, 7, tone)
            c.fill_rect(x, row, 15, 1, shade(tone, 1.12))
            for _ in range(3):
                c.put(x + rng.randrange(15), row + rng.randrange(1, 7), P["stone1"])


def _torch(c, x, y):
    c.fill_rect(x, y, 2, 8, P["brown"])
    c.fill_rect(x - 1, y - 3, 4, 3, P["amber"])
    c.fill_rect(x, y - 4, 2, 2, P["butter"])
    glow(c, x + 1, y - 2, 30, P["amber"], 0.8, step=2)


def armored_mobs():
    c = Canvas(WIDTH, HEIGHT, P["stone0"])
    _stone_bricks(c, 500)
    vignette(c, 0.75)
    c.fill_rect(0, 76, WIDTH, 14, P["stone3"])
    c.fill_rect(0, 76, WIDTH, 1, P["stone4"])
    for x in range(0, WIDTH, 16):
        c.fill_rect(x, 77, 1, 13, P["stone2"])
    _torch(c, 36, 30)
    _torch(c, 122, 30)
    mob = _armored_mob()
    c.fill_rect(58, 76, 44, 3, P["stone1"])
    c.paste(mob, 54, 77 - mob.height + 1)
    return c


SCENES.append(("Armored Mobs", armored_mobs, (49, 11)))


# --- 6: Pastel Sky -----------------------------------------------------------------------------
_CLOUD_WIDE = ("....XXXX........",
               "..XXXXXXXX.XXX..",
               ".XXXXXXXXXXXXXX.",
               "XXXXXXXXXXXXXXXX",
               ".SSSSSSSSSSSSSS.")
_CLOUD_SMALL = ("..XXX...",
                ".XXXXXX.",
                "XXXXXXXX",
                ".SSSSSS.")


def _cloud(c, x, y, shape, cell=3, under=None):
    """A blocky cloud from a small grid of cells: lit body, shaded underside."""
    colors = {"X": P["paper"], "S": under or P["lavender"]}
    for row, line in enumerate(shape):
        for col, ch in enumerate(line):
            if ch in colors:
                c.fill_rect(x + col * cell, y + row * cell, cell, cell, colors[ch])


def _pastel_block(seed):
    rng = random.Random(seed)
    b = Canvas(16, 16, P["peach"])
    for _ in range(18):
        speck = P["sand"] if rng.random() < 0.7 else P["pink"]
        b.put(rng.randrange(16), rng.randrange(5, 16), speck)
    for x in range(16):
        depth = 4 + rng.randrange(0, 2)
        b.fill_rect(x, 0, 1, depth, P["mint"])
        b.put(x, depth, P["lime"])
    for _ in range(6):
        b.put(rng.randrange(16), rng.randrange(0, 3), P["paper"])
    return b


def pastel_sky():
    c = Canvas(WIDTH, HEIGHT)
    vertical_gradient(c, [(0, P["lavender"]), (0.35, P["lilac"]), (0.65, P["pink"]),
                          (1, P["peach"])], band=5)
    # a soft sun with a pale ring
    c.fill_circle(118, 30, 13, mix(P["butter"], P["lilac"], 0.6))
    c.fill_circle(118, 30, 10, P["butter"])
    c.fill_circle(117, 29, 7, P["paper"])
    _cloud(c, 8, 8, _CLOUD_WIDE)
    _cloud(c, 62, 26, _CLOUD_WIDE, cell=4)
    _cloud(c, 126, 50, _CLOUD_SMALL)
    _cloud(c, 30, 48, _CLOUD_SMALL, under=P["pink"])
    # a flock of tiny birds
    for (bx, by) in ((86, 10), (92, 14), (80, 15)):
        c.put(bx, by, P["purple"])
        for dx in (-2, -1, 1, 2):
            c.put(bx + dx, by - 1, P["purple"])
    _hills(c, 76, P["mint"], 13, step=8, amplitude=8)
    for col in range(11):
        blocks.tile(c, _pastel_block(600 + col), col * 16, 76)
    return c


SCENES.append(("Pastel Sky", pastel_sky, (72, 4)))


# --- 7: Friendly Creepers ----------------------------------------------------------------------
def _sprout_friend():
    """Our green blocky friend: a square head with a big smile, rosy cheeks, shining eyes,
    and a flower growing from the top of its head."""
    green, dark, light = P["grass"], P["leaf"], P["lime"]
    m = Model(40, 62)
    # feet and body
    for x in (7, 25):
        m.box(x, 52, 9, 9, dark, top=green, bottom=P["moss"])
    m.box(9, 36, 22, 18, green, top=light, bottom=dark, right=dark)
    m.box(15, 40, 10, 10, light)
    m.box(16, 41, 8, 8, P["mint"])
    # head
    m.box(2, 12, 36, 26, green, top=light, bottom=dark, right=dark)
    for (x, y) in ((6, 16), (30, 30), (12, 33), (33, 17), (22, 14)):
        m.box(x, y, 2, 2, light)
    # eyes: round-cornered, with a shine, looking at the viewer
    for x in (8, 24):
        m.box(x, 18, 8, 9, P["paper"])
        m.px(x, 18, green)
        m.px(x + 7, 18, green)
        m.px(x, 26, green)
        m.px(x + 7, 26, green)
        m.box(x + 3, 20, 4, 6, P["ink"])
        m.box(x + 3, 20, 2, 2, P["white"])
    # cheeks and smile
    m.box(4, 28, 4, 3, P["rose"])
    m.box(32, 28, 4, 3, P["rose"])
    m.box(14, 30, 2, 2, P["ink"])
    m.box(24, 30, 2, 2, P["ink"])
    m.box(16, 32, 8, 2, P["ink"])
    m.box(18, 32, 4, 1, P["crimson"])
    # the sprout: stem, two leaves and a flower
    m.box(19, 7, 2, 5, P["leaf"])
    m.box(14, 8, 5, 3, P["grass"], top=light)
    m.box(21, 9, 5, 3, P["grass"], top=light)
    for (x, y) in ((18, 0), (15, 3), (21, 3), (18, 6)):
        m.box(x, y, 4, 3, P["pink"], bottom=P["rose"])
    m.box(18, 3, 4, 3, P["gold"], bottom=P["amber"])
    return m.outlined()


def friendly_creepers():
    c = Canvas(WIDTH, HEIGHT)
    _sky(c, "sky", "ice", 66)
    _cloud(c, 10, 10, _CLOUD_SMALL, under=P["ice"])
    _cloud(c, 110, 6, _CLOUD_WIDE, under=P["ice"])
    _hills(c, 58, P["mint"], 17, amplitude=10)
    _hills(c, 64, P["lime"], 19, amplitude=6)
    _ground(c, 66, 700)
    rng = random.Random(71)
    for _ in range(14):
        x = rng.randrange(2, WIDTH - 4)
        if 50 < x < 110:
            continue
        petal = P[rng.choice(("pink", "gold", "paper", "coral"))]
        c.fill_rect(x, 62, 1, 4, P["leaf"])
        c.fill_rect(x - 1, 60, 3, 2, petal)
        c.put(x, 60, P["gold"] if petal != P["gold"] else P["paper"])
    friend = _sprout_friend()
    c.fill_rect(60, 65, 42, 2, P["leaf"])
    c.paste(friend, 60, 67 - friend.height)
    _heart(c, 108, 14, P["rose"])
    # butterflies
    for (x, y, color) in ((36, 34, "gold"), (128, 42, "lavender")):
        c.fill_rect(x, y, 2, 2, P[color])
        c.fill_rect(x + 3, y, 2, 2, P[color])
        c.fill_rect(x + 2, y, 1, 3, P["ink"])
    return c


SCENES.append(("Friendly Creepers", friendly_creepers, (49, 4)))
