#!/bin/sh
# The game's cost while it waits: CPU share of one core and resident memory, read from /proc over
# a stretch of seconds once the program waits in the main menu. Not a test: run by hand.
#   bench/idle_cost.sh <KV program> <game folder> dummy|x11 [seconds]
# With x11 it starts its own Xvfb. KV_RENDERER and other settings pass through the environment.
set -eu
program=$(realpath "$1"); folder=$2; driver=$3; seconds=${4:-10}
work=$(mktemp -d); trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
xvfb=; game=
cp -r "$folder"/. "$work"/
if [ "$driver" = x11 ]; then
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
  for i in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$work/display")"
fi
cd "$work"
SDL_VIDEODRIVER=$driver SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work KV_KEEP_RUNNING=1 \
  KV_MODE_TRACE=$work/trace "$program" >/dev/null 2>&1 & game=$!
# The title gives way to the main menu by itself; the trace tells when the menu waits.
for i in $(seq 600); do grep -qx "wait MainMenu" "$work/trace" 2>/dev/null && break; sleep 0.1; done
grep -qx "wait MainMenu" "$work/trace" || { echo "the main menu never came" >&2; exit 1; }
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
threadTicks() {
  for t in /proc/$game/task/*; do
    echo "$(basename "$t") $(tr ' ' _ <"$t/comm") $(awk '{print $14 + $15}' "$t/stat")"
  done
}
start=$(ticks); t0=$(date +%s.%N); threadTicks >"$work/threads0"
sleep "$seconds"
end=$(ticks); t1=$(date +%s.%N); threadTicks >"$work/threads1"
rss=$(awk '/VmRSS/ {print $2}' "/proc/$game/status")
threads=$(awk '/Threads/ {print $2}' "/proc/$game/status")
awk -v a="$start" -v b="$end" -v hz="$hz" -v t0="$t0" -v t1="$t1" -v rss="$rss" -v th="$threads" \
  -v d="$driver" 'BEGIN { printf "%s: %.2f%% of a core over %.1f s, %.1f MB resident, %d threads\n",
  d, 100 * (b - a) / hz / (t1 - t0), t1 - t0, rss / 1024, th }'
# Each thread's share, to see who wakes.
join "$work/threads0" "$work/threads1" | awk -v hz="$hz" -v s="$seconds" \
  '{ printf "  thread %s (%s): %.2f%%\n", $1, $2, 100 * ($5 - $3) / hz / s }'
