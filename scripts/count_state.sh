#!/usr/bin/env bash
# Mutable objects with static storage defined by the game's own code outside platform/: namespace-scope
# variables (inline ones included, counted once) and function-local statics. Read from the object files'
# symbol tables: data objects in writable sections (.data, .bss and their thread-local kinds), not in
# .data.rel.ro; guard variables and runtime helpers left out.
# usage: scripts/count_state.sh <build dir>  (one line per object: its name and file; wc -l counts them)
set -euo pipefail
build=$1
find "$build/CMakeFiles/korvane_core.dir/src" "$build/CMakeFiles/korvane_rules.dir/src" \
    "$build/CMakeFiles/korvane_base.dir/src" -name '*.o' -not -path '*/platform/*' |
while read -r o; do
    objdump -t -C "$o" | awk -v f="${o#"$build"/CMakeFiles/*.dir/}" '
        $0 ~ / O / || $0 ~ /[[:space:]]\.t(bss|data)[[:space:]]/ {
            for (i = 1; i <= NF; ++i) if ($i ~ /^\./) { section = $i; name = ""; for (j = i + 2; j <= NF; ++j) name = name (j > i + 2 ? " " : "") $j; break }
            if (section ~ /^\.(t?bss|t?data)(\.|$)/ && section !~ /^\.data\.rel\.ro/) print name "\t" f
        }'
done | grep -vE '^(guard variable|\.hidden|DW\.ref|__|typeinfo|vtable)' | sort -t$'\t' -k1,1 -u
