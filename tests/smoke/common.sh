# Helpers for the scripts that drive the real binary on a virtual X display. The caller runs
# smoke_setup "$@", sets pid (the program) and defines fail().

# An empty output folder, which also holds the game's settings and saved files, so that a run never reads
# or writes the player's own; no sound card is needed.
fresh_output() {
    rm -rf "$1"
    mkdir -p "$1"
    export XDG_CONFIG_HOME="$1/config" XDG_DATA_HOME="$1/data" SDL_AUDIODRIVER=dummy
}

# The arguments each script takes, the binary and a folder for its output: sets binary, out and content
# (the folder the binary's data files sit in) and empties the output folder.
smoke_setup() {
    binary="$1"
    out="$2"
    content="$(dirname "$binary")"
    fresh_output "$out"
}

# Waits up to 40 s (a loaded machine runs several smoke tests at once) for the window named "Korvane";
# sets window, width, height, left and top.
find_window() {
    window=""
    for _ in $(seq 1 400); do
        window=$(xdotool search --name '^Korvane$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        if [ -n "${pid:-}" ] && ! kill -0 "$pid" 2>/dev/null; then
            fail "the program ended before its window opened"
        fi
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window named Korvane (the program is $(kill -0 "${pid:-0}" 2>/dev/null && echo running || echo gone))"
    local geometry
    geometry=$(xdotool getwindowgeometry "$window")
    read -r width height <<<"$(sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p' <<<"$geometry")"
    read -r left top <<<"$(sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p' <<<"$geometry")"
}

# The window as it is on screen, into FILE.
capture_window() {
    import -window root "$out/now.png"
    convert "$out/now.png" -crop "${width}x${height}+${left}+${top}" +repage "$1"
}

# How many of the window's pixels differ from the backdrop picture (buttons and counters make up the rest);
# a window enlarged n times is compared after shrinking it back by sampling.
difference() {
    capture_window "$out/window.png"
    convert "$out/window.png" -sample 800x600 "$out/window-1x.png"
    { compare -metric AE -fuzz 3% "$out/window-1x.png" "$1" null: 2>&1 || true; } | cut -d" " -f1
}

# Waits until the window shows mostly the backdrop picture, then keeps a screenshot as NAME.png.
wait_for_screen() {
    local backdrop="$1" name="$2" seconds="$3" diff=""
    for _ in $(seq 1 $((seconds * 2))); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended early"
        diff=$(difference "$backdrop")
        if [ "$diff" -lt 96000 ]; then  # under a fifth of the window
            echo "$name is up ($diff pixels differ from $(basename "$backdrop"))"
            sleep 1.5  # let the opening transition finish
            capture_window "$out/$name.png"
            return 0
        fi
        sleep 0.5
    done
    fail "$name did not come up (last difference $diff pixels)"
}

# A left click at picture pixel (x, y) of a window enlarged scale times.
click() {
    local scale="${3:-1}"
    xdotool mousemove --window "$window" $(($1 * scale + scale / 2)) $(($2 * scale + scale / 2))
    sleep 0.2
    xdotool click --window "$window" 1
}

# Waits up to 10 s for the program to end; fails unless it ended with status 0.
wait_for_exit() {
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end"
    wait "$pid" || fail "exit code $?"
}
