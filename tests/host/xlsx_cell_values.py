"""Compares the text that `tabra convert book.xlsx book.txt` wrote with the cell values that
openpyxl reads from the same workbook (data_only: the cached values of formulas).

The sheets that the import takes (not hidden) stand one below the other in the text; empty rows
are left out on both sides, so the rows of values are compared in order, each as its columns and
values. Numbers in the General format are compared as numbers (rounded to the digits that fit
its width of 11 characters when they do not all fit), texts as they stand, booleans as
the component's texts; a number or date under another number format shows the text of that
format, which only has to be there (the import tests compare those values as typed values).
Prints "OK", or one line per difference (at most 20).

usage: xlsx_cell_values.py BOOK.xlsx BOOK.txt TRUE_TEXT FALSE_TEXT
"""
import csv
import datetime
import math
import re
import sys
import warnings
import zipfile

import openpyxl


ESCAPE = re.compile(r"_x([0-9A-Fa-f]{4})_")


# The text of a number under a number format other than General: any text.
FORMATTED = object()


def expected_text(value, number_format, true_text, false_text):
    if isinstance(value, (int, float, datetime.date, datetime.time, datetime.timedelta)) and not isinstance(value, bool):
        if number_format != "General":
            return FORMATTED
    if isinstance(value, str):
        # openpyxl leaves the _xHHHH_ escapes of SpreadsheetML as written; they stand for a character.
        return ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), value)
    if isinstance(value, bool):
        return true_text if value else false_text
    if isinstance(value, datetime.datetime):
        if value.time() == datetime.time(0, 0):
            return value.strftime("%Y-%m-%d")
        return value.strftime("%Y-%m-%d %H:%M:%S")
    if isinstance(value, datetime.date):
        return value.strftime("%Y-%m-%d")
    if isinstance(value, datetime.time):
        return value.strftime("%H:%M:%S")
    if isinstance(value, datetime.timedelta):
        seconds = round(abs(value.total_seconds()))
        sign = "-" if value.total_seconds() < 0 else ""
        return "%s%d:%02d:%02d" % (sign, seconds // 3600, seconds // 60 % 60, seconds % 60)
    return value


# The General form shows a number in at most this many characters, rounded to the digits that fit.
GENERAL_WIDTH = 11


def last_digit_unit(text):
    """The value of one unit of the last digit a number text shows ("1.25" 0.01, "1.5E+12" 1e11)."""
    mantissa, _, exponent = text.upper().partition("E")
    decimals = len(mantissa.partition(".")[2])
    return 10.0 ** ((int(exponent) if exponent else 0) - decimals)


def same(ours, theirs):
    if theirs is FORMATTED:
        return ours != ""
    if isinstance(theirs, (int, float)) and not isinstance(theirs, bool):
        try:
            number = float(ours)
        except ValueError:
            return False
        if math.isclose(number, float(theirs), rel_tol=1e-12, abs_tol=1e-300):
            return True
        # A number whose digits do not fit shows them rounded, filling the width.
        exact = repr(float(theirs))
        if len(exact) <= GENERAL_WIDTH or len(ours) < GENERAL_WIDTH - 2:
            return False
        return abs(number - float(theirs)) <= last_digit_unit(ours) / 2 * (1 + 1e-9)
    return ours == str(theirs)


def is_strict(book):
    with zipfile.ZipFile(book) as package:
        names = [n for n in package.namelist() if n.lower() == "xl/workbook.xml"]
        return bool(names) and b"purl.oclc.org/ooxml/spreadsheetml/main" in package.read(names[0])


def main():
    book, text, true_text, false_text = sys.argv[1:5]
    try:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            workbook = openpyxl.load_workbook(book, data_only=True)
    except Exception as error:  # no independent answer for this workbook
        print("UNREADABLE %s" % type(error).__name__)
        return
    theirs = []
    if all(not sheet._cells for sheet in workbook.worksheets) and is_strict(book):
        print("UNREADABLE strict")  # openpyxl reads no cells of the strict form
        return
    for sheet in workbook.worksheets:
        if sheet.sheet_state == "hidden":
            continue
        rows = {}
        for (row, column), cell in sheet._cells.items():
            value = expected_text(cell.value, cell.number_format, true_text, false_text)
            if value is None or value == "":
                continue
            rows.setdefault(row, []).append((column, value))
        for row in sorted(rows):
            theirs.append(sorted(rows[row], key=lambda entry: entry[0]))
    ours = []
    with open(text, encoding="utf-8-sig", newline="") as file:
        for fields in csv.reader(file, delimiter="\t", quotechar='"'):
            # The text file ends lines inside a cell as it ends its own.
            cells = [(i + 1, field.replace("\r\n", "\n")) for i, field in enumerate(fields) if field != ""]
            if cells:
                ours.append(cells)
    differences = []
    if len(ours) != len(theirs):
        differences.append("%d rows of values, openpyxl has %d" % (len(ours), len(theirs)))
    for index, (a, b) in enumerate(zip(ours, theirs)):
        if [c for c, _ in a] != [c for c, _ in b]:
            differences.append("row %d: columns %s, openpyxl %s" % (index, [c for c, _ in a], [c for c, _ in b]))
            continue
        for (column, mine), (_, other) in zip(a, b):
            if not same(mine, other):
                differences.append("row %d column %d: %r, openpyxl %r" % (index, column, mine, other))
    print("\n".join(differences[:20]) if differences else "OK")


main()
