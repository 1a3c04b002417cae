"""Reads the workbook another program converted to XLSX with openpyxl and prints, as JSON, the
first sheet's cell values, merged ranges, cell fills, odd-page header, the sizes of its images
and the cells their top-left corners lie in (column, row), its comments, and for every sheet its
title, print area, print titles and row page breaks, and the page scale of every sheet.

  xlsx_probe.py FILE
"""
import json
import sys

import openpyxl


def main(path):
    book = openpyxl.load_workbook(path)
    sheet = book.worksheets[0]
    values = {}
    fills = {}
    comments = {}
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is not None:
                value = cell.value
                if isinstance(value, str) and len(value) > 40:
                    value = "%s...(%d)" % (value[:10], len(value))
                values[cell.coordinate] = value if isinstance(value, (int, float, str)) else str(value)
            if cell.comment is not None:
                comments[cell.coordinate] = cell.comment.text
            if cell.fill is not None and cell.fill.fill_type == "solid":
                fills[cell.coordinate] = cell.fill.fgColor.rgb
    header = sheet.oddHeader
    print(json.dumps({"values": values, "merged": sorted(str(r) for r in sheet.merged_cells.ranges), "fills": fills, "comments": comments,
                      "header": [header.left.text, header.center.text, header.right.text],
                      "images": [list(image.ref.size) if hasattr(image.ref, "size") else [image.width, image.height]
                                 for image in sheet._images],
                      "image_cells": [[image.anchor._from.col, image.anchor._from.row] for image in sheet._images
                                      if hasattr(image.anchor, "_from")],
                      "print": [{"title": ws.title, "area": ws.print_area, "rows": ws.print_title_rows,
                                 "columns": ws.print_title_cols, "row_breaks": [b.id for b in ws.row_breaks.brk]}
                                for ws in book.worksheets],
                      "scales": [ws.page_setup.scale for ws in book.worksheets]},
                     ensure_ascii=True, sort_keys=True))


if __name__ == "__main__":
    main(sys.argv[1])
