"""Compares the dump of an imported workbook (tests/import/xlsx/DocumentDump.h) with what openpyxl
reads of the same workbook (data_only: the cached values of formulas).

Each visible sheet that the import took lies in the document as the named area of its name; its
cells are found there. "cells" compares the cell values of every sheet: numbers as numbers,
dates and times to the second, booleans as the component's texts. "full" compares the formats,
rows, columns, groups, merges, areas, page breaks and fixed panes too (for workbooks that the
tests make). Prints "OK", or one line per difference (at most 30), or "UNREADABLE ..." when
openpyxl gives no answer.

usage: xlsx_document_compare.py cells|full BOOK.xlsx DUMP TRUE_TEXT FALSE_TEXT
"""
import datetime
import math
import re
import subprocess
import sys
import warnings
import zipfile

import openpyxl

ESCAPE = re.compile(r"_x([0-9A-Fa-f]{4})_")
UNESCAPE = {"\\\\": "\\", "\\t": "\t", "\\n": "\n", "\\r": "\r"}


def unescaped(field):
    return re.sub(r"\\[\\tnr]", lambda m: UNESCAPE[m.group(0)], field)


def read_dump(path):
    lines = {}
    with open(path, encoding="utf-8") as file:
        for line in file.read().split("\n"):
            if line:
                fields = line.split("\t")
                lines.setdefault(fields[0], []).append(fields[1:])
    return lines


def area_name(title):
    name = "".join(c if c.isalnum() or c == "_" else "_" for c in title)
    if not name or not (name[0].isalpha() or name[0] == "_"):
        name = "_" + name
    return name


def sheet_areas(workbook, dump):
    """(sheet, top row, bottom row) of every visible sheet that has an area, in order."""
    areas = sorted(((int(top), int(bottom), unescaped(name)) for name, top, bottom in dump.get("area", [])))
    placed, index = [], 0
    for sheet in workbook.worksheets:
        if sheet.sheet_state != "visible":
            continue
        if index < len(areas):
            top, bottom, name = areas[index]
            wanted = area_name(sheet.title).lower()
            if name.lower() == wanted or re.fullmatch(re.escape(wanted) + r"\d+", name.lower()):
                placed.append((sheet, top, bottom))
                index += 1
                continue
        placed.append((sheet, None, None))
    return placed


def expected_value(value, true_text, false_text):
    """(kind, value) as the dump writes it; None for an empty cell."""
    if value is None or value == "":
        return None
    if isinstance(value, bool):
        return ("t", true_text if value else false_text)
    if isinstance(value, str):
        # openpyxl leaves the _xHHHH_ escapes of SpreadsheetML as written; they stand for a character.
        return ("t", ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), value))
    if isinstance(value, (int, float)):
        return ("n", float(value))
    if isinstance(value, datetime.datetime):
        return ("d", value.replace(microsecond=0) + datetime.timedelta(seconds=round(value.microsecond / 1e6)))
    if isinstance(value, datetime.date):
        return ("d", datetime.datetime(value.year, value.month, value.day))
    if isinstance(value, datetime.time):
        return ("time", value.hour * 3600 + value.minute * 60 + value.second + round(value.microsecond / 1e6))
    if isinstance(value, datetime.timedelta):
        return ("span", round(value.total_seconds()))
    return ("t", str(value))


