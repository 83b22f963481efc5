#!/usr/bin/env bash
# The CMake package as another project meets it: installed into a temporary prefix, found by
# find_package from a tiny consumer project whose settings code is the README's two examples,
# built with the installed toolchain file as an ANSI and as a Unicode program, and run under
# Wine: its own checks, then the README's example answered with real input, then a failed save
# seen by the host; the same consumer built again on the source tree through add_subdirectory,
# which brings in the libraries alone; the source tree configured without GoogleTest. Run by
# scripts/test.sh after Wine is up (DISPLAY, PD_WINE set); writes a GoogleTest-style report.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
SUITE=Package
REPORT="$root/build/test-results/e2e/package.xml"
source "$root/tests/e2e/e2e_support.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
compiler=x86_64-w64-mingw32-g++-posix

cmake --install "$root/build/win" --prefix "$prefix" >"$work/install.log" 2>&1
check Installs $? "cmake --install failed: $(tail -n 3 "$work/install.log")"
missing=""
for f in lib/libprefdeck.a lib/libprefdeck_ui.a lib/libprefdeck_panel.a \
         lib/cmake/PrefDeck/PrefDeckConfig.cmake lib/cmake/PrefDeck/PrefDeckConfigVersion.cmake \
         lib/cmake/PrefDeck/mingw-w64-x86_64.cmake lib/cmake/PrefDeck/manifest/prefdeck.manifest \
         share/doc/PrefDeck/LICENSE; do
    [ -f "$prefix/$f" ] || missing+=" $f"
done
check InstallsLibrariesAndConfig $([ -z "$missing" ]; echo $?) "missing:$missing"
headers=$(cd "$prefix/include" 2>/dev/null && find . -type f | sort | tr '\n' ' ')
public="./prefdeck/prefdeck.h ./prefdeck/prefdeck_settings.h ./prefdeck/prefdeck_value.h "
check InstallsOnlyThePublicHeaders $([ "$headers" = "$public" ]; echo $?) "installed: $headers"
! grep -rqs "$root" "$prefix/lib/cmake/PrefDeck"
check PackageNamesNoSourceTree $? "the package files point into $root"
grep -qs 'PACKAGE_VERSION "1.0.0"' "$prefix/lib/cmake/PrefDeck/PrefDeckConfigVersion.cmake"
check PackageHasTheProjectVersion $? "$(grep -s 'PACKAGE_VERSION ' "$prefix/lib/cmake/PrefDeck/PrefDeckConfigVersion.cmake" | head -n 1)"

