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
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABRA_TESTS=OFF >/dev/null
cmake --build "$build" -j 3 --target tabra_host tabra >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/../shared/bench/make-workload" "$work/book.xlsx" "$rows"
echo "input: the standard workbook of $rows rows x 10 cells ($((rows * 10)) cells), $(stat -c %s "$work/book.xlsx") bytes"

source "$root/bench/measure.sh"
report() {  # name output seconds kib
  awk -v n="$1" -v s="$3" -v b="$(stat -c %s "$2")" -v m="$4" \
    'BEGIN { printf "%-24s %8.2f s %8.1f MB written %8.0f MB peak\n", n, s, b / 1e6, m / 1024 }'
}

host="$build/host/tabra"
read -r html_s html_kb < <(measure "tabra convert HTML3" "$work/ours.htm" "$host" convert "$work/book.xlsx" "$work/ours.htm" --type HTML3)
report "tabra convert HTML3" "$work/ours.htm" "$html_s" "$html_kb"
read -r txt_s txt_kb < <(measure "tabra convert TXT" "$work/ours.txt" "$host" convert "$work/book.xlsx" "$work/ours.txt")
report "tabra convert TXT" "$work/ours.txt" "$txt_s" "$txt_kb"

if ! command -v soffice >/dev/null; then
  echo "LibreOffice (soffice) is not installed: only our conversion was measured"
  exit 0
fi
profile="$work/lo-profile"
read -r lo_s lo_kb < <(measure "LibreOffice html" "$work/book.html" soffice -env:UserInstallation="file://$profile" --headless \
  --convert-to html --outdir "$work" "$work/book.xlsx")
report "LibreOffice html" "$work/book.html" "$lo_s" "$lo_kb"
awk -v a="$html_s" -v b="$lo_s" 'BEGIN { printf "LibreOffice takes %.1f times as long as ours (ours is %.2f of its time)\n", b / a, a / b }'
