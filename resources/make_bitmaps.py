#!/usr/bin/env python3
"""Draws the game's pictures, all of them from code so that they can be changed and regenerated:

  space.png, RedAlert.png          the cube view's starfield and warning banner
  Btn0.png ... Func0.png            the function panel's button looks (32 x 32, 16 colours at most)
  Bcube.png, Bbottom.png            the panel's two backgrounds
  cursors/cur_*.png                 the eight arrow cursors of the touch zones (32 x 32, RGBA)
  icons/QUIVANE-<size>.png          the program's icon; quivane.png is its 256 px copy

Usage: make_bitmaps.py [output_dir]   (default: this script's folder)
Python 3 standard library only. Output is byte-for-byte reproducible, so regenerating never
churns the repository: no clock, no hash order, our own random numbers, no trigonometry.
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


def _png_chunk(tag, data):
    body = tag + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def _write_png_file(path, header, raw, palette=None):
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_png_chunk(b"IHDR", header))
        if palette is not None:
            f.write(_png_chunk(b"PLTE", b"".join(bytes(c) for c in palette)))
        f.write(_png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(_png_chunk(b"IEND", b""))


def write_png(path, width, height, pixels):
    """8-bit RGB, or RGBA when the pixels carry an alpha component."""
    channels = len(pixels[0])
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # filter type: none
        for x in range(width):
            raw.extend(pixels[y * width + x])
    colour_type = 6 if channels == 4 else 2
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    _write_png_file(path, header, raw)


def write_indexed_png(path, width, height, pixels):
    """A palette picture: 4 bits a pixel when it has 16 colours or fewer, else 8."""
    palette = list(dict.fromkeys(pixels))  # first appearance order: deterministic
    if len(palette) > 256:
        raise ValueError(f"{path}: {len(palette)} colours")
    index = {c: i for i, c in enumerate(palette)}
    depth = 4 if len(palette) <= 16 else 8
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        row = [index[pixels[y * width + x]] for x in range(width)]
        if depth == 4:
            row.append(0)  # pads an odd width
            raw.extend((row[i] << 4) | row[i + 1] for i in range(0, width, 2))
        else:
            raw.extend(row)
    header = struct.pack(">IIBBBBB", width, height, depth, 3, 0, 0, 0)
    _write_png_file(path, header, raw, palette)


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


# ----------------------------------------------------------------------------------------------
# Drawing on a grid of pixels. No antialiasing: every pixel is one colour of the palette, so the
# stretched copies of the panel stay crisp and tests can check exact colours.

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
PANEL = (192, 192, 192)  # the panel's grey, the same as the light-grey brush and "Func0"
LIGHT = (224, 224, 224)  # inner highlight of raised frames
SHADOW = (128, 128, 128)
DARK = (64, 64, 64)
WELL = (184, 184, 184)  # the sunken field of the bottom strip, a shade below the panel
# The default face colours of the game's cube, as the cube view shows it at rest: the top (face
# 4), the front seen at the lower left (face 0) and the right (face 1); arrows take face 5's blue.
TOP_RED = (248, 44, 44)
FRONT_GREY = (210, 210, 210)
RIGHT_YELLOW = (232, 232, 0)
ARROW_BLUE = (44, 44, 200)

EMPTY = None  # a layer's pixel that lets the picture below show


def _round_toward_zero_half(num, den):
    """num / den rounded to the nearest integer, halves toward zero (den > 0)."""
    q, r = divmod(abs(num), den)
    if 2 * r > den:
        q += 1
    return q if num >= 0 else -q


class Canvas:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = [colour] * (width * height)

    def get(self, x, y):
        return self.pixels[y * self.width + x]

    def plot(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = colour

    def fill_rect(self, x0, y0, x1, y1, colour):  # x0 <= x < x1, y0 <= y < y1
        for y in range(max(y0, 0), min(y1, self.height)):
            for x in range(max(x0, 0), min(x1, self.width)):
                self.pixels[y * self.width + x] = colour

    def line(self, p0, p1, colour):
        """Integer end points. Always drawn from the same end, so that two lines between the same
        points cover the same pixels; a 2:1 slope comes out as even pairs of pixels."""
        (x0, y0), (x1, y1) = sorted((tuple(p0), tuple(p1)))
        dx, dy = x1 - x0, y1 - y0
        n = max(abs(dx), abs(dy))
        if n == 0:
            self.plot(x0, y0, colour)
            return
        for i in range(n + 1):
            self.plot(x0 + _round_toward_zero_half(i * dx, n),
                      y0 + _round_toward_zero_half(i * dy, n), colour)

    def flood(self, x, y, colour):
        """Four-connected fill of the region of the seed's colour: a line drawn by line() is
        eight-connected and holds it."""
        target = self.get(x, y)
        if target == colour:
            return
        stack = [(x, y)]
        while stack:
            x, y = stack.pop()
            if not (0 <= x < self.width and 0 <= y < self.height):
                continue
            if self.pixels[y * self.width + x] != target:
                continue
            self.pixels[y * self.width + x] = colour
            stack.extend(((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)))

    def paste(self, layer, ox=0, oy=0):
        for y in range(layer.height):
            for x in range(layer.width):
                c = layer.get(x, y)
                if c is not EMPTY:
                    self.plot(ox + x, oy + y, c)


def inside_polygon(points, px, py):
    """Even-odd test of the point (px, py) against a closed polygon."""
    inside = False
    n = len(points)
    for i in range(n):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        if (y0 <= py) != (y1 <= py):
            if px < x0 + (py - y0) * (x1 - x0) / (y1 - y0):
                inside = not inside
    return inside


def outlined_mask(width, height, polygons, grow=0.3):
    """The pixels of a union of polygons, grown by a hair so that an edge along a drawn line
    takes exactly that line's pixels, split into outline (a four-neighbour lies outside) and
    inside. Returns {(x, y): is_outline}."""
    offsets = ((-grow, -grow), (grow, -grow), (-grow, grow), (grow, grow))
    xs = [x for poly in polygons for x, _ in poly]
    ys = [y for poly in polygons for _, y in poly]
    mask = set()
    for y in range(max(0, int(min(ys)) - 1), min(height, int(max(ys)) + 2)):
        for x in range(max(0, int(min(xs)) - 1), min(width, int(max(xs)) + 2)):
            cx, cy = x + 0.5, y + 0.5
            if any(inside_polygon(poly, cx + dx, cy + dy)
                   for poly in polygons for dx, dy in offsets):
                mask.add((x, y))
    return {(x, y): any(n not in mask for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)))
            for (x, y) in mask}


def raised(canvas, x0, y0, x1, y1, width, light, dark):
    """A bevel `width` pixels wide inside x0..x1-1, y0..y1-1: light along the top and left, dark
    along the bottom and right, split on the diagonal at the two other corners."""
    w, h = x1 - x0, y1 - y0
    for y in range(h):
        for x in range(w):
            top, left, bottom, right = y, x, h - 1 - y, w - 1 - x
            if min(top, left, bottom, right) >= width:
                continue
            if min(top, left) < min(bottom, right):
                colour = light
            elif min(bottom, right) < min(top, left):
                colour = dark
            else:  # on a diagonal: top right goes light, bottom left dark
                colour = light if top == right else dark
            canvas.plot(x0 + x, y0 + y, colour)


def frame(canvas, x0, y0, x1, y1, sunken=False):
    """The panel's two-pixel frame: raised (a part of the panel) or sunken (a field in it)."""
    outer = (SHADOW, WHITE) if sunken else (WHITE, DARK)
    inner = (DARK, LIGHT) if sunken else (LIGHT, SHADOW)
    raised(canvas, x0, y0, x1, y1, 1, *outer)
    raised(canvas, x0 + 1, y0 + 1, x1 - 1, y1 - 1, 1, *inner)


