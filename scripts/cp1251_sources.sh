#!/usr/bin/env bash
# Mirrors the source tree into OUT with every C++ source and header in Windows-1251, for clang,
# whose execution character set can only be UTF-8: it keeps the bytes of a literal as the file
# holds them. Other files are copied as they are. A file whose mirror already holds its bytes is
# not touched, so that a rebuild compiles only what changed.
#   scripts/cp1251_sources.sh OUT
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$1
mkdir -p "$out"
cd "$root"
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
git ls-files --cached --others --exclude-standard | while IFS= read -r file; do
    [ -f "$file" ] || continue
    case "$file" in
        *.cpp|*.h) iconv -f UTF-8 -t CP1251 "$file" > "$tmp" ;;
        *) cp "$file" "$tmp" ;;
    esac
    target="$out/$file"
    if ! cmp -s "$tmp" "$target"; then
        mkdir -p "$(dirname "$target")"
        cp "$tmp" "$target"
        chmod --reference="$file" "$target"
    fi
done