# Each public header on its own, in both character modes, and none of them names a header
# outside its own folder but the system's.
failed=""
for header in "$prefix"/include/prefdeck/*.h; do
    name="prefdeck/$(basename "$header")"
    for mode in "" "-DUNICODE -D_UNICODE"; do
        echo "#include <$name>" | $compiler -std=c++20 -fsyntax-only -I"$prefix/include" $mode \
            -x c++ - >>"$work/headers.log" 2>&1 || failed+=" $name${mode:+ (UNICODE)}"
    done
    grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' "$header" >>"$work/headers.log" &&
        failed+=" $name (a quoted include with a folder)"
done
check EveryPublicHeaderCompilesAloneInBothModes $([ -z "$failed" ]; echo $?) "failed:$failed"

# The README's examples, exactly as they stand there.
readme_block() {  # readme_block MARKER: the cpp block after the line holding MARKER
    awk -v marker="$1" 'index($0, marker) { marked = 1; next }
         marked && /^```cpp/ { inside = 1; next }
         inside && /^```/ { exit }
         inside { print }' "$root/README.md"
}
readme_block "The block below is compiled and run by tests/package/package_test.sh" \
    > "$work/settings_panel.cpp"
readme_block "The reader block below is compiled and run by tests/package/package_test.sh" \
    > "$work/settings_reader.cpp"
check ReadmeHasTheExamples $([ -s "$work/settings_panel.cpp" ] && [ -s "$work/settings_reader.cpp" ]; echo $?) \
    "no marked cpp blocks in README.md"

# The settings of the checks: one setting of every type, in Windows-1251 with CR LF.
settings_file() {
    printf '%s\r\n' '[SectionList]' 'Main=Main settings|3|Main' '[Main]' \
        'Width;Width=Width|1|800' 'Back;Back=Back|8|clBtnFace' 'Zoom;Zoom=Zoom|7|1.25' \
        'Flag;Flag=Tick|14|0|Yes,No' 'Title;Title=Title|2|My#13#10program' \
        'Paths;Paths=Paths|5|C:\one#13#10C:\two' 'Level;Level=Level|4|2|low,mid,high' \
        'Font;Font=Font|15|Courier New,10,1,255,204' 'Start;Start=Start|38|22.12.2026' \
        'At;At=At|39|10:30:15' 'Log;Log=Log|35|C:\logs\app.log' 'In;In=In|36|C:\data\in.txt' \
        'Dir;Dir=Dir|37|C:\data' 'Pass;Pass=Password|40|230128451424'
}

expected_checks() {  # expected_checks unicode|ansi
    echo "panel created 1"
    if [ "$1" = unicode ]; then
        printf '%s\n' "window unicode 1 1" "text whole 1" "char whole 1"
    else
        echo "window unicode 0 0"
    fi
    echo "desktop refused 1"
    echo "window unicode after the panel $([ "$1" = unicode ] && echo 1 || echo 0)"
    printf '%s\n' "readme width 800 back is the button face 1" "sections SectionList,Main" \
        "keys Width:Integer,Back:Color,Zoom:Real,Flag:ComboEx,Title:String,Paths:StrList,Level:Combo,Font:Font,Start:Date,At:Time,Log:SaveFile,In:OpenFile,Dir:Folder,Pass:Password" \
        "real 1.25" "flag 1" "text My|program" 'lines C:\one;C:\two' "choice 2 high" \
        "font Courier New 10 1 255 204" "date 46378 22.12.2026" "time 37815" \
        'paths C:\logs\app.log C:\data\in.txt C:\data' "password secret" "missing -5" \
        "write 1 0" "save Saved NothingToSave" "reread 1024" "host names 10"
}

# The README's example at work: a change reaches OnChange (the title shows it); a number typed
# without Enter is saved by closing, with the change before it.
run_readme_example() {  # run_readme_example MODE RUN-FOLDER
    local mode=$1 run=$2 pid form changed
    printf '%s\r\n' '[SectionList]' 'Main=Main settings|3|Main' '[Main]' \
        'Flag;Flag=Tick|14|0|Yes,No' 'Size;Size=Width|1|640' > "$run/settings.ini"
    (cd "$run" && exec "$PD_WINE" consumer.exe </dev/null >/dev/null 2>&1) &
    pid=$!
    form=$(wait_window "PrefDeck consumer"); check "ConsumerShowsItsWindow_$mode" $? "no window"
    (cd "$run" && "$PD_WINE" pd_click.exe "PrefDeck consumer" Flag &&
        "$PD_WINE" pd_click.exe "PrefDeck consumer" Yes) </dev/null >/dev/null 2>&1
    changed=$(wait_window "Changed: Flag = 0"); check "ChangeReachesOnChange_$mode" $? "the title did not change"
    (cd "$run" && "$PD_WINE" pd_click.exe "Changed: Flag = 0" 640) </dev/null >/dev/null 2>&1
    xdotool windowfocus --sync "$changed" 2>/dev/null
    sleep 0.3
    xdotool key --clearmodifiers End BackSpace BackSpace BackSpace
    xdotool type --delay 50 45
    sleep 0.3
    xdotool key --clearmodifiers alt+F4
    for i in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill -0 $pid 2>/dev/null && kill $pid
    wait $pid; rc=$?
    check "ConsumerEndsWithZero_$mode" $rc "exit code $rc"
    grep -q 'Flag;Flag=Tick|14|1|Yes,No' "$run/settings.ini"
    check "ClosingSaves_$mode" $? "$(tr -d '\r' < "$run/settings.ini" | tr '\n' ' ')"
    grep -q 'Size;Size=Width|1|45' "$run/settings.ini"
    check "ClosingSavesTheEditInProgress_$mode" $? "$(tr -d '\r' < "$run/settings.ini" | tr '\n' ' ')"
}

# A host that set OnError: a save into a read-only file reaches it with the save's own result,
# no box stops the program, and the change stays marked.
run_failed_save() {  # run_failed_save MODE RUN-FOLDER
    local mode=$1 run=$2 pid before
    printf '%s\r\n' '[SectionList]' 'Main=Main settings|3|Main' '[Main]' \
        'Flag;Flag=Tick|14|0|Yes,No' > "$run/settings.ini"
    before=$(md5sum < "$run/settings.ini")
    chmod a-w "$run/settings.ini"
    (cd "$run" && exec "$PD_WINE" consumer.exe /onerror </dev/null >/dev/null 2>&1) &
    pid=$!
    wait_window "PrefDeck consumer" >/dev/null
    (cd "$run" && "$PD_WINE" pd_click.exe "PrefDeck consumer" Flag &&
        "$PD_WINE" pd_click.exe "PrefDeck consumer" Yes) </dev/null >/dev/null 2>&1
    sleep 0.5
    xdotool windowfocus --sync "$(wait_window "PrefDeck consumer")" 2>/dev/null
    xdotool key --clearmodifiers alt+F4
    for i in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill -0 $pid 2>/dev/null && kill $pid
    wait $pid
    chmod u+w "$run/settings.ini"
    local got want
    got=$(cat "$run/errors.txt" 2>/dev/null | tr '\n' ' ')
    want="result ReadOnly errors 1 same 1 changed 1 "
    check "AFailedSaveReachesOnError_$mode" $([ "$got" = "$want" ]; echo $?) "errors.txt: $got"
    check "AFailedSaveLeavesTheFile_$mode" $([ "$(md5sum < "$run/settings.ini")" = "$before" ]; echo $?) \
        "$(tr -d '\r' < "$run/settings.ini" | tr '\n' ' ')"
}

for mode in ansi unicode; do
    unicode=OFF
    [ $mode = unicode ] && unicode=ON
    cmake -S "$root/tests/package" -B "$work/consumer-$mode" -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/PrefDeck/mingw-w64-x86_64.cmake" \
          -DCMAKE_PREFIX_PATH="$prefix" -DCONSUMER_UNICODE=$unicode \
          -DCONSUMER_PANEL_SOURCE="$work/settings_panel.cpp" \
          -DCONSUMER_READER_SOURCE="$work/settings_reader.cpp" \
          >"$work/configure-$mode.log" 2>&1 &&
        cmake --build "$work/consumer-$mode" >"$work/build-$mode.log" 2>&1
    check "ConsumerBuildsAgainstThePackage_$mode" $? \
        "$(tail -n 5 "$work/configure-$mode.log" "$work/build-$mode.log" 2>/dev/null | tr '\n"<>&' '    ')"
    grep -qa 'Microsoft.Windows.Common-Controls' "$work/consumer-$mode/consumer.exe"
    check "ConsumerCarriesTheManifest_$mode" $? "no common controls manifest in consumer.exe"

    run="$work/run-$mode"
    mkdir -p "$run"
    cp "$work/consumer-$mode/consumer.exe" "$root/build/win/pd_click.exe" "$run/" 2>/dev/null
    settings_file | iconv -f UTF-8 -t CP1251 > "$run/settings.ini"
    (cd "$run" && timeout 60 "$PD_WINE" consumer.exe /checks </dev/null >/dev/null 2>&1)
    got=$(tr -d '\r' < "$run/checks.txt" 2>/dev/null)
    want=$(expected_checks $mode)
    check "HostChecks_$mode" $([ "$got" = "$want" ]; echo $?) \
        "$(diff <(echo "$want") <(echo "$got") | grep '^[<>]' | tr '\n"<>&' '    ')"

    run_readme_example $mode "$run"
    run_failed_save $mode "$run"
done

# The same consumer on the source tree, through add_subdirectory: the libraries build, and
# nothing else of PrefDeck's comes with them (no tests in the consumer's ctest, no programs).
cmake -S "$root/tests/package" -B "$work/sub" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DPREFDECK_SOURCE_DIR="$root" -DPD_GTEST_SOURCE="$work/no-googletest" \
      -DCONSUMER_PANEL_SOURCE="$work/settings_panel.cpp" \
      -DCONSUMER_READER_SOURCE="$work/settings_reader.cpp" >"$work/sub-configure.log" 2>&1 &&
    cmake --build "$work/sub" -j "${PD_JOBS:-$(nproc)}" >"$work/sub-build.log" 2>&1
check ConsumerBuildsThroughAddSubdirectory $? "$(tail -n 5 "$work/sub-configure.log" "$work/sub-build.log" 2>/dev/null | tr '\n"<>&' '    ')"
subtests=$(ctest --test-dir "$work/sub" -N 2>/dev/null | sed -n 's/^Total Tests: *//p')
extra=$(cd "$work/sub" && find . -name '*.exe' ! -name consumer.exe ! -path '*/CMakeFiles/*' | tr '\n' ' ')
check AddSubdirectoryBringsOnlyTheLibraries $([ "${subtests:-0}" = 0 ] && [ -z "$extra" ]; echo $?) \
    "tests: ${subtests:-?}, programs: $extra"

# The source tree itself without GoogleTest: configures with the tests off, and says what is
# missing with them on.
cmake -S "$root" -B "$work/notests" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DPREFDECK_BUILD_TESTS=OFF -DPD_GTEST_SOURCE="$work/no-googletest" >"$work/notests.log" 2>&1
check ConfiguresWithoutGoogleTest $? "$(tail -n 5 "$work/notests.log" | tr '\n"<>&' '    ')"
cmake -S "$root" -B "$work/gtestmissing" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DPD_GTEST_SOURCE="$work/no-googletest" >"$work/gtestmissing.log" 2>&1
! [ $? -eq 0 ] && grep -q 'PREFDECK_BUILD_TESTS=OFF' "$work/gtestmissing.log"
check MissingGoogleTestIsNamed $? "$(tail -n 5 "$work/gtestmissing.log" | tr '\n"<>&' '    ')"

finish
