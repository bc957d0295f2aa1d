#!/usr/bin/env python3
"""Draws every icon and image of the program into this folder.

Standard library only: the pictures are built from a few anti-aliased shapes
(rectangles, discs, rings, thick lines, polygons) and a small bitmap font, and
written as PNG (zlib + struct) or, for the names that end in .bmp, as 32-bit
BMP with an alpha channel. Run it from anywhere:

    python3 resources/img_assets/generate_icons.py

The output is deterministic, so regenerating without changes leaves git clean.
"""

import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------------------
# Colours


def rgb(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


WHITE = rgb("ffffff")
BLACK = rgb("000000")
INK = rgb("2b2b2b")
GREY = rgb("8a8a8a")
LIGHT = rgb("d4d4d4")
PAPER = rgb("fbfbfb")
OUTLINE = rgb("6d6d6d")
BLUE = rgb("2f6fd0")
LIGHTBLUE = rgb("8fb8ee")
NAVY = rgb("1d3f7a")
GREEN = rgb("2e9e3e")
LIGHTGREEN = rgb("9fdc8a")
RED = rgb("d23b2e")
DARKRED = rgb("8e1f17")
ORANGE = rgb("ee8a1e")
YELLOW = rgb("f5cf2a")
GOLD = rgb("d9a514")
PURPLE = rgb("8346c2")
TEAL = rgb("1f9c9a")
BROWN = rgb("8a5a2b")
FOLDER = rgb("f0c24e")
FOLDER_DARK = rgb("c18f1f")

# ---------------------------------------------------------------------------
# A tiny bitmap font of our own: 5 x 7 glyphs for labels and letters.

FONT5X7 = {
    "A": ".###. #...# #...# ##### #...# #...# #...#",
    "B": "####. #...# #...# ####. #...# #...# ####.",
    "C": ".###. #...# #.... #.... #.... #...# .###.",
    "D": "####. #...# #...# #...# #...# #...# ####.",
    "E": "##### #.... #.... ####. #.... #.... #####",
    "F": "##### #.... #.... ####. #.... #.... #....",
    "G": ".###. #...# #.... #.### #...# #...# .####",
    "H": "#...# #...# #...# ##### #...# #...# #...#",
    "I": ".###. ..#.. ..#.. ..#.. ..#.. ..#.. .###.",
    "J": "..### ...#. ...#. ...#. ...#. #..#. .##..",
    "K": "#...# #..#. #.#.. ##... #.#.. #..#. #...#",
    "L": "#.... #.... #.... #.... #.... #.... #####",
    "M": "#...# ##.## #.#.# #.#.# #...# #...# #...#",
    "N": "#...# ##..# #.#.# #..## #...# #...# #...#",
    "O": ".###. #...# #...# #...# #...# #...# .###.",
    "P": "####. #...# #...# ####. #.... #.... #....",
    "Q": ".###. #...# #...# #...# #.#.# #..#. .##.#",
    "R": "####. #...# #...# ####. #.#.. #..#. #...#",
    "S": ".#### #.... #.... .###. ....# ....# ####.",
    "T": "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#..",
    "U": "#...# #...# #...# #...# #...# #...# .###.",
    "V": "#...# #...# #...# #...# #...# .#.#. ..#..",
    "W": "#...# #...# #...# #.#.# #.#.# #.#.# .#.#.",
    "X": "#...# #...# .#.#. ..#.. .#.#. #...# #...#",
    "Y": "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#..",
    "Z": "##### ....# ...#. ..#.. .#... #.... #####",
    "a": "..... ..... .###. ....# .#### #...# .####",
    "b": "#.... #.... #.##. ##..# #...# #...# ####.",
    "e": "..... ..... .###. #...# ##### #.... .###.",
    "i": "..#.. ..... .##.. ..#.. ..#.. ..#.. .###.",
    "l": ".##.. ..#.. ..#.. ..#.. ..#.. ..#.. .###.",
    "s": "..... ..... ####. #.... .###. ....# ####.",
    "$": "..#.. .#### #.#.. .###. ..#.# ####. ..#..",
    "%": "##... ##..# ...#. ..#.. .#... #..## ...##",
    "!": "..#.. ..#.. ..#.. ..#.. ..#.. ..... ..#..",
    "?": ".###. #...# ....# ...#. ..#.. ..... ..#..",
    "#": ".#.#. .#.#. ##### .#.#. ##### .#.#. .#.#.",
    "{": "...## ..#.. ..#.. .#... ..#.. ..#.. ...##",
    "}": "##... ..#.. ..#.. ...#. ..#.. ..#.. ##...",
    "*": "..... #.#.# .###. ##### .###. #.#.# .....",
    "0": ".###. #...# #..## #.#.# ##..# #...# .###.",
    "1": "..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###.",
    "<": "...#. ..#.. .#... #.... .#... ..#.. ...#.",
    ">": ".#... ..#.. ...#. ....# ...#. ..#.. .#...",
    "/": "....# ...#. ...#. ..#.. ..#.. .#... .#...",
    "-": "..... ..... ..... .###. ..... ..... .....",
}

# 3 x 5 glyphs for two- and three-letter labels on 16 x 16 tiles.
FONT3X5 = {
    "A": ".#. #.# ### #.# #.#",
    "B": "##. #.# ##. #.# ##.",
    "C": ".## #.. #.. #.. .##",
    "D": "##. #.# #.# #.# ##.",
    "E": "### #.. ##. #.. ###",
    "F": "### #.. ##. #.. #..",
    "H": "#.# #.# ### #.# #.#",
    "I": "### .#. .#. .#. ###",
    "K": "#.# #.# ##. #.# #.#",
    "L": "#.. #.. #.. #.. ###",
    "M": "#.# ### #.# #.# #.#",
    "N": "##. #.# #.# #.# #.#",
    "O": ".#. #.# #.# #.# .#.",
    "P": "##. #.# ##. #.. #..",
    "Q": ".#. #.# #.# #.# .##",
    "R": "##. #.# ##. #.# #.#",
    "S": ".## #.. .#. ..# ##.",
    "T": "### .#. .#. .#. .#.",
    "V": "#.# #.# #.# #.# .#.",
    "X": "#.# #.# .#. #.# #.#",
}


def glyph_rows(font, ch, width):
    rows = font[ch].split()
    assert len(rows) == (7 if font is FONT5X7 else 5) and all(len(r) == width for r in rows), ch
    return rows


# ---------------------------------------------------------------------------
# Canvas with coverage-sampled shapes

SUB = 4  # subsamples per pixel side


class Canvas:
    def __init__(self, width, height=None):
        self.w = width
        self.h = height if height is not None else width
        self.px = [[(0, 0, 0, 0) for _ in range(self.w)] for _ in range(self.h)]

    # -- compositing
    def blend(self, x, y, color, coverage=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h) or coverage <= 0:
            return
        r, g, b, a = color
        sa = a / 255.0 * min(coverage, 1.0)
        dr, dg, db, da = self.px[y][x]
        dA = da / 255.0
        outA = sa + dA * (1 - sa)
        if outA <= 0:
            self.px[y][x] = (0, 0, 0, 0)
            return

        def mix(s, d):
            return int(round((s * sa + d * dA * (1 - sa)) / outA))

        self.px[y][x] = (mix(r, dr), mix(g, dg), mix(b, db), int(round(outA * 255)))

    def shape(self, inside, box, color):
        """Fills the region where inside(x, y) holds, with edge coverage."""
        x0, y0, x1, y1 = box
        x0 = max(0, int(math.floor(x0)))
        y0 = max(0, int(math.floor(y0)))
        x1 = min(self.w, int(math.ceil(x1)))
        y1 = min(self.h, int(math.ceil(y1)))
        step = 1.0 / SUB
        for py in range(y0, y1):
            for px in range(x0, x1):
                hits = 0
                for sy in range(SUB):
                    for sx in range(SUB):
                        if inside(px + (sx + 0.5) * step, py + (sy + 0.5) * step):
                            hits += 1
                if hits:
                    self.blend(px, py, color, hits / (SUB * SUB))

    # -- primitives (coordinates in pixels; a pixel's centre is at +0.5)
    def rect(self, x0, y0, x1, y1, color):
        """Fills whole pixels x0..x1-1, y0..y1-1."""
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.blend(x, y, color)

    def frame(self, x0, y0, x1, y1, color, fill=None):
        """A one-pixel outline around pixels x0..x1-1, y0..y1-1."""
        if fill is not None:
            self.rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill)
        self.rect(x0, y0, x1, y0 + 1, color)
        self.rect(x0, y1 - 1, x1, y1, color)
        self.rect(x0, y0 + 1, x0 + 1, y1 - 1, color)
        self.rect(x1 - 1, y0 + 1, x1, y1 - 1, color)

    def round_rect(self, x0, y0, x1, y1, radius, color):
        def inside(x, y):
            cx = min(max(x, x0 + radius), x1 - radius)
            cy = min(max(y, y0 + radius), y1 - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius and x0 <= x <= x1 and y0 <= y <= y1

        self.shape(inside, (x0, y0, x1, y1), color)

    def disc(self, cx, cy, r, color):
        self.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r), color)

    def ring(self, cx, cy, r, width, color, start=None, end=None):
        """A circle line of the given width; start/end limit it to an arc (degrees, y up)."""
        inner = max(r - width / 2.0, 0)
        outer = r + width / 2.0

        def inside(x, y):
            d2 = (x - cx) ** 2 + (y - cy) ** 2
            if not inner * inner <= d2 <= outer * outer:
                return False
            if start is None:
                return True
            angle = math.degrees(math.atan2(cy - y, x - cx)) % 360
            s, e = start % 360, end % 360
            return s <= angle <= e if s <= e else angle >= s or angle <= e

        self.shape(inside, (cx - outer, cy - outer, cx + outer, cy + outer), color)

    def line(self, x0, y0, x1, y1, width, color):
        half = width / 2.0
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            qx, qy = x0 + t * dx - x, y0 + t * dy - y
            return qx * qx + qy * qy <= half * half

        box = (min(x0, x1) - half, min(y0, y1) - half, max(x0, x1) + half, max(y0, y1) + half)
        self.shape(inside, box, color)

    def polygon(self, points, color):
        def inside(x, y):
            hit = False
            n = len(points)
            for i in range(n):
                ax, ay = points[i]
                bx, by = points[(i + 1) % n]
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    hit = not hit
            return hit

        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.shape(inside, (min(xs), min(ys), max(xs), max(ys)), color)

    def text(self, x, y, string, color, scale=1, small=False, bold=False, slant=0.0):
        font, width = (FONT3X5, 3) if small else (FONT5X7, 5)
        cx = x
        for ch in string:
            rows = glyph_rows(font, ch, width)
            for r, row in enumerate(rows):
                shift = slant * (len(rows) - 1 - r) * scale
                for c, bit in enumerate(row):
                    if bit != "#":
                        continue
                    for extra in ((0, 1) if bold else (0,)):
                        gx = cx + (c + extra) * scale + shift
                        gy = y + r * scale
                        if shift == int(shift):
                            self.rect(int(gx), gy, int(gx) + scale, gy + scale, color)
                        else:
                            self.shape(lambda px, py, gx=gx, gy=gy: gx <= px < gx + scale and gy <= py < gy + scale,
                                       (gx, gy, gx + scale, gy + scale), color)
            cx += (width + 1) * scale + (scale if bold else 0)

    @staticmethod
    def text_width(string, scale=1, small=False):
        width = 3 if small else 5
        return len(string) * (width + 1) * scale - scale

    def paste(self, other, dx, dy):
        for y in range(other.h):
            for x in range(other.w):
                r, g, b, a = other.px[y][x]
                if a:
                    self.blend(x + dx, y + dy, (r, g, b, 255), a / 255.0)

    # -- output
    def png(self):
        raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))

    def bmp(self):
        """32-bit BMP (BITMAPV4 header with an alpha mask), rows bottom-up."""
        pixels = b"".join(bytes((b, g, r, a)) for row in reversed(self.px) for (r, g, b, a) in row)
        info = struct.pack("<IiiHHIIiiII", 108, self.w, self.h, 1, 32, 3, len(pixels), 2835, 2835, 0, 0)
        info += struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
        info += b"BGRs" + b"\x00" * 36 + struct.pack("<III", 0, 0, 0)
        offset = 14 + len(info)
        head = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
        return head + info + pixels