def groove(canvas, x0, y0, x1, y1):
    """An etched line, horizontal (y1 == y0) or vertical (x1 == x0): shadow with light beside."""
    canvas.line((x0, y0), (x1, y1), SHADOW)
    canvas.line((x0 + 1, y0 + 1), (x1 + 1, y1 + 1), WHITE)


# ----------------------------------------------------------------------------------------------
# The button looks, stretched over the buttons' rectangles. Resting: the face with a raised
# bevel 3 pixels wide; pressed: the same face flat inside a 1-pixel black border.

BUTTON = 32
BUTTON_FACES = {"Btn": (191, 191, 0), "Btnb": (0, 191, 191), "ResetB": (255, 0, 0)}


def make_button(face, pressed):
    c = Canvas(BUTTON, BUTTON, face)
    if pressed:
        raised(c, 0, 0, BUTTON, BUTTON, 1, BLACK, BLACK)
    else:
        raised(c, 0, 0, BUTTON, BUTTON, 3, WHITE, BLACK)
    return BUTTON, BUTTON, c.pixels


def make_empty_function_button():
    c = Canvas(BUTTON, BUTTON, PANEL)
    raised(c, 0, 0, BUTTON, BUTTON, 3, BLACK, BLACK)
    return BUTTON, BUTTON, c.pixels


