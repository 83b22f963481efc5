# What the end-to-end checks share: a GoogleTest-style report, waiting for windows and for
# programs to end, and answering boxes. Sourced after SUITE and REPORT are set; the checks run
# under Wine on the test display (DISPLAY, PD_WINE set by scripts/test.sh).

tests=0 failures=0 cases=""
check() {  # check NAME CONDITION-RESULT MESSAGE
    tests=$((tests + 1))
    if [ "$2" -eq 0 ]; then
        echo "[       OK ] $SUITE.$1"
        cases+="<testcase name=\"$1\"/>"
    else
        failures=$((failures + 1))
        echo "[  FAILED  ] $SUITE.$1: $3"
        cases+="<testcase name=\"$1\"><failure message=\"$3\"/></testcase>"
    fi
}

# Writes the report and ends the script: failed when a check failed.
finish() {
    mkdir -p "$(dirname "$REPORT")"
    printf '<?xml version="1.0"?>\n<testsuites tests="%d" failures="%d" disabled="0"><testsuite name="%s">%s</testsuite></testsuites>\n' \
        "$tests" "$failures" "$SUITE" "$cases" > "$REPORT"
    [ "$failures" -eq 0 ]
}

# Waits for a visible window whose whole title matches the pattern; prints its id.
wait_window() {
    local i w
    for i in $(seq 100); do
        w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    return 1
}

# Waits until no visible window has a title matching the pattern.
wait_gone() {
    local i
    for i in $(seq 100); do
        [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] && return 0
        sleep 0.1
    done
    return 1
}

# Runs the command until it succeeds, for about 10 s at most; fails when it never does.
wait_for() {
    local i
    for i in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# True when the file's checksum is no longer BEFORE. A file that is not there at the moment (a
# save replacing it) has not changed yet.
file_changed() {
    local sum
    sum=$(md5sum < "$1" 2>/dev/null) || return 1
    [ "$sum" != "$2" ]
}

visible() { [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]; }

# Answers the box with this title with Enter. A box takes input only a moment after it appears,
# later on a busy machine, so the key is pressed again until the box is gone.
press_enter_in() {
    local i w
    for i in $(seq 10); do
        w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$w" ] || return 0
        xdotool windowfocus --sync "$w" 2>/dev/null
        xdotool key --clearmodifiers Return
        sleep 0.5
    done
    return 1
}

# Waits for PID to end and sets RC to its exit code (124 when it had to be killed).
wait_exit() {
    local i
    for i in $(seq 100); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$1" 2>/dev/null; then
        kill "$1" 2>/dev/null
        wait "$1" 2>/dev/null
        RC=124
    else
        wait "$1"
        RC=$?
    fi
}
