#!/usr/bin/env python3
"""Writes the built-in brush alphas: 128 x 128 greyscale PNGs under assets/alphas/Basic and
assets/alphas/More. Standard library only; the output is the same on every run (seeded
integer hashing, no floating-point randomness), so the files only change when this does.

    python3 scripts/make_alphas.py [output folder, default assets/alphas]
"""

import math
import struct
import sys
import zlib
from pathlib import Path

SIZE = 128


def png(width, height, rows):
    """An 8-bit greyscale PNG of `rows` (lists of 0..255, top row first)."""
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def image(value):
    """Rows of value(u, v) in 0..1 sampled at pixel centres, u and v in -1..1."""
    rows = []
    for y in range(SIZE):
        v = (y + 0.5) / SIZE * 2 - 1
        rows.append([max(0, min(255, round(value((x + 0.5) / SIZE * 2 - 1, v) * 255))) for x in range(SIZE)])
    return rows


def smoothstep(a, b, t):
    t = max(0.0, min(1.0, (t - a) / (b - a)))
    return t * t * (3 - 2 * t)


def hash01(x, y, seed):
    """A repeatable value in 0..1 for an integer lattice point."""
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def value_noise(u, v, cells, seed):
    x, y = (u + 1) / 2 * cells, (v + 1) / 2 * cells
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = smoothstep(0, 1, x - ix), smoothstep(0, 1, y - iy)
    a, b = hash01(ix, iy, seed), hash01(ix + 1, iy, seed)
    c, d = hash01(ix, iy + 1, seed), hash01(ix + 1, iy + 1, seed)
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy


def fractal(u, v, cells, octaves, seed):
    total, weight, scale = 0.0, 0.0, 1.0
    for octave in range(octaves):
        total += value_noise(u, v, cells * 2 ** octave, seed + octave) * scale
        weight += scale
        scale /= 2
    return total / weight


def cells(u, v, count, seed):
    """Distance to the nearest of one jittered point per cell, bright in the cells' middles."""
    x, y = (u + 1) / 2 * count, (v + 1) / 2 * count
    ix, iy = math.floor(x), math.floor(y)
    nearest = 2.0
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            px = ix + dx + hash01(ix + dx, iy + dy, seed)
            py = iy + dy + hash01(ix + dx, iy + dy, seed + 1)
            nearest = min(nearest, math.hypot(x - px, y - py))
    return max(0.0, 1 - nearest)


def disc(u, v, softness):
    return 1 - smoothstep(1 - softness, 1, math.hypot(u, v))


ALPHAS = {
    "Basic": {
        "round_soft": lambda u, v: disc(u, v, 1.0),
        "round_hard": lambda u, v: disc(u, v, 0.06),
        "square": lambda u, v: 1 - smoothstep(0.9, 0.98, max(abs(u), abs(v))),
        "square_soft": lambda u, v: 1 - smoothstep(0.3, 1.0, max(abs(u), abs(v))),
    },
    "More": {
        "noise_fine": lambda u, v: fractal(u, v, 16, 3, 11),
        "noise_cloud": lambda u, v: fractal(u, v, 4, 4, 23) * disc(u, v, 0.5),
        "cells": lambda u, v: cells(u, v, 6, 37),
        "stripes": lambda u, v: 0.5 + 0.5 * math.cos(u * math.pi * 6),
        "dots": lambda u, v: 1 - smoothstep(0.25, 0.4, math.hypot((u * 3 + 3) % 1 - 0.5, (v * 3 + 3) % 1 - 0.5)),
        "weave": lambda u, v: max(0.5 + 0.5 * math.cos(u * math.pi * 8) * (v * 4 % 1 < 0.5),
                                  0.5 + 0.5 * math.cos(v * math.pi * 8) * (u * 4 % 1 >= 0.5)),
    },
}


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "alphas"
    for group, alphas in ALPHAS.items():
        folder = out / group
        folder.mkdir(parents=True, exist_ok=True)
        for name, value in alphas.items():
            (folder / (name + ".png")).write_bytes(png(SIZE, SIZE, image(value)))


if __name__ == "__main__":
    main()
