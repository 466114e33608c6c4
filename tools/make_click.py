#!/usr/bin/env python3
"""Synthesises assets/sounds/click.wav: a short, soft UI click, the same bytes on every run.

A decaying tone that falls slightly in pitch (the "tock"), a quieter overtone, and a very short
band-limited noise burst (the "tick" of the attack). 44.1 kHz, 16-bit, mono, about 50 ms.
Usage (from the repository root):  python3 tools/make_click.py
Only the Python standard library is used.
"""
import math
import os
import random
import struct
import wave

RATE = 44100
DURATION = 0.050
PEAK = 0.70          # about -3 dBFS, leaves headroom when clicks overlap in the mixer
ATTACK = 0.0008
FADE_OUT = 0.006
SEED = 20240611

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTPUT = os.path.join(ROOT, "assets", "sounds", "click.wav")


def _tone(n, start_hz, end_hz, decay_s, amplitude):
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        hz = end_hz + (start_hz - end_hz) * math.exp(-t / 0.012)
        phase += 2 * math.pi * hz / RATE
        out.append(amplitude * math.sin(phase) * math.exp(-t / decay_s))
    return out


def _noise_burst(n, decay_s, amplitude):
    """White noise through a one-pole high-pass (~1.2 kHz) and low-pass (~7 kHz)."""
    rng = random.Random(SEED)
    hp_a = math.exp(-2 * math.pi * 1200 / RATE)
    lp_a = math.exp(-2 * math.pi * 7000 / RATE)
    out, prev_in, hp, lp = [], 0.0, 0.0, 0.0
    for i in range(n):
        x = rng.uniform(-1, 1)
        hp = hp_a * (hp + x - prev_in)
        prev_in = x
        lp = (1 - lp_a) * hp + lp_a * lp
        out.append(amplitude * lp * math.exp(-i / RATE / decay_s))
    return out


def _envelope(n):
    """Fast linear attack, then a raised-cosine fade so the click ends exactly at zero."""
    attack, fade = int(ATTACK * RATE), int(FADE_OUT * RATE)
    env = []
    for i in range(n):
        e = 1.0
        if i < attack:
            e = i / attack
        if i >= n - fade:
            e *= 0.5 * (1 + math.cos(math.pi * (i - (n - fade)) / fade))
        env.append(e)
    return env


def synthesise():
    n = int(DURATION * RATE)
    tone = _tone(n, 2300, 1800, 0.0085, 1.0)
    overtone = _tone(n, 4600, 3600, 0.0035, 0.25)
    tick = _noise_burst(n, 0.0018, 2.2)
    env = _envelope(n)
    signal = [(a + b + c) * e for a, b, c, e in zip(tone, overtone, tick, env)]
    # Remove any DC offset in proportion to the envelope, so the ends stay at zero.
    offset = sum(signal) / sum(env)
    signal = [s - offset * e for s, e in zip(signal, env)]
    peak = max(abs(s) for s in signal)
    return [s * PEAK / peak for s in signal]


def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    samples = synthesise()
    write(OUTPUT, samples)
    print(f"make_click: wrote {OUTPUT} ({len(samples)} samples, "
          f"{1000 * len(samples) / RATE:.0f} ms, peak {max(abs(s) for s in samples):.2f})")


if __name__ == "__main__":
    main()
