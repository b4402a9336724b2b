#!/usr/bin/env bash
# CPU share of one core used by the running game while nobody touches it, over 10 seconds, on a virtual
# X display. Usage: bench/idle_cpu.sh build/korvane [seconds]
set -euo pipefail
binary="$(realpath "$1")"
seconds="${2:-10}"
exec xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=$(mktemp -d) XDG_DATA_HOME=$(mktemp -d)
    "$0" & pid=$!
    sleep 20  # start-up, with its mandated splash and transitions, takes about 9 s
    ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
    before=$(ticks); sleep "$1"; after=$(ticks)
    hz=$(getconf CLK_TCK)
    echo "idle CPU: $(awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$1" "BEGIN{printf \"%.2f\", 100*(a-b)/hz/s}")% of one core over $1 s"
    kill $pid; wait $pid 2>/dev/null || true
' "$binary" "$seconds"
