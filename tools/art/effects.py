"""Lighting effects for the pixel scenes, quantised so they stay blocky."""
import math

from .canvas import mix


def glow(canvas, cx, cy, radius, color, strength, step=2, square=False, levels=4):
    """Coloured light falling off from (cx, cy), constant over step x step cells; square
    light falls off in square rings, which suits light coming from a block."""
    for y in range(max(0, int(cy - radius)), min(canvas.height, int(cy + radius) + 1)):
        for x in range(max(0, int(cx - radius)), min(canvas.width, int(cx + radius) + 1)):
            qx = (x // step) * step + step / 2.0
            qy = (y // step) * step + step / 2.0
            if square:
                d = max(abs(qx - cx), abs(qy - cy)) / radius
            else:
                d = math.hypot(qx - cx, qy - cy) / radius
            if d < 1:
                falloff = (1 - d) ** 3
                canvas.add_light(x, y, color, strength * round(falloff * levels) / levels)


def vignette(canvas, strength, step=4, center=None):
    """Darkens towards the corners in steps, like torchlight in a cave."""
    cx, cy = center or (canvas.width / 2.0, canvas.height / 2.0)
    reach = math.hypot(canvas.width / 2.0, canvas.height / 2.0)
    for y in range(canvas.height):
        for x in range(canvas.width):
            qx = (x // step) * step + step / 2.0
            qy = (y // step) * step + step / 2.0
            d = min(1.0, math.hypot(qx - cx, qy - cy) / reach)
            k = 1 - strength * round(d * d * 6) / 6
            i = (y * canvas.width + x) * 4
            for c in range(3):
                canvas.data[i + c] = int(canvas.data[i + c] * k)


def vertical_gradient(canvas, stops, band=1, y0=0, y1=None):
    """Fills rows with colours interpolated between stops [(t, colour), ...], in bands."""
    y1 = canvas.height if y1 is None else y1
    span = max(1, y1 - y0)
    for y in range(y0, y1):
        t = ((y - y0) // band * band) / span
        color = stops[-1][1]
        for (ta, ca), (tb, cb) in zip(stops, stops[1:]):
            if ta <= t <= tb:
                color = mix(ca, cb, (t - ta) / (tb - ta) if tb > ta else 0)
                break
        canvas.fill_rect(0, y, canvas.width, 1, color)
