#!/usr/bin/env python3
"""Draws the toolbar icons and the program icon as PNG files.

Run from anywhere: python3 resources/draw_icons.py
Writes resources/icons/<size>/NN.png (each toolbar icon at 16, 24, 32 and 48 pixels square, every pixel fully
opaque or fully transparent) and resources/mainicon/mainicon-<size>.png. Standard library only; the output is byte-for-byte reproducible,
and the PNG files are committed so that the build needs no Python.
"""

import math
import struct
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
SIZE = 16  # the design's icon size
ICON_SIZES = (16, 24, 32, 48)
MAIN_ICON_SIZES = (16, 32, 48, 64, 128)

TRANSPARENT = (0, 0, 0, 0)
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
GREY = (128, 128, 128, 255)
RED = (255, 0, 0, 255)
GREEN = (0, 255, 0, 255)
YELLOW = (255, 255, 0, 255)
BLUE = (0, 0, 255, 255)
MAGENTA = (255, 0, 255, 255)
CYAN = (0, 255, 255, 255)


# --- PNG -------------------------------------------------------------------------------------------------


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, pixels):
    """pixels: rows of (r, g, b, a) tuples; written as 8-bit RGBA, no filtering."""
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(channel for pixel in row for channel in pixel) for row in pixels)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(
        b"\x89PNG\r\n\x1a\n"
        + png_chunk(b"IHDR", header)
        + png_chunk(b"IDAT", zlib.compress(raw, 9))
        + png_chunk(b"IEND", b"")
    )


# --- toolbar icons -------------------------------------------------------------------------------------
# Each icon is drawn at every size the toolbar may show, so that a toolbar scaled for a dense screen shows
# pictures drawn for its size and never a picture blurred by scaling. Shapes are given in the units of the
# 16-pixel design: their edges scale with the size and round to whole pixels (halves up); a stroke of the
# design (an outline, a line on a paper) is size // 16 pixels thick, a whole number at every size.


class Cell:
    """One icon at one drawn size."""

    def __init__(self, size, colour=TRANSPARENT):
        self.size = size
        self.stroke = size // SIZE
        self.pixels = [[colour] * size for _ in range(size)]

    def at(self, design):
        """A position of the design at this size."""
        return (2 * design * self.size + SIZE) // (2 * SIZE)

    def fill(self, left, top, right, bottom, colour):
        """Pixels left <= x < right, top <= y < bottom of this size."""
        for y in range(top, bottom):
            for x in range(left, right):
                self.pixels[y][x] = colour

    def rect(self, left, top, width, height, colour):
        self.fill(self.at(left), self.at(top), self.at(left + width), self.at(top + height), colour)

    def outlined_rect(self, left, top, width, height, edge, inside):
        self.rect(left, top, width, height, edge)
        s = self.stroke
        self.fill(self.at(left) + s, self.at(top) + s, self.at(left + width) - s, self.at(top + height) - s, inside)

    def line(self, left, top, width, colour):
        """A row of the design, one stroke high."""
        self.fill(self.at(left), self.at(top), self.at(left + width), self.at(top) + self.stroke, colour)

    def column(self, left, top, height, colour):
        """A column of the design, one stroke wide."""
        self.fill(self.at(left), self.at(top), self.at(left) + self.stroke, self.at(top + height), colour)


def blank(size):
    return Cell(size).pixels


def scale2x(grid):
    """Scale2x: each pixel becomes 2 x 2, and a corner takes the colour of the two neighbours beside it where
    they agree, so that steps along a slanted edge become a smooth line twice as thick rather than blocks."""
    height, width = len(grid), len(grid[0])
    at = lambda x, y: grid[min(max(y, 0), height - 1)][min(max(x, 0), width - 1)]
    out = [[None] * (2 * width) for _ in range(2 * height)]
    for y in range(height):
        for x in range(width):
            b, d, e, f, h = at(x, y - 1), at(x - 1, y), at(x, y), at(x + 1, y), at(x, y + 1)
            corners = (e, e, e, e)
            if b != h and d != f:
                corners = (d if d == b else e, f if b == f else e, d if d == h else e, f if h == f else e)
            out[2 * y][2 * x], out[2 * y][2 * x + 1], out[2 * y + 1][2 * x], out[2 * y + 1][2 * x + 1] = corners
    return out


