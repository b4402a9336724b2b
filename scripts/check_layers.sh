#!/usr/bin/env bash
# The rules library stays free of drawing, screens, play, audio and the window: every file listed in
# src/rules_library.txt may include only other listed files and standard headers (no SDL, libcurl or
# libopenmpt). Prints each offending include and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"

list=rules_library.txt
mapfile -t files < <(grep -v -e '^#' -e '^$' "$list")
declare -A allowed=()
for f in "${files[@]}"; do allowed[$f]=1; done

bad=0
for f in "${files[@]}"; do
    if [[ ! -f $f ]]; then
        echo "$list names $f, which does not exist"
        bad=1
        continue
    fi
    while IFS= read -r line; do
        number=${line%%:*}
        header=$(sed -E 's/^[^#]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"${line#*:}")
        if [[ ${line#*:} == *'"'* ]]; then
            [[ -n ${allowed[$header]:-} ]] && continue
        elif [[ ! $header =~ ^(SDL|curl|libopenmpt|openmpt) ]]; then
            continue
        fi
        echo "src/$f:$number includes $header, which the rules library must not use"
        bad=1
    done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$f")
done
exit $bad
