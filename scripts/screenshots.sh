#!/usr/bin/env bash
# Saves the pictures of the README into docs/images/: each program's start screen, and the
# editors of prefdeck_demo open on a row. The start screens are taken in a Wine virtual desktop
# of their own on a private Xvfb screen; the editor pictures with the program's windows straight
# on that screen (Wine frames them itself), since Wine 8 does not show drop-downs and pop-ups of
# the program inside a virtual desktop here. Rows are clicked with real input by pd_click, which
# runs beside the program (inside the same desktop for a desktop picture).
#
#   scripts/screenshots.sh            build if needed, then take every picture
#   scripts/screenshots.sh dpi        only the start screen at 144 and 192 DPI
#
# An editor picture is "select the N-th navigator section, click the row with this caption,
# then click what opens its editor"; shots whose editor this build lacks are skipped and named.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The packages and the locale first: Wine's locale must exist before it is set.
source "$root/scripts/bootstrap.sh"
[ -f "$root/build/win/pd_click.exe" ] || "$root/scripts/build.sh" >/dev/null
source "$root/scripts/wine_env.sh"
unset DISPLAY  # always a private screen: nothing of the user's desktop gets into a picture
# Room for the windows at 192 DPI, twice their size at 96.
export PD_XVFB_SCREEN=2200x1600x24 PD_SCREEN_HEIGHT=1600
PD_DESKTOP=1000x700  # the Wine desktop of a start screen picture
pd_wine_start "$root"
work=$(mktemp -d)
trap 'pd_wine_stop; rm -rf "$work"' EXIT
out="$root/docs/images"
mkdir -p "$out"

for exe in prefdeck_demo prefdeck_iniview prefdeck_edit pd_click; do
    cp "$root/build/win/$exe.exe" "$work/"
