#!/usr/bin/env bash
# The comparison of two versions of the standard workbook and the merge of three
# (bench/compare_bench.cpp: each version a new text in every 100th row, 100 rows inserted and 100
# deleted) next to GNU diff of two versions' text exports, the floor of a row alignment, in the
# same run. Reports the seconds and peak memory of each and the ratios to diff, by processor time,
# which a busy machine disturbs less than wall-clock time (the goals: the
# comparison at most 3, the merge at most 6, and at most 100 bytes per cell beyond the inputs).
# Each is run ROUNDS times, the programs taking turns, and its least processor time kept: diff
# takes a few hundredths of a second, which one disturbed run would double.
#   bench/compare.sh [ROWS=100000] [ROUNDS=3]   (TABRA_BUILD_DIR picks the Release build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rows=${1:-100000}
rounds=${2:-3}
build="${TABRA_BUILD_DIR:-$root/build/bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABRA_TESTS=OFF -DTABRA_BENCH=ON >/dev/null
cmake --build "$build" -j 3 --target compare_bench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/../shared/bench/make-workload" "$work/book.xlsx" "$rows"
echo "input: the standard workbook of $rows rows x 10 cells, twice"

# One run of the bench in MODE; keeps its output in $work/MODE and its peak memory (KiB) in
# $work/MODE.kb when its processor time is the least so far.
best_cpu_compare= best_cpu_merge=
run_bench() {
  local mode=$1 best_var=best_cpu_$1 cpu
  /usr/bin/time -f '%e %M' -o "$work/time" "$build/bench/compare_bench" "$mode" "$work/book.xlsx" "$work/reference.txt" \
    "$work/compared.txt" >"$work/run"
  cpu=$(sed -E "s/^$mode: [0-9.]+ s \(cpu ([0-9.]+) s\).*/\1/" "$work/run")
  if [ -z "${!best_var}" ] || awk -v a="$cpu" -v b="${!best_var}" 'BEGIN { exit !(a < b) }'; then
    printf -v "$best_var" '%s' "$cpu"
    cp "$work/run" "$work/$mode"
    tail -n 1 "$work/time" | awk '{ print $2 }' >"$work/$mode.kb"
  fi
}

# Five runs of GNU diff on the two text exports, timed together (diff takes a few hundredths of
# a second, and time reads to the hundredth); kept when their processor time is the least so far.
diff_s=
run_diff() {
  local wall user sys kb cpu
  /usr/bin/time -f '%e %U %S %M' -o "$work/time" sh -c 'for _ in 1 2 3 4 5; do diff "$1" "$2" >"$3"; done; true' sh \
    "$work/reference.txt" "$work/compared.txt" "$work/diff"
  read -r wall user sys kb < <(tail -n 1 "$work/time")
  cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.3f", (u + s) / 5 }')
  if [ -z "$diff_s" ] || awk -v a="$cpu" -v b="$diff_s" 'BEGIN { exit !(a < b) }'; then
    diff_s=$cpu diff_kb=$kb
    diff_wall=$(awk -v w="$wall" 'BEGIN { printf "%.3f", w / 5 }')
  fi
}

# The programs take turns within each round, so that a change in the machine's load between
# rounds reaches all of them alike.
for _ in $(seq "$rounds"); do
  run_bench compare
  run_bench merge
  run_diff
done
cat "$work/compare"
echo "compare_bench process peak memory: $(($(cat "$work/compare.kb") / 1024)) MB (both imports included)"
cat "$work/merge"
echo "merge process peak memory: $(($(cat "$work/merge.kb") / 1024)) MB (three imports included)"
echo "GNU diff of the text exports: $diff_wall s (cpu $diff_s s), $((diff_kb / 1024)) MB peak, $(grep -c '^[<>]' "$work/diff") lines differ"
awk -v a="$best_cpu_compare" -v m="$best_cpu_merge" -v b="$diff_s" 'BEGIN { if (b < 0.01) b = 0.01
  printf "the comparison takes %.1f times as long as diff (goal: at most 3)\n", a / b
  printf "the merge takes %.1f times as long as diff (goal: at most 6)\n", m / b }'
