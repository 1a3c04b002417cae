#!/usr/bin/env bash
# Reading the million-cell document's PDF (2,000-odd pages, written by our export), and its qpdf
# form with object streams: our reader (open, page count, attachments, signature descriptions)
# beside pdfinfo and qpdf --check on the same files. Reports seconds and peak memory (GNU time).
#   bench/pdf-read.sh      (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TABRA_BUILD_DIR:-$root/build/bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABRA_TESTS=OFF -DTABRA_BENCH=ON >/dev/null
cmake --build "$build" -j 3 --target pdf_export_bench pdf_read_bench >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

timed() { /usr/bin/time -f '%e %M' -o "$work/time" "$@" >"$work/out" 2>&1 || { cat "$work/out"; return 1; }; cat "$work/time"; }
row() { awk -v n="$1" -v s="$2" -v m="$3" 'BEGIN { printf "  %-14s %8.3f s %8.1f MB peak\n", n, s, m / 1024 }'; }

"$build/bench/pdf_export_bench" "$work/plain.pdf" >/dev/null
qpdf --object-streams=generate "$work/plain.pdf" "$work/objstm.pdf"
for name in plain objstm; do
  file="$work/$name.pdf"
  echo "$name.pdf: $(stat -c %s "$file" | awk '{ printf "%.1f MB", $1 / 1e6 }'), $(pdfinfo "$file" | awk '/^Pages:/ { print $2 }') pages"
  read -r s kb < <(timed "$build/bench/pdf_read_bench" "$file"); echo "  ours: $(cat "$work/out")"; row ours "$s" "$kb"
  read -r s kb < <(timed pdfinfo "$file"); row pdfinfo "$s" "$kb"
  read -r s kb < <(timed qpdf --check "$file"); row "qpdf --check" "$s" "$kb"
done
