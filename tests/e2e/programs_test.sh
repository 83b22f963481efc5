#!/usr/bin/env bash
# End-to-end checks of the two programs as a person meets them: started under Wine on the test
# display, their windows found and answered with xdotool. Run by scripts/test.sh after Wine is
# up (DISPLAY, PD_WINE set); writes a GoogleTest-style report for the summary.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# PD_PROGRAMS names the tree whose programs are checked (build/win32 for the 32-bit ones, with the
# suite and its report named after it); the helper programs are always the 64-bit ones.
programs="$root/${PD_PROGRAMS:-build/win}"
SUITE=Programs${PD_PROGRAMS_SUITE:-}
REPORT="$root/build/test-results/e2e/programs${PD_PROGRAMS_SUITE:-}.xml"
source "$root/tests/e2e/e2e_support.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints the id of a visible window of the X class CLASS with exactly this size (WxH).
sized_window() {
    local w
    for w in $(xdotool search --onlyvisible --classname "$1" 2>/dev/null); do
        xdotool getwindowgeometry "$w" 2>/dev/null | grep -q "Geometry: $2\$" && { echo "$w"; return 0; }
    done
    return 1
}

wait_sized_window() {
    local i
    for i in $(seq 50); do
        sized_window "$1" "$2" && return 0
        sleep 0.1
    done
    return 1
}

# Closes a window as its close box would: focus, then Alt+F4.
close_window() {
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool key --clearmodifiers alt+F4
}

run_in() {  # run_in FOLDER PROGRAM ARGS... ; sets PID
    (cd "$1" && exec "$PD_WINE" "$2.exe" "${@:3}" </dev/null >/dev/null 2>&1) &
    PID=$!
}

# "/ih" shows only the information box; OK ends the program with exit code 0.
mkdir -p "$work/info" && cp "$programs/prefdeck_demo.exe" "$work/info/"
run_in "$work/info" prefdeck_demo /ih
box=$(wait_window "PrefDeck Info"); found=$?
check InfoBoxAppears $found "no window \"PrefDeck Info\""
visible "PrefDeck demo test"; check InfoBoxComesAlone $((! $?)) "the main window was shown too"
press_enter_in "PrefDeck Info"
wait_exit $PID; check InfoBoxEndsWithZero $RC "exit code $RC"

# Without a settings file the String-Debug box comes before the main window.
mkdir -p "$work/bare" && cp "$programs/prefdeck_demo.exe" "$work/bare/"
run_in "$work/bare" prefdeck_demo
wait_window "String-Debug" >/dev/null; check MissingSettingsShowsStringDebug $? "no String-Debug box"
visible "PrefDeck demo test"; check StringDebugBeforeMainWindow $((! $?)) "the main window was already shown"
press_enter_in "String-Debug"
form=$(wait_window "PrefDeck demo test"); check MainWindowAfterTheBox $? "no main window"
close_window "$form"
wait_exit $PID; check ClosingEndsWithZero $RC "exit code $RC"

# With the sample settings the demo starts without a box; closing it saves nothing.
mkdir -p "$work/full" && cp "$programs/prefdeck_demo.exe" "$work/full/"
iconv -f UTF-8 -t CP1251 "$root/samples/Test.ini.txt" | sed 's/$/\r/' > "$work/full/Test.ini"
before=$(md5sum < "$work/full/Test.ini")
run_in "$work/full" prefdeck_demo
form=$(wait_window "PrefDeck demo test"); check DemoStartsWithSettings $? "no main window"
visible "String-Debug"; check NoBoxWithSettings $((! $?)) "a String-Debug box was shown"
eval "$(xdotool getwindowgeometry --shell "$form" 2>/dev/null)"
check DemoWindowSize $(( ! (${WIDTH:-0} >= 747 && ${HEIGHT:-0} >= 327) )) "window ${WIDTH:-?}x${HEIGHT:-?}"
sleep 0.5
close_window "$form"
wait_exit $PID; check DemoClosesWithZero $RC "exit code $RC"
check ClosingSavesNothing $([ "$(md5sum < "$work/full/Test.ini")" = "$before" ]; echo $?) "Test.ini changed"

