#!/usr/bin/env bash
# The demo read from another process while it runs, as a screen reader reads it: the accessible
# tree of its rows area through access_probe (names, values, descriptions, roles, states,
# locations), then a fold, a current row, an edit and a filter, each read back the same way.
# Run by scripts/test.sh after Wine is up (DISPLAY, PD_WINE set); writes a GoogleTest-style report.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
SUITE=Access
REPORT="$root/build/test-results/e2e/access.xml"
source "$root/tests/e2e/e2e_support.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

title="PrefDeck demo test"
probe() {
    "$PD_WINE" "$root/build/win/access_probe.exe" "$title" "$@" 2>/dev/null | tr -d '\r' |
        iconv -f CP1251 -t UTF-8
}
# Element N of a tree (0 first), without its location.
element() { sed -n "$(($2 + 1))p" <<<"$1" | cut -d'|' -f1-6; }
states() { sed -n "$(($2 + 1))p" <<<"$1" | cut -d'|' -f3; }
close_window() {
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool key --clearmodifiers alt+F4
}
expect_element() {  # expect_element NAME TREE N EXPECTED
    [ "$(element "$2" "$3")" = "$4" ]; check "$1" $? "element $3 is '$(element "$2" "$3")'"
}

mkdir -p "$work/demo" && cp "$root/build/win/prefdeck_demo.exe" "$work/demo/"
iconv -f UTF-8 -t CP1251 "$root/samples/Test.ini.txt" | sed 's/$/\r/' > "$work/demo/Test.ini"
(cd "$work/demo" && exec "$PD_WINE" prefdeck_demo.exe /extras </dev/null >/dev/null 2>&1) &
PID=$!
form=$(wait_window "$title"); check AccessDemoStarts $? "no main window"
sleep 0.5

tree=$(probe walk)
[ "$(wc -l <<<"$tree")" = 8 ]; check EveryRowOfTheFirstSection $? "$(wc -l <<<"$tree") elements"
expect_element FirstRow "$tree" 0 "1|row||Группа|Операторы|Имя группы пользователей"
expect_element NumberRow "$tree" 1 "1|row||Число пользователей|10|Наибольшее число пользователей группы"
expect_element ChoiceRow "$tree" 3 "1|row||Уровень доступа|Средний|Уровень доступа группы"
expect_element FoldedGroup "$tree" 4 "1|outline item|collapsed|Квоты||Ограничения группы"
expect_element FoldedMember "$tree" 5 "2|row|invisible|Диск, ГБ|2.5|Дисковая квота пользователя"
password=$(element "$tree" 7 | cut -d'|' -f5)
grep -qx '\*\**' <<<"$password"; check PasswordReadAsStars $? "password read as '$password'"
# The first row lies inside the window, right of the navigator.
eval "$(xdotool getwindowgeometry --shell "$form" 2>/dev/null)"
IFS=, read -r left top width height <<<"$(sed -n 1p <<<"$tree" | cut -d'|' -f7)"
[ "$left" -gt "${X:-0}" ] && [ "$top" -gt "${Y:-0}" ] && [ "$width" -gt 100 ] &&
    [ "$height" -gt 10 ] && [ $((left + width)) -le $((${X:-0} + ${WIDTH:-0})) ]
check FirstRowLocation $? "at $left,$top size ${width}x$height in a window at ${X:-?},${Y:-?}"

tree=$(probe action 4)
[ "$(states "$tree" 4)" = "selected focused expanded" ]; check DefaultActionUnfolds $? "group: $(states "$tree" 4)"
[ -z "$(states "$tree" 5)" ]; check UnfoldedMemberShows $? "member: $(states "$tree" 5)"

tree=$(probe select 1)
[ "$(states "$tree" 1)" = "selected focused" ]; check SelectMakesCurrent $? "row: $(states "$tree" 1)"
xdotool windowfocus --sync "$form" 2>/dev/null
xdotool key --clearmodifiers F2 End BackSpace BackSpace
xdotool type --delay 30 "42"
xdotool key --clearmodifiers Return
sleep 0.3
tree=$(probe walk)
expect_element EditedValue "$tree" 1 "1|row|selected focused|Число пользователей|42|Наибольшее число пользователей группы"

tree=$(probe filter jobs)
hidden=""
for i in 0 1 2 3 4 5 6 7; do grep -q invisible <<<"$(states "$tree" $i)" && hidden+="$i"; done
[ "$hidden" = "012357" ]; check FilterHidesRows $? "hidden elements: $hidden"

close_window "$form"
wait_exit $PID; check AccessDemoClosesWithZero $RC "exit code $RC"
finish
