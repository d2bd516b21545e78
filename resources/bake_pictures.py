#!/usr/bin/env python3
"""Turns the built-in PNG pictures into pixels the program loads without decoding anything, at
build time; the PNGs stay the sources.

Each output file is a 16-byte header, b"QVPX", then width, height and kind as little-endian
32-bit numbers. Kinds 0 (opaque) and 1 (with an alpha channel, not premultiplied): the rows top
to bottom, four bytes a pixel in the order blue, green, red, alpha (alpha 255 when opaque), with
no padding, the layout of a 32-bit picture in memory on a little-endian machine. Kind 2, an
opaque picture of 256 colours or fewer, a quarter of the size: the number of colours, the
colours as four bytes each as above, then the rows of one-byte colour numbers, each row padded
with zeros to a multiple of four bytes.

Usage: bake_pictures.py OUTPUT_DIR INPUT.png...   (each INPUT.png becomes OUTPUT_DIR/INPUT.pix)
Python 3 standard library only. Reads the PNG kinds make_bitmaps.py writes (8-bit grey, RGB and
RGBA, palettes of 1, 2, 4 or 8 bits, any row filter, not interlaced) and refuses anything else.
"""
import os
import struct
import sys
import zlib

MAGIC = b"QVPX"


def read_chunks(data, path):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    at, chunks = 8, []
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        tag = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        if zlib.crc32(tag + body) != crc:
            raise ValueError(f"{path}: bad checksum in {tag!r}")
        chunks.append((tag, body))
        at += 12 + length
    return chunks


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfilter(raw, height, row_bytes, step):
    rows, prior, at = [], bytearray(row_bytes), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + row_bytes])
        at += 1 + row_bytes
        for i in range(row_bytes):
            left = line[i - step] if i >= step else 0
            up, corner = prior[i], prior[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + paeth(left, up, corner)) & 0xFF
            elif kind != 0:
                raise ValueError(f"row filter {kind}")
        rows.append(line)
        prior = line
    return rows


def decode(path):
    """(width, height, has_alpha, [(r, g, b, a)] row by row)."""
    with open(path, "rb") as f:
        chunks = read_chunks(f.read(), path)
    header = next(body for tag, body in chunks if tag == b"IHDR")
    width, height, depth, colour, compression, filtering, interlace = struct.unpack(
        ">IIBBBBB", header)
    if compression or filtering or interlace:
        raise ValueError(f"{path}: interlaced or unknown compression")
    channels = {0: 1, 2: 3, 3: 1, 6: 4}.get(colour)
    if channels is None or (colour != 3 and depth != 8) or depth not in (1, 2, 4, 8):
        raise ValueError(f"{path}: colour type {colour} at {depth} bits is not read here")
    if any(tag == b"tRNS" for tag, _ in chunks):
        raise ValueError(f"{path}: transparency chunks are not read here")
    raw = zlib.decompress(b"".join(body for tag, body in chunks if tag == b"IDAT"))
    bits = depth * channels
    rows = unfilter(raw, height, (width * bits + 7) // 8, max(1, bits // 8))
    palette = next((body for tag, body in chunks if tag == b"PLTE"), b"")
    pixels = []
    for line in rows:
        for x in range(width):
            if colour == 3:
                bit = x * depth
                index = (line[bit // 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1)
                if 3 * index + 3 > len(palette):
                    raise ValueError(f"{path}: palette index {index} out of range")
                pixels.append(tuple(palette[3 * index:3 * index + 3]) + (255,))
            elif colour == 0:
                pixels.append((line[x],) * 3 + (255,))
            elif colour == 2:
                pixels.append(tuple(line[3 * x:3 * x + 3]) + (255,))
            else:
                pixels.append(tuple(line[4 * x:4 * x + 4]))
    return width, height, colour == 6, pixels


def bake(path):
    width, height, alpha, pixels = decode(path)
    colours = list(dict.fromkeys(pixels))  # first appearance order: reproducible
    if not alpha and len(colours) <= 256:
        index = {c: i for i, c in enumerate(colours)}
        body = bytearray(MAGIC + struct.pack("<IIII", width, height, 2, len(colours)))
        for r, g, b, a in colours:
            body.extend((b, g, r, a))
        padding = bytes(-width % 4)
        for y in range(height):
            body.extend(index[p] for p in pixels[y * width:(y + 1) * width])
            body.extend(padding)
        return bytes(body)
    body = bytearray(MAGIC + struct.pack("<III", width, height, 1 if alpha else 0))
    for r, g, b, a in pixels:
        body.extend((b, g, r, a))
    return bytes(body)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for path in sys.argv[2:]:
        name = os.path.splitext(os.path.basename(path))[0] + ".pix"
        with open(os.path.join(out, name), "wb") as f:
            f.write(bake(path))


if __name__ == "__main__":
    main()
