"""Reads a workbook with xlrd (formatting_info=True) and prints what the tests compare as JSON:
per sheet its name, the cells (value and number-format code), the line styles of the cells'
borders (left, top, right, bottom; cells with some border only), merged ranges, the column entries
(width, hidden, outline level), the row entries (height, hidden, outline level), the row and
column page breaks, the page header and footer, the colours of the cells' fills; the fonts' face
names, the palette's first colours and the one it may replace first (24), and the defined names
(name, sheet, the areas they refer to as sheets, rows and columns from first to beyond last, and
a single area as xlrd's area2d gives it) with the keys of xlrd's name map.

  xls_probe.py FILE
"""
import json
import struct
import sys

import olefile
import xlrd

HEADER, FOOTER = 0x0014, 0x0015


def page_texts(path):
    """The HEADER and FOOTER texts of each sheet, in sheet order (xlrd does not read them)."""
    data = olefile.OleFileIO(path).openstream("Workbook").read()
    sheets, at = [], 0
    while at + 4 <= len(data):
        rid, length = struct.unpack_from("<HH", data, at)
        body = data[at + 4:at + 4 + length]
        if rid == 0x0809 and struct.unpack_from("<H", body, 2)[0] == 0x0010:
            sheets.append({"header": "", "footer": ""})
        elif rid in (HEADER, FOOTER) and sheets and len(body) >= 3:
            count, flags = struct.unpack_from("<HB", body, 0)
            text = body[3:3 + 2 * count].decode("utf-16-le") if flags & 1 else body[3:3 + count].decode("latin-1")
            sheets[-1]["header" if rid == HEADER else "footer"] = text
        at += 4 + length
    return sheets


def sheet_of(book, sheet):
    cells = {}
    fills = {}
    borders = {}
    for row in range(sheet.nrows):
        for column in range(sheet.ncols):
            cell = sheet.cell(row, column)
            if cell.ctype == xlrd.XL_CELL_EMPTY:
                continue
            xf = book.xf_list[cell.xf_index]
            code = book.format_map[xf.format_key].format_str
            font = book.font_list[xf.font_index].name
            value = cell.value
            if cell.ctype == xlrd.XL_CELL_TEXT and len(value) > 40:
                value = "%s...(%d)" % (value[:10], len(value))
            cells[xlrd.cellname(row, column)] = {"type": cell.ctype, "value": value, "format": code, "font": font}
            lines = [xf.border.left_line_style, xf.border.top_line_style, xf.border.right_line_style,
                     xf.border.bottom_line_style]
            if any(lines):
                borders[xlrd.cellname(row, column)] = lines
            if xf.background.fill_pattern == 1:
                fills[xlrd.cellname(row, column)] = list(book.colour_map[xf.background.pattern_colour_index])
    columns = {str(c): {"width": info.width, "hidden": info.hidden, "level": info.outline_level}
               for c, info in sorted(sheet.colinfo_map.items())}
    rows = {str(r): {"height": info.height, "hidden": info.hidden, "level": info.outline_level}
            for r, info in sorted(sheet.rowinfo_map.items())}
    merged = sorted("%s:%s" % (xlrd.cellname(r0, c0), xlrd.cellname(r1 - 1, c1 - 1))
                    for r0, r1, c0, c1 in sheet.merged_cells)
    return {"name": sheet.name, "cells": cells, "borders": borders, "fills": fills, "merged": merged, "columns": columns,
            "rows": rows,
            "row_breaks": [list(b) for b in sheet.horizontal_page_breaks],
            "column_breaks": [list(b) for b in sheet.vertical_page_breaks]}


def names_of(book):
    names = []
    for name in book.name_obj_list:
        areas = []
        if name.result is not None and name.result.kind == xlrd.oREF:
            areas = [list(ref.coords) for ref in name.result.value]
        entry = {"name": name.name, "builtin": name.builtin, "scope": name.scope, "areas": areas}
        if len(areas) == 1:
            sheet, rows_from, rows_to, columns_from, columns_to = name.area2d(clipped=False)
            entry["area2d"] = [sheet.name, rows_from, rows_to, columns_from, columns_to]
        names.append(entry)
    return names


def main(path):
    book = xlrd.open_workbook(path, formatting_info=True)
    result = {
        "sheets": [dict(sheet_of(book, s), **texts) for s, texts in zip(book.sheets(), page_texts(path))],
        "fonts": sorted({f.name for f in book.font_list}),
        "palette": {str(i): list(book.colour_map[i]) for i in (8, 9, 10, 11, 24)},
        "names": names_of(book),
        "name_map": sorted(book.name_map),
    }
    print(json.dumps(result, ensure_ascii=True, sort_keys=True))


if __name__ == "__main__":
    main(sys.argv[1])
