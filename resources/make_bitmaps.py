#!/usr/bin/env python3
"""Draws the game's bitmaps: space.png (starfield) and RedAlert.png (warning banner).

Usage: make_bitmaps.py [output_dir]   (default: this script's folder)
Output is byte-for-byte reproducible, so regenerating never churns the repository.
"""
import os
import struct
import sys
import zlib


class Lcg:
    """Own tiny generator so the stars never move between Python versions."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self, n):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return (self.state >> 8) % n


def write_png(path, width, height, pixels):
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = bytearray()
    for y in range(height):
        raw.append(0)  # filter type: none
        for x in range(width):
            raw.extend(pixels[y * width + x])
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


def make_space(width=320, height=240):
    rng = Lcg(20240611)
    sky = (2, 2, 8)
    pixels = [sky] * (width * height)

    def plot(x, y, colour):
        if 0 <= x < width and 0 <= y < height:
            pixels[y * width + x] = colour

    def tint(level):
        kind = rng.next(10)
        if kind == 0:  # bluish
            return (level * 3 // 4, level * 17 // 20, level)
        if kind == 1:  # yellowish
            return (level, level * 19 // 20, level * 7 // 10)
        return (level, level, level)

    for _ in range(420):  # faint single-pixel stars, mostly dim
        level = 40 + rng.next(60) + rng.next(60) + rng.next(60)
        plot(rng.next(width), rng.next(height), tint(min(level, 220)))

    for _ in range(10):  # a few brighter ones, 2x2 or plus-shaped with dim arms
        x, y = rng.next(width), rng.next(height)
        core = tint(200 + rng.next(56))
        dim = tuple(c // 2 for c in core)
        if rng.next(2):
            for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1)):
                plot(x + dx, y + dy, core if (dx, dy) == (0, 0) else dim)
        else:
            plot(x, y, core)
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                plot(x + dx, y + dy, dim)
    return width, height, pixels


FONT = {  # 5x7 glyphs, one string per row
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    " ": ["....."] * 7,
}


def make_red_alert(text="RED ALERT", width=120, height=20, scale=2):
    pixels = [(0, 0, 0)] * (width * height)
    advance = 6  # glyph width plus one column of spacing
    text_w = (len(text) * advance - 1) * scale
    text_h = 7 * scale
    left, top = (width - text_w) // 2, (height - text_h) // 2
    for i, ch in enumerate(text):
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                if bit != "#":
                    continue
                for sy in range(scale):
                    for sx in range(scale):
                        x = left + (i * advance + col) * scale + sx
                        y = top + row * scale + sy
                        pixels[y * width + x] = (255, 0, 0)
    return width, height, pixels


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(out_dir, exist_ok=True)
    write_png(os.path.join(out_dir, "space.png"), *make_space())
    write_png(os.path.join(out_dir, "RedAlert.png"), *make_red_alert())


if __name__ == "__main__":
    main()
