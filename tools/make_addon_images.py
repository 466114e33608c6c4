#!/usr/bin/env python3
"""Draws the PNG images of the packaged add-ons (pack icons and textures) into content/addons/.

Standard library only (zlib + struct). The output is deterministic; run it again after changing a
drawing and commit the images:  python3 tools/make_addon_images.py
"""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "addons")


class Image:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.pixels = [list(fill) for _ in range(width * height)]

    def set(self, x, y, rgba):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = list(rgba)

    def get(self, x, y):
        return self.pixels[y * self.width + x]

    def blend(self, x, y, rgb, alpha):
        if 0 <= x < self.width and 0 <= y < self.height and alpha > 0:
            p = self.pixels[y * self.width + x]
            a = min(1.0, alpha)
            for i in range(3):
                p[i] = round(p[i] * (1 - a) + rgb[i] * a)
            p[3] = max(p[3], round(255 * a))

    def save(self, path):
        rows = b"".join(b"\x00" + bytes(v for p in self.pixels[y * self.width:(y + 1) * self.width] for v in p)
                        for y in range(self.height))
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
        png = (b"\x89PNG\r\n\x1a\n"
               + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0))
               + chunk(b"IDAT", zlib.compress(rows, 9))
               + chunk(b"IEND", b""))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png)


class Noise:
    """A small linear congruential generator, so every run draws the same pixels."""
    def __init__(self, seed):
        self.state = seed & 0xffffffff

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xffffffff
        return self.state / 0x100000000


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def shade(rgb, factor):
    return tuple(max(0, min(255, round(c * factor))) for c in rgb)


# ---------------------------------------------------------------- pack icons

def icon(path, top, bottom, accent, motif):
    img = Image(64, 64)
    top, bottom, accent = hex_rgb(top), hex_rgb(bottom), hex_rgb(accent)
    for y in range(64):
        for x in range(64):
            corner = max(0, math.hypot(max(0, abs(x - 31.5) - 24), max(0, abs(y - 31.5) - 24)) - 6)
            if corner > 1:
                continue
            img.set(x, y, mix(top, bottom, (x + y) / 126) + (round(255 * (1 - corner)) if corner > 0 else 255,))
    MOTIFS[motif](img, accent)
    img.save(path)


def motif_gem(img, accent):
    for y in range(64):
        for x in range(64):
            d = abs(x - 31.5) + abs(y - 31.5)
            if d < 18:
                img.blend(x, y, shade(accent, 1.25 - d / 40 + (0.25 if x < 32 and y < 32 else 0)), 1)
            elif d < 26:
                img.blend(x, y, accent, (26 - d) / 16)


def motif_paw(img, accent):
    for cx, cy, r in ((32, 38, 11), (18, 24, 5.5), (28, 17, 5.5), (38, 17, 5.5), (46, 24, 5.5)):
        disc(img, cx, cy, r, accent)


def motif_wing(img, accent):
    for y in range(64):
        for x in range(64):
            if 12 <= x <= 52 and 14 <= y <= 50 and y - 14 <= (x - 12) * 0.9 and (x + y) % 9 > 1:
                img.blend(x, y, shade(accent, 0.8 + (x - 12) / 120), 1)


def motif_leaf(img, accent):
    for y in range(64):
        for x in range(64):
            u, v = (x - y) / 1.414, (x + y - 63) / 1.414
            if (u / 12) ** 2 + (v / 24) ** 2 < 1:
                img.blend(x, y, shade(accent, 0.75 if abs(u) < 1 else 1.0 + v / 90), 1)


def motif_grid(img, accent):
    for row in range(3):
        for col in range(3):
            x0, y0 = 13 + col * 13, 13 + row * 13
            for y in range(y0, y0 + 11):
                for x in range(x0, x0 + 11):
                    img.blend(x, y, shade(accent, 1.1 if (row + col) % 2 else 0.8), 1)


def motif_shield(img, accent):
    for y in range(12, 54):
        half = 20 if y < 34 else 20 * math.sqrt(max(0, 1 - ((y - 34) / 20) ** 2))
        for x in range(64):
            if abs(x - 31.5) < half:
                edge = half - abs(x - 31.5) < 3 or y < 15
                img.blend(x, y, shade(accent, 0.7 if edge else 1.1), 1)


