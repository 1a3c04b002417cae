#!/usr/bin/env bash
# XLS import of the standard benchmark workbook cut to the BIFF8 row limit (65,536 rows x 10
# cells by default) and saved as XLS by LibreOffice, written out as text by `tabra convert`, next
# to LibreOffice (soffice --headless --convert-to csv) and Gnumeric (ssconvert) on the same XLS
# file in the same run. Reports seconds (best of RUNS) and the peak resident memory per cell of
# each program, and the ratio of ours to the fastest peer. A peer that is not installed is
# reported missing; without LibreOffice there is no XLS file to read.
#   bench/xls-import.sh [ROWS=65536] [RUNS=3]   (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rows=${1:-65536}
runs=${2:-3}
build="${TABRA_BUILD_DIR:-$root/build/bench}"
source "$root/bench/measure.sh"
standard_workbook
cells=$((rows * 10))

if ! command -v soffice >/dev/null; then
  echo "LibreOffice (soffice) is not installed: no XLS file to read"
  exit 1
fi
soffice -env:UserInstallation="file://$work/lo-profile" --headless --convert-to xls --outdir "$work/xls" "$work/book.xlsx" >/dev/null 2>&1
book="$work/xls/book.xls"
echo "the XLS file: $(stat -c %s "$book") bytes"

report() {
  awk -v name="$1" -v s="$2" -v kib="$3" -v cells="$cells" \
    'BEGIN { printf "%-22s %8.2f s  %6.1f peak bytes per cell\n", name ":", s, kib * 1024 / cells }'
}

read -r ours_s ours_kib < <(measure "tabra convert" "$work/book.txt" "$build/host/tabra" convert "$book" "$work/book.txt")
report "tabra convert (txt)" "$ours_s" "$ours_kib"

fastest=""
if result=$(measure "LibreOffice" "$work/lo/book.csv" soffice -env:UserInstallation="file://$work/lo-profile" \
              --headless --convert-to csv --outdir "$work/lo" "$book"); then
  read -r lo_s lo_kib <<<"$result"
  report "LibreOffice (csv)" "$lo_s" "$lo_kib"
  fastest=$lo_s
fi
if command -v ssconvert >/dev/null; then
  if result=$(measure "Gnumeric" "$work/book.csv" ssconvert "$book" "$work/book.csv"); then
    read -r gn_s gn_kib <<<"$result"
    report "Gnumeric (csv)" "$gn_s" "$gn_kib"
    if [ -z "$fastest" ] || awk -v a="$gn_s" -v b="$fastest" 'BEGIN { exit !(a < b) }'; then fastest=$gn_s; fi
  fi
else
  echo "Gnumeric: ssconvert is not installed"
fi
if [ -n "$fastest" ]; then
  awk -v ours="$ours_s" -v peer="$fastest" \
    'BEGIN { printf "ours / fastest peer: %.3f of its time (goal: at most 0.2)\n", ours / peer }'
fi
awk -v kib="$ours_kib" -v cells="$cells" \
  'BEGIN { printf "ours: %.1f peak bytes per cell (goal: at most 64)\n", kib * 1024 / cells }'
