#!/usr/bin/env bash
# The comparison of two versions of the standard workbook and the merge of three
# (bench/compare_bench.cpp: each version a new text in every 100th row, 100 rows inserted and 100
# deleted) next to GNU diff of two versions' text exports, the floor of a row alignment, in the
# same run. Reports the seconds and peak memory of each and the ratios to diff, by processor time,
# which a busy machine disturbs less than wall-clock time (the goals: the
# comparison at most 3, the merge at most 6, and at most 100 bytes per cell beyond the inputs).
#   bench/compare.sh [ROWS=100000]   (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rows=${1:-100000}
build="${TABRA_BUILD_DIR:-$root/build/bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABRA_TESTS=OFF -DTABRA_BENCH=ON >/dev/null
cmake --build "$build" -j 3 --target compare_bench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/../shared/bench/make-workload" "$work/book.xlsx" "$rows"
echo "input: the standard workbook of $rows rows x 10 cells, twice"

/usr/bin/time -f '%e %M' -o "$work/time" "$build/bench/compare_bench" compare "$work/book.xlsx" "$work/reference.txt" \
  "$work/compared.txt" | tee "$work/ours"
compare_s=$(sed -E 's/^compare: [0-9.]+ s \(cpu ([0-9.]+) s\).*/\1/' "$work/ours")
read -r _ ours_kb < <(tail -n 1 "$work/time")
echo "compare_bench process peak memory: $((ours_kb / 1024)) MB (both imports included)"
/usr/bin/time -f '%e %M' -o "$work/time" "$build/bench/compare_bench" merge "$work/book.xlsx" "$work/reference.txt" \
  "$work/compared.txt" | tee "$work/merged"
merge_s=$(sed -E 's/^merge: [0-9.]+ s \(cpu ([0-9.]+) s\).*/\1/' "$work/merged")
read -r _ merge_kb < <(tail -n 1 "$work/time")
echo "merge process peak memory: $((merge_kb / 1024)) MB (three imports included)"

/usr/bin/time -f '%e %U %S %M' -o "$work/time" diff "$work/reference.txt" "$work/compared.txt" >"$work/diff" || true
read -r diff_wall diff_user diff_sys diff_kb < <(tail -n 1 "$work/time")
diff_s=$(awk -v u="$diff_user" -v s="$diff_sys" 'BEGIN { printf "%.2f", u + s }')
echo "GNU diff of the text exports: $diff_wall s (cpu $diff_s s), $((diff_kb / 1024)) MB peak, $(grep -c '^[<>]' "$work/diff") lines differ"
awk -v a="$compare_s" -v m="$merge_s" -v b="$diff_s" 'BEGIN { if (b < 0.01) b = 0.01
  printf "the comparison takes %.1f times as long as diff (goal: at most 3)\n", a / b
  printf "the merge takes %.1f times as long as diff (goal: at most 6)\n", m / b }'
