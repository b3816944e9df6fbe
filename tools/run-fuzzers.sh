#!/usr/bin/env bash
# run-fuzzers.sh <fuzz build folder> <seconds> [runs]: runs every harness of the fuzz build, each
# for <seconds> (or until [runs] runs), on its corpus grown from the seed corpus, as many at once
# as there are cores (FUZZ_JOBS to say otherwise): each harness has a core of its own and its
# memory, and the whole run takes <seconds> for every FUZZ_JOBS harnesses. A crash keeps its input
# under tests/fuzz/regressions/<harness>/ and fails the run. Prints runs, coverage and time per
# harness.
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=$2
runs=${3:-0}
jobs=${FUZZ_JOBS:-$(nproc)}
[ "$jobs" -ge 1 ] || jobs=1
source=$(cd "$(dirname "$0")/.." && pwd)
work=$build/fuzz
mkdir -p "$work/logs" "$work/crashes"

names=()
for exe in "$build"/bin/fuzz_*; do
  name=${exe##*/fuzz_}
  [ "$name" = seeds ] && continue
  names+=("$name")
done

running=0
for name in "${names[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  mkdir -p "$work/corpus/$name" "$work/crashes/$name"
  rm -f "$work/crashes/$name"/*
  args=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -detect_leaks=0
        -print_final_stats=1 -artifact_prefix="$work/crashes/$name/")
  [ "$runs" -gt 0 ] && args+=(-runs="$runs")
  corpora=("$work/corpus/$name")
  [ -d "$work/seeds/$name" ] && corpora+=("$work/seeds/$name")
  [ -d "$source/tests/fuzz/regressions/$name" ] && corpora+=("$source/tests/fuzz/regressions/$name")
  # The game reports every refused input on stderr; only the engine's own lines are kept.
  ( ASAN_OPTIONS=detect_leaks=0 nice -n 10 "$build/bin/fuzz_$name" "${args[@]}" "${corpora[@]}" 2>&1 |
      grep -a --line-buffered -v '^Fatal Error: ' > "$work/logs/$name.log" ) &
  running=$((running + 1))
done
wait || true

failed=0
printf '%-16s %12s %8s %8s %8s\n' harness runs cov ft seconds
for name in "${names[@]}"; do
  log=$work/logs/$name.log
  done_line=$(grep -aE '^Done [0-9]+ runs in [0-9]+ second' "$log" | tail -1 || true)
  runs_done=$(sed -E 's/^Done ([0-9]+) runs in ([0-9]+).*/\1/' <<<"$done_line")
  secs=$(sed -E 's/^Done ([0-9]+) runs in ([0-9]+).*/\2/' <<<"$done_line")
  cov=$(grep -aoE 'cov: [0-9]+' "$log" | tail -1 | cut -d' ' -f2 || true)
  ft=$(grep -aoE 'ft: [0-9]+' "$log" | tail -1 | cut -d' ' -f2 || true)
  printf '%-16s %12s %8s %8s %8s\n' "$name" "${runs_done:-?}" "${cov:-?}" "${ft:-?}" "${secs:-?}"
  if compgen -G "$work/crashes/$name/*" > /dev/null || [ -z "$done_line" ]; then
    failed=1
    mkdir -p "$source/tests/fuzz/regressions/$name"
    for crash in "$work/crashes/$name"/*; do
      [ -e "$crash" ] || continue
      cp "$crash" "$source/tests/fuzz/regressions/$name/"
      echo "  $name: $(basename "$crash") kept under tests/fuzz/regressions/$name/ (log: $log)"
    done
    [ -z "$done_line" ] && echo "  $name: did not finish (log: $log)"
  fi
done
exit $failed
