#!/usr/bin/env bash
# Fuzzes every reader of tests/fuzz for a fixed time each (default 20 s), in a clang build of its own
# (build-fuzz). Seeds come from tests/fuzz/corpus/<reader>; what the fuzzer finds new goes to
# build-fuzz/corpus/<reader>, and a crash leaves its input in build-fuzz/findings/ and fails the script.
# A reader with tests/fuzz/dict/<reader>.dict gets that dictionary. FUZZ_READERS (space-separated names,
# e.g. FUZZ_READERS="bitmap wav") fuzzes only those; by default every reader.
# The long run: scripts/fuzz.sh 1800 with FUZZ_RUNS=10000000 (whichever limit comes first).
# An input that takes longer than FUZZ_TIMEOUT seconds (default 5) is a finding too: slowness on a hostile
# file is a fault like a crash.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-20}"
runs="${FUZZ_RUNS:--1}"
seed="${FUZZ_SEED:-0}"  # 0: a new seed each run
timeout="${FUZZ_TIMEOUT:-5}"
build="${KORVANE_FUZZ_BUILD_DIR:-build-fuzz}"
all_readers=(saved_game hall_of_fame level_file pattern_cache word_list meanings history settings font_widths bitmap wav internet_hof daily_table
    continued_game http_request)
read -r -a readers <<<"${FUZZ_READERS:-${all_readers[*]}}"
for reader in "${readers[@]}"; do
    if [[ ! " ${all_readers[*]} " == *" $reader "* ]]; then
        echo "fuzz.sh: no reader $reader (readers: ${all_readers[*]})" >&2
        exit 2
    fi
done

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_FUZZ=ON \
    -DKORVANE_BENCH=OFF >/dev/null
# The content tools run during the build with the sanitizers too; their exit-time leaks do not matter here.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build" -j"$(nproc)" --target "${readers[@]/%/_fuzz}"

mkdir -p "$build/findings"
for reader in "${readers[@]}"; do
    mkdir -p "$build/corpus/$reader"
    rm -f "$build/findings/${reader}-"*
    echo "== $reader: ${seconds} s"
    dict=()
    if [[ -f "tests/fuzz/dict/$reader.dict" ]]; then dict=(-dict="tests/fuzz/dict/$reader.dict"); fi
    "$build/tests/fuzz/${reader}_fuzz" -max_total_time="$seconds" -runs="$runs" -timeout="$timeout" -seed="$seed" -print_final_stats=1 \
        "${dict[@]}" \
        -artifact_prefix="$build/findings/${reader}-" "$build/corpus/$reader" "tests/fuzz/corpus/$reader" \
        2>&1 | grep -E "^(stat::number_of_executed_units|stat::new_units_added|==[0-9]+== ?ERROR|SUMMARY)|Done " ||
        true
    if ls "$build/findings/${reader}-"* >/dev/null 2>&1; then
        echo "$reader: finding saved in $build/findings" >&2
        exit 1
    fi
done
