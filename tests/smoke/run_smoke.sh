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

fail() {
    echo "smoke: $*" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
}

"$binary" &
pid=$!

window=""
for _ in $(seq 1 150); do
    window=$(xdotool search --name '^Korvane$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window named Korvane"
geometry=$(xdotool getwindowgeometry "$window")
grep -q "Geometry: 800x600" <<<"$geometry" || fail "window is not 800 x 600: $geometry"
read -r left top <<<"$(sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p' <<<"$geometry")"

# Share of the window's pixels that differ from a backdrop (buttons and counters make up the rest).
difference() {
    import -window root "$out/now.png"
    convert "$out/now.png" -crop "800x600+${left}+${top}" +repage "$out/window.png"
    { compare -metric AE -fuzz 3% "$out/window.png" "$content/images/forms/$1.bmp" null: 2>&1 || true; } | cut -d" " -f1
}

# Waits until the window shows mostly the given backdrop, then keeps a screenshot as NAME.png.
wait_for_screen() {
    local backdrop="$1" name="$2" seconds="$3" diff=""
    for _ in $(seq 1 $((seconds * 2))); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended early"
        diff=$(difference "$backdrop")
        if [ "$diff" -lt 96000 ]; then  # under a fifth of the window
            cp "$out/window.png" "$out/$name.png"
            echo "smoke: $name is up ($diff pixels differ from the $backdrop backdrop)"
            sleep 1.5  # let the opening transition finish
            return 0
        fi
        sleep 0.5
    done
    fail "$name did not come up (last difference $diff pixels)"
}

click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool click --window "$window" 1
}

wait_for_screen menu menu 40
click 398 307  # classic game
wait_for_screen game play 30
sleep 3  # the crossword is being generated
import -window root "$out/now.png"
convert "$out/now.png" -crop "800x600+${left}+${top}" +repage "$out/level.png"
click 222 497  # leave game
wait_for_screen menu menu-again 30
click 398 524  # exit

for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end"
wait "$pid" || fail "exit code $?"
[ -s "$out/config/korvane/settings.ini" ] || fail "no settings written"
echo "smoke: ok (screenshots in $out)"
