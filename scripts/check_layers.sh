#!/usr/bin/env bash
# Fails when a source includes a header of a layer above its own. The layers, bottom to top:
# ui, runtime, rows, editors, panel, the embedding interface (prefdeck), then the programs
# (demos, examples). Tests, benchmarks and tools may include any layer.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

rank() {
    case "$1" in
    ui) echo 1 ;;
    runtime) echo 2 ;;
    rows) echo 3 ;;
    editors) echo 4 ;;
    panel) echo 5 ;;
    prefdeck) echo 6 ;;
    demos | examples) echo 7 ;;
    *) echo 0 ;;
    esac
}

bad=0
for folder in ui runtime rows editors panel prefdeck demos examples; do
    [ -d "$folder" ] || continue
    own=$(rank "$folder")
    while IFS= read -r hit; do
        file=${hit%%:*}
        rest=${hit#*:}
        line=${rest%%:*}
        target=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^/"]*\)\/.*/\1/p' <<<"${rest#*:}")
        [ -n "$target" ] || continue
        theirs=$(rank "$target")
        if [ "$theirs" -gt "$own" ]; then
            echo "layers: $file:$line includes $target/ (a layer above $folder/)"
            bad=1
        fi
    done < <(grep -rn --include='*.h' --include='*.cpp' --include='*.rc' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$folder")
done
[ "$bad" -eq 0 ] && echo "layers: every include points downward"
exit "$bad"
