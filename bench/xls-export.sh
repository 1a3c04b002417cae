#!/usr/bin/env bash
# The standard benchmark workbook cut to the BIFF8 row limit (65,536 rows x 10 cells by default)
# converted into an XLS workbook by `tabra convert`, by LibreOffice (soffice --headless
# --convert-to xls) and by Gnumeric (ssconvert) in the same run. All three read the XLSX file
# first; ours is also timed converting into TXT, which shows the share of the import. Reports
# seconds (best of RUNS), megabytes written and peak resident memory of each, and the ratio of the
# fastest peer's time to ours.
#   bench/xls-export.sh [ROWS=65536] [RUNS=3]   (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rows=${1:-65536}
runs=${2:-3}
build="${TABRA_BUILD_DIR:-$root/build/bench}"
source "$root/bench/measure.sh"
standard_workbook

host="$build/host/tabra"
measure_written xls "tabra convert XLS" "$work/ours.xls" "$host" convert "$work/book.xlsx" "$work/ours.xls"
measure_written txt "tabra convert TXT" "$work/ours.txt" "$host" convert "$work/book.xlsx" "$work/ours.txt"

measure_spreadsheet_peers xls Gnumeric_Excel:excel_biff8
report_peer_ratio "$xls_s"
