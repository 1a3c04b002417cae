# Writes an xlsx with "value > 5 gives a red fill" over A1:A10 (1 to 10) and a white-to-red colour
# scale over B1:B3 (0, 50, 100), then prints, from openpyxl's own reading of the written file,
# each cell of the cell-value rule's range as "row column RRGGBB" (the rule's fill where the rule
# holds) or "row column -".
import operator
import sys

from openpyxl import Workbook, load_workbook
from openpyxl.formatting.rule import CellIsRule, ColorScaleRule
from openpyxl.styles import PatternFill
from openpyxl.utils.cell import range_boundaries

path = sys.argv[1]
book = Workbook()
sheet = book.active
for i in range(10):
    sheet.cell(row=i + 1, column=1, value=i + 1)
for i, value in enumerate([0, 50, 100]):
    sheet.cell(row=i + 1, column=2, value=value)
red = PatternFill(start_color="FFFF0000", end_color="FFFF0000", fill_type="solid")
sheet.conditional_formatting.add("A1:A10", CellIsRule(operator="greaterThan", formula=["5"], fill=red))
sheet.conditional_formatting.add("B1:B3", ColorScaleRule(start_type="min", start_color="FFFFFFFF", end_type="max", end_color="FFFF0000"))
book.save(path)

read = load_workbook(path).active
tests = {"greaterThan": operator.gt, "lessThan": operator.lt, "equal": operator.eq}
for area in read.conditional_formatting:
    for rule in area.rules:
        if rule.type != "cellIs":
            continue
        bound = float(rule.formula[0])
        colour = rule.dxf.fill.fgColor.rgb[-6:]
        for ref in str(area.sqref).split():
            left, top, right, bottom = range_boundaries(ref)
            for row in range(top, bottom + 1):
                for column in range(left, right + 1):
                    value = read.cell(row=row, column=column).value
                    holds = isinstance(value, (int, float)) and tests[rule.operator](value, bound)
                    print(row - 1, column - 1, colour if holds else "-")
