#!/usr/bin/env bash
# The online duel over a real, bad network: a relay in one network namespace and a client in
# each of two others, joined through a bridge in a fourth. Delay and jitter come from VDE's
# wirefilter on each client's link (this kernel has no netem), loss and a cut link from
# nftables inside the client's namespace. Traffic stays between the namespaces made here, and
# everything made here is torn down on the way out, also on failure.
#
#   bad_network.sh clean|bad|cut BUILD_DIR [game|probe] [CLIENT_SECONDS]
#
# clean: no delay, no loss: both sides finish alike; the probe never waits, the game (whose
#        frames may come late on a loaded machine) waits on at most 2 % of the steps.
# bad:   20 +- 5 ms each way on both client links (80 +- 20 ms round trip between the clients
#        through the relay), 5 % of what reaches each client lost: both finish alike and wait on
#        at most 2 % of the steps.
# cut:   the bad link, then the host's link cut mid-match: both sides end within 5 s, unpaid.
# The clients are two real games (`hingefight --headless --netplay`, each side's fighter steered
# by the bot through a script that waits for the match's end, its coins checked after), or two
# hf_lockstep_probe processes playing a scripted toy duel of CLIENT_SECONDS. Exit 77 (skipped)
# without root or the tools.
set -euo pipefail
scenario=${1:?clean, bad or cut}
build=${2:?build folder}
client=${3:-game}
seconds=${4:-60}
# Mid-match: the game's fight (bot against bot) opens some 8 s in and may be over in 20.
if [ "$client" = game ]; then cut_after=12; else cut_after=20; fi
skip() { echo "SKIPPED: $*"; exit 77; }

[ "$(id -u)" -eq 0 ] || skip "network namespaces need root"
for tool in ip nft vde_switch wirefilter setsid; do
    command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps.sh installs it)"
done
here=$(cd "$(dirname "$0")" && pwd)
relay_bin=$build/hingefight-relay
case $client in
    game) client_bin=$build/hingefight ;;
    probe) client_bin=$build/hf_lockstep_probe ;;
    *) echo "the client is game or probe, not $client"; exit 2 ;;
esac
[ -x "$relay_bin" ] && [ -x "$client_bin" ] || { echo "no relay or $client in $build"; exit 1; }

tag=hfn$$  # short: interface names take 15 characters at most
work=$(mktemp -d "/tmp/hf-netplay-$scenario.XXXXXX")
ns_sw=${tag}s ns_relay=${tag}r ns_a=${tag}a ns_b=${tag}b
ip netns add "$ns_sw" 2>/dev/null || skip "cannot create network namespaces here"
pids=() groups=()

