#!/usr/bin/env bash
# Builds the Debian packages korvane and korvane-hofd into OUTDIR (default dist/).
# Usage: scripts/package.sh [OUTDIR]
# The tree is copied to build-deb/ (only the files git tracks or would track), where debian/changelog is
# written for the version in project() of CMakeLists.txt and debian/copyright from debian/copyright.in,
# then dpkg-buildpackage builds the source and binary packages there (build-deb/korvane_VERSION_ARCH.changes
# lists them all). Tests are not run (DEB_BUILD_OPTIONS=nocheck) unless DEB_BUILD_OPTIONS says otherwise:
# CI runs them on its own build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/dist}")"

version=$(sed -n 's/^project(Korvane VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
released=$(sed -n 's/^set(KORVANE_RELEASE_DATE \([0-9-]*\)).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] && [ -n "$released" ] || { echo "package: no version in CMakeLists.txt" >&2; exit 1; }
maintainer=$(sed -n 's/^Maintainer: //p' "$root/debian/control")

# The same folder every time, so that ccache (CMAKE_CXX_COMPILER_LAUNCHER=ccache) finds earlier builds.
stage="$root/build-deb"
source="$stage/korvane-$version"
rm -rf "$stage"
mkdir -p "$source"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null) | tar -C "$source" -xf -
else  # an unpacked release: everything but build output
    tar -C "$root" --exclude='./build*' --exclude=./dist -cf - . | tar -C "$source" -xf -
fi

cat >"$source/debian/changelog" <<END
korvane ($version) unstable; urgency=medium

  * Korvane $version.

 -- $maintainer  $(LC_ALL=C date -u -R -d "$released")
END

# Licence texts come in from their files, indented as the copyright format wants (" ." for an empty line).
while IFS= read -r line; do
    if [[ "$line" == "#"* ]]; then
        continue
    elif [[ "$line" == " @include "* ]]; then
        sed -e 's/^\s*$/./' -e 's/^/ /' "$source/${line# @include }"
    else
        printf '%s\n' "$line"
    fi
done <"$source/debian/copyright.in" >"$source/debian/copyright"

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS-nocheck noddebs}"
# Without the tests, their build dependencies (a PostgreSQL server, a virtual display) are not needed.
if [[ " $DEB_BUILD_OPTIONS " == *" nocheck "* ]]; then
    export DEB_BUILD_PROFILES="${DEB_BUILD_PROFILES:+$DEB_BUILD_PROFILES }nocheck"
fi
(cd "$source" && dpkg-buildpackage --build=full --no-sign)

mkdir -p "$out"
for package in korvane korvane-hofd; do
    deb=$(ls "$stage/${package}_${version}_"*.deb)
    cp "$deb" "$out/"
    echo "package: $out/$(basename "$deb")"
done
