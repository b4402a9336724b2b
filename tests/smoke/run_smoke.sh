#!/usr/bin/env bash
# Smoke test of the real binary on a virtual X display: the window named "Korvane" appears at 800 x 600,
# the menu comes up, the help pages and the options open and close as windows over it, "classic game"
# opens the play screen through its introduction, a word is moved, "leave game" saves the game and returns
# to the menu, the game is continued, and the exit button ends the program with exit code 0 and writes the
# settings.
set -euo pipefail
source "$(dirname "$0")/common.sh"
smoke_setup "$@"

fail() {
    echo "smoke: $*" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
}

"$binary" &
pid=$!
find_window
[ "${width}x${height}" = 800x600 ] || fail "window is not 800 x 600: ${width}x${height}"

# A window is up when the middle of the picture no longer shows what the reference picture shows there;
# keeps NAME.png.
wait_for_window() {
    local backdrop="$1" name="$2" diff=""
    for _ in $(seq 1 30); do
        capture_window "$out/window.png"
        convert "$out/window.png" -crop 200x100+300+250 +repage "$out/middle.png"
        convert "$backdrop" -crop 200x100+300+250 +repage "$out/middle-backdrop.png"
        diff=$({ compare -metric AE -fuzz 3% "$out/middle.png" "$out/middle-backdrop.png" null: 2>&1 || true; } |
            cut -d" " -f1)
        if [ "$diff" -gt 10000 ]; then  # over half of the middle
            sleep 1  # the opening animation
            capture_window "$out/$name.png"
            echo "$name window is up ($diff of 20000 middle pixels changed)"
            return 0
        fi
        sleep 0.5
    done
    fail "the $name window did not open"
}
key() {
    xdotool key --window "$window" "$1"
    sleep 1
}

menu="$content/images/forms/menu.bmp"
game="$content/images/forms/game.bmp"
wait_for_screen "$menu" menu 40
click 144 421  # how to play
wait_for_window "$menu" how-to-play
click 476 461  # next page
sleep 2
capture_window "$out/how-to-play-2.png"
key Escape
wait_for_screen "$menu" menu-after-help 10
click 144 486  # options
wait_for_window "$menu" options
key Escape
wait_for_screen "$menu" menu-after-options 10

click 398 245  # classic game: the introduction comes first
wait_for_screen "$game" play 30
sleep 2
capture_window "$out/introduction.png"
key Return  # start
sleep 6  # the crossword is being generated
capture_window "$out/level.png"
click 500 175  # the first word of the list
click 262 260  # dropped on the board's middle: placed when it fits there
sleep 1
click 460 470  # outside the grid: a word still carried flies back to the list
sleep 2
capture_window "$out/before-leaving.png"
click 222 497  # leave game
wait_for_window "$out/before-leaving.png" leave-game
click 323 341  # leave: the game is saved
wait_for_screen "$menu" menu-again 30
saved="$out/data/korvane/saved/classic.dat"
[ "$(stat -c %s "$saved" 2>/dev/null)" = 13220 ] || fail "the saved game is not one record of 13,220 bytes"

click 398 245  # classic game again: the saved game is offered
wait_for_screen "$game" play-again 30
sleep 2
capture_window "$out/continue-question.png"
click 476 394  # continue
sleep 3
capture_window "$out/continued.png"
capture_window "$out/before-leaving-again.png"
click 222 497  # leave game
wait_for_window "$out/before-leaving-again.png" leave-again
click 323 341
wait_for_screen "$menu" menu-last 30
click 398 524  # exit
wait_for_exit
[ -s "$out/config/korvane/settings.ini" ] || fail "no settings written"
echo "smoke: ok (screenshots in $out)"
