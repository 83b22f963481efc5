#!/usr/bin/env bash
# Builds the two further trees that CI checks, side by side:
#  - build/clang: the libraries and the GUI tests with clang targeting MinGW-w64 (64-bit), from
#    the Windows-1251 mirror of the sources in build/clang-src (scripts/cp1251_sources.sh);
#  - build/win32: the libraries and the programs for 32-bit Windows (i686) with MinGW-w64 GCC.
# A warning in the project's own code fails either build. Logs go to build/clang.log and
# build/win32.log; the last lines of a failing one are shown. Ends with one line.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/bootstrap.sh"
jobs=${PD_JOBS:-$(nproc)}
# The two trees build at once; each takes half the jobs.
half=$(( (jobs + 1) / 2 ))

build_clang() {
    "$root/scripts/cp1251_sources.sh" "$root/build/clang-src" &&
    cmake -S "$root/build/clang-src" -B "$root/build/clang" -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_TOOLCHAIN_FILE="$root/cmake/clang-mingw-w64-x86_64.cmake" \
          -DPREFDECK_WARNINGS_AS_ERRORS=ON -DPREFDECK_BUILD_DEMOS=OFF -DPREFDECK_BUILD_EXAMPLES=OFF \
          -DPREFDECK_BUILD_BENCH=OFF -DPREFDECK_INSTALL=OFF \
          -DPD_TEST_RESULTS="$root/build/test-results" -DPD_TEST_TREE=clang &&
    cmake --build "$root/build/clang" -j "$half"
}

build_win32() {
    cmake -S "$root" -B "$root/build/win32" -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-i686.cmake" \
          -DPREFDECK_WARNINGS_AS_ERRORS=ON -DPREFDECK_BUILD_TESTS=OFF -DPREFDECK_BUILD_BENCH=OFF &&
    cmake --build "$root/build/win32" -j "$half"
}

build_clang >"$root/build/clang.log" 2>&1 &
clang_pid=$!
build_win32 >"$root/build/win32.log" 2>&1 &
win32_pid=$!
status=0
wait $clang_pid || { echo "build: clang failed:"; tail -n 30 "$root/build/clang.log"; status=1; }
wait $win32_pid || { echo "build: i686 failed:"; tail -n 30 "$root/build/win32.log"; status=1; }
[ $status -eq 0 ] && echo "build: clang x86_64 (library, GUI tests) and GCC i686 (library, programs) built"
exit $status
