#!/usr/bin/env bash
# The CMake package as another project meets it: installed into a temporary prefix, found by
# find_package from a tiny consumer project whose panel code is the README's example, built,
# and the program run under Wine and answered with real input. Run by scripts/test.sh after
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
         lib/cmake/PrefDeck/PrefDeckConfig.cmake lib/cmake/PrefDeck/PrefDeckConfigVersion.cmake; do
    [ -f "$prefix/$f" ] || missing+=" $f"
done
check InstallsHeadersLibrariesAndConfig $([ -z "$missing" ]; echo $?) "missing:$missing"
! grep -rqs "$root" "$prefix/lib/cmake/PrefDeck"
check PackageNamesNoSourceTree $? "the package files point into $root"

# The README's example, exactly as it stands there.
awk '/tests\/package\/package_test.sh/ { marked = 1; next }
     marked && /^```cpp/ { inside = 1; next }
     inside && /^```/ { exit }
     inside { print }' "$root/README.md" > "$work/settings_panel.cpp"
check ReadmeHasTheExample $([ -s "$work/settings_panel.cpp" ]; echo $?) "no marked cpp block in README.md"

cmake -S "$root/tests/package" -B "$work/consumer" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_PREFIX_PATH="$prefix" -DCONSUMER_PANEL_SOURCE="$work/settings_panel.cpp" \
      >"$work/configure.log" 2>&1 &&
    cmake --build "$work/consumer" >"$work/build.log" 2>&1
check ConsumerBuildsAgainstThePackage $? "$(tail -n 5 "$work/configure.log" "$work/build.log" 2>/dev/null | tr '\n"<>&' '    ')"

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
