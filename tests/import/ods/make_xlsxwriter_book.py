#!/usr/bin/python3
"""Writes with xlsxwriter the workbook (argv[1]) that LibreOffice turns into the ODS of the import
tests. With "split" as argv[2] the first sheet has a plain split instead of frozen panes.
Sheet1: a header row and column (print titles), values in B2:F6, column D hidden, rows 3 to 5 and
columns E:F outline groups of level 1, panes frozen below row 1 and right of column A.
Sheet2: two texts. Hidden: one text, on a hidden sheet last."""
import sys

import xlsxwriter

workbook = xlsxwriter.Workbook(sys.argv[1])
first = workbook.add_worksheet("Sheet1")
for column, title in enumerate(["Item", "North", "South", "Hidden", "East", "West"]):
    first.write(0, column, title)
for row in range(1, 6):
    first.write(row, 0, "item %d" % row)
    for column in range(1, 6):
        first.write_number(row, column, row * 10 + column)
first.repeat_rows(0)
first.repeat_columns(0)
first.set_column(3, 3, None, None, {"hidden": True})
first.set_column(4, 5, None, None, {"level": 1})
for row in range(2, 5):
    first.set_row(row, None, None, {"level": 1})
if len(sys.argv) > 2 and sys.argv[2] == "split":
    first.split_panes(30, 100)
else:
    first.freeze_panes(1, 1)
second = workbook.add_worksheet("Sheet2")
second.write(0, 0, "second sheet")
second.write(1, 1, "last")
hidden = workbook.add_worksheet("Hidden")
hidden.write(0, 0, "not shown")
hidden.hide()
workbook.close()
