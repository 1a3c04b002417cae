"""Writes a workbook with xlsxwriter for the import tests: styles, merged cells, outline groups,
frozen panes, a hidden sheet and dates; the second argument "1904" selects that date system.

usage: make_xlsx_book.py BOOK.xlsx [1904]
"""
import datetime
import sys

import xlsxwriter

path = sys.argv[1]
workbook = xlsxwriter.Workbook(path, {"date_1904": len(sys.argv) > 2 and sys.argv[2] == "1904"})
bold = workbook.add_format({"bold": True, "font_color": "#FF0000", "bg_color": "#FFFF00", "border": 1})
wrapped = workbook.add_format({"text_wrap": True, "align": "center", "valign": "top", "locked": False})
day = workbook.add_format({"num_format": "yyyy-mm-dd"})
moment = workbook.add_format({"num_format": "yyyy-mm-dd hh:mm:ss"})
money = workbook.add_format({"num_format": "#,##0.00"})

first = workbook.add_worksheet("Data & more")
first.freeze_panes(1, 2)
first.set_column("A:A", 20)
first.set_column("C:C", 12, None, {"hidden": True})
first.set_row(0, 30, bold)
first.write_row(0, 0, ["Name", "Count", "Hidden", "When", "Moment", "Money"], bold)
rows = [
    ("alpha", 1, "x", datetime.date(2024, 1, 1), datetime.datetime(2024, 1, 1, 12, 30, 0), 1234.5),
    ("beta\nline", 2.5, "y", datetime.date(1999, 12, 31), datetime.datetime(2000, 2, 29, 23, 59, 59), -0.25),
    ("gamma", -3, "z", datetime.date(1904, 1, 2), datetime.datetime(1970, 1, 1, 0, 0, 1), 0),
]
for r, (name, count, hidden, when, at, amount) in enumerate(rows, start=1):
    first.write_string(r, 0, name, wrapped)
    first.write_number(r, 1, count)
    first.write_string(r, 2, hidden)
    first.write_datetime(r, 3, when, day)
    first.write_datetime(r, 4, at, moment)
    first.write_number(r, 5, amount, money)
    first.set_row(r, None, None, {"level": 1})
first.write_boolean(4, 0, True)
first.write_boolean(4, 1, False)
first.write_formula(4, 2, "=B2+B3", None, 3.5)
first.merge_range("A6:C7", "merged", bold)
first.set_h_pagebreaks([3])

workbook.add_worksheet("Secret").write(0, 0, "hidden text")
workbook.worksheets()[-1].hide()

second = workbook.add_worksheet("Second")
second.write_rich_string(0, 0, "rich ", bold, "text", " end")
second.write(1, 3, 42)
second.write_url(2, 0, "https://example.invalid/", string="a link")
second.set_column("B:D", 5, None, {"level": 1, "hidden": True})
workbook.add_worksheet("Empty")
workbook.close()
