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

fastest=""
if command -v soffice >/dev/null; then
  profile="$work/lo-profile"
  measure_written lo "LibreOffice ods" "$work/book.ods" soffice -env:UserInstallation="file://$profile" \
    --headless --convert-to ods --outdir "$work" "$work/book.xlsx"
  fastest=$lo_s
else
  echo "LibreOffice (soffice) is not installed: it was not measured"
fi
if command -v ssconvert >/dev/null; then
  measure_written gn "ssconvert ods" "$work/gnumeric.ods" ssconvert -T Gnumeric_OpenCalc:odf \
    "$work/book.xlsx" "$work/gnumeric.ods"
  if [ -z "$fastest" ] || awk -v a="$gn_s" -v b="$fastest" 'BEGIN { exit !(a < b) }'; then fastest=$gn_s; fi
else
  echo "Gnumeric (ssconvert) is not installed: it was not measured"
fi
if [ -n "$fastest" ]; then
  awk -v a="$ods_s" -v b="$fastest" \
    'BEGIN { printf "the fastest peer takes %.1f times as long as ours (ours is %.2f of its time)\n", b / a, a / b }'
fi
