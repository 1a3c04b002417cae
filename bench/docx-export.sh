#!/usr/bin/env bash
# The standard benchmark workbook cut to the most rows a DOCX section takes (32,767 rows x 10
# cells by default) converted into a Word document by `tabra convert`, beside LibreOffice writing
# the same table as DOCX in the same run. LibreOffice's input is that table as a text table of an
# ODT document (python3-odf writes it from the workbook's values, outside the timing), converted
# by soffice --headless --convert-to docx: its time includes reading the ODT, as ours includes
# reading the XLSX file (ours is also timed converting into TXT, which shows that share). Reports
# seconds (best of RUNS), megabytes written and peak resident memory of each, and the ratio.
# LibreOffice's time grows with the square of the rows (over 49 minutes at 32,767 rows), so it
# runs once, stopped after LO_LIMIT seconds (900 by default); then the ratio is a bound.
#   bench/docx-export.sh [ROWS=32767] [RUNS=3]   (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rows=${1:-32767}
runs=${2:-3}
build="${TABRA_BUILD_DIR:-$root/build/bench}"
source "$root/bench/measure.sh"
standard_workbook

host="$build/host/tabra"
measure_written docx "tabra convert DOCX" "$work/ours.docx" "$host" convert "$work/book.xlsx" "$work/ours.docx"
measure_written txt "tabra convert TXT" "$work/ours.txt" "$host" convert "$work/book.xlsx" "$work/ours.txt"

if ! command -v soffice >/dev/null; then
  echo "LibreOffice (soffice) is not installed: it was not measured"
  exit 0
fi
if ! /usr/bin/python3 -c 'import odf, openpyxl' 2>/dev/null; then
  echo "python3-odf or python3-openpyxl is not installed: LibreOffice's input cannot be made, it was not measured"
  exit 0
fi
/usr/bin/python3 - "$work/book.xlsx" "$work/table.odt" <<'PY'
import sys
import openpyxl
from odf.opendocument import OpenDocumentText
from odf.table import Table, TableColumn, TableRow, TableCell
from odf.text import P

sheet = openpyxl.load_workbook(sys.argv[1], read_only=True).worksheets[0]
document = OpenDocumentText()
table = Table(name="Sheet")
table.addElement(TableColumn(numbercolumnsrepeated=10))
for values in sheet.iter_rows(values_only=True):
    row = TableRow()
    for value in values:
        cell = TableCell()
        cell.addElement(P(text="" if value is None else str(value)))
        row.addElement(cell)
    table.addElement(row)
document.text.addElement(table)
document.save(sys.argv[2])
PY
profile="$work/lo-profile"
limit=${LO_LIMIT:-900}
if lo=$(runs=1 measure "LibreOffice docx" "$work/table.docx" timeout "$limit" soffice \
  -env:UserInstallation="file://$profile" --headless --convert-to docx --outdir "$work" "$work/table.odt"); then
  read -r lo_s lo_kb <<<"$lo"
  report_written "LibreOffice docx" "$work/table.docx" "$lo_s" "$lo_kb"
  awk -v a="$docx_s" -v b="$lo_s" \
    'BEGIN { printf "LibreOffice takes %.1f times as long as ours (ours is %.2f of its time; its time includes reading the ODT)\n", b / a, a / b }'
else
  awk -v a="$docx_s" -v b="$limit" \
    'BEGIN { printf "LibreOffice did not finish within %d s: ours is less than %.3f of its time\n", b, a / b }'
fi
