#!/usr/bin/env bash
# CPU share of one core used by the running game while nobody touches it, on a virtual X display, next to
# its floors measured in the same run, each at the game's scale and presenting as the game does (the
# window surface; OpenGL with KORVANE_RENDERER=accelerated): a bare SDL window alone
# (build/bench/bench_bare_window), and the same window playing the same tune through an SDL audio device,
# libopenmpt decoding alone in 4096-frame blocks. The game is measured twice: with its music, and with
# music and sounds turned off in its settings (against the bare window alone).
# Usage: bench/idle_cpu.sh build/korvane [seconds] [scale] [menu|level]
#   The game runs windowed at scale (1 unless given): the menu without scale, a classic level at rest
#   with it, unless the fourth argument names which.
# Fails when the game's content or the floor program is missing, or the game ended early.
set -euo pipefail
binary="$(realpath "$1")"
seconds="${2:-10}"
scale="${3:-}"
what="${4:-}"
[ -n "$what" ] || { [ -n "$scale" ] && what=level || what=menu; }
scale="${scale:-1}"
case "$what" in menu | level) ;; *) echo "idle_cpu: menu or level, not $what" >&2; exit 2 ;; esac
build="$(dirname "$binary")"
floor="$build/bench/bench_bare_window"
for needed in "$floor" "$build/music/intro.xm" "$build/music/bgmusic1.xm" "$build/images/forms/menu.bmp" \
    "$build/plcache.dat"; do
    [ -e "$needed" ] || { echo "idle_cpu: missing $needed (build the game and bench_bare_window first)" >&2; exit 1; }
done
exec xvfb-run -a -s "-screen 0 $((800 * scale + 224))x$((600 * scale + 168))x24 -noreset" bash -c '
    set -euo pipefail
    export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$(mktemp -d)
    binary="$0" seconds="$1" scale="$2" what="$3" floor="$4" build="$5"
    # Share of one core used by process $1 over $seconds seconds.
    share() {
        local before after hz
        hz=$(getconf CLK_TCK)
        before=$(awk "{print \$14 + \$15}" /proc/$1/stat); sleep "$seconds"; after=$(awk "{print \$14 + \$15}" /proc/$1/stat)
        awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$seconds" "BEGIN{printf \"%.2f\", 100*(a-b)/hz/s}"
    }
    # The game at rest on the menu or a level, with music or silent. Prints its share.
    game() {
        export XDG_CONFIG_HOME=$(mktemp -d)
        if [ "$1" = silent ]; then
            mkdir -p "$XDG_CONFIG_HOME/korvane"
            printf "[Options]\nSound Volume=1\nMusic Volume=1\n" >"$XDG_CONFIG_HOME/korvane/settings.ini"
        fi
        "$binary" --windowed --scale "$scale" >/dev/null 2>&1 &
        local pid=$!
        sleep 20  # start-up, with its mandated splash and transitions, takes about 9 s
        if [ "$what" = level ]; then
            local window
            window=$(xdotool search --name "^Korvane$" | head -n 1)
            [ -n "$window" ] || { echo "idle_cpu: no game window" >&2; exit 1; }
            xdotool mousemove --window "$window" $((398 * scale)) $((245 * scale)) click 1  # classic game
            sleep 6  # the play screen opens with the "start a new game" window over it
            xdotool key --window "$window" Return  # start
            xdotool mousemove 0 0  # the pointer rests off the window
            sleep 10  # the level is generated and revealed
        fi
        kill -0 $pid || { echo "idle_cpu: the game ended early" >&2; exit 1; }
        share $pid
        kill $pid; wait $pid 2>/dev/null || true
    }
    # The bare window with the options given. Prints its share.
    bare() {
        "$floor" --scale "$scale" "$@" >/dev/null &
        local pid=$!
        sleep 3
        share $pid
        kill $pid; wait $pid 2>/dev/null || true
    }
    tune="$build/music/intro.xm"
    [ "$what" = level ] && tune="$build/music/bgmusic1.xm"
    with_music=$(game music)
    decoder=$(bare --music "$tune" --block 4096)
    silent=$(game silent)
    window_only=$(bare)
    echo "idle CPU, the $what at ${scale}x, $seconds s each, load $(cut -d" " -f1-3 /proc/loadavg):"
    echo "  game with music $with_music% of one core; floor: bare window with $(basename "$tune") decoded alone in 4096-frame blocks $decoder%"
    echo "  game with music and sounds off $silent% of one core; floor: bare window alone $window_only%"
    awk -v g="$with_music" -v f="$decoder" -v s="$silent" -v w="$window_only" "BEGIN{
        if (f > 0) printf \"  ratio with music: %.2fx its floor\n\", g/f; else print \"  ratio with music: floor measured 0\"
        if (w > 0) printf \"  ratio without sound: %.2fx its floor\n\", s/w; else printf \"  without sound: floor measured 0, game %s%%\n\", s }"
' "$binary" "$seconds" "$scale" "$what" "$floor" "$build"
