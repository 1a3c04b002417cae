"""Compares the cells of a spreadsheet package with those of tabra's text export: an ODS package
read with odfpy (the text each cell shows), or an XLSX package read with openpyxl (each value
shown through its number format, in LibreOffice's own locale: "." and ","). Prints "equal" or
the first cells that differ, then the merged areas as JSON.

Usage: cross_format_probe.py ods|xlsx PACKAGE TXT
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from csv_compare import rows  # noqa: E402


def column_name(index):
    name = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        name = chr(65 + rest) + name
    return name


def area(row, column, rows_spanned, columns_spanned):
    return "%s%d:%s%d" % (column_name(column), row + 1, column_name(column + columns_spanned - 1), row + rows_spanned)


def ods_cells(path):
    from odf import teletype
    from odf.namespaces import TABLENS
    from odf.opendocument import load
    from odf.table import Table, TableRow
    from odf.text import P

    table = load(path).spreadsheet.getElementsByType(Table)[0]
    cells, merged = {}, []
    r = 0
    for row in table.getElementsByType(TableRow):
        repeat_rows = int(row.attributes.get((TABLENS, "number-rows-repeated"), "1"))
        c = 0
        for cell in row.childNodes:
            if cell.qname[1] not in ("table-cell", "covered-table-cell"):
                continue
            repeat = int(cell.attributes.get((TABLENS, "number-columns-repeated"), "1"))
            text = "\n".join(teletype.extractText(p) for p in cell.getElementsByType(P))
            if text:
                for k in range(repeat):
                    value = text.upper() if text.upper() in ("TRUE", "FALSE") else text
                    cells[(r, c + k)] = value
            spanned = (int(cell.attributes.get((TABLENS, "number-rows-spanned"), "1")),
                       int(cell.attributes.get((TABLENS, "number-columns-spanned"), "1")))
            if spanned != (1, 1):
                merged.append(area(r, c, *spanned))
            c += repeat
        r += min(repeat_rows, 1 << 16)
    return cells, merged


def split_sections(code):
    sections, current, quoted, i = [], "", False, 0
    while i < len(code):
        ch = code[i]
        if ch == '"':
            quoted = not quoted
        elif ch == "\\" and not quoted and i + 1 < len(code):
            current += code[i:i + 2]
            i += 2
            continue
        elif ch == ";" and not quoted:
            sections.append(current)
            current = ""
            i += 1
            continue
        current += ch
        i += 1
    sections.append(current)
    return sections


def tokens(section):
    """Literals as ("lit", text), placeholders and ".", ",", "%" as ("ph", char)."""
    out, i = [], 0
    while i < len(section):
        ch = section[i]
        if ch == '"':
            end = section.find('"', i + 1)
            end = len(section) if end < 0 else end
            out.append(("lit", section[i + 1:end]))
            i = end + 1
        elif ch == "\\":
            out.append(("lit", section[i + 1:i + 2]))
            i += 2
        elif ch == "_":
            out.append(("lit", " "))
            i += 2
        elif ch == "[":
            i = section.find("]", i) + 1 or len(section)
        elif ch in "0#?.,%":
            out.append(("ph", ch))
            i += 1
        elif ch in "*":
            i += 2
        else:
            out.append(("lit", ch))
            i += 1
    return out


def shown_number(value, code):
    if code in ("General", "general"):
        text = repr(float(value))
        return text[:-2] if text.endswith(".0") else text
    sections = split_sections(code)
    sign = ""
    if value < 0 and len(sections) >= 2:
        section, value = sections[1], -value
    elif value == 0 and len(sections) >= 3:
        section = sections[2]
    else:
        section = sections[0]
        if value < 0:
            sign, value = "-", -value
    parts = tokens(section)
    marks = [t for kind, t in parts if kind == "ph"]
    if "%" in marks:
        value *= 100
    point = marks.index(".") if "." in marks else len(marks)
    integer_marks = [m for m in marks[:point] if m in "0#?"]
    decimals = len([m for m in marks[point:] if m in "0#?"])
    grouping = "," in marks[:point] and integer_marks
    whole, _, fraction = ("%.*f" % (decimals, value)).partition(".")
    minimum = integer_marks.count("0")
    whole = whole.lstrip("0").rjust(minimum, "0")
    if grouping:
        whole = "{:,}".format(int(whole)) if whole else whole
    out, integer_done, fraction_at = sign, False, 0
    for index, (kind, t) in enumerate(parts):
        if kind == "lit":
            out += t
        elif t in "0#?":
            if not any(k == "ph" and m == "." for k, m in parts[:index]):
                if not integer_done:
                    out += whole
                    integer_done = True
            else:
                out += fraction[fraction_at:fraction_at + 1]
                fraction_at += 1
        elif t == ".":
            out += "."
        elif t == "%":
            out += "%"
    return out


def xlsx_cells(path):
    import openpyxl

    sheet = openpyxl.load_workbook(path).worksheets[0]
    cells = {}
    for row in sheet.iter_rows():
        for cell in row:
            value = cell.value
            if value is None or value == "":
                continue
            if isinstance(value, bool):
                text = "TRUE" if value else "FALSE"
            elif isinstance(value, (int, float)):
                text = shown_number(value, cell.number_format)
            else:
                text = str(value)
            cells[(cell.row - 1, cell.column - 1)] = text
    return cells, sorted(str(m) for m in sheet.merged_cells.ranges)


def main():
    kind, package, text = sys.argv[1:4]
    theirs, merged = (ods_cells if kind == "ods" else xlsx_cells)(package)
    ours = rows(text, "\t")
    differences = []
    for key in sorted(set(theirs) | set(ours)):
        if theirs.get(key) != ours.get(key):
            differences.append("%s: %s %r, text %r" % (key, kind, (theirs.get(key) or "")[:30], (ours.get(key) or "")[:30]))
    print("equal" if not differences else "\n".join(differences[:10]))
    print(json.dumps({"merged": sorted(merged)}))


if __name__ == "__main__":
    main()
