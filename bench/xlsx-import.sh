#!/usr/bin/env bash
# XLSX import of the standard benchmark workbook, written out as text, next to LibreOffice
# (soffice --headless --convert-to csv) and Gnumeric (ssconvert) on the same file in the same run.
# Reports seconds (best of RUNS) and the peak resident memory per cell of each program, and the
# ratios of ours to the fastest peer. A peer that is not installed is reported missing.
#   bench/xlsx-import.sh [ROWS=100000] [RUNS=3]   (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rows=${1:-100000}
runs=${2:-3}
build="${TABRA_BUILD_DIR:-$root/build/bench}"
source "$root/bench/measure.sh"
standard_workbook
cells=$((rows * 10))

report() {
  awk -v name="$1" -v s="$2" -v kib="$3" -v cells="$cells" \
    'BEGIN { printf "%-22s %8.2f s  %6.1f peak bytes per cell\n", name ":", s, kib * 1024 / cells }'
}

read -r ours_s ours_kib < <(measure "tabra convert" "$work/book.txt" "$build/host/tabra" convert "$work/book.xlsx" "$work/book.txt")
report "tabra convert (txt)" "$ours_s" "$ours_kib"

fastest=""
if command -v soffice >/dev/null; then
  # A profile of its own, so that a LibreOffice running elsewhere on the machine is not reused.
  if result=$(measure "LibreOffice" "$work/lo/book.csv" soffice -env:UserInstallation="file://$work/lo-profile" \
                --headless --convert-to csv --outdir "$work/lo" "$work/book.xlsx"); then
    read -r lo_s lo_kib <<<"$result"
    report "LibreOffice (csv)" "$lo_s" "$lo_kib"
    fastest=$lo_s
  fi
else
  echo "LibreOffice: soffice is not installed"
fi
if command -v ssconvert >/dev/null; then
  if result=$(measure "Gnumeric" "$work/book.csv" ssconvert "$work/book.xlsx" "$work/book.csv"); then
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
