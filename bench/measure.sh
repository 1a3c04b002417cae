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

# standard_workbook: configures and builds the Release host and component in $build, makes $work
# (removed on exit) and the standard workbook of $rows rows x 10 cells in $work/book.xlsx, and
# says what it holds. Uses the caller's root, build and rows.
standard_workbook() {
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABRA_TESTS=OFF >/dev/null
  cmake --build "$build" -j 3 --target tabra_host tabra >/dev/null
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  "$root/../shared/bench/make-workload" "$work/book.xlsx" "$rows"
  echo "input: the standard workbook of $rows rows x 10 cells ($((rows * 10)) cells), $(stat -c %s "$work/book.xlsx") bytes"
}

# import_workbooks EXT: sets book to the standard workbook and start_book to one of its header and one
# row, both made by make-workload and, unless EXT is xlsx, saved as EXT by LibreOffice (its own
# profile); an import's bytes per cell are taken beyond its peak reading start_book. Exits when
# LibreOffice is needed and missing.
import_workbooks() {
  local ext=$1
  mkdir -p "$work/start"
  "$root/../shared/bench/make-workload" "$work/start/book.xlsx" 2
  if [ "$ext" = xlsx ]; then
    book="$work/book.xlsx"
    start_book="$work/start/book.xlsx"
    return
  fi
  if ! command -v soffice >/dev/null; then
    echo "LibreOffice (soffice) is not installed: no ${ext^^} file to read"
    exit 1
  fi
  local lo=(soffice -env:UserInstallation="file://$work/lo-profile" --headless --convert-to "$ext")
  "${lo[@]}" --outdir "$work/$ext" "$work/book.xlsx" >/dev/null 2>&1
  "${lo[@]}" --outdir "$work/start-$ext" "$work/start/book.xlsx" >/dev/null 2>&1
  book="$work/$ext/book.$ext"
  start_book="$work/start-$ext/book.$ext"
  echo "the ${ext^^} file: $(stat -c %s "$book") bytes"
}

# measure_import EXT: makes the workbooks as import_workbooks does and measures ours converting book
# to text beyond its start (ours_s, ours_kib, ours_start), reported per cell.
measure_import() {
  import_workbooks "$1"
  ours_start=$(measure_start "tabra convert" "$work/start.txt" "$build/host/tabra" convert "$start_book" "$work/start.txt")
  read -r ours_s ours_kib < <(measure "tabra convert" "$work/book.txt" "$build/host/tabra" convert "$book" "$work/book.txt")
  report_per_cell "tabra convert (txt)" "$ours_s" "$ours_kib" "$ours_start"
}

# compare_import_with_peers: the peers reading book (and start_book) as measure_csv_peers does, then
# ours against them with the goals of an import.
compare_import_with_peers() {
  measure_csv_peers "$book" "$start_book"
  report_import_goals "$ours_s" "$ours_kib" "$ours_start"
}

# report_written NAME OUTPUT SECONDS KIB: one line of seconds, megabytes written and peak memory.
report_written() {
  awk -v n="$1" -v s="$3" -v b="$(stat -c %s "$2")" -v m="$4" \
    'BEGIN { printf "%-24s %8.2f s %8.1f MB written %8.0f MB peak\n", n, s, b / 1e6, m / 1024 }'
}

# measure_written VAR NAME OUTPUT COMMAND...: measures COMMAND as measure does, reports it as report_written
# does, and leaves the best seconds in ${VAR}_s and the peak KiB in ${VAR}_kb; exits on failure.
measure_written() {
  local var=$1 name=$2 output=$3 result seconds kib
  shift 3
  result=$(measure "$name" "$output" "$@") || exit 1
  read -r seconds kib <<<"$result"
  printf -v "${var}_s" %s "$seconds"
  printf -v "${var}_kb" %s "$kib"
  report_written "$name" "$output" "$seconds" "$kib"
}

# measure_spreadsheet_peers EXT GNUMERIC_EXPORTER: converts $work/book.xlsx into EXT with LibreOffice
# (its own profile and output folder, since the input may have the output's name) and with
# ssconvert through its exporter, each measured as measure_written does (lo_s, gn_s); a peer that
# is not installed is said and skipped. Leaves the fastest peer's seconds in fastest_s (empty
# without peers).
measure_spreadsheet_peers() {
  local ext=$1 exporter=$2
  fastest_s=""
  if command -v soffice >/dev/null; then
    measure_written lo "LibreOffice $ext" "$work/lo/book.$ext" soffice -env:UserInstallation="file://$work/lo-profile" \
      --headless --convert-to "$ext" --outdir "$work/lo" "$work/book.xlsx"
    fastest_s=$lo_s
  else
    echo "LibreOffice (soffice) is not installed: it was not measured"
  fi
  if command -v ssconvert >/dev/null; then
    measure_written gn "ssconvert $ext" "$work/gnumeric.$ext" ssconvert -T "$exporter" "$work/book.xlsx" "$work/gnumeric.$ext"
    if [ -z "$fastest_s" ] || awk -v a="$gn_s" -v b="$fastest_s" 'BEGIN { exit !(a < b) }'; then fastest_s=$gn_s; fi
  else
    echo "Gnumeric (ssconvert) is not installed: it was not measured"
  fi
}

