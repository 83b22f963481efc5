#!/usr/bin/env bash
# Takes the same pictures with two builds of the programs and compares them pixel for pixel: the
# seven sections of prefdeck_demo, a large section with groups in prefdeck_iniview at the top,
# after wheel notches far down, with a group unfolded there and back at the top, and the same
# section in prefdeck_edit paged down and up by the keys and the bar, with a changed row, the
# current row and an open editor. Each picture is the program's window after its input has
# settled, on a private Xvfb screen, with the mouse moved off the window (no tooltip, no hover).
#
#   scripts/compare_views.sh BEFORE [AFTER]
#
# BEFORE and AFTER are folders holding prefdeck_demo.exe, prefdeck_iniview.exe, prefdeck_edit.exe
# and pd_click.exe (AFTER: build/win). The pictures go to build/compare_views/NAME-before.png and
# -after.png; it prints "same" or "DIFFERS" for each and fails when any differs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
before=$(cd "${1:?usage: compare_views.sh BEFORE [AFTER]}" && pwd)
after=$(cd "${2:-$root/build/win}" && pwd)
source "$root/scripts/wine_env.sh"
unset DISPLAY
pd_wine_start "$root"
work=$(mktemp -d)
trap 'pd_wine_stop; rm -rf "$work"' EXIT
out="$root/build/compare_views"
rm -rf "$out"
mkdir -p "$out"

for sample in "$root"/samples/Test.ini.txt; do
    iconv -f UTF-8 -t CP1251 "$sample" | sed 's/$/\r/' > "$work/$(basename "$sample" .txt)"
done
# The "Property" section prefdeck_iniview reads at start: 3,000 blocks of two plain rows and a
# group of four, every type in turn.
awk 'BEGIN {
    printf "[Property]\r\n"
    split("1|42 2|text 8|clRed 14|1|Yes,No 7|2.5 15|[Arial]-10", v, " ")
    for (i = 0; i < 3000; i++) {
        printf "P%da;Row %d a=Help %d|%s\r\n", i, i, i, v[i % 6 + 1]
        printf "P%db;Row %d b=Help %d|%s\r\n", i, i, i, v[(i + 1) % 6 + 1]
        printf "##G%d;Group %d=Group help %d\r\n", i, i, i
        for (k = 0; k < 4; k++) printf "M%d_%d;Member %d.%d=Member help|%s\r\n", i, k, i, k, v[(i + k) % 6 + 1]
        printf "##\r\n"
    }
}' > "$work/Setings.ini"

program_pid=""
# start PROGRAM TITLE: starts the program of the build in $work/bin and waits for its window;
# sets x y w h to its rectangle on the screen.
start() {
    (cd "$work/bin" && exec "$PD_WINE" "$1.exe" </dev/null >/dev/null 2>&1) &
    program_pid=$!
    read -r x y w h < <(cd "$work/bin" && "$PD_WINE" pd_click.exe --rect "$2" 2>/dev/null | tr -d '\r')
}
stop() {
    "$PD_WINESERVER" -k >/dev/null 2>&1 || true
    wait "$program_pid" 2>/dev/null || true
    "$PD_WINESERVER" -p
}
# shot NAME: the window as it stands once the input has settled: two pictures a second apart
# alike (at most ten tries).
shot() {
    xdotool mousemove 0 0
    local i file="$out/$1-$side.png"
    sleep 1
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$file"
    for i in $(seq 10); do
        sleep 1
        import -window root -crop "${w}x${h}+${x}+${y}" +repage "$work/again.png"
        cmp -s <(convert "$file" rgba:-) <(convert "$work/again.png" rgba:-) && return 0
        mv "$work/again.png" "$file"
    done
    echo "compare_views: $1 ($side) did not settle" >&2
}

