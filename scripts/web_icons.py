#!/usr/bin/env python3
"""Draws the page's app icons (what a phone shows for the installed game): the course running
into the distance between its two walls under the sky, with the orange of the Play button as
the skater's glow. Plain PNG files, written with nothing but the standard library; the shapes
keep inside the middle 80 %, so a phone that rounds or circles the icon cuts nothing off.
Usage: web_icons.py FOLDER (writes icon-192.png and icon-512.png there)"""
import math
import struct
import sys
import zlib
from pathlib import Path

SKY_TOP = (94, 156, 226)
SKY_LOW = (206, 228, 246)
GRASS = (96, 170, 84)
ROAD = (104, 200, 206)
WALL = (70, 62, 150)
ORANGE = (255, 107, 53)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def colour_at(u, v):
    """The icon's colour at (u, v), each 0..1 from the top-left corner."""
    horizon = 0.42
    if v < horizon:
        return mix(SKY_TOP, SKY_LOW, v / horizon)
    depth = (v - horizon) / (1 - horizon)  # 0 at the horizon, 1 at the bottom edge
    half_road = 0.04 + 0.38 * depth
    half_wall = half_road + 0.03 + 0.07 * depth
    across = abs(u - 0.5)
    # The skater: an orange disc standing on the road.
    if math.hypot(u - 0.5, (v - 0.70) * 1.1) < 0.11:
        return ORANGE
    if across < half_road:
        stripe = int(depth * depth * 14) % 2
        return mix(ROAD, (255, 255, 255), 0.12 * stripe)
    if across < half_wall:
        return WALL
    return GRASS


def png(size):
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            rows.extend(colour_at((x + 0.5) / size, (y + 0.5) / size))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def main():
    folder = Path(sys.argv[1])
    for size in (192, 512):
        (folder / f"icon-{size}.png").write_bytes(png(size))


if __name__ == "__main__":
    main()
