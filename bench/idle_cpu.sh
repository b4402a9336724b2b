#!/usr/bin/env bash
# CPU share of one core used by the running game while nobody touches it, over 10 seconds, on a virtual
# X display. Usage: bench/idle_cpu.sh build/korvane [seconds] [scale]
#   without scale: the menu in an 800 x 600 window;
#   with scale 1..3: a classic level at rest in a window enlarged that many times (same desktop for all).
set -euo pipefail
binary="$(realpath "$1")"
seconds="${2:-10}"
scale="${3:-}"
screen=1024x768x24
[ -n "$scale" ] && screen=2400x1800x24
exec xvfb-run -a -s "-screen 0 $screen" bash -c '
    export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=$(mktemp -d) XDG_DATA_HOME=$(mktemp -d)
    binary="$0" seconds="$1" scale="$2"
    if [ -n "$scale" ]; then "$binary" --windowed --scale "$scale" & else "$binary" & fi
    pid=$!
    sleep 20  # start-up, with its mandated splash and transitions, takes about 9 s
    what="the menu"
    if [ -n "$scale" ]; then
        window=$(xdotool search --name "^Korvane$" | head -n 1)
        xdotool mousemove --window "$window" $((398 * scale)) $((307 * scale)) click 1  # classic game
        xdotool mousemove 0 0  # the pointer rests off the window
        sleep 10  # the level is generated and revealed
        what="a level at ${scale}x"
    fi
    ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
    before=$(ticks); sleep "$seconds"; after=$(ticks)
    hz=$(getconf CLK_TCK)
    echo "idle CPU, $what: $(awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$seconds" "BEGIN{printf \"%.2f\", 100*(a-b)/hz/s}")% of one core over $seconds s"
    kill $pid; wait $pid 2>/dev/null || true
' "$binary" "$seconds" "$scale"
