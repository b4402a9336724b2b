#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop gets: the desktop entry and the
# AppStream metainfo validate, the icons are there in their sizes, the command line answers, and the
# installed binary started from an unrelated folder finds its data and shows the menu, at 1x and at 2x,
# the 2x window being an exact enlargement of the 1x one.
# Usage: check_install.sh <build dir> <work dir> <application id>
set -euo pipefail
build="$(realpath "$1")"
out="$2"
id="$3"
rm -rf "$out"
mkdir -p "$out"
out="$(realpath "$out")"
prefix="$out/prefix"
source "$(dirname "$0")/common.sh"

pid=""
fail() {
    echo "install: $*" >&2
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$out/install.log" || fail "cmake --install failed"
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$metainfo" || fail "metainfo does not validate"
for size in 48 64 128 256 512; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "icon $icon is missing or wrong"
done
for licence in LICENSE words.LICENSE wordnet.LICENSE gcide.LICENSE gcide.GPL-2; do
    [ -s "$prefix/share/doc/korvane/$licence" ] || fail "licence file $licence missing"
done
[ -s "$prefix/share/korvane/meanings.dat" ] || fail "meanings.dat missing"

korvane="$prefix/bin/korvane"
version=$("$korvane" --version) || fail "--version failed"
grep -q "release version=\"${version#Korvane }\"" "$metainfo" || fail "metainfo has no release $version"
status=0
"$korvane" --no-such-option 2>"$out/usage.txt" >/dev/null || status=$?
[ "$status" -eq 2 ] && grep -q "^Usage: korvane" "$out/usage.txt" || fail "a bad option gave status $status"
echo "install: $version installed, desktop entry, metainfo and icons valid"

# Starts the installed game from another folder enlarged scale times, waits for the menu and keeps it as
# menu-<scale>.png, then leaves by the exit button.
run_at_scale() {
    local scale="$1"
    mkdir -p "$out/elsewhere"
    (cd "$out/elsewhere" && exec "$korvane" --windowed --scale "$scale") &
    pid=$!
    find_window
    [ "${width}x${height}" = "$((800 * scale))x$((600 * scale))" ] || fail "window at ${scale}x is ${width}x${height}"
    wait_for_screen "$prefix/share/korvane/images/forms/menu.bmp" "menu-$scale" 40
    click 398 524 "$scale"  # exit
    wait_for_exit
    pid=""
}

export XDG_CONFIG_HOME="$out/config" XDG_DATA_HOME="$out/data" SDL_AUDIODRIVER=dummy
run_at_scale 1
run_at_scale 2
convert "$out/menu-1.png" -sample 200% "$out/menu-1-enlarged.png"
differing=$({ compare -metric AE "$out/menu-1-enlarged.png" "$out/menu-2.png" null: 2>&1 || true; } | cut -d" " -f1)
[ "$differing" = 0 ] || fail "the 2x menu differs from the enlarged 1x menu in $differing pixels"
grep -q "^Window Scale=0$" "$out/config/korvane/settings.ini" || fail "--scale was stored as the setting"
echo "install: ok (screenshots in $out)"