# ---------------------------------------------------------------------------
# Reusable pictures


def page(c, x0=3, y0=1, x1=13, y1=15, lines=True, fill=PAPER):
    """A sheet of paper with a folded top-right corner."""
    fold = 4
    c.polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)], OUTLINE)
    c.polygon([(x0 + 1, y0 + 1), (x1 - fold - 0.4, y0 + 1), (x1 - 1, y0 + fold + 0.4), (x1 - 1, y1 - 1),
               (x0 + 1, y1 - 1)], fill)
    c.polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)], LIGHT)
    if lines:
        for y in range(y0 + 5, y1 - 2, 2):
            c.rect(x0 + 2, y, x1 - 2, y + 1, LIGHTBLUE)


def folder(c, body=FOLDER, edge=FOLDER_DARK, y0=3):
    c.round_rect(1, y0, 7, y0 + 3, 1, edge)
    c.round_rect(1, y0 + 1.5, 15, 14, 1, edge)
    c.round_rect(2, y0 + 2.5, 14, 13, 0.8, body)


def badge_plus(c, cx=11.5, cy=11.5, color=GREEN):
    c.disc(cx, cy, 4.3, WHITE)
    c.disc(cx, cy, 3.6, color)
    c.rect(int(cx) - 2, int(cy), int(cx) + 3, int(cy) + 1, WHITE)
    c.rect(int(cx), int(cy) - 2, int(cx) + 1, int(cy) + 3, WHITE)