for side in before after; do
    rm -rf "$work/bin"
    mkdir -p "$work/bin"
    dir=$before
    [ "$side" = after ] && dir=$after
    for exe in prefdeck_demo prefdeck_iniview prefdeck_edit pd_click; do cp "$dir/$exe.exe" "$work/bin/"; done
    cp "$work/Test.ini" "$work/Setings.ini" "$work/bin/"

    demo="PrefDeck demo test"
    start prefdeck_demo "$demo"
    # A click on the title bar activates the window; the navigator has the keys.
    (cd "$work/bin" && "$PD_WINE" pd_click.exe "$demo" "" 120 8 >/dev/null 2>&1) || true
    shot demo-section-0
    for section in 1 2 3 4 5 6; do
        xdotool key --clearmodifiers Down
        shot "demo-section-$section"
    done
    stop

    start prefdeck_iniview Form
    cx=$((x + w / 2))
    cy=$((y + h / 2))
    shot iniview-top
    xdotool mousemove "$cx" "$cy" click --repeat 7 --delay 30 5
    shot iniview-7-notches
    xdotool mousemove "$cx" "$cy" click --repeat 400 --delay 5 5
    shot iniview-407-notches
    # Row 407 (a title) stands at the top of the rows area, 78 pixels below the window's top:
    # a double-click on the name of the title three rows below unfolds its group.
    xdotool mousemove $((x + 60)) $((y + 78 + 3 * 20 + 10)) click --repeat 2 --delay 80 1
    shot iniview-unfolded
    # A click on a member's name makes it current.
    xdotool mousemove $((x + 60)) $((y + 78 + 5 * 20 + 10)) click 1
    shot iniview-member-current
    xdotool mousemove "$cx" "$cy" click --repeat 3 --delay 30 5
    shot iniview-3-more
    xdotool mousemove "$cx" "$cy" click --repeat 500 --delay 5 4
    shot iniview-back-at-top
    stop

    # The same rows in prefdeck_edit, page by page with the keys and the bar: a changed row, the
    # current row, an open editor paged away by the bar and back, a group unfolded.
    editor="Setings.ini - PrefDeck settings editor"
    (cd "$work/bin" && exec "$PD_WINE" prefdeck_edit.exe Setings.ini </dev/null >/dev/null 2>&1) &
    program_pid=$!
    read -r x y w h < <(cd "$work/bin" && "$PD_WINE" pd_click.exe --rect "$editor" 2>/dev/null | tr -d '\r')
    (cd "$work/bin" && "$PD_WINE" pd_click.exe "$editor" "" 120 8 >/dev/null 2>&1) || true
    # A click on the second row's name opens its editor; the text typed and Enter change it.
    xdotool mousemove $((x + 80)) $((y + 100)) click 1
    xdotool type --delay 50 zz
    xdotool key --clearmodifiers Return
    shot edit-changed
    xdotool key --clearmodifiers Next
    shot edit-page-down
    xdotool key --clearmodifiers Next Next Next Next Next Next Next Next
    shot edit-nine-pages-down
    # F2 opens the current row's editor; clicks on the bar's track page it away and back.
    xdotool key --clearmodifiers F2
    bar=$((x + w - 14))
    xdotool mousemove "$bar" $((y + h - 70)) click 1
    shot edit-bar-page-down
    xdotool mousemove "$bar" $((y + h - 70)) click 1
    xdotool mousemove "$bar" $((y + 100)) click 1
    xdotool mousemove "$bar" $((y + 100)) click 1
    shot edit-bar-back
    xdotool key --clearmodifiers Escape End
    shot edit-end
    xdotool key --clearmodifiers Prior Prior
    shot edit-end-two-pages-up
    # Home, then the title two rows down unfolded, and two pages down from there.
    xdotool key --clearmodifiers Home Down Down Right
    shot edit-unfolded
    xdotool key --clearmodifiers Next Next
    shot edit-unfolded-pages-down
    stop
done

differs=0
for picture in "$out"/*-before.png; do
    name=$(basename "$picture" -before.png)
    if cmp -s <(convert "$picture" rgba:-) <(convert "$out/$name-after.png" rgba:-); then
        echo "same     $name"
    else
        echo "DIFFERS  $name"
        differs=1
    fi
done
exit "$differs"
