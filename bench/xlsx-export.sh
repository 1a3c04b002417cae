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

fastest=""
if command -v soffice >/dev/null; then
  # Its own profile and output folder: the input has the same name as its output.
  measure_written lo "LibreOffice xlsx" "$work/lo/book.xlsx" soffice -env:UserInstallation="file://$work/lo-profile" \
    --headless --convert-to xlsx --outdir "$work/lo" "$work/book.xlsx"
  fastest=$lo_s
else
  echo "LibreOffice (soffice) is not installed: it was not measured"
fi
if command -v ssconvert >/dev/null; then
  measure_written gn "ssconvert xlsx" "$work/gnumeric.xlsx" ssconvert -T Gnumeric_Excel:xlsx2 "$work/book.xlsx" \
    "$work/gnumeric.xlsx"
  if [ -z "$fastest" ] || awk -v a="$gn_s" -v b="$fastest" 'BEGIN { exit !(a < b) }'; then fastest=$gn_s; fi
else
  echo "Gnumeric (ssconvert) is not installed: it was not measured"
fi
if [ -n "$fastest" ]; then
  awk -v ours="$xlsx_s" -v peer="$fastest" \
    'BEGIN { printf "ours / fastest peer: %.3f of its time (goal: at most 0.2)\n", ours / peer }'
fi
awk -v a="$xlsx_kb" -v b="$txt_kb" -v cells="$cells" \
  'BEGIN { printf "ours: %.1f peak bytes per cell beyond the document (goal: at most 64)\n", (a - b) * 1024 / cells }'
