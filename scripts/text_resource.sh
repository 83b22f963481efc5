#!/usr/bin/env bash
# Turns a UTF-8 text file into a text resource: Windows-1251, lines separated by CR LF, no break
# after the last line, and a closing NUL byte.
set -euo pipefail
iconv -f UTF-8 -t CP1251 "$1" | sed 's/$/\r/' | head -c -2 > "$2"
printf '\0' >> "$2"
