#!/usr/bin/env bash
# Builds both trees: build/win (the Windows programs and GUI tests) and build/native (the portable
# code and its sanitizer tests).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/bootstrap.sh"

# PD_JOBS caps the parallel jobs where several trees build on one machine.
jobs=${PD_JOBS:-$(nproc)}
# A warning in the project's own code fails the build.
cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=Debug -DPREFDECK_WARNINGS_AS_ERRORS=ON >/dev/null
cmake -S "$root" -B "$root/build/win" -DCMAKE_BUILD_TYPE=Release -DPREFDECK_WARNINGS_AS_ERRORS=ON \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$root/build/native" -j "$jobs"
cmake --build "$root/build/win" -j "$jobs"

# The programs read their settings beside them; give them the sample settings the first time
# (the demo, prefdeck_iniview and the benchmark's start-up rows need them). Samples are kept as
# UTF-8 text; the programs read Windows-1251 with CR LF line breaks.
for sample in "$root"/samples/*.ini.txt; do
    target="$root/build/win/$(basename "$sample" .txt)"
    [ -f "$target" ] || iconv -f UTF-8 -t CP1251 "$sample" | sed 's/$/\r/' > "$target"
done
