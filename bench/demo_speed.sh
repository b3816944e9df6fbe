#!/bin/sh
# The demo's simulation speed as kvrun's summary gives it: steps a second, and that as a multiple
# of real time (a step is three 17 ms ticks, about 19.6 steps a second at speed 1). Not a test:
# run by hand, on an optimised build (make bench builds build-bench/bin/kvrun).
#   bench/demo_speed.sh [kvrun program] [steps]
set -eu
program=${1:-build-bench/bin/kvrun}; steps=${2:-20000}
summary=$("$program" --demo --steps "$steps" | tail -n 1)
rate=$(echo "$summary" | sed -n 's/.* \([0-9.]*\) steps\/s.*/\1/p')
[ -n "$rate" ] || { echo "no steps/s in: $summary" >&2; exit 1; }
echo "$summary"
awk -v r="$rate" 'BEGIN { printf "demo: %.1f steps/s, %.1f x real time\n", r, r * 3 * 17 / 1000 }'
