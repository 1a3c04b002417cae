#!/usr/bin/python3
"""Draws the component's standard pictures and packs them into tabracom.zip.

Each picture is a 16x16 RGBA PNG stored in the archive as "<number>.png", where the number is the
one the component registers the picture under. Only the standard library is used: the PNGs are
written with zlib and struct, the archive with zipfile (fixed dates, so the archive's content does
not depend on when it was made).

    make-standard-pictures.py OUTPUT.zip     writes the archive
    make-standard-pictures.py --check FILE   exits 1 unless FILE holds exactly these pictures
"""

import struct
import sys
import zipfile
import zlib

SIZE = 16

# Colours (r, g, b, a).
CLEAR = (0, 0, 0, 0)
INK = (64, 64, 64, 255)
GRID = (150, 150, 150, 255)
PAPER = (255, 255, 255, 255)
HEADER = (200, 210, 225, 255)
BLUE = (40, 100, 200, 255)
GREEN = (40, 160, 60, 255)
RED = (210, 40, 40, 255)
ORANGE = (240, 150, 30, 255)
YELLOW = (250, 220, 80, 255)
SKY = (150, 200, 245, 255)
LAND = (90, 170, 80, 255)


class Canvas:
    def __init__(self):
        self.pixels = [[CLEAR] * SIZE for _ in range(SIZE)]

    def point(self, x, y, colour):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.pixels[y][x] = colour

    def fill(self, x0, y0, x1, y1, colour):
        """Fills the rectangle with corners (x0, y0) and (x1, y1), both included."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.point(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        self.line(x0, y0, x1, y0, colour)
        self.line(x0, y1, x1, y1, colour)
        self.line(x0, y0, x0, y1, colour)
        self.line(x1, y0, x1, y1, colour)

    def line(self, x0, y0, x1, y1, colour, dash=0):
        """Bresenham's line; with dash n, runs of n points drawn and n skipped."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        error, step = dx + dy, 0
        while True:
            if not dash or (step // dash) % 2 == 0:
                self.point(x0, y0, colour)
            if (x0, y0) == (x1, y1):
                return
            step += 1
            doubled = 2 * error
            if doubled >= dy:
                error += dy
                x0 += sx
            if doubled <= dx:
                error += dx
                y0 += sy

    def disc(self, cx, cy, radius, colour, outline=None):
        for y in range(SIZE):
            for x in range(SIZE):
                d = (x - cx) ** 2 + (y - cy) ** 2
                if d <= radius * radius:
                    inner = d <= (radius - 1) * (radius - 1)
                    self.point(x, y, colour if inner or outline is None else outline)

    def sheet(self):
        """A blank page, the ground of the document commands."""
        self.fill(2, 1, 13, 14, PAPER)
        self.frame(2, 1, 13, 14, INK)

    def table(self, x0, y0, x1, y1, step=4):
        self.fill(x0, y0, x1, y1, PAPER)
        for x in range(x0, x1 + 1, step):
            self.line(x, y0, x, y1, GRID)
        for y in range(y0, y1 + 1, step):
            self.line(x0, y, x1, y, GRID)
        self.frame(x0, y0, x1, y1, INK)

    def plus(self, cx, cy, colour):
        self.fill(cx - 2, cy, cx + 2, cy, colour)
        self.fill(cx, cy - 2, cx, cy + 2, colour)

    def cross(self, cx, cy, colour):
        self.line(cx - 2, cy - 2, cx + 2, cy + 2, colour)
        self.line(cx - 2, cy + 2, cx + 2, cy - 2, colour)

    def bubble(self):
        self.fill(1, 2, 12, 9, YELLOW)
        self.frame(1, 2, 12, 9, INK)
        self.line(3, 10, 3, 12, INK)
        self.line(4, 10, 6, 10, INK)
        self.line(3, 12, 5, 10, INK)


def chart(c):
    c.line(1, 1, 1, 14, INK)
    c.line(1, 14, 14, 14, INK)
    c.fill(3, 8, 5, 13, BLUE)
    c.fill(7, 4, 9, 13, GREEN)
    c.fill(11, 10, 13, 13, ORANGE)


def show_grid(c):
    c.table(1, 1, 14, 14, step=3)


def show_headers(c):
    c.table(1, 1, 14, 14)
    c.fill(2, 2, 13, 4, HEADER)
    c.fill(2, 2, 4, 13, HEADER)
    c.frame(1, 1, 14, 14, INK)


def read_only(c):
    c.sheet()
    c.fill(6, 9, 11, 13, ORANGE)
    c.frame(6, 9, 11, 13, INK)
    c.frame(7, 6, 10, 9, INK)


def fix_table(c):
    c.table(1, 1, 14, 14)
    c.line(5, 1, 5, 14, BLUE)
    c.line(6, 1, 6, 14, BLUE)
    c.line(1, 5, 14, 5, BLUE)
    c.line(1, 6, 14, 6, BLUE)


def insert_comment(c):
    c.bubble()
    c.plus(12, 12, GREEN)


def delete_comment(c):
    c.bubble()
    c.cross(12, 12, RED)


def page_break(c, mark, colour):
    c.sheet()
    c.line(2, 7, 13, 7, BLUE, dash=2)
    c.fill(3, 3, 9, 3, GRID)
    c.fill(3, 10, 9, 10, GRID)
    mark(11, 11, colour)


def insert_page_break(c):
    page_break(c, c.plus, GREEN)


def delete_page_break(c):
    page_break(c, c.cross, RED)


def show_comments(c):
    c.table(1, 1, 14, 14)
    for x, y in ((8, 2), (12, 6), (4, 10)):
        c.fill(x, y, x + 1, y, RED)
        c.point(x + 1, y + 1, RED)


def show_groups(c):
    c.line(4, 2, 4, 13, INK)
    c.line(4, 13, 7, 13, INK)
    c.fill(2, 1, 6, 5, PAPER)
    c.frame(2, 1, 6, 5, INK)
    c.fill(3, 3, 5, 3, INK)
    for y in (7, 10, 13):
        c.fill(8, y - 1, 14, y, HEADER)


def gantt_chart(c):
    c.line(1, 1, 1, 14, INK)
    for row, (start, end, colour) in enumerate(((2, 7, BLUE), (5, 11, GREEN), (9, 14, ORANGE))):
        y = 3 + row * 4
        c.fill(start, y, end, y + 2, colour)


def pivot_chart(c):
    c.table(1, 1, 8, 8, step=3)
    c.fill(10, 8, 11, 14, BLUE)
    c.fill(13, 4, 14, 14, GREEN)
    c.fill(2, 11, 3, 14, ORANGE)
    c.fill(5, 12, 6, 14, ORANGE)


def dendrogram(c):
    for x in (2, 5, 9, 13):
        c.fill(x - 1, 13, x, 14, BLUE)
    c.line(2, 12, 2, 9, INK)
    c.line(5, 12, 5, 9, INK)
    c.line(2, 9, 5, 9, INK)
    c.line(9, 12, 9, 7, INK)
    c.line(13, 12, 13, 7, INK)
    c.line(9, 7, 13, 7, INK)
    c.line(3, 9, 3, 3, INK)
    c.line(11, 7, 11, 3, INK)
    c.line(3, 3, 11, 3, INK)
    c.line(7, 3, 7, 1, INK)


def geographical_schema(c):
    c.disc(7.5, 7.5, 7, SKY, INK)
    c.fill(4, 4, 7, 7, LAND)
    c.fill(9, 8, 11, 12, LAND)
    c.line(1, 7, 14, 7, INK, dash=1)
    c.line(7, 1, 7, 14, INK, dash=1)


def picture(c):
    c.fill(1, 2, 14, 13, SKY)
    c.disc(11, 5, 2, YELLOW)
    for x in range(2, 14):
        top = 12 - min(abs(x - 6), 5) if x < 10 else 9 + abs(x - 11) // 2
        c.fill(x, max(top, 6), x, 12, LAND)
    c.frame(1, 2, 14, 13, INK)


# (number in the archive, drawing), in the order the component registers them.
PICTURES = [
    (5, chart),
    (11, show_grid),
    (12, show_headers),
    (14, read_only),
    (15, fix_table),
    (19, insert_comment),
    (20, delete_comment),
    (21, insert_page_break),
    (22, delete_page_break),
    (23, show_comments),
    (29, show_groups),
    (32, gantt_chart),
    (33, pivot_chart),
    (34, dendrogram),
    (35, geographical_schema),
    (3, picture),
]

FIXED_DATE = (1980, 1, 1, 0, 0, 0)


def raw_rows(canvas):
    """The image data before compression: filter byte 0, then RGBA bytes, for every row."""
    data = bytearray()
    for row in canvas.pixels:
        data.append(0)
        for pixel in row:
            data.extend(pixel)
    return bytes(data)


def png(canvas):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA, no interlace
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw_rows(canvas), 9))
            + chunk(b"IEND", b""))


