#!/usr/bin/env bash
# XLS import of the standard benchmark workbook cut to the BIFF8 row limit (65,536 rows x 10
# cells by default) and saved as XLS by LibreOffice, written out as text by `tabra convert`, next
# to LibreOffice (soffice --headless --convert-to csv) and Gnumeric (ssconvert) on the same XLS
# file in the same run. Reports seconds (best of RUNS) and the peak resident memory per cell of
# each program, and the ratio of ours to the fastest peer. A peer that is not installed is
# reported missing; without LibreOffice there is no XLS file to read. The same file with a colour
# scale over column C and a cell-value rule over column D (all 65,536 rows each) is read too, and
# its time set against the plain file's (goal: at most a fifth more). Each program also reads a
# workbook of the header and one row, made the same way: the bytes per cell beyond that start are
# what reading the cells takes, without the libraries' pages and the fixed tables that every run
# loads (the goal is on ours beyond the start).
#   bench/xls-import.sh [ROWS=65536] [RUNS=3]   (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rows=${1:-65536}
runs=${2:-3}
build="${TABRA_BUILD_DIR:-$root/build/bench}"
source "$root/bench/measure.sh"
standard_workbook
cells=$((rows * 10))

measure_import xls

/usr/bin/python3 "$root/bench/add_xls_conditional_formats.py" "$book" "$work/rules.xls"
read -r rules_s rules_kib < <(measure "tabra convert, rules" "$work/rules.txt" "$build/host/tabra" convert "$work/rules.xls" "$work/rules.txt")
report_per_cell "tabra convert (rules)" "$rules_s" "$rules_kib" "$ours_start"
awk -v a="$rules_s" -v b="$ours_s" 'BEGIN { printf "conditional formats: %.2f of the plain import'"'"'s time (goal: at most 1.2)\n", a / b }'

compare_import_with_peers
