#!/usr/bin/env bash
# Smoke test of the real binary on a virtual X display: the window named "Korvane" appears at 800 x 600,
# the menu comes up, "classic game" opens the play screen, "leave game" returns to the menu, and the exit
# button ends the program with exit code 0 and writes the settings.
set -euo pipefail
binary="$1"
out="$2"
content="$(dirname "$binary")"
rm -rf "$out"
mkdir -p "$out"
export XDG_CONFIG_HOME="$out/config" XDG_DATA_HOME="$out/data" SDL_AUDIODRIVER=dummy
source "$(dirname "$0")/common.sh"

fail() {
    echo "smoke: $*" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
}

"$binary" &
pid=$!
find_window
[ "${width}x${height}" = 800x600 ] || fail "window is not 800 x 600: ${width}x${height}"

wait_for_screen "$content/images/forms/menu.bmp" menu 40
click 398 307  # classic game
wait_for_screen "$content/images/forms/game.bmp" play 30
sleep 3  # the crossword is being generated
capture_window "$out/level.png"
click 222 497  # leave game
wait_for_screen "$content/images/forms/menu.bmp" menu-again 30
click 398 524  # exit
wait_for_exit
[ -s "$out/config/korvane/settings.ini" ] || fail "no settings written"
echo "smoke: ok (screenshots in $out)"