def drawn(draw):
    canvas = Canvas()
    draw(canvas)
    return canvas


def entry_name(number):
    return "%d.png" % number


def write_archive(path):
    with zipfile.ZipFile(path, "w") as archive:
        for number, draw in PICTURES:
            info = zipfile.ZipInfo(entry_name(number), FIXED_DATE)
            info.compress_type = zipfile.ZIP_STORED  # PNG data is compressed already
            archive.writestr(info, png(drawn(draw)))


def image_data(png_bytes):
    """The decompressed IDAT data of a PNG, or None when it is not one."""
    if not png_bytes.startswith(b"\x89PNG\r\n\x1a\n"):
        return None
    position, idat = 8, b""
    while position + 8 <= len(png_bytes):
        length, kind = struct.unpack(">I4s", png_bytes[position:position + 8])
        if kind == b"IDAT":
            idat += png_bytes[position + 8:position + 8 + length]
        position += 12 + length
    return zlib.decompress(idat)


def check_archive(path):
    """Problems of the archive at path against the pictures drawn here; empty when it matches."""
    problems = []
    with zipfile.ZipFile(path) as archive:
        names = archive.namelist()
        expected = [entry_name(number) for number, _ in PICTURES]
        if names != expected:
            problems.append("entries %s, expected %s" % (names, expected))
        for number, draw in PICTURES:
            name = entry_name(number)
            if name in names and image_data(archive.read(name)) != raw_rows(drawn(draw)):
                problems.append("%s differs from its drawing" % name)
    return problems


def main(arguments):
    if len(arguments) == 2 and arguments[0] == "--check":
        problems = check_archive(arguments[1])
        for problem in problems:
            print("%s: %s" % (arguments[1], problem), file=sys.stderr)
        return 1 if problems else 0
    if len(arguments) == 1 and not arguments[0].startswith("-"):
        write_archive(arguments[0])
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
