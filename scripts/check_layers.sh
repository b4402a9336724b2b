#!/usr/bin/env bash
# The folders of src/ are layers (a subfolder belongs to its folder's floor): a file includes only headers of its own folder and of the folders below
# it, never above and never a sibling on the same floor. Only platform/ includes SDL, libcurl,
# libopenmpt or eSpeak NG. No two modules (a header with its .cpp) include each other, directly or round a circle.
# Prints every offending include and every circle, and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"

# Lowest first; folders on one floor share a number.
declare -A floor=(
    [base]=0 [engine]=1 [platform]=2 [session]=3 [audio]=4 [render]=5 [window_kit]=6
    [play]=7 [halloffame]=7 [shell]=8 [.]=9
)

bad=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

while IFS= read -r file; do
    folder=.
    [[ $file == */* ]] && folder=${file%%/*}
    if [[ -z ${floor[$folder]:-} ]]; then
        echo "src/$file: folder $folder has no floor in scripts/check_layers.sh"
        bad=1
        continue
    fi
    module=${file%.*}
    while IFS= read -r line; do
        number=${line%%:*}
        text=${line#*:}
        header=$(sed -E 's/^[^#]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"$text")
        if [[ $text == *'<'* ]]; then
            if [[ $header =~ ^(SDL|curl/|libopenmpt/|espeak-ng/) && $folder != platform ]]; then
                echo "src/$file:$number includes <$header>: only platform/ talks to SDL, libcurl, libopenmpt and eSpeak NG"
                bad=1
            fi
            continue
        fi
        [[ -f $header ]] || continue  # generated at build time
        target=.
        [[ $header == */* ]] && target=${header%%/*}
        if [[ $target != "$folder" && ${floor[$target]:-99} -ge ${floor[$folder]} ]]; then
            echo "src/$file:$number includes $header, which is not below $folder/"
            bad=1
        fi
        [[ ${header%.*} != "$module" ]] && echo "$module ${header%.*}" >>"$edges"
    done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$file")
done < <(find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort)

# tsort names the modules of each circle it meets.
if ! circles=$(tsort "$edges" 2>&1 >/dev/null) || [[ -n $circles ]]; then
    echo "include circles between modules:"
    sed -n 's/^tsort: \([^:]*\)$/  \1/p' <<<"$circles"
    bad=1
fi
exit $bad