# ----------------------------------------------------------------------------------------------
# The right strip, "Bcube" (192 x 360), stretched over x 448..640, y 0..336 of the 640 x 480
# design space: a design point (X, Y) lands on the picture at (X - 448, Y * 15 / 14).

def make_bcube():
    w, h = 192, 360
    c = Canvas(w, h, PANEL)
    frame(c, 0, 0, w, h)
    frame(c, 6, 6, w - 6, h - 6, sunken=True)
    c.fill_rect(8, 8, w - 8, h - 8, PANEL)
    # Etched lines between the groups: the colour filter (swatches, filter buttons and switch end
    # at y 60), the zoom buttons (90..116), the sticker map (130..248), the meters and reset.
    for y in (74, 122, 262):
        groove(c, 14, y, w - 16, y)
    # The wedge between zoom button 0 (x 32..58) and zoom button 1 (x 110..136), centred on
    # their middle row (y 103): tall at the nearer button, narrowing toward the farther one.
    # Slopes of exactly 1/4 keep its long edges regular steps.
    near, far, mid = 64, 104, 103
    top = [(near, mid - 11), (far, mid - 1)]
    bottom = [(near, mid + 11), (far, mid + 1)]
    wedge = [top[0], top[1], bottom[1], bottom[0]]
    for y in range(h):
        for x in range(w):
            if inside_polygon(wedge, x + 0.5, y + 0.5):
                c.plot(x, y, SHADOW)
    c.line(top[0], top[1], BLACK)
    c.line(bottom[0], bottom[1], BLACK)
    c.line(top[0], bottom[0], BLACK)
    c.line(top[1], bottom[1], BLACK)
    c.line((near + 1, mid - 9), (near + 1, mid + 9), WHITE)  # a glint on the thick end
    return w, h, c.pixels


# ----------------------------------------------------------------------------------------------
# The bottom strip, "Bbottom" (640 x 120), stretched over y 336..480: a design point (X, Y)
# lands at (X, (Y - 336) * 5 / 6). The move buttons of each axis lie in rows along that axis as
# the game's cube shows it (x down-right, z up-right, y down); each cube is drawn in the same
# view, at the end of its rows or above its columns, so that no button covers it.
#
# Cube geometry: a 2:1 view, one sticker is (6, 3) along x, (6, -3) along z and (0, 5) along y.
# The picture is stretched 1.2 times in height on screen, which makes the 5 look like 6.

STEP_X, STEP_Z, STEP_Y = (6, 3), (6, -3), (0, 5)


def _add(p, *terms):
    x, y = p
    for k, (dx, dy) in terms:
        x += k * dx
        y += k * dy
    return (x, y)


