#!/usr/bin/env bash
# The standard benchmark workbook (1,000,000 cells by default) converted into HTML by
# `tabra convert` (the CSS writer's table page, the HTML 5 page and the legacy HTML 3 page), its
# HTML text (the CSS writer's printed pages) taken by the document writer's getHtmlText in a bench
# program, and the same workbook converted into HTML by LibreOffice (soffice --headless
# --convert-to html), all in one run. Every program reads the XLSX file first; ours is also timed converting into TXT, which
# shows the share of the import. Reports seconds (best of RUNS), megabytes written and peak
# resident memory of each, and the ratio of our time to LibreOffice's.
#   bench/html-export.sh [ROWS=100000] [RUNS=3]   (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rows=${1:-100000}
runs=${2:-3}
build="${TABRA_BUILD_DIR:-$root/build/bench}"
source "$root/bench/measure.sh"
standard_workbook
cmake --build "$build" -j 3 --target html_text_bench >/dev/null

host="$build/host/tabra"
measure_written css "tabra convert HTML" "$work/ours.html" "$host" convert "$work/book.xlsx" "$work/ours.html" --type HTML
measure_written h5 "tabra convert HTML5" "$work/ours5.html" "$host" convert "$work/book.xlsx" "$work/ours5.html" --type HTML5
measure_written h3 "tabra convert HTML3" "$work/ours.htm" "$host" convert "$work/book.xlsx" "$work/ours.htm" --type HTML3
measure_written text "getHtmlText (printed)" "$work/text.html" "$build/bench/html_text_bench" "$work/book.xlsx" "$work/text.html"
measure_written txt "tabra convert TXT" "$work/ours.txt" "$host" convert "$work/book.xlsx" "$work/ours.txt"

if ! command -v soffice >/dev/null; then
  echo "LibreOffice (soffice) is not installed: only our conversions were measured"
  exit 0
fi
profile="$work/lo-profile"
measure_written lo "LibreOffice html" "$work/book.html" soffice -env:UserInstallation="file://$profile" --headless \
  --convert-to html --outdir "$work" "$work/book.xlsx"
for pair in "HTML:$css_s" "HTML5:$h5_s" "HTML3:$h3_s" "getHtmlText:$text_s"; do
  awk -v n="${pair%%:*}" -v a="${pair#*:}" -v b="$lo_s" \
    'BEGIN { printf "%-12s ours takes %.2f of LibreOffice'"'"'s time (LibreOffice %.1f times as long)\n", n, a / b, b / a }'
done