def badge_minus(c, cx=11.5, cy=11.5, color=RED):
    c.disc(cx, cy, 4.3, WHITE)
    c.disc(cx, cy, 3.6, color)
    c.rect(int(cx) - 2, int(cy), int(cx) + 3, int(cy) + 1, WHITE)


def badge_cross(c, cx=11.5, cy=11.5, color=RED):
    c.disc(cx, cy, 4.3, WHITE)
    c.disc(cx, cy, 3.6, color)
    c.line(cx - 1.6, cy - 1.6, cx + 1.6, cy + 1.6, 1.3, WHITE)
    c.line(cx - 1.6, cy + 1.6, cx + 1.6, cy - 1.6, 1.3, WHITE)


def cross(c, color, x0=3.5, y0=3.5, x1=12.5, y1=12.5, width=2.2):
    c.line(x0, y0, x1, y1, width, color)
    c.line(x0, y1, x1, y0, width, color)


def check_mark(c, color=GREEN, x=6, y=10, size=1.0, width=2.0):
    c.line(x - 3 * size, y - 3 * size, x, y, width, color)
    c.line(x, y, x + 6 * size, y - 7 * size, width, color)


def floppy(c, dx=0, dy=0, body=BLUE, size=14):
    s = size
    c.polygon([(1 + dx, 1 + dy), (s - 2 + dx, 1 + dy), (s + 1 + dx, 4 + dy), (s + 1 + dx, s + 1 + dy),
               (1 + dx, s + 1 + dy)], NAVY)
    c.polygon([(2 + dx, 2 + dy), (s - 2.4 + dx, 2 + dy), (s + dx, 4.4 + dy), (s + dx, s + dy), (2 + dx, s + dy)],
              body)
    c.rect(4 + dx, 2 + dy, s - 3 + dx, int(s * 0.4) + 1 + dy, WHITE)
    c.rect(s - 6 + dx, 3 + dy, s - 4 + dx, int(s * 0.4) + dy, NAVY)
    c.rect(4 + dx, int(s * 0.62) + dy, s - 2 + dx, s + dy, LIGHT)


def magnifier(c, lens=LIGHTBLUE, rim=INK, cx=6.5, cy=6.5, r=4.5):
    c.line(cx + r * 0.7, cy + r * 0.7, 14.5, 14.5, 2.8, BROWN)
    c.disc(cx, cy, r, lens)
    c.ring(cx, cy, r, 1.6, rim)
    c.disc(cx - 1.6, cy - 1.6, 1.1, rgb("ffffff", 200))


def arrow_left(c, color, y=8):
    c.polygon([(1.5, y), (7.5, y - 6), (7.5, y - 2.5), (14.5, y - 2.5), (14.5, y + 2.5), (7.5, y + 2.5),
               (7.5, y + 6)], color)


def arrow_right(c, color, y=8):
    c.polygon([(14.5, y), (8.5, y - 6), (8.5, y - 2.5), (1.5, y - 2.5), (1.5, y + 2.5), (8.5, y + 2.5),
               (8.5, y + 6)], color)


def circular_arrows(c, color, cx=8, cy=8, r=5.2):
    c.ring(cx, cy, r, 2.2, color, 20, 160)
    c.ring(cx, cy, r, 2.2, color, 200, 340)
    # arrow heads at the arc ends (pointing along the turn)
    c.polygon([(cx - r - 3, cy - 1.2), (cx - r + 3, cy - 1.2), (cx - r, cy + 2.6)], color)
    c.polygon([(cx + r - 3, cy + 1.2), (cx + r + 3, cy + 1.2), (cx + r, cy - 2.6)], color)


def window(c, x0=1, y0=2, x1=15, y1=14, title=BLUE, body=WHITE):
    c.frame(x0, y0, x1, y1, OUTLINE, body)
    c.rect(x0 + 1, y0 + 1, x1 - 1, y0 + 4, title)
    c.rect(x1 - 4, y0 + 2, x1 - 2, y0 + 3, WHITE)


def padlock(c, x=9, y=8, body=GOLD):
    c.ring(x + 3, y + 1.5, 2.3, 1.3, GREY, 0, 180)
    c.rect(x + 1, y + 1, x + 2, y + 3, GREY)
    c.rect(x + 5, y + 1, x + 6, y + 3, GREY)
    c.frame(x, y + 3, x + 7, y + 8, FOLDER_DARK, body)
    c.rect(x + 3, y + 5, x + 4, y + 7, INK)


