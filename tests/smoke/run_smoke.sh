#!/usr/bin/env bash
# Smoke test of the real binary on a virtual X display: the window named "Korvane" appears at
# 800 x 600, a screenshot of it shows text, and Escape ends the program with exit code 0.
set -euo pipefail
binary="$1"
out="$2"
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
echo "$geometry"
grep -q "Geometry: 800x600" <<<"$geometry" || fail "window is not 800 x 600"
position=$(sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p' <<<"$geometry")
read -r left top <<<"$position"

sleep 1
import -window root "$out/screen.png"
convert "$out/screen.png" -crop "800x600+${left}+${top}" +repage "$out/window.png"
colours=$(convert "$out/window.png" -format %k info:)
echo "distinct colours in the window: $colours"
[ "$colours" -gt 8 ] || fail "the window shows no text"

xdotool key --window "$window" Escape
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end"
wait "$pid" || fail "exit code $?"
echo "smoke: ok ($out/window.png)"
