#!/usr/bin/env bash
# The standard benchmark workbook (100,000 rows x 10 cells by default) converted into an XLSX
# package by `tabra convert`, by LibreOffice (soffice --headless --convert-to xlsx) and by Gnumeric
# (ssconvert) in the same run. All three read the XLSX file first; ours is also timed converting
# into TXT, which shows the share of the import. Reports seconds (best of RUNS), megabytes written
# and peak resident memory of each, the ratio of ours to the fastest peer, and our peak memory per
# cell beyond that of the text conversion (the document itself).
#   bench/xlsx-export.sh [ROWS=100000] [RUNS=3]   (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rows=${1:-100000}
runs=${2:-3}
build="${TABRA_BUILD_DIR:-$root/build/bench}"
source "$root/bench/measure.sh"
standard_workbook
cells=$((rows * 10))

host="$build/host/tabra"
measure_written xlsx "tabra convert XLSX" "$work/ours.xlsx" "$host" convert "$work/book.xlsx" "$work/ours.xlsx"
measure_written txt "tabra convert TXT" "$work/ours.txt" "$host" convert "$work/book.xlsx" "$work/ours.txt"

measure_spreadsheet_peers xlsx Gnumeric_Excel:xlsx2
report_peer_ratio "$xlsx_s"
awk -v a="$xlsx_kb" -v b="$txt_kb" -v cells="$cells" \
  'BEGIN { printf "ours: %.1f peak bytes per cell beyond the document (goal: at most 64)\n", (a - b) * 1024 / cells }'
