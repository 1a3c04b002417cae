#!/usr/bin/python3
"""Adds two conditional formats to the first worksheet of an XLS workbook: a colour scale (white
at the minimum, yellow at the median, red at the maximum; CONDFMT12 and CF12 records) over all
65,536 rows of column C and a cell-value rule ("greater than 500" gives a red fill; CONDFMT and
CF records) over all rows of column D. The records go before the sheet's EOF; the sheets after it
move along. Usage: add_xls_conditional_formats.py IN.xls OUT.xls"""
import struct
import sys

import olefile
from xlwt.CompoundDoc import XlsDoc

BOF, EOF, BOUNDSHEET = 0x0809, 0x000A, 0x0085
CONDFMT, CF, CONDFMT12, CF12 = 0x01B0, 0x01B1, 0x0879, 0x087A


def record(rid, body):
    return struct.pack("<HH", rid, len(body)) + body


def frt(rid):
    return struct.pack("<HH8x", rid, 0)


def column(col):
    # rows 0 to 65535 of one column, as a bounding range and a list of one range
    ref = struct.pack("<4H", 0, 0xFFFF, col, col)
    return ref + struct.pack("<H", 1) + ref


def colour_scale(col):
    block = record(CONDFMT12, frt(CONDFMT12) + struct.pack("<HH", 1, 1 << 1) + column(col))
    head = frt(CF12) + struct.pack("<BBHH", 3, 0, 0, 0) + struct.pack("<IH", 0, 0)
    head += struct.pack("<HBHHB", 0, 0, 1, 0, 16) + bytes(16)
    scale = struct.pack("<HBBBB", 0, 0, 3, 3, 0)
    scale += struct.pack("<BH", 2, 0) + struct.pack("<d", 0)
    scale += struct.pack("<BH", 5, 0) + struct.pack("<dd", 50, 0.5)
    scale += struct.pack("<BH", 3, 0) + struct.pack("<d", 1)
    for position, bgr in ((0, 0xFFFFFF), (0.5, 0x00FFFF), (1, 0x0000FF)):
        scale += struct.pack("<dIId", position, 2, bgr, 0)
    return block + record(CF12, head + scale)


def value_rule(col):
    block = record(CONDFMT, struct.pack("<HH", 1, 2 << 1) + column(col))
    dxfn = struct.pack("<IH", 0x0000FFFF | 1 << 29 | 1 << 17, 0) + struct.pack("<HH", 1 << 10, 10 << 7)
    formula = struct.pack("<BH", 0x1E, 500)
    return block + record(CF, struct.pack("<BBHH", 1, 5, len(formula), 0) + dxfn + formula)


def records(stream):
    at = 0
    while at + 4 <= len(stream):
        rid, length = struct.unpack_from("<HH", stream, at)
        yield at, rid, length
        at += 4 + length


stream = olefile.OleFileIO(sys.argv[1]).openstream("Workbook").read()
sheets = [(at, struct.unpack_from("<I", stream, at + 4)[0]) for at, rid, _ in records(stream) if rid == BOUNDSHEET]
first = min(offset for _, offset in sheets)
depth, end = 0, None
for at, rid, length in records(stream[first:]):
    depth += rid == BOF
    depth -= rid == EOF
    if depth == 0:
        end = first + at
        break
added = colour_scale(2) + value_rule(3)
out = bytearray(stream[:end] + added + stream[end:])
for at, offset in sheets:
    if offset > first:
        struct.pack_into("<I", out, at + 4, offset + len(added))
XlsDoc().save(sys.argv[2], bytes(out))