def scale3x(grid):
    """Scale3x, the same idea at 3 x 3: the middle of each edge of the block also follows a slanted edge."""
    height, width = len(grid), len(grid[0])
    at = lambda x, y: grid[min(max(y, 0), height - 1)][min(max(x, 0), width - 1)]
    out = [[None] * (3 * width) for _ in range(3 * height)]
    for y in range(height):
        for x in range(width):
            a, b, c = at(x - 1, y - 1), at(x, y - 1), at(x + 1, y - 1)
            d, e, f = at(x - 1, y), at(x, y), at(x + 1, y)
            g, h, i = at(x - 1, y + 1), at(x, y + 1), at(x + 1, y + 1)
            block = [e] * 9
            if b != h and d != f:
                block = [
                    d if d == b else e,
                    b if (d == b and e != c) or (b == f and e != a) else e,
                    f if b == f else e,
                    d if (d == b and e != g) or (d == h and e != a) else e,
                    e,
                    f if (b == f and e != i) or (h == f and e != c) else e,
                    d if d == h else e,
                    h if (d == h and e != i) or (h == f and e != g) else e,
                    f if h == f else e,
                ]
            for n, colour in enumerate(block):
                out[3 * y + n // 3][3 * x + n % 3] = colour
    return out


def pixel_art(grids, palette, size):
    """A hand-drawn icon: one character per pixel, looked up in the palette. A size with no grid of its own is
    the 16-pixel grid enlarged two or three times."""
    grid = grids.get(size)
    if grid is None:
        grid = {2: scale2x, 3: scale3x}[size // SIZE](grids[SIZE])
    assert len(grid) == size and all(len(row) == size for row in grid)
    return [[palette[c] for c in row] for row in grid]


FOLDER_PALETTE = {
    ".": WHITE,
    "o": (128, 88, 0, 255),  # folder outline
    "y": (255, 208, 48, 255),  # folder
    "Y": (255, 240, 160, 255),  # lit edge of the folder
    "d": (216, 160, 16, 255),  # inside of the folder, in shadow
    "B": (0, 40, 150, 255),  # paper outline
    "b": (70, 130, 255, 255),  # paper
    "l": (170, 200, 255, 255),  # lines on the paper
}

OPEN_FOLDER = {
    16: [
        "................",
        "................",
        "................",
        ".oooo...........",
        "oYYYYo..........",
        "oyyyyyooooooo...",
        "oyddddddddddo...",
        "oydooooooooooooo",
        "oydoYYYYYYYYYYYo",
        "oyoYyyyyyyyyyyo.",
        "oyoYyyyyyyyyyyo.",
        "ooYyyyyyyyyyyo..",
        "ooYyyyyyyyyyyo..",
        "oYyyyyyyyyyyo...",
        "ooooooooooooo...",
        "................",
    ],
    24: [
        "........................",
        "........................",
        "........................",
        "........................",
        ".ooooooo................",
        "oYYYYYYYo...............",
        "oyyyyyyyo...............",
        "oyyyyyyyyooooooooooo....",
        "oyddddddddddddddddo.....",
        "oyddddddddddddddddo.....",
        "oydddooooooooooooooooooo",
        "oydddoYYYYYYYYYYYYYYYYYo",
        "oyddoYyyyyyyyyyyyyyyyyo.",
        "oyddoYyyyyyyyyyyyyyyyyo.",
        "oydoYyyyyyyyyyyyyyyyyo..",
        "oydoYyyyyyyyyyyyyyyyyo..",
        "oyoYyyyyyyyyyyyyyyyyo...",
        "oyoYyyyyyyyyyyyyyyyyo...",
        "ooYyyyyyyyyyyyyyyyyo....",
        "ooYyyyyyyyyyyyyyyyyo....",
        "oYyyyyyyyyyyyyyyyyo.....",
        "ooooooooooooooooooo.....",
        "........................",
        "........................",
    ],
}


ERASER_PALETTE = {
    ".": TRANSPARENT,
    "k": (64, 24, 40, 255),  # outline
    "L": (255, 200, 215, 255),  # top face
    "P": (255, 150, 185, 255),  # front face
    "p": (215, 100, 145, 255),  # side face
}

ERASER = {
    16: [
        "................",
        "................",
        "................",
        "................",
        ".....kkkkkkkkkk.",
        "....kLLLLLLLLkk.",
        "...kLLLLLLLLkpk.",
        "..kLLLLLLLLkppk.",
        ".kkkkkkkkkkpppk.",
        ".kPPPPPPPPkpppk.",
        ".kPPPPPPPPkppk..",
        ".kPPPPPPPPkpk...",
        ".kPPPPPPPPkk....",
        ".kkkkkkkkkk.....",
        "................",
        "................",
    ],
    24: [
        "........................",
        "........................",
        "........................",
        "........................",
        "........................",
        "........................",
        "........kkkkkkkkkkkkkkk.",
        ".......kLLLLLLLLLLLLLkk.",
        "......kLLLLLLLLLLLLLkpk.",
        ".....kLLLLLLLLLLLLLkppk.",
        "....kLLLLLLLLLLLLLkpppk.",
        "...kLLLLLLLLLLLLLkppppk.",
        "..kkkkkkkkkkkkkkkpppppk.",
        "..kPPPPPPPPPPPPPkpppppk.",
        "..kPPPPPPPPPPPPPkpppppk.",
        "..kPPPPPPPPPPPPPkppppk..",
        "..kPPPPPPPPPPPPPkpppk...",
        "..kPPPPPPPPPPPPPkppk....",
        "..kPPPPPPPPPPPPPkpk.....",
        "..kPPPPPPPPPPPPPkk......",
        "..kkkkkkkkkkkkkkk.......",
        "........................",
        "........................",
        "........................",
    ],
}


def folder_with_papers(size):
    """A closed folder seen from the front, two papers standing in it, on white."""
    colour = FOLDER_PALETTE
    cell = Cell(size, WHITE)
    cell.outlined_rect(0, 2, 7, 4, colour["o"], colour["Y"])  # tab
    cell.outlined_rect(0, 4, 16, 12, colour["o"], colour["d"])  # back
    for left, top in ((7, 0), (3, 2)):
        cell.outlined_rect(left, top, 7, 10, colour["B"], colour["b"])
        for y in range(top + 2, top + 8, 2):
            cell.line(left + 2, y, 3, colour["l"])
    cell.outlined_rect(0, 9, 16, 7, colour["o"], colour["y"])  # front
    cell.line(1, 10, 14, colour["Y"])
    return cell.pixels


def upright_ellipse_outline(size):
    """An ellipse taller than wide, about two pixels of the design thick, centred on the cell, tested at pixel
    centres."""
    cell = Cell(size)
    scale = size / SIZE
    centre = size / 2
    outer_x, outer_y = 5.2 * scale, 7.9 * scale
    thickness = 2.0 * scale
    inner_x, inner_y = outer_x - thickness, outer_y - thickness
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - centre, y + 0.5 - centre
            inside_outer = (dx / outer_x) ** 2 + (dy / outer_y) ** 2 <= 1
            inside_inner = (dx / inner_x) ** 2 + (dy / inner_y) ** 2 < 1
            if inside_outer and not inside_inner:
                cell.pixels[y][x] = BLACK
    return cell.pixels


def width_bar(size, rows):
    """A black bar across the whole width, centred on the middle of the cell, rows of the design thick: each
    width stays thicker than the one before it at every size."""
    cell = Cell(size)
    thickness = rows * size // SIZE
    cell.fill(0, (size - thickness) // 2, size, (size - thickness) // 2 + thickness, BLACK)
    return cell.pixels


def edged_square(size, colour):
    """An 11 x 12 square whose left column is grey, as on a colour chip lit from the left."""
    cell = Cell(size)
    cell.rect(2, 2, 11, 12, colour)
    cell.column(2, 2, 12, GREY)
    return cell.pixels


def outlined_square(size, colour):
    """An 11 x 13 square with a black outline; a transparent colour leaves the inside see-through."""
    cell = Cell(size)
    cell.outlined_rect(2, 1, 11, 13, BLACK, colour)
    return cell.pixels


def toolbar_icons(size):
    return [
        pixel_art(OPEN_FOLDER, FOLDER_PALETTE, size),
        folder_with_papers(size),
        blank(size),
        pixel_art(ERASER, ERASER_PALETTE, size),
        upright_ellipse_outline(size),
        blank(size),
        width_bar(size, 2),
        width_bar(size, 3),
        width_bar(size, 4),
        width_bar(size, 6),
        blank(size),
        edged_square(size, BLACK),
        edged_square(size, RED),
        outlined_square(size, GREEN),
        outlined_square(size, YELLOW),
        outlined_square(size, BLUE),
        outlined_square(size, MAGENTA),
        outlined_square(size, CYAN),
        outlined_square(size, TRANSPARENT),
    ]


# --- program icon --------------------------------------------------------------------------------------
# A painter's palette with four dabs of paint and a crayon laid across it. Shapes are signed distance
# functions on the unit square (negative inside); each pixel is sampled 4 x 4 times for smooth edges.


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    # Not an exact distance, but close enough near the edge for outlines of small width.
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry)


def rotated_box(cx, cy, half_length, half_width, angle):
    c, s = math.cos(angle), math.sin(angle)

    def distance(x, y):
        u = abs((x - cx) * c + (y - cy) * s) - half_length
        v = abs(-(x - cx) * s + (y - cy) * c) - half_width
        return math.hypot(max(u, 0), max(v, 0)) + min(max(u, v), 0)

    return distance


def triangle(a, b, c):
    def distance(x, y):
        edges = ((a, b), (b, c), (c, a))
        nearest = min(segment_distance(x, y, p, q) for p, q in edges)
        signs = [(q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0]) for p, q in edges]
        inside = all(s >= 0 for s in signs) or all(s <= 0 for s in signs)
        return -nearest if inside else nearest

    return distance


def segment_distance(x, y, p, q):
    dx, dy = q[0] - p[0], q[1] - p[1]
    t = max(0.0, min(1.0, ((x - p[0]) * dx + (y - p[1]) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - p[0] - t * dx, y - p[1] - t * dy)


def cut(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def grow(shape, amount):
    return lambda x, y: shape(x, y) - amount


def main_icon_layers(size):
    outline = (60, 36, 20)
    palette_board = cut(ellipse(0.47, 0.52, 0.43, 0.36), circle(0.30, 0.66, 0.07))
    dabs = [
        (circle(0.27, 0.40, 0.085), (255, 40, 40)),
        (circle(0.45, 0.30, 0.085), (255, 215, 0)),
        (circle(0.63, 0.36, 0.085), (40, 190, 60)),
        (circle(0.50, 0.70, 0.085), (40, 100, 255)),
    ]
    angle = math.radians(-50)
    along = (math.cos(angle), math.sin(angle))
    body_centre = (0.72, 0.70)
    half_length, half_width = 0.20, 0.075
    crayon_body = rotated_box(*body_centre, half_length, half_width, angle)
    end = (body_centre[0] + along[0] * half_length, body_centre[1] + along[1] * half_length)
    across = (-along[1] * half_width, along[0] * half_width)
    tip_point = (end[0] + along[0] * 0.14, end[1] + along[1] * 0.14)
    crayon_tip = triangle(
        (end[0] + across[0], end[1] + across[1]), (end[0] - across[0], end[1] - across[1]), tip_point
    )
    wrapper = rotated_box(body_centre[0] - along[0] * 0.02, body_centre[1] - along[1] * 0.02, 0.10, 0.076, angle)
    edge = max(0.035, 1.0 / size)  # at least a pixel, so that small sizes keep their outlines
    layers = [(grow(palette_board, edge), outline), (palette_board, (240, 200, 140))]
    for shape, colour in dabs:
        layers += [(grow(shape, 0.025), outline), (shape, colour)]
    crayon = lambda x, y: min(crayon_body(x, y), crayon_tip(x, y))
    layers += [
        (grow(crayon, edge), outline),
        (crayon, (235, 70, 150)),
        (wrapper, (255, 255, 255)),
        (grow(wrapper, -0.02), (235, 70, 150)),
    ]
    return layers


def render(layers, size, samples=4):
    pixels = []
    for row in range(size):
        line = []
        for column in range(size):
            r = g = b = a = 0.0  # premultiplied
            for sy in range(samples):
                for sx in range(samples):
                    x = (column + (sx + 0.5) / samples) / size
                    y = (row + (sy + 0.5) / samples) / size
                    colour = None
                    for shape, layer_colour in layers:
                        if shape(x, y) <= 0:
                            colour = layer_colour
                    if colour:
                        r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
            n = samples * samples
            if a == 0:
                line.append(TRANSPARENT)
            else:
                line.append((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
        pixels.append(line)
    return pixels


def main():
    for size in ICON_SIZES:
        icons_dir = HERE / "icons" / str(size)
        icons_dir.mkdir(parents=True, exist_ok=True)
        for index, pixels in enumerate(toolbar_icons(size)):
            write_png(icons_dir / f"{index:02d}.png", pixels)
    main_icon_dir = HERE / "mainicon"
    main_icon_dir.mkdir(exist_ok=True)
    for size in MAIN_ICON_SIZES:
        write_png(main_icon_dir / f"mainicon-{size}.png", render(main_icon_layers(size), size))


if __name__ == "__main__":
    main()