cleanup() {
    set +e
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    for g in "${groups[@]}"; do kill -- "-$g" 2>/dev/null; done
    for f in "$work"/*.vde.pid; do [ -f "$f" ] && kill "$(cat "$f")" 2>/dev/null; done
    sleep 0.2
    for ns in "$ns_a" "$ns_b" "$ns_relay" "$ns_sw"; do ip netns del "$ns" 2>/dev/null; done
    if [ "${keep_work:-0}" = 1 ]; then echo "logs kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP  # so that the clean-up runs on these too
in_ns() { local ns=$1; shift; ip netns exec "$ns" "$@"; }

# The network: one bridge in the switch namespace, a veth pair to each host.
in_ns "$ns_sw" ip link add br0 type bridge
in_ns "$ns_sw" ip link set br0 up
host_ip() { case $1 in relay) echo 10.250.31.1 ;; a) echo 10.250.31.2 ;; b) echo 10.250.31.3 ;; esac; }
add_host() {
    local name=$1 ns=$2
    ip netns add "$ns"
    in_ns "$ns_sw" ip link add "v$name" type veth peer name eth0 netns "$ns"
    in_ns "$ns" ip addr add "$(host_ip "$name")/24" dev eth0
    in_ns "$ns" ip link set lo up
    in_ns "$ns" ip link set eth0 up
    in_ns "$ns_sw" ip link set "v$name" up
}
# A host's link through wirefilter: its veth on a bridge of its own with tap A, tap B on the
# network's bridge, and VDE carrying frames between the two taps, delayed both ways.
delay_link() {
    local name=$1 delay=$2 dir=$work/vde-$1
    in_ns "$ns_sw" ip link add "br$name" type bridge
    in_ns "$ns_sw" ip link set "br$name" up
    in_ns "$ns_sw" ip link set "v$name" master "br$name"
    for t in A B; do
        in_ns "$ns_sw" ip tuntap add dev "t$name$t" mode tap
        in_ns "$ns_sw" ip link set "t$name$t" up
    done
    in_ns "$ns_sw" ip link set "t${name}A" master "br$name"
    in_ns "$ns_sw" ip link set "t${name}B" master br0
    in_ns "$ns_sw" vde_switch --daemon --hub --tap "t${name}A" --sock "$dir" \
        --pidfile "$work/$name.vde.pid" </dev/null >"$work/vde-$name.log" 2>&1
    in_ns "$ns_sw" setsid -f sh -c "echo \$\$ > '$work/$name.wf.pgid'; sleep infinity | \
        wirefilter -v '$dir:tap://t${name}B' -d '$delay'" </dev/null >"$work/wf-$name.log" 2>&1
    for _ in $(seq 50); do [ -s "$work/$name.wf.pgid" ] && break; sleep 0.1; done
    groups+=("$(cat "$work/$name.wf.pgid")")
}
add_host relay "$ns_relay"
add_host a "$ns_a"
add_host b "$ns_b"
in_ns "$ns_sw" ip link set vrelay master br0
if [ "$scenario" = clean ]; then
    in_ns "$ns_sw" ip link set va master br0
    in_ns "$ns_sw" ip link set vb master br0
else
    delay_link a 20+5
    delay_link b 20+5
    for ns in "$ns_a" "$ns_b"; do
        in_ns "$ns" nft add table inet hfloss
        in_ns "$ns" nft "add chain inet hfloss input { type filter hook input priority 0; policy accept; }"
        in_ns "$ns" nft add rule inet hfloss input udp sport 7420 numgen random mod 100 '<' 5 drop
    done
fi

# The relay, then the two clients (started without a function around them, so that $! is the
# program's own id). The relay listens on its namespace's address only.
relay_ip=$(host_ip relay)
ip netns exec "$ns_relay" "$relay_bin" --listen "$relay_ip" --port 7420 --stats-seconds 10 \
    </dev/null >"$work/relay.log" 2>&1 &
relay_pid=$!
pids+=("$relay_pid")
for _ in $(seq 50); do grep -q "listening on" "$work/relay.log" && break; sleep 0.1; done
grep -q "listening on" "$work/relay.log" || { cat "$work/relay.log"; exit 1; }
relay_cpu_start=$(awk '{print $14 + $15}' "/proc/$relay_pid/stat")

limit=$((seconds + 40))
started=$(date +%s.%N)
probe_args() {
    echo --relay "$relay_ip:7420" "--$1" "$work/code" --seconds "$seconds" --limit-seconds "$limit" \
        --report "$work/$1.json"
}
# The game's side, drawing a small picture (no one looks at it): a fresh data folder, the bot at
# the controls, and the script that waits (bounded) for the match to end however it does, then
# checks that its 500 coins are still there.
game_args() {
    echo --headless --size 320x180 --data-dir "$work/data-$1" --bot --play "$here/friend_duel.play" --seed 4242 \
        --relay "$relay_ip:7420" --netplay-report "$work/$1.json"
}
# The guest needs the host's code, written whole (renamed into place) once the relay gave it.
wait_code() {
    for _ in $(seq 300); do [ -s "$work/code" ] && { tr -d '\n' <"$work/code"; return; }; sleep 0.05; done
    echo "no room code from the host" >&2; exit 1
}
if [ "$client" = probe ]; then
    # shellcheck disable=SC2046  # the arguments are words without spaces
    ip netns exec "$ns_a" "$client_bin" $(probe_args host) </dev/null >"$work/host.log" 2>&1 &
    host_pid=$!
    # shellcheck disable=SC2046
    ip netns exec "$ns_b" "$client_bin" $(probe_args join) </dev/null >"$work/join.log" 2>&1 &
    guest_pid=$!
else
    # shellcheck disable=SC2046
    ip netns exec "$ns_a" "$client_bin" $(game_args host) --netplay host \
        --room-code-file "$work/code" </dev/null >"$work/host.log" 2>&1 &
    host_pid=$!
    pids+=("$host_pid")
    code=$(wait_code)
    # shellcheck disable=SC2046
    ip netns exec "$ns_b" "$client_bin" $(game_args join) --netplay join "$code" \
        </dev/null >"$work/join.log" 2>&1 &
    guest_pid=$!
fi
pids+=("$host_pid" "$guest_pid")

# Waits (bounded) for a probe to end; prints when it did, in seconds since `started`.
wait_end() {
    local pid=$1 deadline=$2
    while kill -0 "$pid" 2>/dev/null; do
        if awk -v now="$(date +%s.%N)" -v d="$deadline" 'BEGIN { exit !(now > d) }'; then
            echo never; return
        fi
        sleep 0.05
    done
    awk -v now="$(date +%s.%N)" -v s="$started" 'BEGIN { printf "%.2f", now - s }'
}
deadline=$(awk -v s="$started" -v l="$limit" 'BEGIN { printf "%.3f", s + l + 5 }')
if [ "$scenario" = cut ]; then
    sleep "$cut_after"
    cut_at=$(awk -v now="$(date +%s.%N)" -v s="$started" 'BEGIN { printf "%.2f", now - s }')
    cut_unix_ms=$(date +%s%3N)
    in_ns "$ns_a" nft add table inet hfcut
    for hook in input output; do
        in_ns "$ns_a" nft "add chain inet hfcut $hook { type filter hook $hook priority -10; policy drop; }"
    done
    deadline=$(awk -v s="$started" 'BEGIN { printf "%.3f", s + 40 }')
fi
host_end=$(wait_end "$host_pid" "$deadline")
guest_end=$(wait_end "$guest_pid" "$deadline")
host_rc=0 guest_rc=0
wait "$host_pid" || host_rc=$?
wait "$guest_pid" || guest_rc=$?
relay_cpu_end=$(awk '{print $14 + $15}' "/proc/$relay_pid/stat")
relay_rss=$(awk '/VmHWM/ {print $2}' "/proc/$relay_pid/status")

value() { sed -n "s/^ *\"$2\": \"\{0,1\}\([^\",]*\)\"\{0,1\},\{0,1\}$/\1/p" "$work/$1.json"; }
# The game reports the state its fight ended in and when its report was made (just after the
# match ended on screen); the probe its toy duel's last state and its own end.
if [ "$client" = game ]; then hash_key=result_hash end_key=report_unix_ms; else hash_key=final_hash end_key=ended_unix_ms; fi
failed=0
check() { if ! eval "$2"; then echo "FAILED: $1"; failed=1; fi; }
for role in host join; do
    [ -s "$work/$role.json" ] || { echo "FAILED: no report from the $role"; cat "$work/$role.log"; failed=1; }
done
if [ "$failed" = 0 ]; then
    for role in host join; do
        echo "$role: end=$(value $role end) steps=$(value $role steps)" \
             "stall_share=$(value $role stall_share) delay=$(value $role input_delay)" \
             "rtt_ms median/p95/max=$(value $role rtt_ms_median)/$(value $role rtt_ms_p95)/$(value $role rtt_ms_max)" \
             "lost=$(value $role input_packets_lost) bytes_per_s=$(value $role payload_bytes_sent_per_second)" \
             "wire_bytes_per_s out/in=$(value $role wire_bytes_sent_per_second)/$(value $role wire_bytes_received_per_second)" \
             "hashes=$(value $role hashes_compared)"
    done
    ticks=$(getconf CLK_TCK)
    echo "relay: cpu $(awk -v a="$relay_cpu_start" -v b="$relay_cpu_end" -v t="$ticks" \
        'BEGIN { printf "%.2f", (b - a) / t }') s over the match, peak memory ${relay_rss} kB"
    share_ok() { awk -v s="$(value "$1" stall_share)" -v m="$2" 'BEGIN { exit !(s <= m) }'; }
    case $scenario in
        clean | bad)
            check "both finished" '[ "$(value host finished)" = true ] && [ "$(value join finished)" = true ]'
            check "equal final hashes" '[ -n "$(value host $hash_key)" ] && [ "$(value host $hash_key)" = "$(value join $hash_key)" ]'
            check "the same winner" '[ "$(value host winner)" = "$(value join winner)" ]'
            check "hashes compared along the way" '[ "$(value host hashes_compared)" -ge $(( $(value host steps) / 30 - 2 )) ] && [ "$(value host hashes_compared)" -gt 0 ]'
            if [ "$scenario" = clean ] && [ "$client" = probe ]; then
                check "no stall on a clean link" '[ "$(value host stall_ticks)" = 0 ] && [ "$(value join stall_ticks)" = 0 ]'
            elif [ "$scenario" = clean ]; then
                check "stalls at most 2 % (host)" 'share_ok host 0.02'
                check "stalls at most 2 % (guest)" 'share_ok join 0.02'
            else
                check "stalls at most 2 % (host)" 'share_ok host 0.02'
                check "stalls at most 2 % (guest)" 'share_ok join 0.02'
                check "loss was measured" '[ "$(value join input_packets_lost)" -gt 0 ]'
            fi
            ;;
        cut)
            echo "cut at ${cut_at} s; the host's process ended at ${host_end} s, the guest's at ${guest_end} s"
            for role in host join; do
                shown=$(( $(value $role $end_key) - cut_unix_ms ))
                echo "$role: the match ended ${shown} ms after the cut"
                check "$role ended within 5 s of the cut" '[ "$shown" -le 5000 ]'
            done
            check "neither finished (nothing paid)" '[ "$(value host finished)" = false ] && [ "$(value join finished)" = false ]'
            check "both processes ended" '[ "$host_end" != never ] && [ "$guest_end" != never ]'
            ;;
    esac
    # The game's script ends by checking the coins it started with are still there.
    if [ "$client" = game ]; then
        check "the host's script passed (coins unchanged)" '[ "$host_rc" = 0 ]'
        check "the guest's script passed (coins unchanged)" '[ "$guest_rc" = 0 ]'
    fi
fi
if [ "$failed" != 0 ]; then
    keep_work=1
    tail -n 20 "$work/relay.log" "$work/host.log" "$work/join.log" || true
    exit 1
fi
echo "PASSED: $scenario"