# The colour pop-up of the demo's second section: a palette pick is applied at once and saved
# as the value cell shows it. Points are relative to the main window as the scheme lays it out.
mkdir -p "$work/colour" && cp "$programs/prefdeck_demo.exe" "$work/colour/"
iconv -f UTF-8 -t CP1251 "$root/samples/Test.ini.txt" | sed 's/$/\r/' > "$work/colour/Test.ini"
run_in "$work/colour" prefdeck_demo
form=$(wait_window "PrefDeck demo test"); check ColourDemoStarts $? "no main window"
sleep 0.5
xdotool mousemove --window "$form" 162 84 click 1    # the second section of the navigator
sleep 0.5
xdotool mousemove --window "$form" 622 104 click 1   # the value of "Error": attaches the editor
sleep 0.7                                            # longer than a double-click
xdotool click 1                                      # and opens the pop-up
popup=$(wait_sized_window prefdeck_demo.exe 166x289); check ColourPopupOpens $? "no colour pop-up"
# Palette row 2, column 3 (red 102, blue 153): its centre inside the raised frame.
xdotool mousemove --window "$popup" 50 37 click 1
popup_gone() { [ -z "$(sized_window prefdeck_demo.exe 166x289)" ]; }
wait_for popup_gone; check ColourPopupClosesOnPick $? "the pop-up stayed open"
before=$(md5sum < "$work/colour/Test.ini")
xdotool mousemove --window "$form" 681 291 click 1   # "Save setings"
wait_for file_changed "$work/colour/Test.ini" "$before"
saved=$(iconv -f CP1251 -t UTF-8 "$work/colour/Test.ini" | tr -d '\r' | grep '^Error;')
check ColourPickSaved $([ "$saved" = "Error;Цвет ошибок=Цвет строк с ошибками|8|\$00990066" ]; echo $?) "saved: $saved"
close_window "$form"
wait_exit $PID; check ColourDemoClosesWithZero $RC "exit code $RC"

# A text row and a choice row edited with the mouse and the keyboard, then "Save setings": the
# file holds the new text and the picked index. Points are relative to the window's frame: the
# panel's rows start right of the 300-pixel navigator, the value cells after the 250-pixel names.
mkdir -p "$work/edit" && cp "$programs/prefdeck_demo.exe" "$work/edit/"
iconv -f UTF-8 -t CP1251 "$root/samples/Test.ini.txt" | sed 's/$/\r/' > "$work/edit/Test.ini"
run_in "$work/edit" prefdeck_demo
form=$(wait_window "PrefDeck demo test"); check EditDemoStarts $? "no main window"
click_at() { xdotool mousemove --window "$form" "$1" "$2" click 1; sleep 0.4; }
click_at 594 65                                  # Группа: the string editor's edit box
xdotool key --clearmodifiers End
xdotool type --delay 30 " 2"
xdotool key --clearmodifiers Return
click_at 594 124                                 # Уровень доступа: the list appears...
click_at 594 124                                 # ...and drops down
xdotool key --clearmodifiers Down Return
before=$(md5sum < "$work/edit/Test.ini")
click_at 682 291                                 # Save setings
wait_for file_changed "$work/edit/Test.ini" "$before"
saved=$(iconv -f CP1251 -t UTF-8 "$work/edit/Test.ini" | tr -d '\r')
grep -qx 'Group;Группа=Имя группы пользователей|2|Операторы 2' <<<"$saved"
check EditedTextIsSaved $? "Group line: $(grep '^Group;' <<<"$saved")"
grep -qx 'Level;Уровень доступа=Уровень доступа группы|4|2|Низкий,Средний,Высокий' <<<"$saved"
check PickedChoiceIsSaved $? "Level line: $(grep '^Level;' <<<"$saved")"