class CubeFaces:
    """Where the three visible faces of a cube lie, from its top corner T.
    top(i, j):   i along +x from T, j along -z from T      (face 4)
    front(i, h): i along +x from the upper left corner, h down   (face 0, the lower left)
    right(j, h): j along +z from the front corner, h down         (face 1, the lower right)"""

    def __init__(self, t):
        self.t = t
        self.ul = _add(t, (3, (-STEP_Z[0], -STEP_Z[1])))
        self.j = _add(self.ul, (3, STEP_X))

    def top(self, i, j):
        return _add(self.t, (i, STEP_X), (-j, STEP_Z))

    def front(self, i, h):
        return _add(self.ul, (i, STEP_X), (h, STEP_Y))

    def right(self, j, h):
        return _add(self.j, (j, STEP_Z), (h, STEP_Y))

    def centre(self):  # of the whole cube, on the picture
        return _add(self.t, (16.5, (0, 1)))


def _ipt(p):
    return (int(round(p[0])), int(round(p[1])))


def draw_cube(width, height, faces):
    """The cube on a layer of its own: black edges and grid, stickers in the face colours."""
    layer = Canvas(width, height, EMPTY)
    for k in range(4):
        layer.line(faces.top(0, k), faces.top(3, k), BLACK)
        layer.line(faces.top(k, 0), faces.top(k, 3), BLACK)
        layer.line(faces.front(k, 0), faces.front(k, 3), BLACK)
        layer.line(faces.front(0, k), faces.front(3, k), BLACK)
        layer.line(faces.right(k, 0), faces.right(k, 3), BLACK)
        layer.line(faces.right(0, k), faces.right(3, k), BLACK)
    for a in range(3):
        for b in range(3):
            for where, colour in ((faces.top, TOP_RED), (faces.front, FRONT_GREY),
                                  (faces.right, RIGHT_YELLOW)):
                seed = _ipt(where(a + 0.5, b + 0.5))
                layer.flood(*seed, colour)
    return layer


def unit_circle(steps=72):
    """Points round the unit circle, 5 degrees apart, by repeated turning through a written-out
    constant: the same numbers on every platform."""
    c5, s5 = 0.9961946980917455, 0.08715574274765817
    points, (x, y) = [], (1.0, 0.0)
    for _ in range(steps):
        points.append((x, y))
        x, y = x * c5 - y * s5, x * s5 + y * c5
    return points


# Toward the viewer in the cube's coordinates (x right, y down, z away): the direction that the
# 2:1 view flattens to a point, on the side of the three visible faces.
TOWARD_VIEWER = (5, -6, -5)
AXES = {"x": ((0, 1, 0), (0, 0, 1)), "y": ((1, 0, 0), (0, 0, 1)), "z": ((1, 0, 0), (0, 1, 0))}


def ring_arrow(centre, axis, radius=2.8, half_width=1.6, reach=4):
    """A double arrow round `axis`: the half of a ring about the cube that lies in front of it,
    carried `reach` steps of 5 degrees on at each end toward the back, with a head there. The
    ring lies in the plane across the axis; its band keeps one width on the picture."""
    e1, e2 = AXES[axis]

    def at(c, s):  # a point of the ring, on the picture
        p = [radius * (c * a + s * b) for a, b in zip(e1, e2)]
        return (centre[0] + p[0] * STEP_X[0] + p[1] * STEP_Y[0] + p[2] * STEP_Z[0],
                centre[1] + p[0] * STEP_X[1] + p[1] * STEP_Y[1] + p[2] * STEP_Z[1])

    def nearness(c, s):
        return sum(v * (c * a + s * b) for v, a, b in zip(TOWARD_VIEWER, e1, e2))

    circle = unit_circle()
    n = len(circle)
    front = [k for k in range(n) if nearness(*circle[k]) > 0]
    # The front half is one run of the circle; start it where the run begins.
    first = next(k for k in front if (k - 1) % n not in front)
    run = [(first + i) % n for i in range(-reach, len(front) + reach)]
    curve = [at(*circle[k]) for k in run]

    def normal(i):
        (ax, ay), (bx, by) = curve[max(i - 1, 0)], curve[min(i + 1, len(curve) - 1)]
        dx, dy = bx - ax, by - ay
        length = (dx * dx + dy * dy) ** 0.5
        return (-dy / length, dx / length), (dx / length, dy / length)

    left = [(x + half_width * nx, y + half_width * ny)
            for (x, y), ((nx, ny), _) in zip(curve, map(normal, range(len(curve))))]
    right = [(x - half_width * nx, y - half_width * ny)
             for (x, y), ((nx, ny), _) in zip(curve, map(normal, range(len(curve))))]
    polygons = [left + right[::-1]]
    for i, sign in ((0, -1), (len(curve) - 1, 1)):
        (x, y), ((nx, ny), (tx, ty)) = curve[i], normal(i)
        wing, length = 4.2, 6.5
        polygons.append([(x + wing * nx, y + wing * ny), (x + sign * length * tx,
                          y + sign * length * ty), (x - wing * nx, y - wing * ny)])
    return polygons


