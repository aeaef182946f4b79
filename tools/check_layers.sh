#!/usr/bin/env bash
# Keeps includes pointing down: a file in src/<layer>/ may include only files of its own layer
# and of the layers before it in LAYERS. Layers joined by '+' stand side by side and may not
# include each other. The build reads the same list, so this line is the one place of the order.
LAYERS="platform foundation link measure+drive results kinds work main report series ui qt app"
#
# Usage: check_layers.sh [source-root]   (default: src/ beside this script)
#        check_layers.sh --self-test     (checks the check on a small fixture tree)
set -euo pipefail

check_tree() {  # one awk process reads the list of files and every file once
    find "$1" -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%P\n' | LC_ALL=C sort \
        | CHECK_ROOT="$1" awk -v layers="$LAYERS" '
        BEGIN {
            ngroups = split(layers, groups, " ")
            for (g = 1; g <= ngroups; ++g) {
                n = split(groups[g], members, "+")
                for (m = 1; m <= n; ++m) rank[members[m]] = g
            }
            incRe = "^[ \t]*#[ \t]*include[ \t]*\""
        }
        {
            file = ENVIRON["CHECK_ROOT"] "/" $0
            layer = $0; sub(/\/.*/, "", layer)
            if (!(layer in rank)) {
                print file ": folder '\''" layer "'\'' is not a layer" > "/dev/stderr"; bad = 1; next
            }
            while ((getline line < file) > 0) {
                if (line !~ incRe) continue
                inc = line; sub(incRe, "", inc); sub(/".*/, "", inc)
                target = inc
                if (!sub(/\/.*/, "", target)) continue        # an include without a folder
                if (!(target in rank)) continue               # not one of ours (a library header)
                if (target != layer && rank[target] >= rank[layer]) {
                    print file ": includes \"" inc "\" from layer '\''" target "'\'', which is not below '\''" layer "'\''" > "/dev/stderr"
                    bad = 1
                }
            }
            close(file)
        }
        END { exit bad }'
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
