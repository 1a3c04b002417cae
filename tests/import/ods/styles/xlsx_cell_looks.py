"""Prints, for each cell of the first sheet of the XLSX book given that has a value, its address and
what openpyxl reads of its look, separated by tabs: the fill colour (RRGGBB, "-" without a solid
fill), bold, italic, the font size, the font face, the horizontal alignment ("-" for general), wrap,
the text rotation, and the left, top, right and bottom border styles ("-" for none); then one line
per row with a height ("row", its index from 0, its height in points)."""
import sys

import openpyxl

sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]


def color(fill):
    if fill.fill_type != "solid" or fill.fgColor is None or fill.fgColor.type != "rgb":
        return "-"
    return fill.fgColor.rgb[-6:].upper()


def side(border):
    return border.style or "-"


for row in sheet.iter_rows():
    for cell in row:
        if cell.value is None:
            continue
        font, alignment, border = cell.font, cell.alignment, cell.border
        print("\t".join([cell.coordinate, color(cell.fill), "1" if font.b else "0", "1" if font.i else "0",
                         "%g" % font.sz, font.name, alignment.horizontal or "-", "1" if alignment.wrap_text else "0",
                         "%d" % (alignment.text_rotation or 0), side(border.left), side(border.top),
                         side(border.right), side(border.bottom)]))
for index, dimension in sorted(sheet.row_dimensions.items()):
    if dimension.height is not None:
        print("row\t%d\t%g" % (index - 1, dimension.height))