# A person changes a font face and a time and saves: the face through the face list (Yes to the
# save prompt when leaving the section), the time with the up arrow in the picker, then "Save
# setings". Points are relative to the main window: the navigator's third and fourth section,
# the value cells of the first and second row, the save button.
saved_line() { iconv -f CP1251 -t UTF-8 "$work/edit/Test.ini" | tr -d '\r' | grep -c -x -F "$1"; }
has_line() { [ "$(saved_line "$1")" = 1 ]; }
sleep 0.5
click_at 144 119                 # "настройки шрифтов редактора по умолчанию"
click_at 634 64                  # the value of "Основной шрифт": the font editor
click_at 600 64                  # its editor panel: the face list
xdotool windowfocus --sync "$form" 2>/dev/null
xdotool key t; sleep 0.4         # the first face from "t" on: Tahoma
click_at 144 150                 # "Настройки даты и времени выполнения задания"
box=$(wait_window "Внимание..."); check SavePromptOnLeavingTheFonts $? "no save prompt"
press_enter_in "Внимание..."
wait_for has_line 'Main;Основной шрифт=Шрифт журнала|15|Tahoma,10,0,0,204'
check FacePickSavedByThePrompt $? "the font line was not saved with Tahoma"
click_at 575 84                  # the value of "Время запуска": the time picker
click_at 575 84                  # its hour field
xdotool windowfocus --sync "$form" 2>/dev/null
xdotool key Up; sleep 0.4        # 21:00:00 becomes 22:00:00
click_at 682 291                 # "Save setings"
wait_for has_line 'At;Время запуска=Время ежедневного запуска|39|22:00:00'
check TimeChangeSaved $? "the time line was not saved as 22:00:00"
check OtherLinesKept $([ "$(saved_line 'Start;Дата начала=Дата первого запуска задания|38|01.02.2027')" = 1 ]; echo $?) "the date line changed"
close_window "$form"
wait_exit $PID; check EditDemoClosesWithZero $RC "exit code $RC"

# prefdeck_iniview opens "Form" at the top left corner.
mkdir -p "$work/view" && cp "$programs/prefdeck_iniview.exe" "$work/view/"
run_in "$work/view" prefdeck_iniview
form=$(wait_window "Form"); check IniviewStarts $? "no window \"Form\""
eval "$(xdotool getwindowgeometry --shell "$form" 2>/dev/null)"
check IniviewAtTopLeft $(( ! (${X:-9} <= 0 && ${Y:-9} <= 0) )) "window at ${X:-?},${Y:-?}"
close_window "$form"
wait_exit $PID; check IniviewClosesWithZero $RC "exit code $RC"

# prefdeck_iniview: a whole path typed into its edit box with real key strokes. Every key
# reloads the panel, and the box keeps the focus, so the last one shows the rows of that file.
mkdir -p "$work/typed" && cp "$programs/prefdeck_iniview.exe" "$work/typed/"
printf '[Property]\r\nWidth=Width of the window|1|640\r\nCaption=Caption text|2|Typed\r\n' > "$work/typed/Elem.ini"
run_in "$work/typed" prefdeck_iniview
form=$(wait_window "Form"); check TypedPathStarts $? "no window \"Form\""
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$form" 2>/dev/null)"
xdotool windowfocus --sync "$form" 2>/dev/null
# The edit box lies 5 to 25 pixels below the client area's top, under the caption bar.
xdotool mousemove --sync $((${X:-0} + 200)) $((${Y:-0} + 38)) click 1
sleep 0.3
xdotool key --clearmodifiers End shift+Home
winpath="Z:$(printf '%s' "$work/typed/Elem.ini" | tr / '\\')"
xdotool type --clearmodifiers --delay 40 "$winpath"
shown_texts() { "$PD_WINE" "$root/build/win/window_texts.exe" Form 2>/dev/null | tr -d '\r'; }
path_shown() { local t; t=$(shown_texts); grep -qxF "$winpath" <<<"$t" && grep -qx "Typed" <<<"$t"; }
wait_for path_shown
texts=$(shown_texts)
grep -qxF "$winpath" <<<"$texts"; check TypedPathReachesTheBox $? "the edit box does not hold $winpath"
grep -qx "Width" <<<"$texts" && grep -qx "Caption" <<<"$texts" && grep -qx "Typed" <<<"$texts"
check TypedPathShowsTheRows $? "the rows of Elem.ini are not shown"
close_window "$form"
wait_exit $PID; check TypedPathClosesWithZero $RC "exit code $RC"

finish