# report_peer_ratio OURS_S: how the fastest peer's time (fastest_s) compares with ours.
report_peer_ratio() {
  if [ -n "$fastest_s" ]; then
    awk -v a="$1" -v b="$fastest_s" \
      'BEGIN { printf "the fastest peer takes %.1f times as long as ours (ours is %.2f of its time; goal: at most 0.2)\n", b / a, a / b }'
  fi
}

# report_per_cell NAME SECONDS KIB [START_KIB]: one line of a program's seconds and peak bytes per
# cell ($cells); with START_KIB (the peak of the same program reading a file of one row), also the
# bytes per cell beyond that start, which the libraries and fixed tables of every run do not count in.
report_per_cell() {
  awk -v name="$1" -v s="$2" -v kib="$3" -v start="${4:-}" -v cells="$cells" \
    'BEGIN { printf "%-22s %8.2f s  %6.1f peak bytes per cell", name ":", s, kib * 1024 / cells
             if (start != "") printf ", %6.1f beyond the start (%.1f MB)", (kib - start) * 1024 / cells, start / 1024
             printf "\n" }'
}

# measure_start NAME OUTPUT COMMAND...: the peak KiB of COMMAND reading a workbook of one row, made as
# the measured one is, into OUTPUT, taken as measure takes it; the start that report_per_cell sets
# the measured peak against.
measure_start() {
  local name=$1 result seconds kib
  shift
  result=$(measure "$name (one row)" "$@") || return 1
  read -r seconds kib <<<"$result"
  echo "$kib"
}

# measure_csv_peers BOOK [START_BOOK]: LibreOffice and Gnumeric writing BOOK as CSV, each reported per
# cell (with START_BOOK, a workbook of one row made as BOOK is, also beyond their start reading it);
# sets fastest_s to the faster one's seconds (empty when neither ran).
measure_csv_peers() {
  local book=$1 start_book=${2:-} result start
  fastest_s=""
  if command -v soffice >/dev/null; then
    # A profile of its own, so that a LibreOffice running elsewhere on the machine is not reused.
    local lo=(soffice -env:UserInstallation="file://$work/lo-profile" --headless --convert-to csv)
    if result=$(measure "LibreOffice" "$work/lo/book.csv" "${lo[@]}" --outdir "$work/lo" "$book"); then
      read -r lo_s lo_kib <<<"$result"
      start=""
      if [ -n "$start_book" ]; then
        start=$(measure_start "LibreOffice" "$work/lo-start/book.csv" "${lo[@]}" --outdir "$work/lo-start" "$start_book")
      fi
      report_per_cell "LibreOffice (csv)" "$lo_s" "$lo_kib" "$start"
      fastest_s=$lo_s
    fi
  else
    echo "LibreOffice: soffice is not installed"
  fi
  if command -v ssconvert >/dev/null; then
    if result=$(measure "Gnumeric" "$work/book.csv" ssconvert "$book" "$work/book.csv"); then
      read -r gn_s gn_kib <<<"$result"
      start=""
      if [ -n "$start_book" ]; then start=$(measure_start "Gnumeric" "$work/start.csv" ssconvert "$start_book" "$work/start.csv"); fi
      report_per_cell "Gnumeric (csv)" "$gn_s" "$gn_kib" "$start"
      if [ -z "$fastest_s" ] || awk -v a="$gn_s" -v b="$fastest_s" 'BEGIN { exit !(a < b) }'; then fastest_s=$gn_s; fi
    fi
  else
    echo "Gnumeric: ssconvert is not installed"
  fi
}

# report_import_goals OURS_S OURS_KIB [START_KIB]: ours against the fastest peer (fastest_s) and per
# cell, with the goals of an import; with START_KIB the goal is on the bytes beyond that start.
report_import_goals() {
  if [ -n "$fastest_s" ]; then
    awk -v ours="$1" -v peer="$fastest_s" \
      'BEGIN { printf "ours / fastest peer: %.3f of its time (goal: at most 0.2)\n", ours / peer }'
  fi
  if [ -n "${3:-}" ]; then
    awk -v kib="$2" -v start="$3" -v cells="$cells" \
      'BEGIN { printf "ours: %.1f peak bytes per cell beyond the start, %.1f in all (goal: at most 64)\n", (kib - start) * 1024 / cells, kib * 1024 / cells }'
  else
    awk -v kib="$2" -v cells="$cells" \
      'BEGIN { printf "ours: %.1f peak bytes per cell (goal: at most 64)\n", kib * 1024 / cells }'
  fi
}
