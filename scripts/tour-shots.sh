#!/usr/bin/env bash
# Plays every tour script of tests/content with the command line its test gives it and gathers the
# screenshots into OUT/<script>/ (1280x720 unless SIZE is given), so that two builds can be compared
# picture for picture: scripts/tour-shots.sh build-a/hingefight /tmp/a; ... /tmp/b; then
# `scripts/tour-shots.sh --compare /tmp/a /tmp/b` lists every picture that differs (exit 1 if any).
# Usage: scripts/tour-shots.sh GAME_BINARY OUT [SIZE]
set -euo pipefail

if [ "${1:-}" = "--compare" ]; then
    a=$2 b=$3 differ=0 same=0
    while IFS= read -r png; do
        if cmp -s "$a/$png" "$b/$png"; then same=$((same + 1)); else echo "differs: $png"; differ=$((differ + 1)); fi
    done < <(cd "$a" && find . -name '*.png' | sort)
    missing=$(comm -13 <(cd "$a" && find . -name '*.png' | sort) <(cd "$b" && find . -name '*.png' | sort) | wc -l)
    echo "$same identical, $differ differ, $missing only in $b"
    [ "$differ" -eq 0 ] && [ "$missing" -eq 0 ]
    exit
fi

game=$(realpath "$1")
out=$(realpath -m "$2")
size=${3:-}
here=$(cd "$(dirname "$0")/.." && pwd)
tours="$here/tests/content"

# script | arguments (as the script's program test runs it)
runs=(
    "hub/hub_tour.play|--bot --seed 1 --date 2024-03-15 --network on"
    "hub/mode_pages.play|--date 2024-03-15"
    "hub/mode_round.play|--seed 1 --date 2024-03-15 --network on --locale ru"
    "hub/shop_tour.play|--scene Menu --seed 1 --date 2024-03-15"
    "levels/level1_bot.play|--bot --scene LVL_1 --seed 1"
    "levelselect/campaign_start.play|--bot --seed 1"
    "modes/defence/defence_bot.play|--bot --seed 1"
    "modes/gold/gold_bot.play|--bot --seed 1"
    "modes/duel/duel_bot.play|--bot --scene 2PMode --seed 1"
    "modes/duel/duel_labels.play|--bot --scene 2PMode --seed 1"
    "modes/online/online_bot.play|--bot --seed 7 --date 2024-03-15 --network on"
    "services/startup.play|--seed 1 --date 2024-03-15"
    "modes/zombies/zombie_hub.play|--bot --scene Menu --seed 4 --date 2024-03-15"
    "modes/zombies/zombies_bot.play|--bot --scene 2PModeZombie --seed 4"
)

play() {
    local script=$1 args=$2 dir=$3
    rm -rf "$dir"
    mkdir -p "$dir"
    # shellcheck disable=SC2086
    if ! (cd "$dir" && "$game" --headless $args --data-dir data --play "$tours/$script" >out 2>err </dev/null); then
        echo "failed: $script (see $dir/err)"
        return 1
    fi
    find "$dir/data" -maxdepth 1 -name '*.png' -exec mv {} "$dir/" \;
    rm -rf "$dir/data"
}

# Each script in a process of its own, all at once: headless runs use fixed frames, so the
# pictures do not depend on how busy the machine is.
pids=()
for run in "${runs[@]}"; do
    script=${run%%|*}
    args=${run#*|}
    [ -n "$size" ] && args="$args --size $size"
    play "$script" "$args" "$out/$(basename "$script" .play)" &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
echo "$(find "$out" -name '*.png' | wc -l) pictures in $out"
exit $failed
