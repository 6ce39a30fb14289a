#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the page's app icons, a program's lines with the run line marked, as PNG files.

Usage: make_icons.py FOLDER SIZE...   (writes FOLDER/icon-SIZE.png for each SIZE)
"""

import struct
import sys
import zlib
from pathlib import Path

BACKGROUND = (0x1f, 0x3a, 0x5f, 0xff)
LINE = (0xe8, 0xee, 0xf4, 0xff)
RUN_LINE = (0xff, 0xd0, 0x40, 0xff)
CLEAR = (0, 0, 0, 0)
# The program's lines: where each starts and ends across the icon, in sixteenths; the third
# is the run's line.
LINES = [(3, 11), (3, 8), (5, 13), (5, 10), (3, 9)]
RUN = 2


def pixel(x, y, size):
    """The colour at (x, y) of an icon `size` pixels wide: a square with rounded corners."""
    unit = size / 16
    radius = 3 * unit
    cx = min(max(x + 0.5, radius), size - radius)
    cy = min(max(y + 0.5, radius), size - radius)
    if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 > radius ** 2:
        return CLEAR
    row = (y / unit - 3) / 2.1
    index = int(row)
    if 0 <= index < len(LINES) and row - index < 0.55:
        start, end = LINES[index]
        if start * unit <= x < end * unit:
            return RUN_LINE if index == RUN else LINE
    return BACKGROUND


def png(size):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y, size)) for x in range(size))
                    for y in range(size))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    folder = Path(sys.argv[1])
    for size in sys.argv[2:]:
        (folder / f"icon-{size}.png").write_bytes(png(int(size)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
