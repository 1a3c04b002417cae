#!/usr/bin/env bash
# XLSX import of the standard benchmark workbook, written out as text, next to LibreOffice
# (soffice --headless --convert-to csv) and Gnumeric (ssconvert) on the same file in the same run.
# Reports seconds (best of RUNS) and the peak resident memory per cell of each program, and the
# ratios of ours to the fastest peer. Each program also reads a workbook of the header and one row
# made the same way: the bytes per cell beyond that start leave out the libraries and fixed tables
# every run loads (the goal is on ours beyond the start). A peer that is not installed is reported
# missing.
#   bench/xlsx-import.sh [ROWS=100000] [RUNS=3]   (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rows=${1:-100000}
runs=${2:-3}
build="${TABRA_BUILD_DIR:-$root/build/bench}"
source "$root/bench/measure.sh"
standard_workbook
cells=$((rows * 10))

measure_import xlsx

compare_import_with_peers
