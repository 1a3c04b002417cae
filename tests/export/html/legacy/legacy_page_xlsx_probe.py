# Prints the first sheet of an XLSX workbook as JSON: the merged ranges and every non-empty cell.
import json
import sys

import openpyxl

sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
cells = {cell.coordinate: str(cell.value) for row in sheet.iter_rows() for cell in row if cell.value is not None}
print(json.dumps({"merged": sorted(str(area) for area in sheet.merged_cells.ranges), "cells": cells}))
