#!/usr/bin/env bash
# CPU share of one core used by the running game while nobody touches it, on a virtual X display, next to
# its floor measured in the same run: a bare SDL window (build/bench/bench_bare_window) playing the same
# tune through an SDL audio device with libopenmpt decoding alone.
# Usage: bench/idle_cpu.sh build/korvane [seconds] [scale]
#   without scale: the menu in an 800 x 600 window (the floor plays the menu's tune);
#   with scale 1..3: a classic level at rest in a window enlarged that many times (the floor plays the
#   game's first tune).
# Fails when the game's content or the floor program is missing, or the game ended early.
set -euo pipefail
binary="$(realpath "$1")"
seconds="${2:-10}"
scale="${3:-}"
build="$(dirname "$binary")"
floor="$build/bench/bench_bare_window"
for needed in "$floor" "$build/music/intro.xm" "$build/music/bgmusic1.xm" "$build/images/forms/menu.bmp" \
    "$build/plcache.dat"; do
    [ -e "$needed" ] || { echo "idle_cpu: missing $needed (build the game and bench_bare_window first)" >&2; exit 1; }
done
screen=1024x768x24
[ -n "$scale" ] && screen=2400x1800x24
exec xvfb-run -a -s "-screen 0 $screen -noreset" bash -c '
    set -euo pipefail
    export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=$(mktemp -d) XDG_DATA_HOME=$(mktemp -d)
    binary="$0" seconds="$1" scale="$2" floor="$3" build="$4"
    # Share of one core used by process $1 over $seconds seconds.
    share() {
        local before after hz
        hz=$(getconf CLK_TCK)
        before=$(awk "{print \$14 + \$15}" /proc/$1/stat); sleep "$seconds"; after=$(awk "{print \$14 + \$15}" /proc/$1/stat)
        awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$seconds" "BEGIN{printf \"%.2f\", 100*(a-b)/hz/s}"
    }
    if [ -n "$scale" ]; then "$binary" --windowed --scale "$scale" & else "$binary" & fi
    pid=$!
    sleep 20  # start-up, with its mandated splash and transitions, takes about 9 s
    what="the menu"
    tune="$build/music/intro.xm"
    if [ -n "$scale" ]; then
        window=$(xdotool search --name "^Korvane$" | head -n 1)
        [ -n "$window" ] || { echo "idle_cpu: no game window" >&2; exit 1; }
        xdotool mousemove --window "$window" $((398 * scale)) $((307 * scale)) click 1  # classic game
        sleep 6  # the play screen opens with the "start a new game" window over it
        xdotool key --window "$window" Return  # start
        xdotool mousemove 0 0  # the pointer rests off the window
        sleep 10  # the level is generated and revealed
        what="a level at ${scale}x"
        tune="$build/music/bgmusic1.xm"
    fi
    kill -0 $pid || { echo "idle_cpu: the game ended early" >&2; exit 1; }
    game=$(share $pid)
    kill $pid; wait $pid 2>/dev/null || true
    "$floor" --music "$tune" >/dev/null &
    bare=$!
    sleep 3
    base=$(share $bare)
    kill $bare; wait $bare 2>/dev/null || true
    "$floor" >/dev/null &
    bare=$!
    sleep 3
    window_only=$(share $bare)
    kill $bare; wait $bare 2>/dev/null || true
    echo "idle CPU, $what: $game% of one core over $seconds s"
    echo "floor: bare window with $(basename "$tune") decoded live $base% (window alone $window_only%)"
    awk -v g="$game" -v f="$base" "BEGIN{ if (f > 0) printf \"ratio: %.2fx the floor\n\", g/f; else print \"ratio: floor measured 0\" }"
' "$binary" "$seconds" "$scale" "$floor" "$build"
