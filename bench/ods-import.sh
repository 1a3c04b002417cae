#!/usr/bin/env bash
# ODS import of the standard benchmark workbook (100,000 rows x 10 cells by default) saved as ODS
# by LibreOffice, written out as text by `tabra convert`, next to LibreOffice (soffice --headless
# --convert-to csv) and Gnumeric (ssconvert) on the same ODS file in the same run. Reports seconds
# (best of RUNS) and the peak resident memory per cell of each program, and the ratio of ours to
# the fastest peer. Each program also reads a workbook of the header and one row made the same
# way: the bytes per cell beyond that start leave out the libraries and fixed tables every run
# loads (the goal is on ours beyond the start). A peer that is not installed is reported missing;
# without LibreOffice there is no ODS file to read.
#   bench/ods-import.sh [ROWS=100000] [RUNS=3]   (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rows=${1:-100000}
runs=${2:-3}
build="${TABRA_BUILD_DIR:-$root/build/bench}"
source "$root/bench/measure.sh"
standard_workbook
cells=$((rows * 10))

measure_import ods

compare_import_with_peers
