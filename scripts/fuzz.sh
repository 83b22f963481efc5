#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build/fuzz, replays each target's committed corpus
# (tests/fuzz/corpus/TARGET) and then runs every target for SECONDS seconds, all at once.
#   scripts/fuzz.sh SECONDS [TARGET...]      e.g. scripts/fuzz.sh 600, scripts/fuzz.sh 60 prop_line_fuzz
# New inputs go to build/fuzz/work, findings to build/fuzz/findings; the committed corpus is
# only read. Ends with one line of figures; fails when a target finds something.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-10}
shift || true
source "$root/scripts/bootstrap.sh"

out="$root/build/fuzz"
CXX=clang++ cmake -S "$root/tests/fuzz" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build "$out" -j "${PD_JOBS:-$(nproc)}" >/dev/null || { cmake --build "$out" 2>&1 | tail -20; echo "fuzz: build failed"; exit 1; }

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in "$root"/tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
mkdir -p "$out/logs" "$out/findings"

status=0 replayed=0 runs=0
for target in "${targets[@]}"; do
    corpus="$root/tests/fuzz/corpus/$target"
    mkdir -p "$out/work/$target"
    inputs=("$corpus"/*)
    if ! "$out/$target" -artifact_prefix="$out/findings/$target-" "${inputs[@]}" >"$out/logs/$target.replay" 2>&1; then
        echo "fuzz: $target fails on its corpus:"; tail -20 "$out/logs/$target.replay"; status=1
    fi
    replayed=$((replayed + ${#inputs[@]}))
done

pids=()
for target in "${targets[@]}"; do
    "$out/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$out/findings/$target-" "$out/work/$target" "$root/tests/fuzz/corpus/$target" \
        >"$out/logs/$target.run" 2>&1 &
    pids+=($!)
done
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    if ! wait "${pids[$i]}"; then
        echo "fuzz: $target found a fault:"; grep -m5 -E "property broken|ERROR|runtime error" "$out/logs/$target.run"
        ls "$out/findings/$target-"* 2>/dev/null
        status=1
    fi
    n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/logs/$target.run" | tail -1)
    runs=$((runs + ${n:-0}))
done
findings=$(find "$out/findings" -type f | wc -l)
echo "fuzz: ${#targets[@]} targets, $replayed corpus inputs replayed, $runs inputs run in ${seconds} s each, $findings findings"
exit $status
