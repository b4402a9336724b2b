#!/usr/bin/env bash
# The display never comes or goes away: with no reachable display the game says which one on standard
# error and exits with status 1; when the X server dies under a game with a word carried, the game is
# saved (the word back in the list) and the program is gone within seconds, with status 1.
set -euo pipefail
source "$(dirname "$0")/common.sh"
smoke_setup "$@"
pid=""
xserver=""

fail() {
    echo "display: $*" >&2
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
    [ -n "$xserver" ] && kill "$xserver" 2>/dev/null
    exit 1
}

# The program run without a display it can reach: status 1 and one line naming the display. A session's
# runtime folder is there as on a desktop (without one the Wayland library adds a line of its own).
mkdir -m 700 "$out/runtime"
export XDG_RUNTIME_DIR="$out/runtime"
no_display() {
    local name="$1" status=0
    shift
    env "$@" timeout 30 "$binary" >"$out/$name.out" 2>"$out/$name.err" || status=$?
    [ "$status" = 1 ] || fail "$name: exit status $status, not 1"
    [ "$(wc -l <"$out/$name.err")" = 1 ] || fail "$name: not one line on standard error: $(cat "$out/$name.err")"
    echo "$name: $(cat "$out/$name.err")"
}
no_display unreachable -u SDL_VIDEODRIVER DISPLAY=:12345
grep -q ':12345' "$out/unreachable.err" || fail "the message does not name the display"
# SDL falls back to an invisible window here: that is no display either.
no_display unset -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
grep -q 'DISPLAY is not set' "$out/unset.err" || fail "the message does not say that DISPLAY is not set"

# A virtual X server of our own, so that it can be killed.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display-number" 2>"$out/xvfb.log" &
xserver=$!
for _ in $(seq 1 100); do
    [ -s "$out/display-number" ] && break
    sleep 0.1
done
[ -s "$out/display-number" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$out/display-number")"

"$binary" 2>"$out/game.err" &
pid=$!
find_window
wait_for_screen "$content/images/forms/menu.bmp" menu 40
click 398 245  # classic game: the introduction comes first
wait_for_screen "$content/images/forms/game.bmp" play 30
sleep 2
xdotool key --window "$window" Return  # start
sleep 6  # the crossword is being generated
click 500 175  # the first word of the list, now carried
sleep 1
saved="$out/data/korvane/saved/classic.dat"
[ -e "$saved" ] && fail "a game was saved before the display went away"

kill -9 "$xserver"
wait "$xserver" 2>/dev/null || true
xserver=""
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program is still running 5 s after its display went away"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" = 1 ] || fail "exit status $status after the display went away, not 1"
[ "$(stat -c %s "$saved" 2>/dev/null)" = 13220 ] || fail "the game was not saved"
grep -q 'went away' "$out/game.err" || fail "nothing said on standard error: $(cat "$out/game.err")"
echo "display: ok ($(cat "$out/game.err"))"
