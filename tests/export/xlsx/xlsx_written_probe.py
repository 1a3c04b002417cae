"""Reads a workbook the XLSX writer wrote with openpyxl and prints, as JSON, for every sheet: its
title, the cells with their values (a text of more than 40 characters as its first ten and its length), number formats, fonts, borders, fills and alignment, the
merged ranges, the row and column dimensions that are not the default, frozen panes, print
area and titles, page setup, margins, header and footer, breaks and images with their anchors;
and the workbook's defined names with their sheets.

  xlsx_written_probe.py FILE
"""
import json
import sys

import openpyxl


def color(value):
    return None if value is None or value.rgb is None or not isinstance(value.rgb, str) else value.rgb


def value_of(value):
    if isinstance(value, str) and len(value) > 40:
        return "%s...(%d)" % (value[:10], len(value))
    return value if isinstance(value, (int, float, str, bool)) or value is None else str(value)


def cell_facts(cell):
    font, border, fill, align = cell.font, cell.border, cell.fill, cell.alignment
    return {
        "value": value_of(cell.value),
        "format": cell.number_format,
        "font": [font.name, font.sz, bool(font.b), bool(font.i), color(font.color)],
        "border": [border.left.style, border.right.style, border.top.style, border.bottom.style],
        "fill": [fill.fill_type, color(fill.fgColor)],
        "align": [align.horizontal, align.vertical, bool(align.wrap_text), align.text_rotation, align.indent],
    }


def sheet_facts(sheet):
    cells = {}
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is not None or cell.has_style:
                cells[cell.coordinate] = cell_facts(cell)
    rows = {str(i): [d.height, bool(d.hidden), d.outline_level]
            for i, d in sheet.row_dimensions.items() if d.customHeight or d.hidden or d.outline_level}
    columns = {key: [round(d.width, 2), bool(d.hidden), d.outline_level, d.min, d.max]
               for key, d in sheet.column_dimensions.items()}
    setup, margins = sheet.page_setup, sheet.page_margins
    return {
        "title": sheet.title,
        "cells": cells,
        "merged": sorted(str(r) for r in sheet.merged_cells.ranges),
        "rows": rows,
        "columns": columns,
        "freeze": sheet.freeze_panes,
        "print_area": sheet.print_area,
        "title_rows": sheet.print_title_rows,
        "title_columns": sheet.print_title_cols,
        "setup": [setup.orientation, setup.paperSize, setup.scale, sheet.sheet_properties.pageSetUpPr.fitToPage
                  if sheet.sheet_properties.pageSetUpPr is not None else None],
        "margins": [round(margins.left, 3), round(margins.right, 3), round(margins.top, 3), round(margins.bottom, 3)],
        "header": sheet.HeaderFooter.oddHeader.left.text,
        "footer": sheet.HeaderFooter.oddFooter.center.text,
        "row_breaks": [b.id for b in sheet.row_breaks.brk],
        "images": [[image.anchor._from.col, image.anchor._from.row, image.anchor.to.col, image.anchor.to.row]
                   for image in sheet._images],
    }


def main(path):
    book = openpyxl.load_workbook(path)
    names = {d.name: [d.localSheetId, d.attr_text] for d in book.defined_names.definedName}
    print(json.dumps({"sheets": [sheet_facts(s) for s in book.worksheets], "names": names},
                     ensure_ascii=True, sort_keys=True))


if __name__ == "__main__":
    main(sys.argv[1])
