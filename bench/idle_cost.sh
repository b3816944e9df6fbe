#!/bin/sh
# The game's cost while it waits: CPU share of one core and resident memory, read from /proc over
# a stretch of seconds once the program waits in the main menu, or paused on the map of the demo.
# Not a test: run by hand.
#   bench/idle_cost.sh <KV program> <game folder> dummy|x11 [seconds] [menu|map]
# With x11 it starts its own Xvfb and clicks and types with xdotool; with the dummy driver the
# game feeds itself the same input as its mode trace reaches each step (KV_TRACE_INPUT).
# KV_RENDERER and other settings pass through the environment.
set -eu
program=$(realpath "$1"); folder=$2; driver=$3; seconds=${4:-10}; scene=${5:-menu}
case $scene in menu|map) ;; *) echo "scene: menu or map, not $scene" >&2; exit 2 ;; esac
work=$(mktemp -d); trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
xvfb=; game=
cp -r "$folder"/. "$work"/
if [ "$driver" = x11 ]; then
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
  for i in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$work/display")"
fi

# The way to the paused map: a trace line to wait for, then the input that line asks for (a key,
# or a click at a point of the game's 800 x 600 screen). The new game, the map's introduction and
# the briefing each take a click; the running map takes the pause key.
steps='wait MainMenu|click 202 451
wait MapIntro|click 400 563
wait Briefing|click 400 563
start ScrollMap|key p'
ready="wait MainMenu"
[ "$scene" = map ] && ready="wait ScrollMap"
# The game's screen sits at the centre of its 1024 x 768 window.
windowX() { echo $(($1 + (1024 - 800) / 2)); }
windowY() { echo $(($1 + (768 - 600) / 2)); }
input=
if [ "$scene" = map ] && [ "$driver" != x11 ]; then
  input=$(echo "$steps" | while IFS='|' read -r line what; do
    set -- $what
    if [ "$1" = click ]; then what="click $(windowX "$2") $(windowY "$3")"; else what="key $(echo "$2" | tr a-z A-Z)"; fi
    printf '%s=%s;' "$line" "$what"
  done)
fi

cd "$work"
SDL_VIDEODRIVER=$driver SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work KV_KEEP_RUNNING=1 \
  KV_MODE_TRACE=$work/trace KV_TRACE_INPUT=$input "$program" >/dev/null 2>&1 & game=$!

# Waits (a generous five minutes at most) until the trace holds `line`.
waitFor() {
  for i in $(seq 3000); do grep -qx "$1" "$work/trace" 2>/dev/null && return 0; sleep 0.1; done
  echo "never came: $1" >&2; exit 1
}
if [ "$scene" = map ] && [ "$driver" = x11 ]; then
  window=
  for i in $(seq 600); do window=$(xdotool search --name '^Kestrav$' 2>/dev/null | head -n1) && [ -n "$window" ] && break; sleep 0.1; done
  [ -n "$window" ] || { echo "no window titled Kestrav" >&2; exit 1; }
  echo "$steps" | while IFS='|' read -r line what; do
    waitFor "$line"
    set -- $what
    if [ "$1" = click ]; then
      xdotool mousemove --window "$window" "$(windowX "$2")" "$(windowY "$3")" click 1
    else
      xdotool windowfocus --sync "$window" key "$2"
    fi
  done
fi
# The title gives way to the main menu by itself; the trace tells when the menu waits, and when
# the map stands paused.
waitFor "$ready"

# Each thread's time on a processor (nanoseconds) and the times it was put on one, from schedstat.
threadTimes() {
  for t in /proc/$game/task/*; do
    echo "$(basename "$t") $(tr ' ' _ <"$t/comm") $(cut -d' ' -f1,3 "$t/schedstat")"
  done | sort
}
threadTimes >"$work/threads0"; t0=$(date +%s.%N)
sleep "$seconds"
threadTimes >"$work/threads1"; t1=$(date +%s.%N)
rss=$(awk '/VmRSS/ {print $2}' "/proc/$game/status")
threads=$(awk '/Threads/ {print $2}' "/proc/$game/status")
# The threads seen at both ends count.
join "$work/threads0" "$work/threads1" | awk -v t0="$t0" -v t1="$t1" -v rss="$rss" -v th="$threads" \
  -v d="$driver" -v sc="$scene" '
  { s = t1 - t0; share[NR] = sprintf("  thread %s (%s): %.2f%%, %d wakes a second", $1, $2,
      ($6 - $3) / 1e7 / s, ($7 - $4) / s); all += $6 - $3 }
  END { printf "%s, %s: %.2f%% of a core over %.1f s, %.1f MB resident, %d threads\n", d, sc,
      all / 1e7 / (t1 - t0), t1 - t0, rss / 1024, th
    for (i = 1; i <= NR; ++i) print share[i] }'
