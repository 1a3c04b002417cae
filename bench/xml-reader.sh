#!/usr/bin/env bash
# XML reader throughput on the worksheet part of the standard benchmark workbook, next to
# libxml2's own streaming walk (xmllint --stream) over the same file.
#   bench/xml-reader.sh [ROWS=100000]     (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rows=${1:-100000}
build="${TABRA_BUILD_DIR:-$root/build/bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABRA_TESTS=OFF >/dev/null
cmake --build "$build" --target xml_reader_bench >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/../shared/bench/make-workload" "$work/workload.xlsx" "$rows"
unzip -p "$work/workload.xlsx" xl/worksheets/sheet1.xml >"$work/sheet1.xml"
size=$(stat -c %s "$work/sheet1.xml")
echo "input: xl/worksheets/sheet1.xml of $rows rows x 10 cells, $size bytes"

"$build/bench/xml_reader_bench" "$work/sheet1.xml" 5

best=""
for _ in 1 2 3 4 5; do
  start=$(date +%s%N)
  xmllint --stream --noout "$work/sheet1.xml"
  elapsed=$(( $(date +%s%N) - start ))
  if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
done
awk -v size="$size" -v ns="$best" \
  'BEGIN { printf "xmllint --stream: %.1f MB/s (best of 5 runs, file read included)\n", size / (ns / 1e9) / 1e6 }'
