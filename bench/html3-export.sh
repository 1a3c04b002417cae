#!/usr/bin/env bash
# The standard benchmark workbook (1,000,000 cells by default) converted into a legacy HTML 3 page
# by `tabra convert` and into HTML by LibreOffice (soffice --headless --convert-to html) in the
# same run. Both read the XLSX file first; ours is also timed converting into TXT, which shows the
# share of the import. Reports seconds (best of RUNS), megabytes written and peak resident memory
# of each, and the ratio of LibreOffice's time to ours.
#   bench/html3-export.sh [ROWS=100000] [RUNS=3]   (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rows=${1:-100000}
runs=${2:-3}
build="${TABRA_BUILD_DIR:-$root/build/bench}"
source "$root/bench/measure.sh"
standard_workbook

host="$build/host/tabra"
read -r html_s html_kb < <(measure "tabra convert HTML3" "$work/ours.htm" "$host" convert "$work/book.xlsx" "$work/ours.htm" --type HTML3)
report_written "tabra convert HTML3" "$work/ours.htm" "$html_s" "$html_kb"
read -r txt_s txt_kb < <(measure "tabra convert TXT" "$work/ours.txt" "$host" convert "$work/book.xlsx" "$work/ours.txt")
report_written "tabra convert TXT" "$work/ours.txt" "$txt_s" "$txt_kb"

if ! command -v soffice >/dev/null; then
  echo "LibreOffice (soffice) is not installed: only our conversion was measured"
  exit 0
fi
profile="$work/lo-profile"
read -r lo_s lo_kb < <(measure "LibreOffice html" "$work/book.html" soffice -env:UserInstallation="file://$profile" --headless \
  --convert-to html --outdir "$work" "$work/book.xlsx")
report_written "LibreOffice html" "$work/book.html" "$lo_s" "$lo_kb"
awk -v a="$html_s" -v b="$lo_s" 'BEGIN { printf "LibreOffice takes %.1f times as long as ours (ours is %.2f of its time)\n", b / a, a / b }'