def same_value(kind, mine, theirs, epoch):
    want_kind, want = theirs
    if want_kind == "n":
        if kind != "n":
            return False
        return math.isclose(float(mine), want, rel_tol=1e-12, abs_tol=1e-300)
    if want_kind == "t":
        return kind == "t" and unescaped(mine) == want
    if kind != "d":
        return False
    date = datetime.datetime.strptime(mine, "%Y-%m-%dT%H:%M:%S")
    seconds = date.hour * 3600 + date.minute * 60 + date.second
    if want_kind == "time":
        return seconds == want % 86400
    if want_kind == "span":
        # A duration is the serial as a date; the 1900 system counts a day that was not.
        return seconds == want % 86400 and abs((date - epoch).days - want // 86400) <= 2
    return abs((date - want).total_seconds()) <= 1


def compare_cells(workbook, placed, dump, true_text, false_text, differences):
    mine = {(int(r), int(c)): (kind, value) for r, c, kind, value in dump.get("cell", [])}
    theirs = {}
    for sheet, top, _ in placed:
        for (row, column), cell in sheet._cells.items():
            value = expected_value(cell.value, true_text, false_text)
            if value is None:
                continue
            if top is None:
                differences.append("sheet %r has values but no area" % sheet.title)
                break
            theirs[(top + row - 1, column - 1)] = value
    for position in sorted(set(mine) | set(theirs)):
        if position not in theirs:
            differences.append("cell %s: %r, openpyxl none" % (position, mine[position]))
        elif position not in mine:
            differences.append("cell %s: none, openpyxl %r" % (position, theirs[position]))
        elif not same_value(mine[position][0], mine[position][1], theirs[position], workbook.epoch):
            differences.append("cell %s: %r, openpyxl %r" % (position, mine[position], theirs[position]))


# ---- the full comparison --------------------------------------------------------------------

HORIZONTAL = {"left": "0", "right": "2", "justify": "4", "general": "5", "distributed": "5", "fill": "5",
              "center": "6", "centerContinuous": "6"}


def rgb(color):
    if color is None or color.type != "rgb" or not isinstance(color.rgb, str):
        return None
    return color.rgb[-6:].upper()


# The advance of the digits of the Office faces in units of a 2048-unit em (the same in their
# metric-compatible twins Carlito, Liberation Sans, Liberation Serif and Liberation Mono).
KNOWN_DIGITS = {"calibri": 1038, "arial": 1139, "times new roman": 1024, "courier new": 1229}


def zero_widths(workbook):
    """The whole pixel widths of "0" that the default font may have at 96 dpi: that of the digits
    of a known face at its size; else by the font file that fontconfig gives for its name,
    measured by PIL (hinting may move it by a pixel)."""
    from PIL import ImageFont

    font = workbook._fonts[0]
    known = KNOWN_DIGITS.get((font.name or "").lower())
    if known:
        return [math.floor(known / 2048 * (font.sz or 11) * 96 / 72 + 0.5)]
    path = subprocess.run(["fc-match", "-f", "%{file}", font.name or "sans-serif"], capture_output=True, text=True).stdout
    scale = 64
    measured = ImageFont.truetype(path, size=round((font.sz or 11) * 96 / 72 * scale)).getlength("0") / scale
    return sorted({math.floor(measured) - 1, math.floor(measured), math.ceil(measured), math.ceil(measured) + 1} - {0})


def column_eighths(width, zero_width):
    # The whole pixels of a width in 256ths of the digit, as spreadsheets count them: half a
    # pixel's worth of 256ths added, then truncated.
    pixels = math.trunc((round(width * 256) + math.trunc(128 / zero_width)) * zero_width / 256)
    return int(math.floor(pixels * 3 * 8 / 21 + 0.5))


def expected_groups(levels, offset, kind):
    """Groups of the runs of lines at each outline level: (kind, begin, end, level - 1)."""
    groups = []
    for level in range(1, max(levels.values(), default=0) + 1):
        run = None
        for line in sorted(levels) + [None]:
            inside = line is not None and levels[line] >= level
            if inside and run and line == run[1] + 1:
                run[1] = line
                continue
            if run:
                groups.append((kind, str(run[0] + offset), str(run[1] + offset), str(level - 1)))
                run = None
            if inside:
                run = [line, line]
    return groups


def compare_full(workbook, placed, dump, differences):
    content = [(sheet, top, bottom) for sheet, top, bottom in placed if top is not None]
    mine_formats = {(int(f[0]), int(f[1])): f[2:] for f in dump.get("format", [])}
    for sheet, top, _ in content:
        for (row, column), cell in sheet._cells.items():
            if cell.value is None:
                continue
            position = (top + row - 1, column - 1)
            mine = mine_formats.get(position)
            if mine is None:
                differences.append("format %s: none" % (position,))
                continue
            bold, italic, underline, strike, size, face, text_color, back_color, horizontal, wrap, locked = mine
            f, fill, a = cell.font, cell.fill, cell.alignment
            want = {"bold": "1" if f.b else "0", "italic": "1" if f.i else "0", "underline": "1" if f.u else "0",
                    "strike": "1" if f.strike else "0", "size": str(int(f.sz * 10)), "face": f.name,
                    "wrap": "1" if a.wrap_text else "0"}
            got = {"bold": bold, "italic": italic, "underline": underline, "strike": strike, "size": size,
                   "face": unescaped(face), "wrap": wrap}
            if rgb(f.color):
                want["text colour"], got["text colour"] = rgb(f.color), text_color
            if fill.fill_type == "solid" and rgb(fill.fgColor):
                want["back colour"], got["back colour"] = rgb(fill.fgColor), back_color
            if a.horizontal:
                want["horizontal"], got["horizontal"] = HORIZONTAL[a.horizontal], horizontal
            if cell.protection.locked is False:
                want["unlocked"], got["unlocked"] = "0", locked
            for key in want:
                if want[key] != got[key]:
                    differences.append("format %s %s: %r, openpyxl %r" % (position, key, got[key], want[key]))

    rows = {int(r): (height, hidden) for r, height, hidden in dump.get("row", [])}
    expected_rows = {}
    for sheet, top, _ in content:
        for index, dimension in sheet.row_dimensions.items():
            height = str(round(dimension.height * 4)) if dimension.height is not None and dimension.customHeight else "-"
            if height != "-" or dimension.hidden:
                expected_rows[top + index - 1] = (height, "1" if dimension.hidden else "0")
    if rows != expected_rows:
        differences.append("rows %s, openpyxl %s" % (sorted(rows.items()), sorted(expected_rows.items())))

    columns = {(int(s), int(c)): (width, hidden) for s, c, width, hidden in dump.get("column", [])}
    candidates = zero_widths(workbook)
    best = None
    for zero_width in candidates:
        expected_columns, problems = {}, []
        for set_index, (sheet, _, _) in enumerate(content):
            last = max(sheet.max_column, max((r.max_col for r in sheet.merged_cells.ranges), default=0))
            for dimension in sheet.column_dimensions.values():
                for column in range(dimension.min or 1, min(dimension.max or 0, last) + 1):
                    width = dimension.width if dimension.customWidth or dimension.width else 0
                    expected_columns[(set_index, column - 1)] = (str(column_eighths(width, zero_width)),
                                                                 "1" if dimension.hidden else "0")
        for key in sorted(set(columns) | set(expected_columns)):
            if columns.get(key) != expected_columns.get(key):
                problems.append("column %s: %s, openpyxl %s" % (key, columns.get(key), expected_columns.get(key)))
        if best is None or len(problems) < len(best):
            best = problems
    differences.extend(best or [])

    groups = sorted(tuple(g[:4]) for g in dump.get("group", []))
    expected = []
    for set_index, (sheet, top, _) in enumerate(content):
        expected += expected_groups({i - 1: d.outline_level for i, d in sheet.row_dimensions.items() if d.outline_level},
                                    top, "rows")
        levels = {}
        for d in sheet.column_dimensions.values():
            for column in range(d.min or 1, (d.max or 0) + 1):
                if d.outline_level:
                    levels[column - 1] = d.outline_level
        expected += expected_groups(levels, 0, "columns")
    if groups != sorted(expected):
        differences.append("groups %s, openpyxl %s" % (groups, sorted(expected)))

    merges = sorted(tuple(int(v) for v in m) for m in dump.get("merge", []))
    expected_merges = sorted((top + r.min_row - 1, r.min_col - 1, top + r.max_row - 1, r.max_col - 1)
                             for sheet, top, _ in content for r in sheet.merged_cells.ranges)
    if merges != expected_merges:
        differences.append("merges %s, openpyxl %s" % (merges, expected_merges))

    for sheet, top, bottom in content:
        last = max([sheet.max_row] + [i for i, d in sheet.row_dimensions.items() if d.height or d.hidden or d.outline_level] +
                   [r.max_row for r in sheet.merged_cells.ranges])
        if bottom != top + last - 1:
            differences.append("area of %r: rows %d..%d, openpyxl %d rows" % (sheet.title, top, bottom, last))

    breaks = sorted(int(b[0]) for b in dump.get("break", []))
    expected_breaks = set()
    for sheet, top, bottom in content:
        if len(content) > 1:
            expected_breaks.add(bottom)
        for brk in sheet.row_breaks.brk:
            expected_breaks.add(top + brk.id - 1)
    if breaks != sorted(expected_breaks):
        differences.append("breaks %s, openpyxl %s" % (breaks, sorted(expected_breaks)))

    fixed = dump.get("fixed", [["0", "0"]])[0]
    expected_fixed = ["0", "0"]
    first = content[0][0] if content else None
    if first is not None and first.freeze_panes:
        row, column = openpyxl.utils.cell.coordinate_to_tuple(first.freeze_panes)
        expected_fixed = [str(row - 1), str(column - 1)]
    if fixed != expected_fixed:
        differences.append("fixed %s, openpyxl %s" % (fixed, expected_fixed))


def is_strict(book):
    with zipfile.ZipFile(book) as package:
        names = [n for n in package.namelist() if n.lower() == "xl/workbook.xml"]
        return bool(names) and b"purl.oclc.org/ooxml/spreadsheetml/main" in package.read(names[0])


def main():
    mode, book, dump_path, true_text, false_text = sys.argv[1:6]
    try:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            workbook = openpyxl.load_workbook(book, data_only=True)
    except Exception as error:  # no independent answer for this workbook
        print("UNREADABLE %s" % type(error).__name__)
        return
    if all(not sheet._cells for sheet in workbook.worksheets) and is_strict(book):
        print("UNREADABLE strict")  # openpyxl reads no cells of the strict form
        return
    dump = read_dump(dump_path)
    placed = sheet_areas(workbook, dump)
    differences = []
    compare_cells(workbook, placed, dump, true_text, false_text, differences)
    if mode == "full":
        compare_full(workbook, placed, dump, differences)
    print("\n".join(differences[:30]) if differences else "OK")


main()
