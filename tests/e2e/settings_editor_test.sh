#!/usr/bin/env bash
# End-to-end checks of prefdeck_edit as a person meets it: started under Wine on the test
# display, clicked with real input (pd_click) and answered with xdotool. Run by scripts/test.sh
# after Wine is up (DISPLAY, PD_WINE set); writes a GoogleTest-style report for the summary.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# PD_PROGRAMS names the tree whose programs are checked (build/win32 for the 32-bit ones, with the
# suite and its report named after it); the helper programs are always the 64-bit ones.
programs="$root/${PD_PROGRAMS:-build/win}"
SUITE=SettingsEditor${PD_PROGRAMS_SUITE:-}
REPORT="$root/build/test-results/e2e/settings_editor${PD_PROGRAMS_SUITE:-}.xml"
source "$root/tests/e2e/e2e_support.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

keys_to() {  # keys_to WINDOW KEY...
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool key --clearmodifiers "${@:2}"
}

# Clicks the window with text TEXT inside the top-level window TITLE, with real input.
click() { (cd "$work" && "$PD_WINE" pd_click.exe "$1" "$2" </dev/null >/dev/null 2>&1); }

run_edit() {  # run_edit ARGS... ; sets PID
    (cd "$work" && exec "$PD_WINE" prefdeck_edit.exe "$@" </dev/null >/dev/null 2>&1) &
    PID=$!
}

cp "$programs/prefdeck_edit.exe" "$root/build/win/pd_click.exe" "$work/"
title="Flat.ini - PrefDeck settings editor"
changed="\\*Flat\\.ini - PrefDeck settings editor"  # a pattern: the title with its '*'
question="PrefDeck settings editor"

# A file without a section list opens in flat mode; an edit puts '*' into the title, Ctrl+S
# writes the file and takes the '*' away.
printf '[Property]\r\nWidth=Window width|1|100\r\nFlag=Tick|14|0|Yes,No\r\n' > "$work/Flat.ini"
run_edit Flat.ini
form=$(wait_window "$title"); check OpensTheNamedFile $? "no window \"$title\""
click "$title" Flag && click "$title" Yes
wait_window "$changed" >/dev/null; check AnEditMarksTheTitle $? "no '*' in the title"
keys_to "$form" ctrl+s
wait_window "$title" >/dev/null; check CtrlSClearsTheMark $? "the '*' stayed"
grep -q 'Flag=Tick|14|1|Yes,No' "$work/Flat.ini"; check CtrlSWritesTheFile $? "$(tr -d '\r' < "$work/Flat.ini" | tr '\n' ' ')"

# Closing with unsaved changes asks: Cancel stays, No closes without writing.
saved=$(md5sum < "$work/Flat.ini")
click "$title" Flag && click "$title" No
wait_window "$changed" >/dev/null
keys_to "$form" alt+F4
box=$(wait_window "$question"); check ClosingWithChangesAsks $? "no question \"$question\""
keys_to "$box" Escape
wait_gone "$question"; visible "$changed"; check CancelKeepsTheWindow $? "the window went"
keys_to "$form" alt+F4
box=$(wait_window "$question")
keys_to "$box" Tab Return
wait_exit $PID; check NoClosesWithZero $RC "exit code $RC"
check NoWritesNothing $([ "$(md5sum < "$work/Flat.ini")" = "$saved" ]; echo $?) "Flat.ini changed"

# Yes saves, then closes.
run_edit Flat.ini
form=$(wait_window "$title")
click "$title" Flag && click "$title" No
wait_window "$changed" >/dev/null
keys_to "$form" alt+F4
box=$(wait_window "$question")
keys_to "$box" Return
wait_exit $PID; check YesClosesWithZero $RC "exit code $RC"
grep -q 'Flag=Tick|14|0|Yes,No' "$work/Flat.ini"; check YesSavesFirst $? "$(tr -d '\r' < "$work/Flat.ini" | tr '\n' ' ')"

# The extras are on: the keyboard alone reaches a row and ticks it (Tab through the filter box
# into the rows, which makes the first row current, Space on its check box).
printf '[Property]\r\nFlag=Tick|14|0|Yes,No\r\nWidth=Window width|1|100\r\n' > "$work/Keys.ini"
run_edit Keys.ini
form=$(wait_window "Keys.ini - PrefDeck settings editor")
keys_to "$form" Tab Tab space
wait_window "\\*Keys\\.ini - PrefDeck settings editor" >/dev/null; check KeyboardAloneEdits $? "no '*' in the title"
keys_to "$form" ctrl+s
wait_window "Keys.ini - PrefDeck settings editor" >/dev/null
grep -q 'Flag=Tick|14|1|Yes,No' "$work/Keys.ini"; check KeyboardEditIsSaved $? "$(tr -d '\r' < "$work/Keys.ini" | tr '\n' ' ')"
keys_to "$form" alt+F4
wait_exit $PID

# A file with a section list opens with the navigator and without a box; closing it unchanged
# asks nothing and writes nothing.
iconv -f UTF-8 -t CP1251 "$root/samples/Test.ini.txt" | sed 's/$/\r/' > "$work/Test.ini"
before=$(md5sum < "$work/Test.ini")
run_edit "Z:${work//\//\\}\\Test.ini"
form=$(wait_window "Test.ini - PrefDeck settings editor"); check OpensAFullPath $? "no window"
visible "String-Debug"; check NoBoxWithASectionList $((! $?)) "a String-Debug box was shown"
keys_to "$form" alt+F4
wait_exit $PID; check UnchangedClosesWithoutQuestion $RC "exit code $RC"
check UnchangedWritesNothing $([ "$(md5sum < "$work/Test.ini")" = "$before" ]; echo $?) "Test.ini changed"

# A save through a symbolic link writes the file it names and leaves the link a link; no
# temporary file stays beside either.
mkdir -p "$work/real"
printf '[Property]\r\n; kept\r\nFlag=Tick|14|0|Yes,No\r\n' > "$work/real/Linked.ini"
ln -s real/Linked.ini "$work/Link.ini"
run_edit Link.ini
form=$(wait_window "Link.ini - PrefDeck settings editor")
click "Link.ini - PrefDeck settings editor" Flag && click "Link.ini - PrefDeck settings editor" Yes
wait_window "\\*Link\\.ini - PrefDeck settings editor" >/dev/null
keys_to "$form" ctrl+s
wait_window "Link.ini - PrefDeck settings editor" >/dev/null
check SaveThroughALinkKeepsTheLink $([ -L "$work/Link.ini" ]; echo $?) "Link.ini is no link any more"
grep -q 'Flag=Tick|14|1|Yes,No' "$work/real/Linked.ini"; check SaveThroughALinkWritesItsFile $? "$(tr -d '\r' < "$work/real/Linked.ini" | tr '\n' ' ')"
check SaveLeavesNoTemporaryFile $(ls "$work" "$work/real" | grep -q prefdeck-save; echo $((! $?))) "$(ls "$work" "$work/real")"
keys_to "$form" alt+F4
wait_exit $PID

# Without a file name it offers an open dialog; cancelling it ends the program.
run_edit
dialog=$(wait_window "Open a settings file"); check AsksForAFileWithoutArgument $? "no open dialog"
keys_to "$dialog" Escape
wait_exit $PID; check CancelledDialogEndsWithZero $RC "exit code $RC"

finish