def motif_sun(img, accent):
    for y in range(64):
        for x in range(64):
            d = math.hypot(x - 31.5, y - 31.5)
            if d < 14:
                img.blend(x, y, shade(accent, 1.1), 1)
            elif d < 26:
                img.blend(x, y, accent, ((26 - d) / 12) ** 2)


def motif_face(img, accent):
    for x0, y0, w, h in ((16, 16, 10, 10), (38, 16, 10, 10), (27, 28, 10, 8), (21, 34, 22, 6), (21, 40, 6, 8), (37, 40, 6, 8)):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                img.blend(x, y, accent, 1)


def disc(img, cx, cy, r, rgb):
    for y in range(int(cy - r - 1), int(cy + r + 2)):
        for x in range(int(cx - r - 1), int(cx + r + 2)):
            img.blend(x, y, rgb, max(0.0, min(1.0, r - math.hypot(x - cx, y - cy) + 0.5)))


MOTIFS = {"gem": motif_gem, "paw": motif_paw, "wing": motif_wing, "leaf": motif_leaf, "grid": motif_grid,
          "shield": motif_shield, "sun": motif_sun, "face": motif_face}

# ---------------------------------------------------------------- textures

def ore(path, ore_colour, seed, stone=112):
    """A vein of bright ore in stone (grey from `stone`; deepslate is darker)."""
    noise = Noise(seed)
    img = Image(16, 16)
    for y in range(16):
        for x in range(16):
            g = stone + round(noise.next() * 34)
            img.set(x, y, (g, g, g, 255))
    colour = hex_rgb(ore_colour)
    for cx, cy in ((4, 4), (11, 3), (7, 9), (12, 12), (3, 12)):
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                bright = 1.35 if dx == 0 and dy == 0 else 1.0 if dx == 0 or dy == 0 else 0.0
                if bright:
                    img.set(cx + dx, cy + dy, shade(colour, bright) + (255,))
        img.blend(cx + 2, cy, colour, 0.35)
        img.blend(cx - 2, cy, colour, 0.35)
    img.save(path)


def foliage(path, gold="#E8B838", orange="#DC6A20", red="#A82A1C"):
    """A leaf colour map (256x256): the game tints oak, jungle, acacia and dark oak leaves from
    foliage.png, birch leaves from birch.png and spruce needles from evergreen.png."""
    gold, orange, red = hex_rgb(gold), hex_rgb(orange), hex_rgb(red)
    img = Image(256, 256)
    for y in range(256):
        for x in range(256):
            t = (x + y) / 510
            rgb = mix(gold, orange, t * 2) if t < 0.5 else mix(orange, red, (t - 0.5) * 2)
            img.set(x, y, rgb + (255,))
    img.save(path)


def sun(path):
    img = Image(32, 32)
    core = hex_rgb("#FFD6E8")
    for y in range(32):
        for x in range(32):
            d = math.hypot(x - 15.5, y - 15.5)
            if d < 8:
                img.set(x, y, core + (255,))
            elif d < 15:
                img.set(x, y, hex_rgb("#F7A8C8") + (round(255 * ((15 - d) / 7) ** 1.5),))
    img.save(path)


