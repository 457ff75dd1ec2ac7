#!/usr/bin/env bash
# Runs a cross build (scripts/cross-build.sh) under qemu's user-mode emulation and checks that it
# plays the same fights as this machine's build:
#   scripts/cross-test.sh arm64|armhf HOST_GAME [CROSS_BUILD_DIR]
# First the engine's test suite on the emulated CPU, then every fight script of
# tests/app/determinism with both builds, each with the switches its second line names: every
# state hash it prints must be the same on both, and each script's pinned hash must hold.
set -euo pipefail

arch=${1:-}
host_game=${2:-}
case "$arch" in
    arm64) emulator=qemu-aarch64 ;;
    armhf) emulator=qemu-arm ;;
    *)
        echo "usage: $0 arm64|armhf HOST_GAME [CROSS_BUILD_DIR]" >&2
        exit 2
        ;;
esac
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${3:-$here/build-cross-$arch}")
host_game=$(realpath "$host_game")
for f in "$host_game" "$build/hingefight" "$build/hf_engine_tests"; do
    [ -x "$f" ] || { echo "cross-test: $f is missing; build it first" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
started=$SECONDS

echo "== engine tests on $arch ($emulator)"
"$emulator" "$build/hf_engine_tests" --gtest_brief=1 >"$work/engine.log" 2>&1 || {
    tail -n 40 "$work/engine.log"
    echo "cross-test: the engine's tests failed on $arch"
    exit 1
}
grep -E '^\[  (PASSED|SKIPPED) ' "$work/engine.log"

# Plays SCRIPT with GAME (through RUNNER, if any) and keeps its state hashes in OUT.
play() {
    local script=$1 out=$2 dir switches
    shift 2
    switches=$(sed -n 's/^#[[:space:]]*hingefight --headless \(.*\) --data-dir DIR.*/\1/p' "$script" | head -n 1)
    dir=$(mktemp -d "$work/run.XXXXXX")
    # shellcheck disable=SC2086
    if ! (cd "$dir" && "$@" --headless $switches --data-dir data --play "$script" >out 2>err </dev/null); then
        tail -n 20 "$dir/err" "$dir/out"
        return 1
    fi
    grep '^state-hash = ' "$dir/out" >"$out"
}

failed=0
for script in "$here"/tests/app/determinism/*.play; do
    name=$(basename "$script" .play)
    echo "== $name"
    play "$script" "$work/$name.host" "$host_game" || { echo "$name: failed on this machine"; failed=1; continue; }
    play "$script" "$work/$name.$arch" "$emulator" "$build/hingefight" || { echo "$name: failed on $arch"; failed=1; continue; }
    # "state-hash = HASH (frame N)" from each, side by side.
    paste -d ' ' "$work/$name.host" "$work/$name.$arch" |
        awk -v a="$arch" '{ sub(/\)/, "", $5); printf "  frame %s: this machine %s, %s %s\n", $5, $3, a, $8 }'
    if ! cmp -s "$work/$name.host" "$work/$name.$arch" || [ ! -s "$work/$name.host" ]; then
        echo "$name: the state hashes differ (or none were printed)"
        failed=1
    fi
done
echo "cross-test: $((SECONDS - started)) s on $arch"
[ "$failed" -eq 0 ] && echo "cross-test: $arch plays the same fights as this machine"
exit "$failed"
