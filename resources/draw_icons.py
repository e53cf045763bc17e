#!/usr/bin/env python3
"""Draws the toolbar icons and the program icon as PNG files.

Run from anywhere: python3 resources/draw_icons.py
Writes resources/icons/NN.png (16 x 16, every pixel fully opaque or fully transparent) and
resources/mainicon/mainicon-<size>.png. Standard library only; the output is byte-for-byte reproducible,
and the PNG files are committed so that the build needs no Python.
"""

import math
import struct
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
SIZE = 16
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


def blank(colour=TRANSPARENT):
    return [[colour] * SIZE for _ in range(SIZE)]


def fill_rect(pixels, left, top, width, height, colour):
    for y in range(top, top + height):
        for x in range(left, left + width):
            pixels[y][x] = colour


def outlined_rect(pixels, left, top, width, height, edge, inside):
    fill_rect(pixels, left, top, width, height, edge)
    fill_rect(pixels, left + 1, top + 1, width - 2, height - 2, inside)


def from_grid(grid, palette):
    """A hand-drawn icon: one character per pixel, looked up in the palette."""
    assert len(grid) == SIZE and all(len(row) == SIZE for row in grid)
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

OPEN_FOLDER = [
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
]


ERASER_PALETTE = {
    ".": TRANSPARENT,
    "k": (64, 24, 40, 255),  # outline
    "L": (255, 200, 215, 255),  # top face
    "P": (255, 150, 185, 255),  # front face
    "p": (215, 100, 145, 255),  # side face
}

ERASER = [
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
]


def folder_with_papers():
    """A closed folder seen from the front, two papers standing in it, on white."""
    colour = FOLDER_PALETTE
    pixels = blank(WHITE)
    outlined_rect(pixels, 0, 2, 7, 4, colour["o"], colour["Y"])  # tab
    outlined_rect(pixels, 0, 4, 16, 12, colour["o"], colour["d"])  # back
    for left, top in ((7, 0), (3, 2)):
        outlined_rect(pixels, left, top, 7, 10, colour["B"], colour["b"])
        for y in range(top + 2, top + 8, 2):
            fill_rect(pixels, left + 2, y, 3, 1, colour["l"])
    outlined_rect(pixels, 0, 9, 16, 7, colour["o"], colour["y"])  # front
    fill_rect(pixels, 1, 10, 14, 1, colour["Y"])
    return pixels


def upright_ellipse_outline():
    """An ellipse taller than wide, about two pixels thick, centred on the cell, tested at pixel centres."""
    pixels = blank()
    centre = SIZE / 2
    outer_x, outer_y = 5.2, 7.9
    thickness = 2.0
    inner_x, inner_y = outer_x - thickness, outer_y - thickness
    for y in range(SIZE):
        for x in range(SIZE):
            dx, dy = x + 0.5 - centre, y + 0.5 - centre
            inside_outer = (dx / outer_x) ** 2 + (dy / outer_y) ** 2 <= 1
            inside_inner = (dx / inner_x) ** 2 + (dy / inner_y) ** 2 < 1
            if inside_outer and not inside_inner:
                pixels[y][x] = BLACK
    return pixels


def width_bar(thickness):
    """A black bar across the whole width, centred on the middle of the cell."""
    pixels = blank()
    fill_rect(pixels, 0, (SIZE - thickness) // 2, SIZE, thickness, BLACK)
    return pixels


def edged_square(colour):
    """An 11 x 12 square whose left column is grey, as on a colour chip lit from the left."""
    pixels = blank()
    left, top, width, height = 2, 2, 11, 12
    fill_rect(pixels, left, top, width, height, colour)
    fill_rect(pixels, left, top, 1, height, GREY)
    return pixels


def outlined_square(colour):
    """An 11 x 13 square with a 1-pixel black outline; a transparent colour leaves the inside see-through."""
    pixels = blank()
    outlined_rect(pixels, 2, 1, 11, 13, BLACK, colour)
    return pixels


def toolbar_icons():
    return [
        from_grid(OPEN_FOLDER, FOLDER_PALETTE),
        folder_with_papers(),
        blank(),
        from_grid(ERASER, ERASER_PALETTE),
        upright_ellipse_outline(),
        blank(),
        width_bar(2),
        width_bar(3),
        width_bar(4),
        width_bar(6),
        blank(),
        edged_square(BLACK),
        edged_square(RED),
        outlined_square(GREEN),
        outlined_square(YELLOW),
        outlined_square(BLUE),
        outlined_square(MAGENTA),
        outlined_square(CYAN),
        outlined_square(TRANSPARENT),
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
    icons_dir = HERE / "icons"
    icons_dir.mkdir(exist_ok=True)
    for index, pixels in enumerate(toolbar_icons()):
        write_png(icons_dir / f"{index:02d}.png", pixels)
    main_icon_dir = HERE / "mainicon"
    main_icon_dir.mkdir(exist_ok=True)
    for size in MAIN_ICON_SIZES:
        write_png(main_icon_dir / f"mainicon-{size}.png", render(main_icon_layers(size), size))


if __name__ == "__main__":
    main()
