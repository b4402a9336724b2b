#!/usr/bin/env bash
# Installs the Debian packages that are missing and builds into build/. KORVANE_SETUP=game (the player's
# set-up, scripts/play.sh) takes only what building and running the game needs and builds only the game;
# otherwise the tests, benchmarks, the hall-of-fame server and the package checks get theirs on top.
set -euo pipefail
cd "$(dirname "$0")/.."

game_packages=(
    cmake ninja-build g++ pkg-config
    libsdl2-dev libopenmpt-dev libcurl4-openssl-dev libfreetype-dev fonts-dejavu-core fonts-dejavu-extra zlib1g-dev
    libespeak-ng-dev espeak-ng-data
    wordnet-base dict-gcide
)
development_packages=(
    clang libclang-rt-14-dev
    libcpp-httplib-dev libsqlite3-dev libpq-dev postgresql
    googletest libgtest-dev libbenchmark-dev
    xvfb xauth xdotool imagemagick x11-utils
    desktop-file-utils appstream
    dpkg-dev debhelper lintian curl
    chromium
)
game_only=OFF
packages=("${game_packages[@]}")
if [ "${KORVANE_SETUP:-}" = game ]; then
    game_only=ON
else
    packages+=("${development_packages[@]}")
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build_dir="${KORVANE_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_GAME_ONLY="$game_only" "$@" >/dev/null
if [ "$game_only" = ON ]; then
    cmake --build "$build_dir" -j"$(nproc)" --target korvane
else
    cmake --build "$build_dir" -j"$(nproc)"
fi