def draw_axis_cube(canvas, axis, t):
    """One of the three pictured cubes, its top corner at t, with the rod of its turning axis
    through it and a double arrow round that axis in front of it."""
    faces = CubeFaces(t)
    w, h = canvas.width, canvas.height
    centre = faces.centre()
    if axis == "x":
        rod_dir, face_centre = STEP_X, faces.right(1.5, 1.5)
    elif axis == "z":
        rod_dir, face_centre = (-STEP_Z[0], -STEP_Z[1]), faces.front(1.5, 1.5)
    else:
        rod_dir, face_centre = (0, -STEP_Y[1]), faces.top(1.5, 1.5)

    def rod(a, b):  # two pixels thick
        a, b = _ipt(a), _ipt(b)
        off = (1, 0) if rod_dir[0] == 0 else (0, 1)
        canvas.line(a, b, DARK)
        canvas.line(_add(a, (1, off)), _add(b, (1, off)), DARK)

    def knob(p):
        x, y = _ipt(p)
        canvas.fill_rect(x - 1, y, x + 3, y + 2, BLACK)
        canvas.fill_rect(x, y - 1, x + 2, y + 3, BLACK)

    # The rod goes through the whole cube: its far end shows beyond the outline behind the
    # cube, its near end leaves the face that the axis pierces.
    far_end = _add(centre, (-4.6, rod_dir) if axis != "y" else (-6.0, rod_dir))
    near_end = _add(centre, (4.6, rod_dir))
    rod(centre, far_end)
    knob(far_end)
    canvas.paste(draw_cube(w, h, faces))
    if axis != "y":
        rod(face_centre, near_end)
        knob(near_end)
    for (x, y), is_outline in sorted(outlined_mask(w, h, ring_arrow(centre, axis)).items()):
        canvas.plot(x, y, BLACK if is_outline else ARROW_BLUE)


# Top corners of the three cubes. The x cube sits where the rows of buttons 0-2 and 9-11 end
# (down-right of them), its axis along the channel between the two rows; the z cube is its
# mirror at the rows of 3-5 and 12-14; the y cube stands above the columns 15-17 and 6-8, its
# rod going down between them.
CUBE_TOPS = {"x": (135, 69), "y": (228, 6), "z": (318, 69)}


def make_bbottom():
    w, h = 640, 120
    c = Canvas(w, h, PANEL)
    split = 448  # the right part lies under the right strip, as wide as "Bcube"
    frame(c, 0, 0, split - 2, h)
    frame(c, split, 0, w, h)
    # The right part's field holds the record button (x 470..502, y 24..44), the record meter
    # (510..616, 27..41) and the function buttons (470..616, 53..99).
    frame(c, 458, 12, 630, 110, sunken=True)
    c.fill_rect(460, 14, 628, 108, WELL)
    groove(c, 466, 48, 621, 48)
    for axis, top in CUBE_TOPS.items():
        draw_axis_cube(c, axis, top)
    return w, h, c.pixels


