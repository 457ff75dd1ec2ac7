#!/bin/sh
# Prints which first-level folders of a layer include which (with the number of #include lines),
# then every include cycle between them. Exit code 1 when there is a cycle, so the check can run
# in CI. The layer's own name is the prefix of its include lines ("game/", "content/"); files at
# the layer's top (the layer's registration, which includes every folder) are left out.
# Usage: scripts/include-graph.sh [LAYER_DIR]   (default: src/game beside this script)
set -eu
dir=${1:-$(dirname "$0")/../src/game}
cd "$dir"
layer=$(basename "$(pwd)")
grep -rHo "^#include \"$layer/[^/\"]*/" --include='*.hpp' --include='*.cpp' . |
    sed -n "s|^\./\([^/]*\)/[^:]*:#include \"$layer/\([^/]*\)/\$|\1 \2|p" |
    awk -v layer="$layer" '
    $1 != $2 { count[$1 " " $2]++; node[$1] = 1; node[$2] = 1 }
    # Each elementary cycle is found once, from its smallest folder, through larger folders only.
    function walk(start, at, path,    e, parts, next_) {
        for (e in count) {
            split(e, parts, " ")
            if (parts[1] != at) continue
            next_ = parts[2]
            if (next_ == start) { cycles[++ncycles] = path " -> " start; continue }
            if (next_ > start && !(next_ in onpath)) {
                onpath[next_] = 1
                walk(start, next_, path " -> " next_)
                delete onpath[next_]
            }
        }
    }
    END {
        n = 0
        for (e in count) edges[++n] = e
        # insertion sort keeps the output stable without gawk extensions
        for (i = 2; i <= n; i++) for (j = i; j > 1 && edges[j - 1] > edges[j]; j--) {
            t = edges[j]; edges[j] = edges[j - 1]; edges[j - 1] = t
        }
        print "include graph of src/" layer " (folder -> folder: #include lines)"
        for (i = 1; i <= n; i++) { split(edges[i], p, " "); printf "  %s -> %s: %d\n", p[1], p[2], count[edges[i]] }
        ncycles = 0
        for (s in node) { onpath[s] = 1; walk(s, s, s); delete onpath[s] }
        for (i = 2; i <= ncycles; i++) for (j = i; j > 1 && cycles[j - 1] > cycles[j]; j--) {
            t = cycles[j]; cycles[j] = cycles[j - 1]; cycles[j - 1] = t
        }
        printf "cycles: %d\n", ncycles
        for (i = 1; i <= ncycles; i++) print "  " cycles[i]
        exit ncycles > 0
    }'
