#!/usr/bin/env bash
# Installs the Debian packages the game and its hall-of-fame server need (only those missing) and builds it into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
    libsdl2-dev libopenmpt-dev libcurl4-openssl-dev libfreetype-dev fonts-dejavu-core
    libespeak-ng-dev espeak-ng-data
    libcpp-httplib-dev libsqlite3-dev libpq-dev postgresql
    googletest libgtest-dev libbenchmark-dev
    xvfb xauth xdotool imagemagick x11-utils
    desktop-file-utils appstream zlib1g-dev
    dpkg-dev debhelper lintian curl
    chromium
    wordnet-base dict-gcide
)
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
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
