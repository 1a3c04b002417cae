#!/usr/bin/env bash
# The million-cell document (bench/MillionCellDocument.h) written as PDF by our code and by
# LibreOffice in the same run: ours through the save entry, LibreOffice converting the same cells
# from an XLSX workbook that python3's xlsxwriter makes; ours on one thread and on the default
# number (TABRA_PDF_THREADS, see platform/core/include/core/Settings.h), whose files must not
# differ but for /ID. Reports the pages (pdfinfo), seconds, pages per second, megabytes and peak
# memory (GNU time) of each.
#   bench/pdf-export.sh      (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TABRA_BUILD_DIR:-$root/build/bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABRA_TESTS=OFF >/dev/null
cmake --build "$build" -j 4 --target pdf_export_bench >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line: seconds, peak resident kilobytes.
timed() { /usr/bin/time -f '%e %M' -o "$work/time" "$@" >"$work/out" 2>&1 || { cat "$work/out"; return 1; }; cat "$work/time"; }
report() {  # name pdf seconds peak-kB
  local pages size
  pages=$(pdfinfo "$2" | awk '/^Pages:/ { print $2 }')
  size=$(stat -c %s "$2")
  awk -v n="$1" -v p="$pages" -v s="$3" -v b="$size" -v m="$4" \
    'BEGIN { printf "%-12s %7d pages %8.2f s %8.1f pages/s %8.1f MB %8.0f MB peak\n", n, p, s, p / s, b / 1e6, m / 1024 }'
}

# One thread first (TABRA_PDF_THREADS=1 paints every page on the calling thread), then the
# default thread count.
read -r one_s one_kb < <(TABRA_PDF_THREADS=1 timed "$build/bench/pdf_export_bench" "$work/ours-1.pdf")
cat "$work/out"
report "ours 1 thr" "$work/ours-1.pdf" "$one_s" "$one_kb"
read -r ours_s ours_kb < <(timed "$build/bench/pdf_export_bench" "$work/ours.pdf")
cat "$work/out"
report "ours" "$work/ours.pdf" "$ours_s" "$ours_kb"
masked() { LC_ALL=C sed -E 's#/ID \[ <[0-9A-Fa-f]+> <[0-9A-Fa-f]+> \]#/ID#' "$1"; }
if cmp -s <(masked "$work/ours-1.pdf") <(masked "$work/ours.pdf"); then
  echo "one thread and the default wrote the same file but for /ID"
else
  echo "one thread and the default wrote different files"
  exit 1
fi

if ! command -v soffice >/dev/null; then
  echo "LibreOffice (soffice) is not installed: only our export was measured"
  exit 0
fi
/usr/bin/python3 - "$work/cells.xlsx" <<'PY'
import sys
import xlsxwriter
book = xlsxwriter.Workbook(sys.argv[1], {"constant_memory": True})
sheet = book.add_worksheet()
for row in range(100000):
    for column in range(10):
        if column % 2 == 0:
            sheet.write_string(row, column, "R%dC%d" % (row, column))
        else:
            sheet.write_number(row, column, row * 10 + column)
book.close()
PY
profile="$work/lo-profile"
read -r lo_s lo_kb < <(timed soffice -env:UserInstallation="file://$profile" --headless --convert-to pdf --outdir "$work" "$work/cells.xlsx")
report "LibreOffice" "$work/cells.pdf" "$lo_s" "$lo_kb"
awk -v a="$ours_s" -v b="$lo_s" 'BEGIN { printf "ours is %.1f times as fast as LibreOffice (wall time)\n", b / a }'
