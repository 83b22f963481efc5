#!/usr/bin/env bash
# The CMake package as another project meets it: installed into a temporary prefix, found by
# find_package from a tiny consumer project whose panel code is the README's example, built
# with the installed toolchain file, and the program run under Wine and answered with real
# input; the same consumer built again on the source tree through add_subdirectory, which brings
# in the libraries alone; the source tree configured without GoogleTest. Run by scripts/test.sh after
# Wine is up (DISPLAY, PD_WINE set); writes a GoogleTest-style report for the summary.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
SUITE=Package
REPORT="$root/build/test-results/e2e/package.xml"
source "$root/tests/e2e/e2e_support.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$root/build/win" --prefix "$prefix" >"$work/install.log" 2>&1
check Installs $? "cmake --install failed: $(tail -n 3 "$work/install.log")"
missing=""
for f in include/PrefDeck/prefdeck/prefdeck.h include/PrefDeck/panel/pref_deck.h \
         lib/libprefdeck.a lib/libprefdeck_ui.a lib/libprefdeck_panel.a \
         lib/cmake/PrefDeck/PrefDeckConfig.cmake lib/cmake/PrefDeck/PrefDeckConfigVersion.cmake \
         lib/cmake/PrefDeck/mingw-w64-x86_64.cmake lib/cmake/PrefDeck/manifest/prefdeck.manifest \
         share/doc/PrefDeck/LICENSE; do
    [ -f "$prefix/$f" ] || missing+=" $f"
done
check InstallsHeadersLibrariesAndConfig $([ -z "$missing" ]; echo $?) "missing:$missing"
! grep -rqs "$root" "$prefix/lib/cmake/PrefDeck"
check PackageNamesNoSourceTree $? "the package files point into $root"
grep -qs 'PACKAGE_VERSION "1.0.0"' "$prefix/lib/cmake/PrefDeck/PrefDeckConfigVersion.cmake"
check PackageHasTheProjectVersion $? "$(grep -s 'PACKAGE_VERSION ' "$prefix/lib/cmake/PrefDeck/PrefDeckConfigVersion.cmake" | head -n 1)"

# The README's example, exactly as it stands there.
awk '/tests\/package\/package_test.sh/ { marked = 1; next }
     marked && /^```cpp/ { inside = 1; next }
     inside && /^```/ { exit }
     inside { print }' "$root/README.md" > "$work/settings_panel.cpp"
check ReadmeHasTheExample $([ -s "$work/settings_panel.cpp" ]; echo $?) "no marked cpp block in README.md"

cmake -S "$root/tests/package" -B "$work/consumer" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/PrefDeck/mingw-w64-x86_64.cmake" \
      -DCMAKE_PREFIX_PATH="$prefix" -DCONSUMER_PANEL_SOURCE="$work/settings_panel.cpp" \
      >"$work/configure.log" 2>&1 &&
    cmake --build "$work/consumer" >"$work/build.log" 2>&1
check ConsumerBuildsAgainstThePackage $? "$(tail -n 5 "$work/configure.log" "$work/build.log" 2>/dev/null | tr '\n"<>&' '    ')"

grep -qa 'Microsoft.Windows.Common-Controls' "$work/consumer/consumer.exe"
check ConsumerCarriesTheManifest $? "no common controls manifest in consumer.exe"

# The same consumer on the source tree, through add_subdirectory: the libraries build, and
# nothing else of PrefDeck's comes with them (no tests in the consumer's ctest, no programs).
cmake -S "$root/tests/package" -B "$work/sub" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DPREFDECK_SOURCE_DIR="$root" -DPD_GTEST_SOURCE="$work/no-googletest" \
      -DCONSUMER_PANEL_SOURCE="$work/settings_panel.cpp" >"$work/sub-configure.log" 2>&1 &&
    cmake --build "$work/sub" -j "${PD_JOBS:-$(nproc)}" >"$work/sub-build.log" 2>&1
check ConsumerBuildsThroughAddSubdirectory $? "$(tail -n 5 "$work/sub-configure.log" "$work/sub-build.log" 2>/dev/null | tr '\n"<>&' '    ')"
tests=$(ctest --test-dir "$work/sub" -N 2>/dev/null | sed -n 's/^Total Tests: *//p')
extra=$(cd "$work/sub" && find . -name '*.exe' ! -name consumer.exe ! -path '*/CMakeFiles/*' | tr '\n' ' ')
check AddSubdirectoryBringsOnlyTheLibraries $([ "${tests:-0}" = 0 ] && [ -z "$extra" ]; echo $?) \
    "tests: ${tests:-?}, programs: $extra"

# The source tree itself without GoogleTest: configures with the tests off, and says what is
# missing with them on.
cmake -S "$root" -B "$work/notests" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DPREFDECK_BUILD_TESTS=OFF -DPD_GTEST_SOURCE="$work/no-googletest" >"$work/notests.log" 2>&1
check ConfiguresWithoutGoogleTest $? "$(tail -n 5 "$work/notests.log" | tr '\n"<>&' '    ')"
cmake -S "$root" -B "$work/gtestmissing" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DPD_GTEST_SOURCE="$work/no-googletest" >"$work/gtestmissing.log" 2>&1
! [ $? -eq 0 ] && grep -q 'PREFDECK_BUILD_TESTS=OFF' "$work/gtestmissing.log"
check MissingGoogleTestIsNamed $? "$(tail -n 5 "$work/gtestmissing.log" | tr '\n"<>&' '    ')"

# The example at work: a change reaches OnChange (the title shows it), closing saves.
run="$work/run"
mkdir -p "$run"
cp "$work/consumer/consumer.exe" "$root/build/win/pd_click.exe" "$run/" 2>/dev/null
printf '[SectionList]\r\nMain=Main settings|3|Main\r\n[Main]\r\nFlag;Flag=Tick|14|0|Yes,No\r\n' > "$run/settings.ini"
(cd "$run" && exec "$PD_WINE" consumer.exe </dev/null >/dev/null 2>&1) &
pid=$!
form=$(wait_window "PrefDeck consumer"); check ConsumerShowsItsWindow $? "no window"
(cd "$run" && "$PD_WINE" pd_click.exe "PrefDeck consumer" Flag && "$PD_WINE" pd_click.exe "PrefDeck consumer" Yes) </dev/null >/dev/null 2>&1
changed=$(wait_window "Changed: Flag = 0"); check ChangeReachesOnChange $? "the title did not change"
xdotool windowfocus --sync "$changed" 2>/dev/null
xdotool key --clearmodifiers alt+F4
for i in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && kill $pid
wait $pid; rc=$?
check ConsumerEndsWithZero $rc "exit code $rc"
grep -q 'Flag;Flag=Tick|14|1|Yes,No' "$run/settings.ini"
check ClosingSaves $? "$(tr -d '\r' < "$run/settings.ini" | tr '\n' ' ')"

finish
