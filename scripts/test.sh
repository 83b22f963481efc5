#!/usr/bin/env bash
# Runs every test: the native tests of the portable code (with sanitizers), then the GUI tests
# under Wine; the clang and 32-bit trees are built beside them, and the clang tree's GUI tests
# run under Wine too. Ends with one summary line; fails when a test fails or when no test ran.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh" || { echo "tests: build failed"; exit 1; }
source "$root/scripts/wine_env.sh"
# Always a private screen: a desktop's window manager or windows would change what the checks
# see, and nothing of the user's desktop gets in the way.
unset DISPLAY

results="$root/build/test-results"
rm -rf "$results"
mkdir -p "$results/native" "$results/win" "$results/clang" "$results/e2e" "$results/dpi"
status=0

# The clang and i686 trees build while the other tests run, at the lowest priority so that they
# take only the cores the tests leave.
nice -n 19 "$root/scripts/build_cross.sh" > "$root/build/cross.out" 2>&1 &
cross_pid=$!

echo "== include direction"
"$root/scripts/check_layers.sh" || status=1

echo "== native tests"
ctest --test-dir "$root/build/native" --output-on-failure -j "${PD_JOBS:-$(nproc)}" || status=1

echo "== fuzz targets: the committed corpus, then a few seconds each"
"$root/scripts/fuzz.sh" 3 || status=1

echo "== Windows tests under Wine"
pd_wine_start "$root"
trap pd_wine_stop EXIT
ctest --test-dir "$root/build/win" --output-on-failure -j "${PD_JOBS:-$(nproc)}" --timeout 900 || status=1

echo "== the programs end to end"
# The checks click at points of the windows' frames, which only unmanaged windows have here.
pd_wine_managed_is N || { echo "wine: window management was on again; turned off"; pd_wine_managed N; }
"$root/tests/e2e/programs_test.sh" || status=1
"$root/tests/e2e/settings_editor_test.sh" || status=1
"$root/tests/e2e/access_test.sh" || status=1

echo "== the CMake package: install, build a consumer, run it"
"$root/tests/package/package_test.sh" || status=1

echo "== the clang and i686 builds"
wait $cross_pid
cross_status=$?
cat "$root/build/cross.out"
[ $cross_status -eq 0 ] || status=1

echo "== the 32-bit programs end to end"
# The same checks on the i686 programs, which the 64-bit prefix runs with the 32-bit Wine.
if [ $cross_status -eq 0 ] && [ -x /usr/lib/wine/wine ]; then
    pd_wine_managed_is N || { echo "wine: window management was on again; turned off"; pd_wine_managed N; }
    PD_PROGRAMS=build/win32 PD_PROGRAMS_SUITE=32 "$root/tests/e2e/programs_test.sh" || status=1
    PD_PROGRAMS=build/win32 PD_PROGRAMS_SUITE=32 "$root/tests/e2e/settings_editor_test.sh" || status=1
fi

echo "== the GUI tests built by clang, under Wine"
# In the main prefix at 96 DPI, sharded as the GCC ones; their reports go to results/clang.
if [ $cross_status -eq 0 ]; then
    ctest --test-dir "$root/build/clang" --output-on-failure -j "${PD_JOBS:-$(nproc)}" --timeout 900 || status=1
fi

echo "== the panel at 144 and 192 DPI"
# The prefix of the DPI tests takes each DPI in turn; the panel's DPI tests run there alone.
for dpi in 144 192; do
    pd_wine_dpi "$root" "$dpi"
    (cd "$root/build/win" && PD_EXPECT_DPI=$dpi GTEST_FILTER='PrefDeckDpiTest.*' \
        GTEST_OUTPUT="xml:Z:$results/dpi/panel_tests_$dpi.xml" exec "$PD_WINE" panel_tests.exe \
        </dev/null >"$root/build/dpi-$dpi.log" 2>&1) ||
        { status=1; grep -E 'Failure|FAILED|Which is|Expected' "$root/build/dpi-$dpi.log" | head -n 40; }
    grep -E '^\[  (PASSED|FAILED) ' "$root/build/dpi-$dpi.log" | sed "s/^/$dpi DPI: /"
done

# Every GoogleTest program leaves one XML report; add up what they ran.
passed=0 failed=0 skipped=0
for xml in "$results"/native/*.xml "$results"/win/*.xml "$results"/clang/*.xml "$results"/e2e/*.xml "$results"/dpi/*.xml; do
    [ -f "$xml" ] || continue
    line=$(grep -m1 '<testsuites ' "$xml")
    t=$(sed -n 's/.* tests="\([0-9]*\)".*/\1/p' <<<"$line")
    f=$(sed -n 's/.* failures="\([0-9]*\)".*/\1/p' <<<"$line")
    d=$(sed -n 's/.* disabled="\([0-9]*\)".*/\1/p' <<<"$line")
    s=$(grep -c '<skipped' "$xml")
    passed=$((passed + t - f - d - s)); failed=$((failed + f)); skipped=$((skipped + s))
done
[ "$passed" -gt 0 ] || { echo "tests: no test ran"; status=1; }
[ "$failed" -eq 0 ] || status=1
summary="tests: $passed passed, $failed failed, $skipped skipped"
# A test program that crashed or was stopped leaves no report, and its failures no count.
[ $status -eq 0 ] || [ "$failed" -ne 0 ] ||
    summary+="; and a step failed that no report counts (a test program that ended early, a build, a check): see above"
echo "$summary"
exit $status
