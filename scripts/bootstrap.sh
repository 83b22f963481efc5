#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine, and does nothing when all of it
# is already there. Every other script sources this one first. The fuzz targets need clang and
# its fuzzer runtime, libclang-rt-14-dev, which an install without recommended packages leaves
# out.
set -euo pipefail

# wine32 (of the i386 architecture) lets the 64-bit prefix run the 32-bit programs too.
pd_packages=(cmake make g++ g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine64 wine32:i386
             fonts-wine xvfb xauth xdotool x11-utils imagemagick locales googletest clang
             libclang-rt-14-dev)

pd_missing() {
    local p
    for p in "${pd_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
    done
}

pd_sudo() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Runs a step of the installation in the C locale, which always exists (the locale of the
# caller may be one that is not generated yet, and every tool would warn about it), and shows
# its output only when it fails.
pd_quietly() {
    local log status=0
    log=$(mktemp)
    pd_sudo env LC_ALL=C LANG=C LANGUAGE= "$@" >"$log" 2>&1 || status=$?
    [ $status -eq 0 ] || cat "$log" >&2
    rm -f "$log"
    return $status
}

missing=$(pd_missing)
if [ -n "$missing" ]; then
    echo "bootstrap: installing:" $missing
    # The 32-bit Wine comes from the i386 architecture, which apt must know before its update.
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        pd_quietly dpkg --add-architecture i386
    fi
    export DEBIAN_FRONTEND=noninteractive
    pd_quietly apt-get update -qq
    # shellcheck disable=SC2086
    pd_quietly env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi

# Wine takes its ANSI code page from the Unix locale: ru_RU gives code page 1251.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    echo "bootstrap: generating the ru_RU.UTF-8 locale"
    pd_quietly sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | pd_sudo tee -a /etc/locale.gen >/dev/null
    pd_quietly locale-gen
fi