done
for sample in "$root"/samples/*.ini.txt; do
    iconv -f UTF-8 -t CP1251 "$sample" | sed 's/$/\r/' > "$work/$(basename "$sample" .txt)"
done

desk=""  # the virtual desktop of the picture being taken; empty: straight on the screen
# Runs pd_click beside the program and waits for its report; prints its output.
in_desktop() {
    if [ -z "$desk" ]; then
        (cd "$work" && "$PD_WINE" pd_click.exe "$@" </dev/null 2>/dev/null) | tr -d '\r'
        return "${PIPESTATUS[0]}"
    fi
    local report="$work/click-report.txt" i
    rm -f "$report"
    # In the background: explorer may stay as long as the desktop when it had to make it.
    (cd "$work" && PD_CLICK_REPORT="$report" exec "$PD_WINE" explorer "/desktop=$desk" pd_click.exe "$@" \
        </dev/null >/dev/null 2>&1) &
    for i in $(seq 300); do
        [ -s "$report" ] && grep -q '^rc ' "$report" && break
        sleep 0.05
    done
    # The report has Windows line ends.
    tr -d '\r' < "$report" 2>/dev/null | grep -v '^rc ' || true
    tr -d '\r' < "$report" 2>/dev/null | grep -q '^rc 0$' 
}

# shot NAME TITLE RIGHT,BELOW PROGRAM [ARGS...] -- [STEP...]
# Starts PROGRAM (in a fresh virtual desktop unless PD_SHOT_PLAIN is set), waits for its window
# TITLE, runs the steps and saves docs/images/NAME.png: the window, and RIGHT and BELOW more
# pixels beside and under it for pop-ups, with the bare screen around them transparent.
# Steps: "key:KEYS" (xdotool keys to the desktop), "click:TEXT" (centre of the window with that
# text inside TITLE), "click:TEXT:X:Y" (at X, Y from its corner; negative from the far edge),
# "title" (a click on the title bar, which activates the window).
shot() {
    local name=$1 title=$2 extra=$3 program=$4
    shift 4
    local args=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do args+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    local pid i keys="" screen_height=${PD_SCREEN_HEIGHT:-1024}
    if [ -n "${PD_SHOT_PLAIN:-}" ]; then
        desk=""
        (cd "$work" && exec "$PD_WINE" "$program.exe" "${args[@]}" </dev/null >/dev/null 2>&1) &
        pid=$!
    else
        desk="pdshot-$name"
        screen_height=${PD_DESKTOP#*x}
        (cd "$work" && exec "$PD_WINE" explorer "/desktop=$desk,$PD_DESKTOP" "$program.exe" "${args[@]}" \
            </dev/null >/dev/null 2>&1) &
        pid=$!
        # pd_click must join this desktop, not make one of its own.
        for i in $(seq 200); do
            keys=$(xdotool search --name "^$desk - Wine desktop\$" 2>/dev/null | head -n 1 || true)
            [ -n "$keys" ] && break
            sleep 0.05
        done
    fi
    local rect
    rect=$(in_desktop --rect "$title") || { echo "screenshots: $name: no window \"$title\"" >&2; return 1; }
    read -r x y w h <<<"$rect"
    # Keys go to the desktop window, or straight to the program's window.
    [ -n "$keys" ] || keys=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)
    local step text
    for step in "$@"; do
        case "$step" in
        title) in_desktop "$title" "" 120 8 >/dev/null ;;
        key:*)
            xdotool windowfocus --sync "$keys" 2>/dev/null || true
            # shellcheck disable=SC2086
            xdotool key --clearmodifiers ${step#key:}
            ;;
        click:*)
            IFS=: read -r _ text cx cy <<<"$step"
            if [ -n "${cx:-}" ]; then
                in_desktop "$title" "$text" "$cx" "$cy" >/dev/null || echo "screenshots: $name: no \"$text\"" >&2
            else
                in_desktop "$title" "$text" >/dev/null || echo "screenshots: $name: no \"$text\"" >&2
            fi
            ;;
        esac
        sleep 0.4
    done
    sleep 0.6
    w=$((w + ${extra%,*}))
    h=$((h + ${extra#*,}))
    [ $((y + h)) -le "$screen_height" ] || h=$((screen_height - y))
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$work/shot.png"
    # The screen beside a pop-up is black; flood it away from the corners beside the window.
    convert "$work/shot.png" -alpha set -fill none \
        -draw "color 0,$((h - 1)) floodfill" -draw "color $((w - 1)),$((h - 1)) floodfill" \
        -draw "color $((w - 1)),0 floodfill" \
        "$out/$name.png"
    echo "screenshots: docs/images/$name.png"
    "$PD_WINESERVER" -k >/dev/null 2>&1 || true
    wait "$pid" 2>/dev/null || true
    "$PD_WINESERVER" -p
}

# An editor shot only where this build has the editor.
have_editor() { [ -f "$root/editors/$1.h" ] || { echo "screenshots: $2 skipped: no editors/$1.h" >&2; false; }; }

demo="PrefDeck demo test"
# "scripts/screenshots.sh dpi" takes only the pictures at 144 and 192 DPI.
if [ "${1:-}" != dpi ]; then
shot demo "$demo" 0,0 prefdeck_demo -- title
shot iniview "Form" 0,0 prefdeck_iniview -- title
shot settings_editor "Test.ini - PrefDeck settings editor" 0,0 prefdeck_edit Test.ini -- title

# Sections of samples/Test.ini: 0 users, 1 colours, 2 fonts, 3 date and time, 4 printing.
export PD_SHOT_PLAIN=1
have_editor color_edit "the colour pop-up" &&
    shot editor_color "$demo" 0,240 prefdeck_demo -- title key:Down click:"Цвет фона" click:clWindow
have_editor list_edit "the choice list" &&
    shot editor_list "$demo" 0,0 prefdeck_demo -- title "key:Down Down Down Down" click:"Бумага" click:A4:8:8
have_editor font_edit "the font face list" &&
    shot editor_font "$demo" 0,0 prefdeck_demo -- title "key:Down Down" click:"Основной шрифт" \
        click:"[Courier New]-10" click:"[Courier New]-10":-26:8
have_editor date_edit "the date picker" &&
    shot editor_date "$demo" 140,0 prefdeck_demo -- title "key:Down Down Down" click:"Дата начала" click:01.02.2027:-8:8
# The extras: the colour pop-up walked by the keys (its focus cell), and the filter with a match
# inside a folded group, which the filter unfolds.
shot extras_color_keys "$demo" 0,240 prefdeck_demo /extras -- title key:Down click:"Цвет ошибок" \
    "key:space Right Right Down"
shot extras_filter "$demo" 0,0 prefdeck_demo /extras -- title key:Tab "key:j o b s"
# The find in every section: Ctrl+F, two letters, the hits of each section beside its title,
# and F3 on to the first hit, in another section.
shot extras_find "$demo" 0,0 prefdeck_demo /extras -- title key:ctrl+f "key:a r" key:F3
# The save prompt listing the changes: a check mark ticked, a password typed, then another
# section chosen in the navigator (its second item, by its place in the window).
shot extras_save_prompt "$demo" 0,0 prefdeck_demo /extras -- title click:"Нет" click:"*****" \
    "key:End BackSpace BackSpace BackSpace BackSpace BackSpace s e c r e t 7" \
    click:"Число пользователей" click::160:85
fi

# The demo's start screen on denser screens, each in the prefix of that DPI.
unset PD_SHOT_PLAIN
PD_DESKTOP=2000x1400
for dpi in 144 192; do
    pd_wine_dpi "$root" "$dpi"
    # The first start in a prefix of a new DPI can outlast the wait for its window: once more.
    shot "demo_$dpi" "$demo" 0,0 prefdeck_demo -- title || shot "demo_$dpi" "$demo" 0,0 prefdeck_demo -- title
done
true
