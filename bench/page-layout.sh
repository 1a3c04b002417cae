#!/usr/bin/env bash
# Page layout of wide and sparse sheets written as PDF by our host (tabra convert, Release build)
# and by LibreOffice in the same run where it is installed. Wide: the same 61,440 numbers as 10
# columns by 6,144 rows, 1,024 by 60 and 4,096 by 60 (made by python3's xlsxwriter). Sparse: one
# cell at XFD1048576, A1 with a cell at A1048576, and the corpus's calamine/issue_174.xlsx (styled
# rows at the last rows of the sheet, styled columns to XFD). Reports seconds, peak memory (GNU
# time), the pages written (pdfinfo) or the error, and how much longer the widest shapes take
# than the tall one.
#   bench/page-layout.sh      (TABRA_BUILD_DIR picks the Release build folder, TABRA_CORPUS_DIR
#                              the corpus, TABRA_PDF_MAX_PAGES our page limit)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TABRA_BUILD_DIR:-$root/build/bench}"
corpus="${TABRA_CORPUS_DIR:-$root/../shared/corpus}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABRA_TESTS=OFF >/dev/null
cmake --build "$build" -j 4 --target tabra_host tabra >/dev/null
host="$build/host/tabra"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 - "$work" <<'PY'
import sys
import xlsxwriter
folder = sys.argv[1]
for columns, rows in ((10, 6144), (1024, 60), (4096, 60)):
    book = xlsxwriter.Workbook("%s/wide-%dx%d.xlsx" % (folder, columns, rows), {"constant_memory": True})
    sheet = book.add_worksheet()
    for row in range(rows):
        for column in range(columns):
            sheet.write_number(row, column, row * columns + column)
    book.close()
book = xlsxwriter.Workbook("%s/sparse-far-cell.xlsx" % folder)
book.add_worksheet().write_string(1048575, 16383, "far")
book.close()
book = xlsxwriter.Workbook("%s/sparse-tall.xlsx" % folder)
sheet = book.add_worksheet()
sheet.write_string(0, 0, "top")
sheet.write_string(1048575, 0, "bottom")
book.close()
PY
inputs=("$work"/wide-10x6144.xlsx "$work"/wide-1024x60.xlsx "$work"/wide-4096x60.xlsx
        "$work"/sparse-far-cell.xlsx "$work"/sparse-tall.xlsx)
if [ -f "$corpus/calamine/issue_174.xlsx" ]; then
  inputs+=("$corpus/calamine/issue_174.xlsx")
else
  echo "the corpus has no calamine/issue_174.xlsx (TABRA_CORPUS_DIR=$corpus): left out"
fi

# Runs the command: its exit status in status, its seconds and peak resident kilobytes in s and kb,
# what it printed in $work/out.
timed() {
  status=0
  /usr/bin/time -f '%e %M' -o "$work/time" "$@" >"$work/out" 2>&1 || status=$?
  read -r s kb < <(tail -1 "$work/time")
}
# name pdf seconds peak-kB status
report() {
  local outcome
  if [ "$5" -eq 0 ] && [ -f "$2" ]; then
    outcome="$(pdfinfo "$2" | awk '/^Pages:/ { print $2 }') pages"
  else
    outcome="refused: $(tail -1 "$work/out")"
  fi
  awk -v n="$1" -v s="$3" -v m="$4" -v o="$outcome" 'BEGIN { printf "%-28s %8.2f s %8.0f MB peak   %s\n", n, s, m / 1024, o }'
}

declare -A seconds
for input in "${inputs[@]}"; do
  name=$(basename "$input" .xlsx)
  rm -f "$work/ours.pdf"
  timed "$host" convert "$input" "$work/ours.pdf"
  seconds[$name]=$s
  report "ours $name" "$work/ours.pdf" "$s" "$kb" "$status"
done
awk -v a="${seconds[wide-10x6144]}" -v b="${seconds[wide-1024x60]}" -v c="${seconds[wide-4096x60]}" \
  'BEGIN { printf "1,024 by 60 takes %.2f times, 4,096 by 60 %.2f times as long as 10 by 6,144\n", b / a, c / a }'

if ! command -v soffice >/dev/null; then
  echo "LibreOffice (soffice) is not installed: only our export was measured"
  exit 0
fi
profile="$work/lo-profile"
for input in "${inputs[@]}"; do
  name=$(basename "$input" .xlsx)
  rm -f "$work/$name.pdf"
  timed timeout 300 soffice -env:UserInstallation="file://$profile" --headless --convert-to pdf --outdir "$work" "$input"
  report "LibreOffice $name" "$work/$name.pdf" "$s" "$kb" "$status"
done