# ----------------------------------------------------------------------------------------------
# The arrow cursors: 32 x 32, black outline round a white fill, the rest transparent. The hot
# spot is the top-left pixel, so every arrow is drawn with its bounding box at (0, 0) and as
# small as reads well: the point clicked is the corner of the arrow.
#   up-left:          the tip itself is at (0, 0), its head's edges along the top and left.
#   right and down:   the tail is at the left or top edge, the click point beside its corner.
#   up-right, left:   the tip cannot be at (0, 0) without cutting the head; the head's top edge
#                     lies along row 0 and the arrow's left side along column 0.
# Narrow arrows turn one layer, wide ones the whole cube.

CURSOR = 32
ARROWS = {  # name: (direction, wide)
    "cur_ru": ("up-right", False), "cur_lu": ("up-left", False), "cur_d": ("down", False),
    "cur_ru3": ("up-right", True), "cur_lu3": ("up-left", True), "cur_r3": ("right", True),
    "cur_d3": ("down", True), "cur_l3": ("left", True),
}


def arrow_shape(direction, wide):
    """The pixels of the arrow, in a canonical pose turned to `direction`."""
    cells = set()
    if direction in ("up-left", "up-right"):
        head, shaft, tail = (16, 6, 34) if wide else (12, 2, 28)
        for y in range(CURSOR):
            for x in range(CURSOR):
                if x + y <= head - 1 or (abs(x - y) <= shaft and x + y <= tail):
                    cells.add((x, y))
        if direction == "up-right":
            right = max(x for x, _ in cells)
            cells = {(right - x, y) for x, y in cells}
    else:  # pointing left, its tip in row `half`
        half, shaft, length = (9, 4, 23) if wide else (6, 2, 20)
        for y in range(2 * half + 1):
            for x in range(length):
                dy = abs(y - half)
                if (dy <= x and x <= half) or (dy <= shaft and half < x < length):
                    cells.add((x, y))
        right = max(x for x, _ in cells)
        if direction == "right":
            cells = {(right - x, y) for x, y in cells}
        elif direction == "down":
            cells = {(y, right - x) for x, y in cells}
    return cells


def make_cursor(direction, wide):
    cells = arrow_shape(direction, wide)
    clear = (0, 0, 0, 0)
    pixels = [clear] * (CURSOR * CURSOR)
    for x, y in cells:
        edge = any(n not in cells for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)))
        pixels[y * CURSOR + x] = (0, 0, 0, 255) if edge else (255, 255, 255, 255)
    return CURSOR, CURSOR, pixels


# ----------------------------------------------------------------------------------------------
# The icon: the game's cube in perspective on a dark starry tile. Drawn at 4 x 4 samples (2 x 2 at
# 256 px) per pixel and averaged, unlike the panel, because the desktop shows icons smoothed.

ICON_SIZES = (16, 32, 48, 64, 128, 256)


