#!/usr/bin/env bash
# Frame times of every scene, headless with the bot at the controls: per scene the p50, p99 and
# worst frame, the first frame and the worst after it against the p50 (the goals: p99 at most
# 5.6 ms, a phone's frame on one core of this machine, and no frame after the first over twice
# the p50), and the run's peak resident memory (goal: 100 MiB). The start panels are clicked through as they show. Pin it to one core for figures worth comparing: taskset -c 3 scripts/frame-sweep.sh ...
# Usage: scripts/frame-sweep.sh GAME_BINARY [SECONDS, default 30] [SCENE]...
set -euo pipefail

game=$(realpath "$1")
seconds=${2:-30}
shift $(( $# >= 2 ? 2 : 1 ))
scenes=("$@")
if [ ${#scenes[@]} -eq 0 ]; then
    # The game lists its scenes when asked for one it does not have.
    list=$( ("$game" --headless --scene '?' 2>&1 || true) | sed -n 's/.*Scenes: //p')
    IFS=', ' read -r -a scenes <<<"${list//, /,}"
fi

# Into the fight as a player goes: the start panels' buttons pressed whenever they show.
play=$(mktemp)
for ((s = 0; s < seconds; ++s)); do
    for b in CloseToStart1Button CloseToStart2Button StartButton CloseToStartButton ReadyButton \
        AdCloseButton; do echo "click-if $b"; done
    echo "seconds 1"
done >"$play"

# A later start's: the music the game keeps in its data folder is made once, before the sweep,
# and each scene starts from fresh progress beside it.
music=$(mktemp -d)
trap 'rm -f "$play"; rm -rf "$music"' EXIT
for warm in Menu 2PMode; do
    "$game" --headless --scene "$warm" --seconds 5 --data-dir "$music" >/dev/null 2>&1 </dev/null || true
done

printf '%-24s %7s %7s %7s %8s %9s %7s  %-11s %s\n' scene p50 p99 max first worst/p50 p99 'after first' 'peak MiB'
for scene in "${scenes[@]}"; do
    dir=$(mktemp -d)
    cp "$music"/*.pcm "$dir"/ 2>/dev/null || true
    out=$(/usr/bin/time -f '%M' -o "$dir/rss" "$game" --headless --bot --seed 1 --date 2024-03-15 \
        --scene "$scene" --play "$play" --data-dir "$dir" --frame-report 2>/dev/null </dev/null || true)
    rss=$(awk '{ printf "%.1f", $1 / 1024 }' "$dir/rss" 2>/dev/null || echo -)
    rm -rf "$dir"
    read -r p50 p99 max < <(sed -n 's/.*p50 \([0-9.]*\) ms, p90 [0-9.]* ms, p99 \([0-9.]*\) ms, max \([0-9.]*\) ms.*/\1 \2 \3/p' <<<"$out")
    read -r first ratio < <(sed -n 's/.*first frame \([0-9.]*\) ms; worst after it [0-9.]* ms, \([0-9.]*\) x p50.*/\1 \2/p' <<<"$out")
    [ -n "${p50:-}" ] || { echo "$scene: no report"; continue; }
    p99ok=$(awk -v v="$p99" 'BEGIN { print (v <= 5.6) ? "met" : "MISSED" }')
    ratiook=$( [ -n "${ratio:-}" ] && awk -v v="$ratio" 'BEGIN { print (v <= 2) ? "met" : "MISSED" }' || echo -)
    printf '%-24s %7s %7s %7s %8s %9s %7s  %-11s %s\n' "$scene" "$p50" "$p99" "$max" "${first:--}" "${ratio:--}" "$p99ok" "$ratiook" "$rss"
    unset p50 p99 max first ratio rss
done
