#!/usr/bin/env bash
# The real binary on a virtual X display, once through the default window surface and once through SDL's
# accelerated renderer (KORVANE_RENDERER=accelerated, the presenter the game had before): screenshots of
# the menu, of the how-to-play window over it and of a level (a saved game continued, so that both show
# the same crossword) must be equal pixel for pixel at 1x, at 2x and full screen (the picture fitted and
# smoothed, by our filter on one side and by OpenGL's on the other).
# Usage: compare_presenters.sh build/korvane OUTDIR   (on a 1600 x 1200 screen, so that 2x fits)
set -euo pipefail
source "$(dirname "$0")/common.sh"
smoke_setup "$@"
pid=""

fail() {
    echo "compare_presenters: $*" >&2
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}

# Pixels that differ by more than fuzz between two screenshots.
differing() {
    { compare -metric AE -fuzz "$3" "$1" "$2" null: 2>&1 || true; } | cut -d" " -f1
}

# Captures the window into FILE once two captures a second apart are the same (animations over).
capture_settled() {
    local previous="$out/settle-previous.png"
    capture_window "$previous"
    for _ in $(seq 1 20); do
        sleep 1
        capture_window "$1"
        [ "$(differing "$1" "$previous" 0)" = 0 ] && return 0
        cp "$1" "$previous"
    done
    fail "the window kept changing: $1"
}

# A classic game started and left at once, saved for every run to continue.
save_a_level() {
    export XDG_CONFIG_HOME="$out/saving/config" XDG_DATA_HOME="$out/saving/data"
    unset KORVANE_RENDERER
    "$binary" --windowed --scale 1 &
    pid=$!
    find_window
    wait_for_screen "$content/images/forms/menu.bmp" saving-menu 40
    click 398 245  # classic game: the introduction
    wait_for_screen "$content/images/forms/game.bmp" saving-play 30
    sleep 2
    xdotool key --window "$window" Return  # start
    sleep 6                                # the crossword is being generated
    click 222 497                          # leave game
    sleep 2
    click 323 341  # leave: the game is saved
    wait_for_screen "$content/images/forms/menu.bmp" saving-menu-again 30
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
    saved="$out/saving/data/korvane/saved/classic.dat"
    [ -s "$saved" ] || fail "no saved game to continue"
}

# Runs the game with the given presenter and options; keeps NAME-menu.png, NAME-help.png and
# NAME-level.png.
shoot() {
    local name="$1" renderer="$2" scale="$3"
    shift 3
    export XDG_CONFIG_HOME="$out/$name/config" XDG_DATA_HOME="$out/$name/data"
    mkdir -p "$XDG_DATA_HOME/korvane/saved"
    cp "$saved" "$XDG_DATA_HOME/korvane/saved/"
    if [ "$renderer" = accelerated ]; then export KORVANE_RENDERER=accelerated; else unset KORVANE_RENDERER; fi
    "$binary" "$@" &
    pid=$!
    find_window
    # A fitted full-screen picture is smoothed, so it cannot be matched against the backdrop file: it is
    # given the start-up's time instead.
    if [ "$scale" = full ]; then sleep 15; else wait_for_screen "$content/images/forms/menu.bmp" "$name-menu-up" 40; fi
    xdotool mousemove 0 0
    capture_settled "$out/$name-menu.png"
    local factor
    factor="$([ "$scale" = full ] && echo 2 || echo "$scale")"
    click 144 421 "$factor"  # how to play
    xdotool mousemove 0 0
    capture_settled "$out/$name-help.png"
    xdotool key --window "$window" Escape
    sleep 2
    click 398 245 "$factor"  # classic game: the saved one is offered
    sleep 4
    click 476 394 "$factor"  # continue
    xdotool mousemove 0 0
    capture_settled "$out/$name-level.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
}


save_a_level
for scale in 1 2; do
    shoot "default-${scale}x" default "$scale" --windowed --scale "$scale"
    shoot "accelerated-${scale}x" accelerated "$scale" --windowed --scale "$scale"
    for shot in menu help level; do
        n=$(differing "$out/default-${scale}x-$shot.png" "$out/accelerated-${scale}x-$shot.png" 0)
        echo "${scale}x $shot: $n pixels differ"
        [ "$n" = 0 ] || fail "the ${scale}x $shot differs between the presenters in $n pixels"
    done
done

shoot default-full default full --fullscreen
shoot accelerated-full accelerated full --fullscreen
for shot in menu help level; do
    n=$(differing "$out/default-full-$shot.png" "$out/accelerated-full-$shot.png" 0)
    echo "full screen $shot: $n pixels differ"
    [ "$n" = 0 ] || fail "the full-screen $shot differs between the presenters in $n pixels"
done
echo "compare_presenters: passed"
