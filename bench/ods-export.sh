#!/usr/bin/env bash
# The standard benchmark workbook (100,000 rows x 10 cells, 1,000,000 cells, by default) converted
# into an ODS package by `tabra convert`, by LibreOffice (soffice --headless --convert-to ods) and
# by Gnumeric (ssconvert) in the same run. All three read the XLSX file first; ours is also timed
# converting into TXT, which shows the share of the import. Reports seconds (best of RUNS),
# megabytes written and peak resident memory of each, and the ratio of the fastest peer's time to
# ours.
#   bench/ods-export.sh [ROWS=100000] [RUNS=3]   (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rows=${1:-100000}
runs=${2:-3}
build="${TABRA_BUILD_DIR:-$root/build/bench}"
source "$root/bench/measure.sh"
standard_workbook

host="$build/host/tabra"
measure_written ods "tabra convert ODS" "$work/ours.ods" "$host" convert "$work/book.xlsx" "$work/ours.ods"
measure_written txt "tabra convert TXT" "$work/ours.txt" "$host" convert "$work/book.xlsx" "$work/ours.txt"

measure_spreadsheet_peers ods Gnumeric_OpenCalc:odf
report_peer_ratio "$ods_s"
