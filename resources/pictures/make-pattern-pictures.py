#!/usr/bin/python3
"""Draws the cell fill patterns and packs them into the two pattern archives.

A pattern archive is a picture collection: a ZIP archive whose entry "<index>.png" is the 8x8 RGBA
tile of fill pattern <index> (1 to 17, the patterns a cell format names after Solid).
SheetPat.zip holds the tiles black on white, for painters that take the set pixels as a mask;
SheetPatTemplate.zip holds them black on transparent, for writers that lay a colour under them.
Only the standard library is used, with fixed dates, so the archives do not depend on when they
were made.

    make-pattern-pictures.py SheetPat.zip SheetPatTemplate.zip
"""

import struct
import sys
import zipfile
import zlib

SIZE = 8
INK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)

# Whether pixel (x, y) of each pattern is set, by pattern index.
PATTERNS = {
    1: lambda x, y: (x + y) % 2 == 0,                         # 50 % grey
    2: lambda x, y: not (x % 2 == 0 and y % 2 == 0),          # 75 % grey
    3: lambda x, y: x % 2 == 0 and y % 2 == 0,                # 25 % grey
    4: lambda x, y: x % 4 == 0 and y % 2 == 0 and (x + y) % 4 == 0,  # 12.5 % grey
    5: lambda x, y: y % 4 == 0,                               # horizontal stripes
    6: lambda x, y: x % 4 == 0,                               # vertical stripes
    7: lambda x, y: (x - y) % 4 == 0,                         # diagonal stripes down
    8: lambda x, y: (x + y) % 4 == 0,                         # diagonal stripes up
    9: lambda x, y: x % 4 == 0 or y % 4 == 0,                 # grid
    10: lambda x, y: (x - y) % 4 == 0 or (x + y) % 4 == 0,    # diagonal crosshatch
    11: lambda x, y: y % 4 < 2,                               # thick horizontal stripes
    12: lambda x, y: x % 4 < 2,                               # thick vertical stripes
    13: lambda x, y: (x - y) % 4 < 2,                         # thick diagonal stripes down
    14: lambda x, y: (x + y) % 4 < 2,                         # thick diagonal stripes up
    15: lambda x, y: x % 8 < 2 or y % 8 < 2,                  # thick grid
    16: lambda x, y: (x - y) % 8 < 2 or (x + y) % 8 < 2,      # thick diagonal crosshatch
    17: lambda x, y: x % 4 == 0 and y % 4 == 0,               # 6.25 % grey
}


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + b"".join(bytes(pixel) for pixel in row) for row in rows)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write(path, background):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for index, is_set in sorted(PATTERNS.items()):
            rows = [[INK if is_set(x, y) else background for x in range(SIZE)] for y in range(SIZE)]
            entry = zipfile.ZipInfo("%d.png" % index, date_time=(1980, 1, 1, 0, 0, 0))
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, png(rows))


def main(arguments):
    if len(arguments) != 2:
        sys.exit(__doc__)
    write(arguments[0], WHITE)
    write(arguments[1], CLEAR)


if __name__ == "__main__":
    main(sys.argv[1:])
