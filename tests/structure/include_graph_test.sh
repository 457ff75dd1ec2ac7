#!/usr/bin/env bash
# The include-graph check itself, on made-up layers: folders that include one another in a ring
# must fail it and name the ring, a one-way graph must pass, and files at the layer's top (its
# registration) must not count as a folder.
set -euo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/include-graph.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "include graph test: $*" >&2; exit 1; }

# include FROM_FILE TO_FOLDER: one #include line in layer "kit" from FROM_FILE to TO_FOLDER's header
include() { mkdir -p "$(dirname "$layer/$1")"; echo "#include \"kit/$2/A.hpp\"" >>"$layer/$1"; }

layer="$tmp/ring/kit"
include a/A.cpp b
include b/B.cpp c
include c/C.hpp a
if out="$(sh "$script" "$layer")"; then fail "a ring a -> b -> c -> a passed:"$'\n'"$out"; fi
grep -qx '  a -> b -> c -> a' <<<"$out" || fail "the ring is not named:"$'\n'"$out"
grep -qx 'cycles: 1' <<<"$out" || fail "not one cycle:"$'\n'"$out"

layer="$tmp/oneway/kit"
include a/A.cpp b
include a/A.hpp c
include b/B.cpp c
include Kit.cpp a  # the layer's registration includes every folder
include Kit.cpp c
out="$(sh "$script" "$layer")" || fail "a one-way graph failed:"$'\n'"$out"
grep -qx '  a -> b: 1' <<<"$out" || fail "the edge a -> b is missing:"$'\n'"$out"
grep -qx '  a -> c: 1' <<<"$out" || fail "the edge a -> c is missing:"$'\n'"$out"
if grep -q 'Kit' <<<"$out"; then fail "the layer's top counted as a folder:"$'\n'"$out"; fi
echo "include graph test: passed"
