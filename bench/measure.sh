# Sourced by the benchmark scripts that time whole programs.
# measure NAME OUTPUT COMMAND...: runs COMMAND $runs times (the caller's variable), logging into
# $work, and prints the best seconds and the peak resident KiB as "SECONDS KIB"; fails, naming
# NAME, when a run fails or leaves OUTPUT empty.
measure() {
  local name=$1 output=$2
  shift 2
  local best="" peak=0
  for _ in $(seq "$runs"); do
    rm -rf "$output"
    if ! /usr/bin/time -f "%e %M" -o "$work/time" "$@" >"$work/log" 2>&1 || [ ! -s "$output" ]; then
      echo "$name: failed ($(tail -n 3 "$work/log" | tr '\n' ' '))" >&2
      return 1
    fi
    read -r seconds kib <"$work/time"
    if [ -z "$best" ] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$seconds; fi
    if [ "$kib" -gt "$peak" ]; then peak=$kib; fi
  done
  echo "$best $peak"
}