def table_grid(c, x0=1, y0=2, x1=15, y1=14, head=LIGHTBLUE, cols=2, rows=3):
    c.frame(x0, y0, x1, y1, OUTLINE, WHITE)
    c.rect(x0 + 1, y0 + 1, x1 - 1, y0 + 1 + (y1 - y0 - 2) // (rows + 1), head)
    step_y = (y1 - y0) / (rows + 1)
    for i in range(1, rows + 1):
        y = int(round(y0 + i * step_y))
        c.rect(x0 + 1, y, x1 - 1, y + 1, LIGHT)
    step_x = (x1 - x0) / cols
    for i in range(1, cols):
        x = int(round(x0 + i * step_x))
        c.rect(x, y0 + 1, x + 1, y1 - 1, LIGHT)


def tile(c, color, label="", text_color=WHITE, hollow=False, small=None):
    if hollow:
        c.round_rect(1, 1, 15, 15, 2.5, color)
        c.round_rect(2.3, 2.3, 13.7, 13.7, 1.6, WHITE)
        text_color = color if text_color == WHITE else text_color
    else:
        c.round_rect(1, 1, 15, 15, 2.5, color)
    if label:
        small = len(label) > 2 if small is None else small
        if small or len(label) == 2:
            w = Canvas.text_width(label, small=True)
            c.text((16 - w) // 2, 6, label, text_color, small=True)
        else:
            c.text(6, 4, label, text_color)


def flag_base(c, height=11):
    top = (16 - height) // 2
    return top, top + height


def flag_border(c, top, bottom):
    c.frame(0, top, 16, bottom, rgb("000000", 90))


def star(c, cx, cy, r, color, points=5, inner=0.42, turn=-90):
    pts = []
    for i in range(points * 2):
        radius = r if i % 2 == 0 else r * inner
        angle = math.radians(turn + i * 180.0 / points)
        pts.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    c.polygon(pts, color)


def globe(c, sea=BLUE, land=GREEN):
    c.disc(8, 8, 6.8, sea)
    c.polygon([(4, 4), (8, 3), (9, 6), (6, 8), (7, 11), (4.5, 10), (3, 7)], land)
    c.polygon([(10, 9), (13, 8), (12.5, 12), (10, 12.5)], land)
    c.ring(8, 8, 6.8, 1.0, NAVY)
    c.ring(8, 8, 3.4, 0.6, rgb("ffffff", 110))


# ---------------------------------------------------------------------------
# The icons, one function each


ICONS = {}


def icon(path, size=16, height=None):
    def register(func):
        ICONS[path] = (func, size, height)
        return func

    return register


# -- main toolbar, menus and format commands (options/main)

@icon("options/main/page_white_add.png")
def _(c):
    page(c, 2, 1, 12, 15)
    badge_plus(c)


@icon("options/main/page_white_delete.png")
def _(c):
    page(c, 2, 1, 12, 15)
    badge_cross(c)


@icon("options/main/folder_page.png")
def _(c):
    page(c, 5, 0, 14, 10, lines=True)
    folder(c, y0=5)


@icon("options/main/save.png")
def _(c):
    floppy(c)


@icon("options/main/save_all.png")
def _(c):
    floppy(c, 0, 0, LIGHTBLUE, size=10)
    floppy(c, 4, 4, BLUE, size=10)


@icon("options/main/exit.png")
def _(c):
    c.frame(1, 1, 9, 15, BROWN, rgb("c49a6c"))
    c.disc(7, 8.5, 0.9, GOLD)
    c.polygon([(15.5, 8), (11, 3.5), (11, 6.3), (6, 6.3), (6, 9.7), (11, 9.7), (11, 12.5)], RED)


@icon("options/main/undo.png")
def _(c):
    c.ring(9, 9, 5.5, 2.2, BLUE, -60, 180)
    c.polygon([(0.3, 8.5), (6.7, 8.5), (3.5, 13.5)], BLUE)


@icon("options/main/redo.png")
def _(c):
    c.ring(7, 9, 5.5, 2.2, BLUE, 0, 240)
    c.polygon([(9.3, 8.5), (15.7, 8.5), (12.5, 13.5)], BLUE)


@icon("options/main/cut.png")
def _(c):
    c.line(5, 1, 10.5, 10, 1.6, GREY)
    c.line(11, 1, 5.5, 10, 1.6, GREY)
    c.ring(4.5, 12, 2.4, 1.5, RED)
    c.ring(11.5, 12, 2.4, 1.5, RED)


@icon("options/main/copy.png")
def _(c):
    page(c, 1, 1, 10, 12, fill=rgb("eeeeee"))
    page(c, 6, 4, 15, 15)


@icon("options/main/paste.png")
def _(c):
    c.round_rect(1.5, 2, 12.5, 15, 1.2, BROWN)
    c.rect(3, 4, 11, 14, rgb("e9d3ae"))
    c.round_rect(4, 0.5, 10, 4, 1, GREY)
    page(c, 7, 6, 15, 16)


@icon("options/main/delete.png")
def _(c):
    cross(c, RED, 3, 3, 13, 13, 2.8)


@icon("options/main/format_bold.png")
def _(c):
    c.text(2, 1, "B", INK, scale=2, bold=True)


@icon("options/main/format_italics.png")
def _(c):
    c.text(2, 1, "I", INK, scale=2, slant=0.35)


@icon("options/main/format_underline.png")
def _(c):
    c.text(3, 0, "U", INK, scale=2)
    c.rect(2, 14, 14, 16, BLUE)


@icon("options/main/format_overline.png")
def _(c):
    c.rect(2, 0, 14, 2, BLUE)
    c.text(3, 2, "O", INK, scale=2)


@icon("options/main/font_strikethrough.png")
def _(c):
    c.text(3, 1, "S", INK, scale=2)
    c.rect(1, 7, 15, 9, RED)


@icon("options/main/format_reverse.png")
def _(c):
    c.round_rect(0.5, 0.5, 15.5, 15.5, 2, INK)
    c.text(3, 1, "R", WHITE, scale=2)


@icon("options/main/format_color.png")
def _(c):
    c.rect(1, 1, 8, 8, RED)
    c.rect(8, 1, 15, 8, GREEN)
    c.rect(1, 8, 8, 15, BLUE)
    c.rect(8, 8, 15, 15, YELLOW)
    c.frame(1, 1, 15, 15, INK)


@icon("options/main/format_plain.png")
def _(c):
    c.text(1, 1, "T", INK, scale=2)
    c.line(9, 15, 15, 9, 3.2, rgb("e58fb0"))
    c.line(9, 15, 11, 13, 3.2, LIGHT)


@icon("options/main/info.png")
def _(c):
    c.round_rect(1, 1, 15, 13, 3, BLUE)
    c.polygon([(4, 12), (8, 12), (3, 16)], BLUE)
    c.rect(7, 3, 9, 5, WHITE)
    c.rect(7, 6, 9, 11, WHITE)


# -- document toolbar

@icon("editor/toolbar/bchecker.png")
def _(c):
    brace = [(4.5, 1.5), (3, 2.5), (3, 6.5), (1.5, 8), (3, 9.5), (3, 13.5), (4.5, 14.5)]
    for mirror in (False, True):
        points = [(16 - x if mirror else x, y) for (x, y) in brace]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            c.line(x0, y0, x1, y1, 1.4, INK)
    c.line(5.5, 8.5, 7.3, 10.8, 1.8, GREEN)
    c.line(7.3, 10.8, 10.8, 5, 1.8, GREEN)


@icon("editor/toolbar/split_horizontal.png")
def _(c):
    c.frame(1, 1, 15, 15, OUTLINE, WHITE)
    c.rect(2, 2, 14, 7, LIGHTBLUE)
    c.rect(2, 9, 14, 14, LIGHTBLUE)
    c.rect(1, 7, 15, 9, BLUE)


@icon("editor/toolbar/split_vertical.png")
def _(c):
    c.frame(1, 1, 15, 15, OUTLINE, WHITE)
    c.rect(2, 2, 7, 14, LIGHTBLUE)
    c.rect(9, 2, 14, 14, LIGHTBLUE)
    c.rect(7, 1, 9, 15, BLUE)


# -- window icon of the dialog designer canvas

@icon("frmIcon.png")
def _(c):
    window(c, 0, 1, 16, 15)
    c.frame(3, 7, 9, 10, GREY, WHITE)
    c.round_rect(10, 10, 14, 13, 1, LIGHT)


# -- language flags (own simple designs)

def stripes(c, colors, vertical=False, height=11):
    top, bottom = flag_base(c, height)
    n = len(colors)
    if vertical:
        for i, color in enumerate(colors):
            c.rect(round(i * 16 / n), top, round((i + 1) * 16 / n), bottom, color)
    else:
        for i, color in enumerate(colors):
            c.rect(0, top + round(i * height / n), 16, top + round((i + 1) * height / n), color)
    return top, bottom


@icon("flags/United-States.png")
def _(c):
    top, bottom = flag_base(c)
    for i in range(bottom - top):
        c.rect(0, top + i, 16, top + i + 1, RED if i % 2 == 0 else WHITE)
    c.rect(0, top, 7, top + 6, NAVY)
    for y in range(top + 1, top + 6, 2):
        for x in range(1, 7, 2):
            c.rect(x, y, x + 1, y + 1, WHITE)
    flag_border(c, top, bottom)


@icon("flags/France.png")
def _(c):
    top, bottom = stripes(c, [rgb("1f3f9c"), WHITE, rgb("e0252f")], vertical=True)
    flag_border(c, top, bottom)


@icon("flags/Russia.png")
def _(c):
    top, bottom = stripes(c, [WHITE, rgb("1c4fb5"), rgb("d3261f")], height=12)
    flag_border(c, top, bottom)


@icon("flags/Israel.png")
def _(c):
    top, bottom = flag_base(c)
    c.rect(0, top, 16, bottom, WHITE)
    c.rect(0, top + 1, 16, top + 2, rgb("1f4fb4"))
    c.rect(0, bottom - 2, 16, bottom - 1, rgb("1f4fb4"))
    cy = (top + bottom) / 2.0
    c.polygon([(8, cy - 3), (10.6, cy + 1.5), (5.4, cy + 1.5)], rgb("1f4fb4"))
    c.polygon([(8, cy + 3), (10.6, cy - 1.5), (5.4, cy - 1.5)], rgb("1f4fb4"))
    c.polygon([(8, cy - 1.6), (9.4, cy + 0.8), (6.6, cy + 0.8)], WHITE)
    c.polygon([(8, cy + 1.6), (9.4, cy - 0.8), (6.6, cy - 0.8)], WHITE)
    flag_border(c, top, bottom)


@icon("flags/Portugal.png")
def _(c):
    top, bottom = flag_base(c)
    c.rect(0, top, 6, bottom, rgb("1f7a2e"))
    c.rect(6, top, 16, bottom, rgb("d0202a"))
    cy = (top + bottom) / 2.0
    c.disc(6, cy, 3, YELLOW)
    c.round_rect(4.8, cy - 1.5, 7.2, cy + 1.8, 0.8, WHITE)
    c.rect(5, int(cy) - 1, 7, int(cy) + 1, rgb("d0202a"))
    flag_border(c, top, bottom)


@icon("flags/China.png")
def _(c):
    top, bottom = flag_base(c)
    c.rect(0, top, 16, bottom, rgb("de2910"))
    star(c, 3.6, top + 3.4, 2.4, YELLOW)
    for (x, y) in ((7.2, top + 1.5), (8.5, top + 3.2), (8.5, top + 5.2), (7.2, top + 6.8)):
        star(c, x, y, 0.9, YELLOW)
    flag_border(c, top, bottom)


@icon("flags/Norway.png")
def _(c):
    top, bottom = flag_base(c)
    c.rect(0, top, 16, bottom, rgb("c8202f"))
    mid = top + 4
    c.rect(0, mid, 16, mid + 4, WHITE)
    c.rect(4, top, 8, bottom, WHITE)
    c.rect(0, mid + 1, 16, mid + 3, rgb("1d2d6b"))
    c.rect(5, top, 7, bottom, rgb("1d2d6b"))
    flag_border(c, top, bottom)


@icon("flags/language.png")
def _(c):
    globe(c)
    c.round_rect(8, 8, 16, 16, 1.5, WHITE)
    c.round_rect(8.7, 8.7, 15.3, 15.3, 1.2, ORANGE)
    c.text(10, 10, "A", WHITE, small=True)


# -- find and replace panel

@icon("editor/find/close.png")
def _(c):
    cross(c, GREY, 4.5, 4.5, 11.5, 11.5, 2.0)


@icon("editor/find/magnify.png")
def _(c):
    magnifier(c)


for _name, _color in (("green", GREEN), ("red", RED), ("blue", BLUE), ("orange", ORANGE), ("purple", PURPLE)):
    def _draw(c, color=_color):
        magnifier(c, lens=color, rim=INK)

    ICONS["editor/find/search_%s.png" % _name] = (_draw, 16, None)


@icon("editor/find/previous.png")
def _(c):
    arrow_left(c, GREEN)


@icon("editor/find/next.png")
def _(c):
    arrow_right(c, GREEN)


@icon("editor/find/pin.png")
def _(c):
    c.line(5, 11, 1.5, 14.5, 1.3, GREY)
    c.polygon([(4, 8), (8, 12), (12, 8), (8, 4)], DARKRED)
    c.line(9, 6, 12, 3, 4.0, RED)
    c.disc(12.5, 3.5, 2.6, RED)


@icon("editor/find/highlighter.png")
def _(c):
    c.rect(0, 13, 16, 16, rgb("f7e64a", 180))
    c.polygon([(3, 11), (5, 13), (14, 4), (12, 2)], YELLOW)
    c.polygon([(3, 11), (5, 13), (3.5, 14.5), (1.5, 12.5)], INK)
    c.line(12, 2, 14, 4, 1.0, GOLD)


# -- block list of the document windows

for _name, _label, _color in (("alias", "A", BLUE), ("event", "E", ORANGE), ("menu", "M", GREEN),
                              ("raw", "R", RED), ("ctcp", "C", TEAL)):
    def _draw(c, label=_label, color=_color):
        tile(c, color, label)

    ICONS["editor/blockselect/%s.png" % _name] = (_draw, 16, None)


# -- fold markers of the gutter

@icon("editor/block/expanded.png")
def _(c):
    c.polygon([(3.5, 5.5), (12.5, 5.5), (8, 11)], GREY)


@icon("editor/block/right.png")
def _(c):
    c.polygon([(5.5, 3.5), (11, 8), (5.5, 12.5)], GREY)


@icon("editor/block/expanded2.png")
def _(c):
    c.frame(2, 2, 14, 14, BLUE, WHITE)
    c.polygon([(4.5, 6), (11.5, 6), (8, 10.5)], BLUE)


@icon("editor/block/right2.png")
def _(c):
    c.frame(2, 2, 14, 14, BLUE, WHITE)
    c.polygon([(6, 4.5), (10.5, 8), (6, 11.5)], BLUE)


# -- completion lists

for _name, _color, _hollow in (("builtident", BLUE, False), ("builtident2", BLUE, True),
                               ("libIdent", GREEN, False), ("libIdent2", GREEN, True),
                               ("customident", ORANGE, False), ("customlocalident", ORANGE, True)):
    def _draw(c, color=_color, hollow=_hollow):
        tile(c, color, "$", hollow=hollow)

    ICONS["completer/%s.png" % _name] = (_draw, 16, None)


@icon("completer/property.png")
def _(c):
    c.polygon([(8, 1), (15, 8), (8, 15), (1, 8)], PURPLE)
    c.disc(8, 8, 2, WHITE)


@icon("completer/globVar.png")
def _(c):
    tile(c, TEAL, "%")


# -- COM object names

def com_tile(color, label, text_color=WHITE):
    def draw(c):
        tile(c, color, label, text_color)

    return draw


COM_TILES = {
    "com.png": com_tile(GREY, "C"),
    "com.shell.png": com_tile(INK, ">"),
    "com.explorer.png": None,
    "com.win.png": None,
    "com.xml.png": com_tile(rgb("e36c09"), "XML"),
    "com.skype.png": com_tile(rgb("16a6e0"), "S"),
    "com.itunes.png": None,
    "com.app.png": None,
    "com.snagit.png": com_tile(rgb("c0392b"), "SN"),
    "com.word.png": com_tile(rgb("2b579a"), "W"),
    "com.excel.png": com_tile(rgb("217346"), "X"),
    "com.pp.png": com_tile(rgb("d24726"), "P"),
    "com.access.png": com_tile(rgb("a4373a"), "A"),
    "com.ie.png": com_tile(rgb("1ea0db"), "e"),
    "com.frontpage.png": com_tile(rgb("2a7fb8"), "F"),
    "com.outlook.png": com_tile(rgb("0f6cbd"), "O"),
    "com.photoshop.png": com_tile(rgb("0b2c4a"), "PS", rgb("8fd0ff")),
    "com.adobe.png": com_tile(rgb("b30b00"), "PDF"),
    "com.email.png": None,
    "com.database.png": None,
    "com.lotus.png": com_tile(rgb("f2c300"), "N", INK),
    "com.java.png": None,
    "com.globe.png": None,
    "com.dll.png": com_tile(rgb("5a6b7b"), "DLL"),
    "com.imagemagick.png": com_tile(rgb("6a3d9a"), "IM"),
    "com.oracle.png": com_tile(rgb("c74634"), "O"),
    "com.sql.png": com_tile(rgb("3f6f8f"), "SQL"),
    "com.virtualbox.png": com_tile(rgb("1c4d8c"), "VB"),
    "com.unity.png": com_tile(rgb("222222"), "U"),
}


def _com_explorer(c):
    folder(c)
    magnifier_small = Canvas(16)
    magnifier(magnifier_small, r=3.2, cx=5, cy=5)
    c.paste(magnifier_small, 5, 4)


def _com_win(c):
    c.round_rect(1, 1, 15, 15, 2, rgb("3a75c4"))
    for (x, y) in ((3, 3), (9, 3), (3, 9), (9, 9)):
        c.rect(x, y, x + 4, y + 4, WHITE)


def _com_itunes(c):
    c.disc(8, 8, 7, rgb("e0457b"))
    c.disc(6, 11, 2, WHITE)
    c.rect(7, 3, 8, 11, WHITE)
    c.line(7.5, 3.5, 11.5, 5, 1.6, WHITE)


def _com_app(c):
    window(c, 1, 2, 15, 14, GREY)
    c.rect(3, 8, 13, 9, LIGHT)
    c.rect(3, 10, 10, 11, LIGHT)


def _com_email(c):
    c.frame(1, 3, 15, 13, OUTLINE, WHITE)
    c.line(1.5, 3.5, 8, 9, 1.2, OUTLINE)
    c.line(14.5, 3.5, 8, 9, 1.2, OUTLINE)


def _com_database(c):
    c.rect(3, 4, 13, 13, rgb("c58b2a"))
    c.disc(8, 13, 5, rgb("c58b2a"))
    c.shape(lambda x, y: ((x - 8) / 5.0) ** 2 + ((y - 4) / 2.2) ** 2 <= 1, (3, 1, 13, 7), rgb("f1c27a"))
    c.shape(lambda x, y: ((x - 8) / 5.0) ** 2 + ((y - 13) / 2.2) ** 2 <= 1, (3, 10, 13, 16), rgb("c58b2a"))
    c.rect(3, 8, 13, 9, rgb("f1c27a"))


def _com_java(c):
    c.round_rect(3, 7, 11, 14, 2, rgb("5382a1"))
    c.ring(12, 10, 2, 1.2, rgb("5382a1"))
    c.line(5, 5.5, 6, 2, 1.0, RED)
    c.line(8, 5.5, 9, 2, 1.0, RED)


def _com_globe(c):
    globe(c)


for _name, _draw in (("com.explorer.png", _com_explorer), ("com.win.png", _com_win), ("com.itunes.png", _com_itunes),
                     ("com.app.png", _com_app), ("com.email.png", _com_email), ("com.database.png", _com_database),
                     ("com.java.png", _com_java), ("com.globe.png", _com_globe)):
    COM_TILES[_name] = _draw
for _name, _draw in COM_TILES.items():
    ICONS["com/" + _name] = (_draw, 16, None)


# -- document tabs

@icon("options/main/tabs/file.png")
def _(c):
    page(c)


@icon("options/main/tabs/file-read-only.png")
def _(c):
    page(c, 2, 1, 12, 15)
    padlock(c, 8, 7)


@icon("options/main/tabs/dialog.png")
def _(c):
    window(c, 0, 1, 16, 15, PURPLE)
    c.round_rect(3, 10, 8, 13, 1, LIGHT)
    c.round_rect(9, 10, 14, 13, 1, LIGHT)
    c.rect(3, 7, 13, 8, GREY)


# -- new-document chooser (large)

@icon("new_type/scriptFile.png", 32)
def _(c):
    page(c, 5, 1, 27, 31, lines=False)
    c.text(8, 8, "$", BLUE)
    c.rect(14, 9, 24, 10, GREY)
    c.text(8, 17, "{", GREEN)
    c.rect(14, 19, 22, 20, GREY)
    c.rect(14, 23, 24, 24, GREY)
    c.text(19, 21, "}", GREEN)


@icon("new_type/hash_table.png", 32)
def _(c):
    table_grid(c, 2, 4, 30, 28, head=rgb("7fb0e8"), cols=2, rows=4)
    c.disc(24, 23, 7.5, WHITE)
    c.disc(24, 23, 6.5, ORANGE)
    c.text(22, 20, "#", WHITE)


# -- error list and message list

@icon("messages/syntax/information.png")
def _(c):
    c.disc(8, 8, 7, BLUE)
    c.rect(7, 3, 9, 5, WHITE)
    c.rect(7, 6, 9, 13, WHITE)


@icon("messages/syntax/warning.png")
def _(c):
    c.polygon([(8, 0.8), (15.5, 14.5), (0.5, 14.5)], rgb("b27c00"))
    c.polygon([(8, 2.6), (14, 13.5), (2, 13.5)], YELLOW)
    c.rect(7, 5, 9, 10, INK)
    c.rect(7, 11, 9, 13, INK)


@icon("messages/syntax/error.png")
def _(c):
    c.disc(8, 8, 7, RED)
    cross(c, WHITE, 5, 5, 11, 11, 2.0)


for _name, _color in (("blue", BLUE), ("green", GREEN), ("grey", GREY), ("orange", ORANGE), ("red", RED),
                      ("yellow", YELLOW)):
    def _draw(c, color=_color):
        c.disc(8, 8, 5.5, rgb("000000", 80))
        c.disc(8, 8, 4.8, color)
        c.disc(6.6, 6.6, 1.6, rgb("ffffff", 150))

    ICONS["messages/syntax/msgs/%s.png" % _name] = (_draw, 16, None)


# -- mIRC Sync dock

@icon("options/dde/dde_con.png")
def _(c):
    window(c, 0, 1, 12, 12, BLUE)
    c.disc(12, 12, 4, WHITE)
    c.disc(12, 12, 3.2, GREEN)


@icon("options/dde/page.png")
def _(c):
    page(c, 3, 1, 13, 15)
    c.rect(5, 6, 10, 7, BLUE)


@icon("options/dde/application_lock.png")
def _(c):
    window(c, 0, 1, 12, 12, GREY)
    padlock(c, 8, 7)


for _name, _label, _color in (("dir_script", "R", BLUE), ("dir_alias", "A", GREEN), ("dir_var", "%", PURPLE)):
    def _draw(c, label=_label, color=_color):
        folder(c)
        c.round_rect(8, 7, 15.5, 15.5, 1.5, color)
        if label == "%":
            c.text(9, 8, label, WHITE)
        else:
            c.text(10, 9, label, WHITE, small=True)

    ICONS["options/dde/dir/%s.png" % _name] = (_draw, 16, None)


@icon("syncFiles/sync.png")
def _(c):
    circular_arrows(c, GREEN)


@icon("syncFiles/clipboard+.png")
def _(c):
    c.round_rect(1.5, 2, 12.5, 15, 1.2, BROWN)
    c.rect(3, 4, 11, 14, WHITE)
    c.round_rect(4, 0.5, 10, 4, 1, GREY)
    for y in (6, 8, 10):
        c.rect(4, y, 10, y + 1, LIGHT)
    badge_plus(c, 12, 12)


# -- hash-table viewer toolbar

@icon("editor/hashtableviewer/add_row.png")
def _(c):
    table_grid(c, 0, 1, 13, 13)
    badge_plus(c, 12, 12)


@icon("editor/hashtableviewer/delete_row.png")
def _(c):
    table_grid(c, 0, 1, 13, 13)
    badge_minus(c, 12, 12)


@icon("editor/hashtableviewer/sync.png")
def _(c):
    circular_arrows(c, BLUE)


# -- dialog designer: object toolbar

def dot_grid(c, step=3, color=GREY):
    for y in range(1, 16, step):
        for x in range(1, 16, step):
            c.rect(x, y, x + 1, y + 1, color)


@icon("controls/alignToGrid.bmp")
def _(c):
    dot_grid(c)
    c.frame(4, 4, 11, 11, BLUE, LIGHTBLUE)
    c.line(13, 13, 10, 10, 1.4, RED)
    c.polygon([(9.5, 9.5), (12.5, 10), (10, 12.5)], RED)


@icon("controls/grid.bmp")
def _(c):
    dot_grid(c, 3, INK)


@icon("controls/grid_plus.bmp")
def _(c):
    dot_grid(c, 3, GREY)
    badge_plus(c, 11, 11)


@icon("controls/grid_minus.bmp")
def _(c):
    dot_grid(c, 3, GREY)
    badge_minus(c, 11, 11)


@icon("controls/selectable.png")
def _(c):
    for x in range(1, 15, 2):
        c.rect(x, 1, x + 1, 2, INK)
        c.rect(x, 12, x + 1, 13, INK)
    for y in range(1, 13, 2):
        c.rect(1, y, 2, y + 1, INK)
        c.rect(14, y, 15, y + 1, INK)
    c.polygon([(7, 5), (7, 15.5), (9.5, 13), (11.5, 16), (13, 15), (11, 12.2), (14, 12)], WHITE)
    c.polygon([(7.8, 6.8), (7.8, 13.7), (9.6, 11.8), (11.7, 14.8), (12, 14.5), (10, 11.5), (12.2, 11.3)], INK)


@icon("controls/generate.png")
def _(c):
    page(c, 1, 1, 11, 15)
    c.polygon([(8, 5), (15.5, 10), (8, 15)], GREEN)


# -- dialog designer: toolbox of control kinds

def field(c, y0=4, y1=12):
    c.frame(1, y0, 15, y1, OUTLINE, WHITE)


def toolbox(kind, ext=".bmp"):
    def register(func):
        ICONS["toolbox/" + kind + ext] = (func, 16, None)
        return func

    return register


@toolbox("button")
def _(c):
    c.round_rect(0.5, 3.5, 15.5, 12.5, 2, OUTLINE)
    c.round_rect(1.5, 4.5, 14.5, 11.5, 1.5, rgb("e8e8e8"))
    c.text(5, 6, "OK", INK, small=True)


@toolbox("edit")
def _(c):
    field(c)
    c.text(3, 6, "AB", INK, small=True)
    c.rect(11, 5, 12, 11, INK)


@toolbox("pass")
def _(c):
    field(c)
    for x in (4, 8, 12):
        star(c, x, 8, 1.9, INK, 5, 0.5)


@toolbox("rich")
def _(c):
    c.frame(1, 1, 15, 15, OUTLINE, WHITE)
    c.rect(3, 3, 12, 4, RED)
    c.rect(3, 6, 10, 7, BLUE)
    c.rect(3, 9, 13, 10, GREEN)
    c.rect(3, 12, 8, 13, INK)


@toolbox("text")
def _(c):
    c.text(1, 4, "A", INK)
    c.text(7, 6, "a", INK)


@toolbox("link")
def _(c):
    c.text(2, 3, "a", BLUE)
    c.text(8, 3, "b", BLUE)
    c.rect(1, 12, 15, 13, BLUE)


@toolbox("combo")
def _(c):
    field(c)
    c.rect(10, 5, 14, 11, LIGHT)
    c.polygon([(10.5, 7), (13.5, 7), (12, 9.5)], INK)
    c.rect(3, 7, 8, 8, GREY)


def list_box(c, mark=None):
    c.frame(1, 1, 15, 15, OUTLINE, WHITE)
    for i, y in enumerate((3, 7, 11)):
        x = 3
        if mark == "check":
            c.frame(3, y, 6, y + 3, OUTLINE, WHITE)
            if i != 1:
                c.rect(4, y + 1, 5, y + 2, INK)
            x = 7
        elif mark == "radio":
            c.ring(4.5, y + 1.5, 1.3, 0.9, OUTLINE)
            if i == 0:
                c.disc(4.5, y + 1.5, 0.7, INK)
            x = 7
        c.rect(x, y + 1, 13, y + 2, BLUE if i == 0 and mark is None else GREY)
    if mark is None:
        c.rect(2, 3, 14, 6, LIGHTBLUE)
        c.rect(3, 4, 13, 5, BLUE)


@toolbox("list")
def _(c):
    list_box(c)


@toolbox("checkList")
def _(c):
    list_box(c, "check")


@toolbox("radioList")
def _(c):
    list_box(c, "radio")


@toolbox("check")
def _(c):
    c.frame(2, 2, 14, 14, OUTLINE, WHITE)
    check_mark(c, INK, 6.5, 10.5, 0.6, 1.8)


@toolbox("radio")
def _(c):
    c.disc(8, 8, 6, WHITE)
    c.ring(8, 8, 6, 1.2, OUTLINE)
    c.disc(8, 8, 2.8, INK)


@toolbox("icon")
def _(c):
    c.frame(1, 2, 15, 14, OUTLINE, rgb("bfe0ff"))
    c.disc(11, 5.5, 1.8, YELLOW)
    c.polygon([(2, 13), (6, 7), (9, 11), (11, 9), (14, 13)], GREEN)


@toolbox("box")
def _(c):
    c.frame(1, 4, 15, 15, OUTLINE)
    c.rect(3, 2, 10, 6, WHITE)
    c.text(4, 2, "AB", INK, small=True)


@toolbox("tab")
def _(c):
    c.frame(1, 5, 15, 15, OUTLINE, WHITE)
    c.frame(1, 1, 7, 6, OUTLINE, WHITE)
    c.rect(2, 5, 6, 6, WHITE)
    c.frame(7, 2, 12, 6, OUTLINE, LIGHT)
    c.rect(3, 8, 13, 9, GREY)
    c.rect(3, 11, 10, 12, GREY)


@toolbox("tabPage")
def _(c):
    c.frame(1, 5, 15, 15, OUTLINE, WHITE)
    c.frame(1, 1, 7, 6, OUTLINE, WHITE)
    c.rect(2, 5, 6, 6, WHITE)
    badge_plus(c, 11.5, 10.5)


@toolbox("vscroll")
def _(c):
    c.frame(4, 0, 12, 16, OUTLINE, LIGHT)
    c.polygon([(6, 4), (10, 4), (8, 1.5)], INK)
    c.polygon([(6, 12), (10, 12), (8, 14.5)], INK)
    c.rect(5, 6, 11, 10, GREY)


@toolbox("hscroll")
def _(c):
    c.frame(0, 4, 16, 12, OUTLINE, LIGHT)
    c.polygon([(4, 6), (4, 10), (1.5, 8)], INK)
    c.polygon([(12, 6), (12, 10), (14.5, 8)], INK)
    c.rect(6, 5, 10, 11, GREY)


@toolbox("menu", ".png")
def _(c):
    c.rect(0, 1, 16, 5, LIGHT)
    c.rect(1, 2, 5, 4, INK)
    c.rect(7, 2, 11, 4, GREY)
    c.frame(1, 5, 11, 15, OUTLINE, WHITE)
    for y in (7, 10, 13):
        c.rect(3, y, 9, y + 1, GREY)


# -- designer status bar

@icon("status/ruler.png")
def _(c):
    c.polygon([(0.5, 10), (10, 0.5), (15.5, 6), (6, 15.5)], rgb("e8c36a"))
    for i in range(1, 6):
        x, y = 1.5 + i * 1.6, 10.5 - i * 1.6
        length = 2.5 if i % 2 else 1.5
        c.line(x, y, x + length, y + length, 0.8, BROWN)


@icon("window.png")
def _(c):
    window(c, 0, 1, 14, 13)
    c.line(9, 9, 15, 15, 1.2, RED)
    c.polygon([(15.5, 15.5), (11.5, 15.5), (15.5, 11.5)], RED)


# ---------------------------------------------------------------------------

def render(path):
    func, width, height = ICONS[path]
    canvas = Canvas(width, height)
    func(canvas)
    return canvas.bmp() if path.endswith(".bmp") else canvas.png()


def main(argv):
    out = argv[1] if len(argv) > 1 else HERE
    for path in sorted(ICONS):
        target = os.path.join(out, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        data = render(path)
        with open(target, "wb") as f:
            f.write(data)
    print("wrote %d images under %s" % (len(ICONS), out))


if __name__ == "__main__":
    main(sys.argv)
