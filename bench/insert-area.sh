#!/usr/bin/env bash
# InsertArea of one row into the N rows below it (one copy a row) through `tabra run`, for N of
# 10,000, 40,000 and 100,000: the time must grow in step with N. Reports the seconds and the peak
# memory (GNU time) of each run, reading the document's rows from a text file first.
#   bench/insert-area.sh      (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TABRA_BUILD_DIR:-$root/build/bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABRA_TESTS=OFF >/dev/null
cmake --build "$build" -j 4 --target tabra tabra_host >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for rows in 10000 40000 100000; do
  awk -v n="$rows" 'BEGIN { for (i = 1; i <= n; ++i) printf "row %d\t%d\r\n", i, i * 7 }' >"$work/rows.txt"
  cat >"$work/insert.script" <<SCRIPT
d = new SpreadsheetDocument
d.Read("$work/rows.txt", , "TXT")
d.InsertArea(d.Area(1, , 1, ), d.Area(2, , $((rows + 1)), ), SpreadsheetDocumentShiftType.Vertical)
print d.TableHeight
SCRIPT
  /usr/bin/time -f '%e %M' -o "$work/time" "$build/host/tabra" run "$work/insert.script" >"$work/out"
  read -r seconds kilobytes <"$work/time"
  awk -v n="$rows" -v h="$(cat "$work/out")" -v s="$seconds" -v m="$kilobytes" \
    'BEGIN { printf "one row copied into %7d rows: %7d rows %8.2f s %8.0f MB peak\n", n, h, s, m / 1024 }'
done