def moon_phases(path):
    img = Image(128, 64)
    lilac, shadow = hex_rgb("#D9C8F5"), hex_rgb("#7A6A9A")
    for phase in range(8):
        ox, oy = (phase % 4) * 32, (phase // 4) * 32
        lit = math.cos(phase / 8 * 2 * math.pi)
        for y in range(32):
            for x in range(32):
                dx, dy = x - 15.5, y - 15.5
                if math.hypot(dx, dy) >= 9:
                    continue
                edge = lit * math.sqrt(max(0, 81 - dy * dy))
                bright = dx > -edge if phase < 4 else dx < edge
                img.set(ox + x, oy + y, (lilac if bright or phase == 0 else shadow) + (255,))
    img.save(path)


def clouds(path):
    noise = Noise(77)
    img = Image(256, 256)
    blobs = [(noise.next() * 256, noise.next() * 256, 6 + noise.next() * 14) for _ in range(90)]
    tint = hex_rgb("#FFE6F2")
    for cx, cy, r in blobs:
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                if math.hypot(x - cx, y - cy) <= r:
                    img.set(x % 256, y % 256, tint + (255,))
    img.save(path)


def fill(img, x0, y0, w, h, rgb, noise, spread=0.12):
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            img.set(x, y, shade(rgb, 1 - spread / 2 + noise.next() * spread) + (255,))


def box_uv(img, u, v, size, side, top, noise):
    w, h, d = size
    fill(img, u + d, v, w * 2, d, top, noise)
    fill(img, u, v + d, 2 * (w + d), h, side, noise)


def sky_dragon(path):
    noise = Noise(5)
    img = Image(128, 64)
    scales, belly, wing = hex_rgb("#3A6EA5"), hex_rgb("#F2D16B"), hex_rgb("#7FB3E0")
    box_uv(img, 0, 0, (10, 8, 20), scales, shade(scales, 1.15), noise)
    fill(img, 20, 28 + 0, 10, 20, belly, noise)
    box_uv(img, 0, 28, (4, 4, 6), scales, shade(scales, 1.1), noise)
    box_uv(img, 20, 28, (6, 5, 7), scales, shade(scales, 1.2), noise)
    box_uv(img, 0, 40, (16, 1, 10), wing, shade(wing, 1.1), noise)
    box_uv(img, 64, 0, (3, 3, 12), scales, shade(scales, 1.1), noise)
    for u in (64, 76, 88, 100):
        box_uv(img, u, 16, (3, 8, 3), shade(scales, 0.8), scales, noise)
    for x in (34, 36):
        img.set(x, 36, (250, 250, 250, 255))
    img.save(path)


def armored_zombie(path):
    """The zombie's geometry.zombie.v1.8 layout, which declares a 64x32 texture."""
    noise = Noise(9)
    img = Image(64, 32)
    skin, shirt, trousers = hex_rgb("#4E7A5A"), hex_rgb("#2F5F6F"), hex_rgb("#3B3F7A")
    box_uv(img, 0, 0, (8, 8, 8), skin, shade(skin, 1.1), noise)
    box_uv(img, 16, 16, (8, 12, 4), shirt, shade(shirt, 1.1), noise)
    box_uv(img, 40, 16, (4, 12, 4), skin, shade(skin, 1.05), noise)
    box_uv(img, 0, 16, (4, 12, 4), trousers, shade(trousers, 1.1), noise)
    for x, y in ((9, 12), (10, 12), (13, 12), (14, 12)):
        img.set(x, y, (20, 30, 20, 255))
    img.save(path)


def loyal_wolf(path, collar=None):
    """The game's wolf layout (64x32): head, mane, body, legs, tail, ears and nose; a tame one wears
    a collar, a band around the mane where it meets the head."""
    noise = Noise(11)
    img = Image(64, 32)
    fur, mane, dark = hex_rgb("#8FA9C4"), hex_rgb("#F2F2F2"), hex_rgb("#34506E")
    box_uv(img, 0, 0, (6, 6, 4), fur, shade(fur, 1.1), noise)
    box_uv(img, 21, 0, (8, 6, 7), mane, shade(mane, 0.95), noise)
    box_uv(img, 18, 14, (6, 9, 6), fur, shade(fur, 1.05), noise)
    box_uv(img, 0, 18, (2, 8, 2), shade(fur, 0.9), fur, noise)
    box_uv(img, 9, 18, (2, 8, 2), fur, mane, noise)
    box_uv(img, 16, 14, (2, 2, 1), dark, dark, noise)
    box_uv(img, 0, 10, (3, 3, 4), mane, mane, noise)
    for x in (5, 8):
        img.set(x, 6, (30, 40, 60, 255))
    if collar:
        # The mane's box (8x6x7 at 21,0): the first two rows of its four sides, and the face they ring.
        fill(img, 21, 7, 30, 2, hex_rgb(collar), noise, 0.08)
        for x in range(36, 44, 7):
            img.set(x, 7, shade(hex_rgb(collar), 1.3) + (255,))
    img.save(path)


def friendly_creeper(path):
    """The game's creeper layout (64x32): head, body and legs; a smiling face."""
    noise = Noise(13)
    img = Image(64, 32)
    skin, blush = hex_rgb("#7DD35A"), hex_rgb("#F7C6E0")
    box_uv(img, 0, 0, (8, 8, 8), skin, shade(skin, 1.1), noise)
    box_uv(img, 16, 16, (8, 12, 4), shade(skin, 0.95), skin, noise)
    box_uv(img, 0, 16, (4, 6, 4), shade(skin, 0.85), skin, noise)
    for x, y in ((9, 10), (10, 10), (13, 10), (14, 10)):
        img.set(x, y, (23, 48, 26, 255))
    for x, y in ((9, 13), (10, 14), (11, 14), (12, 14), (13, 14), (14, 13)):
        img.set(x, y, (23, 48, 26, 255))
    for x in (8, 15):
        img.set(x, 12, blush + (255,))
    img.save(path)


def main():
    icons = [
        ("loomwing_glowing_ores/GlowingOresRP", "#2B2F3A", "#101218", "#5FF5E8", "gem"),
        ("loomwing_loyal_wolves/LoyalWolvesBP", "#6B8FB5", "#34506E", "#F2F2F2", "paw"),
        ("loomwing_loyal_wolves/LoyalWolvesRP", "#F2F2F2", "#8FA9C4", "#34506E", "paw"),
        ("loomwing_dragon_flight/DragonFlightBP", "#7FB3E0", "#2B4E7A", "#F2D16B", "wing"),
        ("loomwing_dragon_flight/DragonFlightRP", "#F2D16B", "#B5822B", "#3A6EA5", "wing"),
        ("loomwing_autumn_leaves/AutumnLeavesRP", "#F3C873", "#A8461C", "#C8321C", "leaf"),
        ("loomwing_extra_recipes/ExtraRecipesBP", "#A57A4C", "#5C3F22", "#F5E2B8", "grid"),
        ("loomwing_armored_mobs/ArmoredMobsBP", "#4E7A5A", "#1F3326", "#C8D0D8", "shield"),
        ("loomwing_armored_mobs/ArmoredMobsRP", "#C8D0D8", "#6A7480", "#2F5F4F", "shield"),
        ("loomwing_pastel_sky/PastelSkyRP", "#BFE3F7", "#F6C6E0", "#FFF4B8", "sun"),
        ("loomwing_friendly_creepers/FriendlyCreepersBP", "#7DD35A", "#3C8A2E", "#17301A", "face"),
        ("loomwing_friendly_creepers/FriendlyCreepersRP", "#F7C6E0", "#7DD35A", "#17301A", "face"),
    ]
    for folder, top, bottom, accent, motif in icons:
        icon(os.path.join(ROOT, folder, "pack_icon.png"), top, bottom, accent, motif)

    blocks = os.path.join(ROOT, "loomwing_glowing_ores/GlowingOresRP/textures/blocks")
    for seed, (name, colour) in enumerate([
            ("coal_ore", "#5A5A66"), ("iron_ore", "#FFC9A0"), ("copper_ore", "#FF9A5C"), ("gold_ore", "#FFF05A"),
            ("redstone_ore", "#FF3030"), ("lapis_ore", "#4F7BFF"), ("diamond_ore", "#5FF5E8"),
            ("emerald_ore", "#3CFF7A")], start=1):
        ore(os.path.join(blocks, name + ".png"), colour, seed)
        # Below height 0 the game's ores are deepslate ores, with textures of their own.
        ore(os.path.join(blocks, "deepslate", "deepslate_" + name + ".png"), colour, seed + 20, stone=58)

    colormap = os.path.join(ROOT, "loomwing_autumn_leaves/AutumnLeavesRP/textures/colormap")
    foliage(os.path.join(colormap, "foliage.png"))
    foliage(os.path.join(colormap, "birch.png"), "#F4D64A", "#E8A631", "#D9822B")
    foliage(os.path.join(colormap, "evergreen.png"), "#B5642A", "#9A3F1E", "#6E2A17")
    environment = os.path.join(ROOT, "loomwing_pastel_sky/PastelSkyRP/textures/environment")
    sun(os.path.join(environment, "sun.png"))
    moon_phases(os.path.join(environment, "moon_phases.png"))
    clouds(os.path.join(environment, "clouds.png"))
    sky_dragon(os.path.join(ROOT, "loomwing_dragon_flight/DragonFlightRP/textures/entity/sky_dragon.png"))
    armored_zombie(os.path.join(ROOT, "loomwing_armored_mobs/ArmoredMobsRP/textures/entity/armored_zombie.png"))
    loyal_wolf(os.path.join(ROOT, "loomwing_loyal_wolves/LoyalWolvesRP/textures/entity/loyal_wolf.png"))
    loyal_wolf(os.path.join(ROOT, "loomwing_loyal_wolves/LoyalWolvesRP/textures/entity/loyal_wolf_tame.png"), "#C8321C")
    friendly_creeper(os.path.join(ROOT, "loomwing_friendly_creepers/FriendlyCreepersRP/textures/entity/friendly_creeper.png"))


if __name__ == "__main__":
    main()
