#!/usr/bin/python3
"""The typed cells of an ODS file as odfpy reads them, every table with content one below the
other as the import stacks them:
  table NAME FIRST LAST      a table with content and the document rows it takes
  hidden NAME                a table its style hides
  cell ROW COLUMN n|d|b|t VALUE
Numbers are plain decimals (percentages times 100), dates and times YYYY-MM-DDTHH:MM:SS (times
after 1899-12-30), booleans 1 or 0, texts the paragraphs joined by line feeds with "\\", tab and
line feed escaped."""
import datetime
import decimal
import re
import sys

from odf import teletype
from odf.namespaces import OFFICENS, STYLENS, TABLENS
from odf.opendocument import load

FILLER_COLUMNS = 250
FILLER_ROWS = 30000
MAX_ROWS = 1048576
MAX_COLUMNS = 16384
MAX_CONTENT_ROW_REPEAT = 65536
MAX_CELLS_PER_ELEMENT = 65536


def attr(element, ns, name):
    return element.attributes.get((ns, name), "")


def count(text, limit):
    match = re.match(r"\s*([0-9]+)", text or "")
    value = int(match.group(1)) if match else 1
    return min(max(value, 1), limit)


def names_style(name):
    return bool(name) and name != "Default"


def escaped(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def number(text):
    value = decimal.Decimal(text)
    out = format(value, "f")
    if "." in out:
        out = out.rstrip("0").rstrip(".")
    return "0" if out in ("-0", "") else out


def iso_date(text):
    date, _, time = text.partition("T")
    year, month, day = (int(part) for part in date.split("-")[:3])
    hour = minute = second = 0
    if time:
        hour, minute = int(time[0:2]), int(time[3:5])
        second = int(time[6:8]) if len(time) >= 8 else 0
    return datetime.datetime(year, month, day, hour, minute, second)


def duration(text):
    match = re.fullmatch(r"(-?)P(?:(\d+)Y)?(?:(\d+)M)?(?:(\d+)D)?(?:T(?:(\d+)H)?(?:(\d+)M)?(?:(\d+)(?:\.\d*)?S)?)?", text)
    sign, years, months, days, hours, minutes, seconds = match.groups()
    span = datetime.timedelta(days=int(days or 0), hours=int(hours or 0), minutes=int(minutes or 0), seconds=int(seconds or 0))
    assert not years and not months
    return datetime.datetime(1899, 12, 30) + (-span if sign else span)


def fact(cell):
    kind = attr(cell, OFFICENS, "value-type")
    if kind in ("float", "currency", "percentage"):
        value = decimal.Decimal(attr(cell, OFFICENS, "value"))
        return "n\t" + number(value * 100 if kind == "percentage" else value)
    if kind == "date":
        return "d\t" + iso_date(attr(cell, OFFICENS, "date-value")).strftime("%Y-%m-%dT%H:%M:%S")
    if kind == "time":
        return "d\t" + duration(attr(cell, OFFICENS, "time-value")).strftime("%Y-%m-%dT%H:%M:%S")
    if kind == "boolean":
        return "b\t" + ("1" if attr(cell, OFFICENS, "boolean-value") == "true" else "0")
    paragraphs = [teletype.extractText(p) for p in cell.childNodes if p.qname == (cell.qname[0].replace("table", "text"), "p")]
    return "t\t" + escaped("\n".join(paragraphs)) if paragraphs and kind else None


def area_name(name, index):
    if not name:
        name = "_" + str(index + 1)
    name = "".join(c if c.isalnum() else "_" for c in name)
    return name if name[0].isalpha() or name[0] == "_" else "_" + name


class Table:
    def __init__(self, element):
        self.element = element
        self.columns = []  # (first, last, default cell style)
        self.cells = []
        self.used_rows = 0
        self.empty = True
        self.row = 0

    def column_style(self, column):
        for first, last, style in self.columns:
            if first <= column <= last:
                return style
        return self.columns[-1][2] if self.columns and column > self.columns[-1][1] else ""

    def read(self, element):
        for child in element.childNodes:
            name = child.qname[1] if child.qname else None
            if name in ("table-header-rows", "table-rows", "table-header-columns", "table-columns"):
                self.read(child)
            elif name == "table-column":
                first = self.columns[-1][1] + 1 if self.columns else 0
                last = min(first + count(attr(child, TABLENS, "number-columns-repeated"), MAX_COLUMNS) - 1, MAX_COLUMNS - 1)
                self.columns.append((first, last, attr(child, TABLENS, "default-cell-style-name")))
            elif name == "table-column-group":
                self.read(child)
            elif name == "table-row-group":
                self.empty = False
                self.read(child)
                self.used_rows = max(self.used_rows, self.row)
            elif name == "table-row":
                self.read_row(child)

    def read_row(self, row):
        repeat = count(attr(row, TABLENS, "number-rows-repeated"), MAX_ROWS - self.row) if attr(row, TABLENS, "number-rows-repeated") else 0
        default_style = attr(row, TABLENS, "default-cell-style-name")
        column = 0
        content = False
        for cell in row.childNodes:
            name = cell.qname[1] if cell.qname else None
            if name == "covered-table-cell":
                column = min(column + count(attr(cell, TABLENS, "number-columns-repeated"), MAX_COLUMNS), MAX_COLUMNS)
                continue
            if name != "table-cell":
                continue
            spanned_columns = count(attr(cell, TABLENS, "number-columns-spanned"), MAX_COLUMNS)
            spanned_rows = count(attr(cell, TABLENS, "number-rows-spanned"), MAX_ROWS)
            if spanned_columns > 1 or spanned_rows > 1:
                self.used_rows = max(self.used_rows, min(self.row + spanned_rows, MAX_ROWS))
            columns = min(count(attr(cell, TABLENS, "number-columns-repeated"), MAX_COLUMNS), MAX_COLUMNS - column)
            kind = attr(cell, OFFICENS, "value-type")
            annotated = any(c.qname and c.qname[1] == "annotation" for c in cell.childNodes)
            if annotated:
                content = True
            if not kind and (columns + column > FILLER_COLUMNS or repeat + self.row >= FILLER_ROWS):
                column += max(columns, 1)
                continue
            value = fact(cell)
            for i in range(columns):
                styles = (attr(cell, TABLENS, "style-name"), default_style, self.column_style(column + i))
                if kind or any(names_style(s) for s in styles):
                    content = True
                    self.empty = False
                    if value is not None:
                        rows = min(max(repeat, 1), MAX_CONTENT_ROW_REPEAT, MAX_ROWS - self.row, max(MAX_CELLS_PER_ELEMENT // max(columns, 1), 1))
                        for r in range(rows):
                            self.cells.append((self.row + r, column + i, value))
            column += columns
        if content:
            repeat = min(repeat, MAX_CONTENT_ROW_REPEAT)
        self.row = min(self.row + max(repeat, 1), MAX_ROWS)
        if content:
            self.used_rows = max(self.used_rows, self.row)


def hidden_tables(document):
    hidden = set()
    for styles in (document.automaticstyles, document.styles):
        for style in styles.childNodes:
            for properties in style.childNodes:
                if properties.qname == (STYLENS, "table-properties") and attr(properties, TABLENS, "display") == "false":
                    hidden.add(attr(style, STYLENS, "name"))
    return hidden


def main(path):
    document = load(path)
    hidden = hidden_tables(document)
    next_row = 0
    placed = 0
    for element in document.spreadsheet.childNodes:
        if not element.qname or element.qname[1] != "table":
            continue
        if attr(element, TABLENS, "style-name") in hidden:
            print("hidden\t%s" % attr(element, TABLENS, "name"))
            continue
        table = Table(element)
        table.read(element)
        if table.empty:
            continue
        if table.used_rows:
            print("table\t%s\t%d\t%d" % (area_name(attr(element, TABLENS, "name"), placed), next_row, next_row + table.used_rows - 1))
        for row, column, value in table.cells:
            print("cell\t%d\t%d\t%s" % (next_row + row, column, value))
        next_row += table.used_rows
        placed += 1


if __name__ == "__main__":
    main(sys.argv[1])
