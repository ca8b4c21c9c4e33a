#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the window icon and the monogram as 16-colour indexed PNG files in
ressources/, each at 32 x 32 and at twice that for high-density screens, and
the Windows program icon icone.ico holding both icon drawings. Run it
after changing the drawing; the PNG files are what the build uses. PNG rather
than XPM: Qt decodes it several times faster, which start-up pays."""
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ressources")

ICON_PALETTE = {
    ".": "None", "Y": "#FFFF00", "G": "#808080", "N": "#000080", "L": "#00FF00",
    "A": "#00FFFF", "S": "#C0C0C0", "K": "#000000",
}
MONOGRAM_PALETTE = {".": "None", "Y": "#FFFF00", "O": "#808000"}


def write_png(name, grid, palette):
    size = len(grid)
    used = [c for c in palette if any(c in row for row in grid)]
    index = {c: i for i, c in enumerate(used)}

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    plte = b"".join(bytes.fromhex("000000" if palette[c] == "None" else palette[c][1:])
                    for c in used)
    trns = bytes(0 if palette[c] == "None" else 255 for c in used)
    rows = b"".join(b"\0" + bytes(index[c] for c in row) for row in grid)
    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0))
           + chunk(b"PLTE", plte) + chunk(b"tRNS", trns)
           + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(png)
    return png


def write_ico(name, pngs):
    """An icon file whose images are PNG data, as Windows reads since Vista."""
    header = struct.pack("<HHH", 0, 1, len(pngs))
    offset = len(header) + 16 * len(pngs)
    entries = b""
    for size, png in pngs:
        # Width and height 0 stand for 256; 16-colour palette, one plane.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 16, 0, 1, 8,
                               len(png), offset)
        offset += len(png)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(header + entries + b"".join(png for _, png in pngs))


def rect(grid, x0, y0, x1, y1, colour, k):
    """Fills the 32-unit rectangle [x0, x1) x [y0, y1) at scale k."""
    for y in range(y0 * k, y1 * k):
        for x in range(x0 * k, x1 * k):
            grid[y][x] = colour


def icon(k):
    """A picture of the main window: navy panel with the three classes' digit
    marks, a grey keypad and button column, on a yellow ground with a shadow."""
    g = [["Y"] * (32 * k) for _ in range(32 * k)]
    rect(g, 4, 4, 30, 30, "G", k)          # shadow
    rect(g, 2, 2, 28, 28, "N", k)          # the window's navy panel
    for first, colour in ((4, "Y"), (11, "L"), (18, "A")):
        for i in range(3):
            rect(g, first + 2 * i, 5, first + 2 * i + 1, 10, colour, k)
    for row in range(3):                   # keypad 7 8 9 / 4 5 6 / 1 2 3
        for col in range(3):
            rect(g, 4 + 3 * col, 12 + 3 * row, 6 + 3 * col, 14 + 3 * row, "S", k)
    rect(g, 4, 21, 6, 23, "S", k)          # 0
    rect(g, 7, 21, 12, 23, "S", k)         # Valider
    for row in range(5):                   # the counting buttons
        rect(g, 17, 12 + 3 * row, 26, 14 + 3 * row, "S", k)
    return g


def monogram(k):
    """A bold yellow N with an olive edge, on a transparent ground."""
    n = 32 * k
    g = [["."] * n for _ in range(n)]

    def inside(x, y):
        # In 32-unit coordinates: two stems and the diagonal joining them.
        if 4 <= y < 28:
            if 7 <= x < 12 or 20 <= x < 25:
                return True
            # the diagonal runs from the top of the left stem to the bottom of the right one
            t = (y - 4) / 24.0
            centre = 9.5 + t * 13.0
            return abs(x - centre) < 3.0
        return False

    for y in range(n):
        for x in range(n):
            if inside((x + 0.5) / k, (y + 0.5) / k):
                g[y][x] = "Y"
    for y in range(n):
        for x in range(n):
            if g[y][x] == ".":
                near = any(0 <= y + dy < n and 0 <= x + dx < n and g[y + dy][x + dx] == "Y"
                           for dy in (-1, 0, 1) for dx in (-1, 0, 1))
                if near:
                    g[y][x] = "O"
    return g


icons = []
for scale, suffix in ((1, ""), (2, "@2x")):
    icons.append((32 * scale, write_png(f"icone{suffix}.png", icon(scale), ICON_PALETTE)))
    write_png(f"monogramme{suffix}.png", monogram(scale), MONOGRAM_PALETTE)
write_ico("icone.ico", icons)