class SampleCanvas:
    def __init__(self, size, ss):
        self.size, self.ss = size, ss
        self.n = size * ss
        self.rgba = [(0, 0, 0, 0)] * (self.n * self.n)

    def polygon(self, points, colour):
        """Fills a polygon given in icon units (0..64) with an opaque colour."""
        k = self.n / 64.0
        pts = [(x * k, y * k) for x, y in points]
        ys = [p[1] for p in pts]
        for row in range(max(0, int(min(ys))), min(self.n, int(max(ys)) + 1)):
            cy = row + 0.5
            xs = []
            for i in range(len(pts)):
                (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
                if (y0 <= cy) != (y1 <= cy):
                    xs.append(x0 + (cy - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                lo, hi = max(0, int(a + 0.5)), min(self.n, int(b + 0.5))
                base = row * self.n
                for x in range(lo, hi):
                    self.rgba[base + x] = colour + (255,)

    def disc(self, cx, cy, r, colour):
        steps = 16
        # A regular 16-gon from a fixed table of unit vectors: no trigonometry at run time.
        unit = [(1.0, 0.0), (0.92388, 0.38268), (0.70711, 0.70711), (0.38268, 0.92388)]
        ring = []
        for q in range(4):
            for ux, uy in unit:
                for _ in range(q):
                    ux, uy = -uy, ux
                ring.append((ux, uy))
        self.polygon([(cx + r * ux, cy + r * uy) for ux, uy in ring[:steps]], colour)

    def downsample(self):
        out = []
        ss, n = self.ss, self.n
        for y in range(self.size):
            for x in range(self.size):
                r = g = b = a = 0
                for sy in range(ss):
                    base = (y * ss + sy) * n + x * ss
                    for sx in range(ss):
                        pr, pg, pb, pa = self.rgba[base + sx]
                        r += pr * pa
                        g += pg * pa
                        b += pb * pa
                        a += pa
                if a == 0:
                    out.append((0, 0, 0, 0))
                else:
                    out.append(((r + a // 2) // a, (g + a // 2) // a, (b + a // 2) // a,
                                (a + ss * ss // 2) // (ss * ss)))
        return out


ICON_CUBE, ICON_MIDDLE = 14.2, 29.8  # the cube's half size and height on the 64-unit tile


def _project(p):
    """The icon's camera: the cube turned 40 degrees about the vertical and looked at from 31
    degrees above, in perspective. Constants are written out so no platform's sin and cos enter."""
    x, y, z = p
    c1, s1 = 0.76604, 0.64279  # 40 degrees
    c2, s2 = 0.85717, 0.51504  # 31 degrees
    x, z = c1 * x + s1 * z, -s1 * x + c1 * z
    y, z = c2 * y - s2 * z, s2 * y + c2 * z
    d = 7.0 / (7.0 + z)
    return (32.0 + ICON_CUBE * x * d, ICON_MIDDLE + ICON_CUBE * y * d)


def _shade(colour, k):
    return tuple(min(255, int(c * k + 0.5)) for c in colour)


def make_icon(size):
    ss = 4 if size < 256 else 2
    c = SampleCanvas(size, ss)
    # The tile: a rounded square, lighter at the top, with a thin rim.
    r = 14.0  # wide enough that even at 16 px the corner pixel stays clear

    def rounded(inset):
        pts = []
        corners = ((64 - r, r), (64 - r, 64 - r), (r, 64 - r), (r, r))
        unit = [(0.0, -1.0), (0.38268, -0.92388), (0.70711, -0.70711), (0.92388, -0.38268),
                (1.0, 0.0)]
        for q, (cx, cy) in enumerate(corners):
            for ux, uy in unit:
                for _ in range(q):
                    ux, uy = -uy, ux
                pts.append((cx + (r - inset) * ux, cy + (r - inset) * uy))
        return pts

    c.polygon(rounded(0), (70, 82, 140))
    bands = 8
    for i in range(bands):  # a soft vertical gradient in eight flat bands, clipped to the tile
        top_c = (30, 36, 78)
        bot_c = (6, 6, 20)
        t = i / (bands - 1)
        colour = tuple(int(a + (b - a) * t + 0.5) for a, b in zip(top_c, bot_c))
        y0, y1 = 1.2 + i * 61.6 / bands, 1.2 + (i + 1) * 61.6 / bands
        band = [p for p in rounded(1.2)]
        clipped = _clip_rows(band, y0, y1)
        if clipped:
            c.polygon(clipped, colour)
    rng = Lcg(1992)
    for _ in range(26 if size >= 48 else 12):
        x, y = 6 + rng.next(5200) / 100.0, 6 + rng.next(5200) / 100.0
        level = 150 + rng.next(106)
        rad = (0.35 + rng.next(40) / 100.0) * max(1.0, 64.0 / size * 0.9)
        c.disc(x, y, rad, (level, level, min(255, level + 20)))
    for x, y in ((12.5, 13.0), (54.0, 55.0)):  # two bright ones with rays
        c.disc(x, y, 1.1 * max(1.0, 32.0 / size), (255, 255, 240))
        c.polygon([(x - 3.2, y), (x, y - 0.35), (x + 3.2, y), (x, y + 0.35)], (220, 220, 255))
        c.polygon([(x, y - 3.2), (x + 0.35, y), (x, y + 3.2), (x - 0.35, y)], (220, 220, 255))

    # The cube: black body, then the stickers inset on each visible face.
    def face_points(origin, du, dv):
        return lambda u, v: _project(tuple(o + u * a + v * b for o, a, b in zip(origin, du, dv)))

    faces = (  # (corner, u axis, v axis, colour): top (face 4), front (face 0), right (face 1)
        ((-1, -1, 1), (2, 0, 0), (0, 0, -2), _shade(TOP_RED, 1.0)),
        ((-1, -1, -1), (2, 0, 0), (0, 2, 0), _shade(FRONT_GREY, 0.98)),
        ((1, -1, -1), (0, 0, 2), (0, 2, 0), _shade(RIGHT_YELLOW, 0.86)),
    )
    gap = 0.07 if size >= 48 else 0.1
    for corner, du, dv, _ in faces:
        f = face_points(corner, du, dv)
        c.polygon([f(0, 0), f(1, 0), f(1, 1), f(0, 1)], (10, 10, 14))
    for corner, du, dv, colour in faces:
        f = face_points(corner, du, dv)
        for a in range(3):
            for b in range(3):
                u0, u1 = a / 3 + gap / 2, (a + 1) / 3 - gap / 2
                v0, v1 = b / 3 + gap / 2, (b + 1) / 3 - gap / 2
                c.polygon([f(u0, v0), f(u1, v0), f(u1, v1), f(u0, v1)], colour)
    return size, size, c.downsample()


def _clip_rows(points, y0, y1):
    """The part of a convex polygon between two rows (Sutherland-Hodgman on two edges)."""
    def clip(pts, keep, cross):
        out = []
        for i in range(len(pts)):
            a, b = pts[i], pts[(i + 1) % len(pts)]
            if keep(a):
                out.append(a)
            if keep(a) != keep(b):
                out.append(cross(a, b))
        return out

    def at(yc):
        return lambda a, b: (a[0] + (yc - a[1]) * (b[0] - a[0]) / (b[1] - a[1]), yc)

    pts = clip(points, lambda p: p[1] >= y0, at(y0))
    return clip(pts, lambda p: p[1] <= y1, at(y1)) if pts else pts


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(out_dir, exist_ok=True)
    write_png(os.path.join(out_dir, "space.png"), *make_space())
    write_png(os.path.join(out_dir, "RedAlert.png"), *make_red_alert())

    for name, face in BUTTON_FACES.items():
        write_indexed_png(os.path.join(out_dir, name + "0.png"), *make_button(face, False))
        write_indexed_png(os.path.join(out_dir, name + ".png"), *make_button(face, True))
    write_indexed_png(os.path.join(out_dir, "Func0.png"), *make_empty_function_button())
    write_indexed_png(os.path.join(out_dir, "Bcube.png"), *make_bcube())
    write_indexed_png(os.path.join(out_dir, "Bbottom.png"), *make_bbottom())

    cursor_dir = os.path.join(out_dir, "cursors")
    os.makedirs(cursor_dir, exist_ok=True)
    for name, (direction, wide) in ARROWS.items():
        write_png(os.path.join(cursor_dir, name + ".png"), *make_cursor(direction, wide))

    icon_dir = os.path.join(out_dir, "icons")
    os.makedirs(icon_dir, exist_ok=True)
    for size in ICON_SIZES:
        picture = make_icon(size)
        write_png(os.path.join(icon_dir, f"QUIVANE-{size}.png"), *picture)
        if size == 256:
            write_png(os.path.join(out_dir, "quivane.png"), *picture)


if __name__ == "__main__":
    main()
