#!/usr/bin/env bash
# Builds PrefDeck and runs prefdeck_demo under Wine (pass "iniview" to run prefdeck_iniview instead).
# With a display the program opens on it and the script waits until it is closed. Without one,
# the program runs on a private Xvfb screen inside a Wine desktop window, and after a few seconds
# the script saves a screenshot to build/demo-screenshot.png and ends the program.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh" >/dev/null
source "$root/scripts/wine_env.sh"

program=prefdeck_demo
[ "${1:-}" = "iniview" ] && program=prefdeck_iniview
exe="$root/build/win/$program.exe"

had_display=${DISPLAY:-}
pd_wine_start "$root" ${had_display:+managed}
trap pd_wine_stop EXIT
cd "$root/build/win"
if [ -n "$had_display" ]; then
    "$PD_WINE" "$exe"
else
    shot="$root/build/demo-screenshot.png"
    "$PD_WINE" explorer /desktop=PrefDeck,1024x768 "$exe" </dev/null >/dev/null 2>&1 &
    sleep "${PD_DEMO_SECONDS:-6}"
    import -window root "$shot"
    echo "No display: $program ran on a private screen; screenshot saved to $shot"
fi
