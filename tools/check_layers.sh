#!/usr/bin/env bash
# Keeps includes pointing down: a file in src/<layer>/ may include only files of its own layer
# and of the layers before it in LAYERS. Layers joined by '+' stand side by side and may not
# include each other. The build reads the same list, so this line is the one place of the order.
LAYERS="platform foundation link measure+drive results kinds work main report series ui qt app"
#
# Usage: check_layers.sh [source-root]   (default: src/ beside this script)
#        check_layers.sh --self-test     (checks the check on a small fixture tree)
set -euo pipefail

rank_of() {  # prints the rank of a layer, or nothing when it is not a layer
    local i=0 group layer
    for group in $LAYERS; do
        for layer in ${group//+/ }; do
            [ "$layer" = "$1" ] && { echo "$i"; return; }
        done
        i=$((i + 1))
    done
}

check_tree() {
    local root=$1 bad=0 file layer inc target lr tr
    while IFS= read -r -d '' file; do
        layer=${file#"$root"/}; layer=${layer%%/*}
        lr=$(rank_of "$layer")
        if [ -z "$lr" ]; then
            echo "$file: folder '$layer' is not a layer" >&2; bad=1; continue
        fi
        while IFS= read -r inc; do
            target=${inc%%/*}
            [ "$target" = "$inc" ] && continue          # an include without a folder
            tr=$(rank_of "$target")
            [ -z "$tr" ] && continue                   # not one of ours (a library header)
            if [ "$target" != "$layer" ] && [ "$tr" -ge "$lr" ]; then
                echo "$file: includes \"$inc\" from layer '$target', which is not below '$layer'" >&2
                bad=1
            fi
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
    return $bad
}

self_test() {
    local tmp; tmp=$(mktemp -d); trap 'rm -rf "$tmp"' RETURN
    mkdir -p "$tmp/foundation" "$tmp/link" "$tmp/measure" "$tmp/drive"
    printf '#include "foundation/A.h"\n#include <vector>\n' > "$tmp/link/B.h"
    printf '#include "link/B.h"\n' > "$tmp/measure/C.h"
    printf '#pragma once\n' > "$tmp/foundation/A.h"
    check_tree "$tmp" 2>/dev/null || { echo "self-test: a sound tree was refused" >&2; return 1; }
    printf '#include "measure/C.h"\n' > "$tmp/drive/D.h"
    check_tree "$tmp" 2>/dev/null && { echo "self-test: a sideways include passed" >&2; return 1; }
    rm "$tmp/drive/D.h"
    mkdir -p "$tmp/measure/sub"
    printf '#include "measure/C.h"\n#include "link/B.h"\n' > "$tmp/measure/sub/F.h"
    check_tree "$tmp" 2>/dev/null || { echo "self-test: a sound sub-folder was refused" >&2; return 1; }
    printf '#include "drive/D.h"\n' > "$tmp/measure/sub/G.h"
    check_tree "$tmp" 2>/dev/null && { echo "self-test: a sideways include from a sub-folder passed" >&2; return 1; }
    rm -r "$tmp/measure/sub"
    printf '  # include "link/B.h"\n' > "$tmp/foundation/E.cpp"
    local out; out=$(check_tree "$tmp" 2>&1) && { echo "self-test: an upward include passed" >&2; return 1; }
    [[ "$out" == *"foundation/E.cpp"*'"link/B.h"'* ]] || { echo "self-test: the report does not name file and include" >&2; return 1; }
    echo "layer check self-test passed"
}

if [ "${1:-}" = "--self-test" ]; then
    self_test
else
    root=${1:-"$(dirname "$0")/../src"}
    check_tree "$root" && echo "layers: every include points down"
fi
