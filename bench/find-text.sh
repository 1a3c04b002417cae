#!/usr/bin/env bash
# FindText of a text of 1,001 characters (1,000 "a" and a "b") in a cell of 60 million "a" and in
# one of 6 million, through `tabra run`: the worst case of a plain scan, whose time must grow in
# step with the cell, not with the cell times the text; matching case (the default) and ignoring
# it. Reports seconds and peak memory (GNU time), and those of reading the cell alone.
#   bench/find-text.sh      (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TABRA_BUILD_DIR:-$root/build/bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABRA_TESTS=OFF >/dev/null
cmake --build "$build" -j 4 --target tabra tabra_host >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pattern=$(head -c 1000 /dev/zero | tr '\0' a)b
for length in 6000000 60000000; do
  head -c "$length" /dev/zero | tr '\0' a >"$work/cell.txt"
  for mode in read "match case" "ignore case"; do
    case $mode in
    read) find="d.TableHeight" ;;
    "match case") find="d.FindText(\"$pattern\")" ;;
    *) find="d.FindText(\"$pattern\", , , , , , true)" ;;
    esac
    cat >"$work/find.script" <<SCRIPT
d = new SpreadsheetDocument
d.Read("$work/cell.txt", , "TXT")
print $find
SCRIPT
    /usr/bin/time -f '%e %M' -o "$work/time" "$build/host/tabra" run "$work/find.script" >"$work/out"
    read -r seconds kilobytes <"$work/time"
    awk -v n="$length" -v c="$mode" -v s="$seconds" -v m="$kilobytes" \
      'BEGIN { printf "%9d characters, %-12s %8.2f s %8.0f MB peak\n", n, c, s, m / 1024 }'
  done
done
