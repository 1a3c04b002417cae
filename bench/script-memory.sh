#!/usr/bin/env bash
# The peak memory of `tabra run` reading two scripts of one 63 MB line each: a string literal of
# 63 million characters, and a call of ten million arguments (refused by its argument count once
# read). Reports the seconds, the peak memory (GNU time) and its ratio to the script's size, which
# must stay a small multiple.
#   bench/script-memory.sh    (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TABRA_BUILD_DIR:-$root/build/bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABRA_TESTS=OFF >/dev/null
cmake --build "$build" -j 4 --target tabra tabra_host >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk 'BEGIN { printf "x = \""; for (i = 0; i < 31500000; ++i) printf "ab"; printf "\"\nprint 1\n" }' >"$work/literal.script"
awk 'BEGIN { printf "d = new SpreadsheetDocument\nx = d.Area(\"ab\""; for (i = 1; i < 10500000; ++i) printf ", \"ab\""; printf ")\n" }' >"$work/arguments.script"
for name in literal arguments; do
  script="$work/$name.script"
  /usr/bin/time -f '%e %M' -o "$work/time" "$build/host/tabra" run "$script" >/dev/null 2>&1 || true
  read -r seconds kilobytes < <(tail -n 1 "$work/time")  # after a line on a non-zero exit
  awk -v n="$name" -v b="$(stat -c %s "$script")" -v s="$seconds" -v m="$kilobytes" \
    'BEGIN { printf "%-10s %6.1f MB script %8.2f s %8.0f MB peak (%.1f times the script)\n", n, b / 1e6, s, m / 1024, m * 1024 / b }'
done
