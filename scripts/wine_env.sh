#!/usr/bin/env bash
# Sourced by the scripts that run Windows programs: a Russian locale (ANSI code page 1251), a Wine
# prefix of the project's own inside build/, a display (Xvfb when there is none) and a warm
# wineserver. pd_wine_stop ends what pd_wine_start started.

# Wine's own fonts (MS Sans Serif, Tahoma, Webdings, Wingdings, ...) must sit in the prefix's
# font folder to be found by name.
pd_wine_fonts() {
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    if [ -d /usr/share/wine/fonts ] && [ ! -f "$fonts/webdings.ttf" ]; then
        mkdir -p "$fonts"
        cp -n /usr/share/wine/fonts/* "$fonts/"
    fi
}

# pd_wine_managed Y|N
# Sets whether the window manager manages the programs' windows, and reads the setting back:
# the end-to-end checks click at points of the window's frame, which a managed window (Wine's
# default) does not have on a screen without a window manager. A write that did not take is
# tried again; one that never takes is said, so that the failing checks have their cause.
# pd_wine_managed_is Y|N tells whether the setting is that now.
pd_wine_managed_is() {
    "$PD_WINE" reg query 'HKCU\Software\Wine\X11 Driver' /v Managed </dev/null 2>/dev/null |
        tr -d '\r' | grep -Eq "^ +Managed +REG_SZ +$1\$"
}

pd_wine_managed() {
    local want=$1 i
    for i in 1 2 3 4 5; do
        pd_wine_managed_is "$want" && return 0
        "$PD_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$want" /f </dev/null >/dev/null 2>&1 || sleep 1
    done
    echo "wine: the X11 driver's Managed setting of $WINEPREFIX does not stay $want" >&2
    return 1
}

# pd_wine_start ROOT [managed]
pd_wine_start() {
    local root=$1
    export WINEPREFIX="$root/build/wineprefix"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export LC_ALL=ru_RU.UTF-8
    export PD_WINE=/usr/lib/wine/wine64
    export PD_WINESERVER=/usr/lib/wine/wineserver64
    PD_STARTED_XVFB=
    if [ -z "${DISPLAY:-}" ]; then
        # Xvfb picks a free display itself and writes its number to the file.
        local numberFile
        numberFile=$(mktemp)
        Xvfb -displayfd 3 -screen 0 "${PD_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
        PD_STARTED_XVFB=$!
        local i
        for i in $(seq 100); do
            [ -s "$numberFile" ] && break
            sleep 0.05
        done
        export DISPLAY=":$(head -n 1 "$numberFile")"
        rm -f "$numberFile"
    fi
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "wine: preparing the prefix $WINEPREFIX (once)"
        mkdir -p "$WINEPREFIX"
        "$PD_WINE" wineboot -i >/dev/null 2>&1 || true
        "$PD_WINESERVER" -w
    fi
    # A prefix made before the 32-bit Wine was installed has no 32-bit system yet.
    if [ -x /usr/lib/wine/wine ] && [ ! -f "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ]; then
        echo "wine: adding the 32-bit system to the prefix $WINEPREFIX (once)"
        "$PD_WINE" wineboot -u >/dev/null 2>&1 || true
        "$PD_WINESERVER" -w
    fi
    pd_wine_fonts
    "$PD_WINESERVER" -p
    # Tests run without a window manager, where Wine waits about 2 s for every shown top-level
    # window to be withdrawn when it is hidden or destroyed; unmanaged windows go at once. On a
    # desktop with a window manager the programs' windows stay managed.
    local managed=N
    [ "${2:-}" = "managed" ] && managed=Y
    pd_wine_managed "$managed" || true
    # Start Wine's own service processes now, detached from our output: started later by a test
    # program, they would inherit its output pipe and keep ctest waiting for them.
    "$PD_WINE" cmd /c exit </dev/null >/dev/null 2>&1 || true
}

# pd_wine_dpi ROOT DPI
# Moves the running Wine over to a prefix of its own whose screen has the given DPI (the
# LogPixels setting), on the same display: the tests at 144 and 192 DPI run there, while the
# main prefix keeps 96. Made once, like the main prefix; the main prefix's server ends.
pd_wine_dpi() {
    local root=$1 dpi=$2
    "$PD_WINESERVER" -k >/dev/null 2>&1 || true
    export WINEPREFIX="$root/build/wineprefix-dpi"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "wine: preparing the prefix $WINEPREFIX (once)"
        mkdir -p "$WINEPREFIX"
        "$PD_WINE" wineboot -i >/dev/null 2>&1 || true
        "$PD_WINESERVER" -w
    fi
    pd_wine_fonts
    "$PD_WINESERVER" -p
    pd_wine_managed N || true
    "$PD_WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1 || true
    # Wine reads the DPI when a process starts: a fresh server, so that its service processes
    # start again with it too.
    "$PD_WINESERVER" -k >/dev/null 2>&1 || true
    "$PD_WINESERVER" -p
    "$PD_WINE" cmd /c exit </dev/null >/dev/null 2>&1 || true
}

pd_wine_stop() {
    "$PD_WINESERVER" -k >/dev/null 2>&1 || true
    if [ -n "${PD_STARTED_XVFB:-}" ]; then
        kill "$PD_STARTED_XVFB" 2>/dev/null || true
        wait "$PD_STARTED_XVFB" 2>/dev/null || true
    fi
}
