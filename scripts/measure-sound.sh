#!/usr/bin/env bash
# Records what a player hears and measures it: the game runs in a real window under Xvfb, plays
# scripts/measure-sound.play in real time, and OpenAL Soft's wave output writes the mix to a
# file, which sox filters and a short analysis reads. Prints, per scene and per moment:
#   - peak (dBFS; above 0 means clipping in a 16-bit output) of the whole recording;
#   - loudness: BS.1770-style integrated loudness (400 ms blocks, 75 % overlap, gated at -70 LUFS
#     and 10 LU below the ungated mean) after sox's approximation of the K-weighting (a +4 dB
#     shelf at 1682 Hz and a 38 Hz high-pass), in "LUFS"; the count-in's fight word as its
#     loudest 400 ms block (momentary loudness) against the music's;
#   - the step at each music start, stop and switch: the largest sample-to-sample change (full
#     scale 1) within 0.25 s of the moment, beside the largest one music alone has in 0.5 s;
#   - the hub's tuning: the weighted mean offset, in cents, of its spectral peaks from concert
#     pitch (A = 440 Hz), and its strongest pitch classes; the same for the daily gift's box
#     opening over it;
#   - hits on a phone speaker: the blows' share of energy below 150 Hz and above 300 Hz, and their
#     loudness through a 300 Hz high-pass (sox highpass 300) against the fight music's;
#   - the music slider: the level at 50 % against 100 %, the same bars of the same track.
# Usage: scripts/measure-sound.sh [GAME_BINARY] [OUT_DIR]   (default build/hingefight, a temp dir)
#        scripts/measure-sound.sh --analyse OUT_DIR         (measures a recording made before)
# Needs xvfb-run, sox and python3. The run takes about two minutes of real time; where the
# machine is too busy to keep 60 frames a second the marks still hold, as they are wall-clock.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
analyse_only=0
if [ "${1:-}" = "--analyse" ]; then
    analyse_only=1
    out=$(realpath "$2")
else
    game=$(realpath "${1:-$here/build/hingefight}")
    out=$(realpath -m "${2:-$(mktemp -d /tmp/measure-sound.XXXXXX)}")
fi
for tool in xvfb-run sox python3 stdbuf; do
    command -v "$tool" >/dev/null || { echo "measure-sound: $tool is missing (apt-get install xvfb sox python3 coreutils)" >&2; exit 2; }
done

record() {
    mkdir -p "$out"
    rm -rf "$out/data" "$out/capture.wav"
    cat >"$out/alsoft.conf" <<EOF
[general]
drivers = wave
channels = stereo
frequency = 44100
sample-type = float32
[wave]
file = $out/capture.wav
EOF
    # Each line the script prints, stamped with the wall clock as it arrives.
    ALSOFT_CONF="$out/alsoft.conf" ALSOFT_DRIVERS=wave \
        xvfb-run -a -s "-screen 0 1280x720x24" stdbuf -oL \
        "$game" --bot --seed 1 --date 2024-03-15 --data-dir "$out/data" \
        --play "$here/scripts/measure-sound.play" 2>"$out/game.err" </dev/null |
        while IFS= read -r line; do echo "$EPOCHREALTIME $line"; done >"$out/marks.txt"
    grep -q "Mark.end" "$out/marks.txt" || { echo "measure-sound: the run stopped early (see $out/game.err)" >&2; exit 1; }
}
[ "$analyse_only" = 1 ] || record

# The filtered copies the analysis reads, as raw 32-bit floats, stereo.
k="treble 4 1682 0.7071q highpass 38 0.5q"
sox -V1 "$out/capture.wav" -t f32 "$out/raw.f32"
sox -V1 "$out/capture.wav" -t f32 "$out/k.f32" $k
sox -V1 "$out/capture.wav" -t f32 "$out/phone.f32" highpass 300 $k
sox -V1 "$out/capture.wav" -t f32 "$out/low.f32" lowpass 150
sox -V1 "$out/capture.wav" -t f32 "$out/high.f32" highpass 300
echo "== sox stats of the whole recording"
sox -V1 "$out/capture.wav" -n stats 2>&1 | grep -E "Pk lev dB|RMS lev dB|Length s|Flat factor"

python3 - "$out" <<'PY'
import array, cmath, math, subprocess, sys

out = sys.argv[1]
RATE = 44100
BLOCK = RATE // 10  # 100 ms

def load(name):
    a = array.array('f')
    with open(f"{out}/{name}.f32", 'rb') as f:
        a.frombytes(f.read())
    return a

raw, kw, phone, low, high = (load(n) for n in ("raw", "k", "phone", "low", "high"))
frames = len(raw) // 2

def block_power(sig):
    """Mean of L^2 + R^2 per 100 ms block."""
    out_ = []
    for b in range(frames // BLOCK):
        s = sig[2 * b * BLOCK: 2 * (b + 1) * BLOCK]
        out_.append(math.fsum(x * x for x in s) / BLOCK)
    return out_

pk, pp, pl, ph, pr = (block_power(s) for s in (kw, phone, low, high, raw))

def lufs(p):
    return -0.691 + 10 * math.log10(p) if p > 1e-20 else -120.0

def windows(p, t0, t1):
    """400 ms blocks (4 of 100 ms, stepping 100 ms) inside [t0, t1) seconds."""
    b0, b1 = int(t0 * 10), int(t1 * 10)
    return [sum(p[b:b + 4]) / 4 for b in range(b0, max(b0, b1 - 3)) if b + 4 <= len(p)]

def integrated(p, t0, t1):
    w = [x for x in windows(p, t0, t1) if lufs(x) > -70]
    if not w:
        return -120.0
    gate = lufs(sum(w) / len(w)) - 10
    w = [x for x in w if lufs(x) > gate]
    return lufs(sum(w) / len(w))

def momentary_max(p, t0, t1):
    return max(lufs(x) for x in windows(p, t0, t1))

def energy(p, t0, t1):
    return math.fsum(p[int(t0 * 10):int(t1 * 10)])

# Marks: wall-clock times of the script's `print Mark.*` lines.
marks = {}
for line in open(f"{out}/marks.txt"):
    stamp, rest = line.split(" ", 1)
    if rest.startswith("Mark."):
        marks[rest.split()[0][5:]] = float(stamp)
# The recording starts before the script. Roughly: the hub's track starts 3 s into the title
# page, the run's first sound. Exactly: with the music off, the count-in and the click that
# starts it break a silence in the frame after their mark.
def first_sound(i0, i1, quiet=0, floor=1e-3):
    """First sample above `floor` in [i0, i1) after `quiet` samples of silence."""
    run = 0
    for i in range(max(0, i0), min(frames, i1)):
        if abs(raw[2 * i]) > floor and run >= quiet:
            return i
        run = run + 1 if abs(raw[2 * i]) < 1e-4 else 0
    raise SystemExit("measure-sound: no sound where the marks say there is one")

rough = marks["start"] + 3.0 - first_sound(0, frames) / RATE
guess = int((marks["countInAlone"] - rough) * RATE)
zero = marks["countInAlone"] - first_sound(guess - RATE, guess + RATE, RATE // 4) / RATE
at = {name: t - zero for name, t in marks.items()}
silent_from = next(i for i in range(int((at["musicOff"] - 0.2) * RATE), frames, 441)
                   if max(abs(x) for x in raw[2 * i: 2 * i + 2 * 441: 2]) < 1e-4) / RATE
print(f"== marks tied to the recording (count-in alone at {at['countInAlone']:.3f} s); the music "
      f"ends {1000 * (silent_from - at['musicOff']):+.0f} ms after the off switch's mark")

def step(t0, t1):
    """The sample-to-sample change in [t0, t1) that stands out most against the 1.5 ms before
    it: a click is a step far above the change the signal had just before."""
    i0, i1 = max(65, int(t0 * RATE)), min(frames, int(t1 * RATE))
    d = [abs(raw[2 * i] - raw[2 * i - 2]) for i in range(i0 - 64, i1)]
    best, size, window = 0.0, 0.0, math.fsum(d[:63])
    for k in range(64, len(d)):
        ratio = d[k] / (window / 63 + 1e-4)
        if ratio > best:
            best, size = ratio, d[k]
        window += d[k - 1] - d[k - 64]
    return size, best

def peak(t0, t1):
    return max(abs(x) for x in raw[2 * int(t0 * RATE): 2 * int(t1 * RATE)])

def table(title, rows):
    print(f"\n== {title}")
    for label, value in rows:
        print(f"{label:44s}  {value}")

fight = integrated(pk, at["toFight"] + 1.5, at["toFight"] + 6.5)
table("loudness per scene (integrated, LUFS-like)", [
    ("hub track (pitch 1.2, slider 100 %)", f"{integrated(pk, at['hub'], at['hub'] + 6):6.1f}"),
    ("fight track under the level's panels", f"{fight:6.1f}"),
    ("fight with the bot's blows and music",
     f"{integrated(pk, at['countIn'] + 5, at['countIn'] + 22):6.1f}"),
    ("blows alone (music off)", f"{integrated(pk, at['countInAlone'] + 5, at['countInAlone'] + 22):6.1f}")])

print("\n== count-in (the fight word at 3 s), momentary maximum")
m_fight = momentary_max(pk, at["toFight"] + 1.5, at["toFight"] + 6.5)
go = momentary_max(pk, at["countIn"] + 2.9, at["countIn"] + 4.2)
go_alone = momentary_max(pk, at["countInAlone"] + 2.9, at["countInAlone"] + 4.2)
beeps = momentary_max(pk, at["countInAlone"], at["countInAlone"] + 2.6)
print(f"fight music alone, loudest 400 ms     {m_fight:6.1f}")
print(f"fight word over the music             {go:6.1f}  ({go - m_fight:+.1f} LU over the music's loudest)")
print(f"fight word alone                      {go_alone:6.1f}  ({go_alone - fight:+.1f} LU against the music's integrated)")
print(f"beeps alone                           {beeps:6.1f}")

print("\n== steps at music starts, stops and switches")
print("(the change that stands out most against the 1.5 ms before it, full scale 1, and by how much)")
base = sorted(step(t, t + 0.5) for t in [at["hub"] + 0.5 * k for k in range(10)])[5]
print(f"{'hub music alone, median of 0.5 s windows':44s}  {base[0]:.4f}  x{base[1]:5.1f}")
for name, label in [("musicOff", "music switched off (hub)"), ("musicOn", "music switched on (hub)"),
                    ("half", "music on at half the slider"), ("toFight", "hub -> fight"),
                    ("toHub", "fight -> hub"), ("stopByScene", "fight, music off -> fight: stop"),
                    ("startByScene", "fight -> hub, music on again: start")]:
    size, ratio = step(at[name] - 0.25, at[name] + 0.25)
    print(f"{label:44s}  {size:.4f}  x{ratio:5.1f}")

def edge(t, starting):
    """Where the music starts from silence (or ends into it) near t: the largest level in its
    first (or last) half millisecond. Cut, that is wherever the wave happened to be; ramped, it
    is near 0."""
    i = int((t - 0.25) * RATE)
    quiet = lambda j: max(abs(x) for x in raw[2 * j: 2 * j + 2 * 441: 2]) < 1e-4
    if starting:
        while not quiet(i):
            i += 441
        i = first_sound(i, i + 2 * RATE, floor=1e-5)
        return max(abs(x) for x in raw[2 * i: 2 * i + 44: 2])
    while not quiet(i):
        i += 22
    return max(abs(x) for x in raw[2 * i - 44: 2 * i: 2])

table("the music's edges into and out of silence (largest level in the first or last 0.5 ms)", [
    ("music switched off (hub): its end", f"{edge(at['musicOff'], False):.4f}"),
    ("music switched on (hub): its start", f"{edge(at['musicOn'], True):.4f}"),
    ("music on at half the slider: its start", f"{edge(at['half'], True):.4f}"),
    ("fight, music off -> fight: the end", f"{edge(at['stopByScene'], False):.4f}")])

table("peaks (full scale 1)", [
    ("hub music", f"{peak(at['hub'], at['hub'] + 6):.3f}"),
    ("count-in over the fight music", f"{peak(at['countIn'], at['countIn'] + 4.5):.3f}"),
    ("fight with blows and music", f"{peak(at['countIn'] + 4.5, at['countIn'] + 22):.3f}")])

print("\n== the music slider at 50 % (the same bars from the top of the track)")
full = integrated(pr, at["musicOn"] + 0.3, at["musicOn"] + 5.3)
half = integrated(pr, at["half"] + 0.3, at["half"] + 5.3)
print(f"level at 50 % against 100 %           {half - full:+.1f} dB")

print("\n== hits on a phone speaker (blows alone, music off)")
t0, t1 = at["countInAlone"] + 5, at["countInAlone"] + 22
whole = energy(pr, t0, t1)
print(f"share of the blows' energy below 150 Hz   {100 * energy(pl, t0, t1) / whole:5.1f} %")
print(f"share above 300 Hz                        {100 * energy(ph, t0, t1) / whole:5.1f} %")
blows = integrated(pk, t0, t1)
blows_phone = integrated(pp, t0, t1)
music_phone = integrated(pp, at["toFight"] + 1.5, at["toFight"] + 6.5)
print(f"blows, full range / through 300 Hz        {blows:6.1f} / {blows_phone:6.1f} LUFS ({blows_phone - blows:+.1f} LU)")
print(f"fight music through 300 Hz                {music_phone:6.1f} LUFS; blows {blows_phone - music_phone:+.1f} LU against it")

print("\n== the hub's tuning")
def fft(x):
    n = len(x)
    j = 0
    for i in range(1, n):
        bit = n >> 1
        while j & bit:
            j ^= bit
            bit >>= 1
        j |= bit
        if i < j:
            x[i], x[j] = x[j], x[i]
    size = 2
    while size <= n:
        w = cmath.exp(-2j * math.pi / size)
        for start in range(0, n, size):
            wk = 1
            for k in range(size // 2):
                a, b = x[start + k], x[start + k + size // 2] * wk
                x[start + k], x[start + k + size // 2] = a + b, a - b
                wk *= w
        size *= 2
    return x

def pitch_classes(t0, seconds, n):
    """The spectrum of `seconds` from t0, resampled by sox to 8820 Hz (the peaks below 1.6 kHz
    are what matter), Hann-windowed, its peaks placed between bins by a parabola: the weighted
    mean offset of the peaks from concert pitch in cents, and the strongest pitch classes."""
    rate8 = 8820
    subprocess.run(["sox", "-V1", f"{out}/capture.wav", "-t", "f32", "-c", "1", "-r", str(rate8),
                    f"{out}/part.f32", "trim", f"{t0:.3f}", f"{seconds}"], check=True)
    seg = list(load("part"))[:n]
    seg += [0.0] * (n - len(seg))
    hann = [0.5 - 0.5 * math.cos(2 * math.pi * i / (n - 1)) for i in range(n)]
    spec = fft([complex(s * h) for s, h in zip(seg, hann)])
    mag = [abs(c) for c in spec[:n // 2]]
    lo, hi = int(150 * n / rate8), int(1600 * n / rate8)
    peaks = [i for i in range(lo, hi) if mag[i] > mag[i - 1] and mag[i] >= mag[i + 1]]
    peaks = sorted(peaks, key=lambda i: -mag[i])[:120]
    vec, chroma = 0j, [0.0] * 12
    for i in peaks:
        a, b, c = mag[i - 1], mag[i], mag[i + 1]
        shift = 0.5 * (a - c) / (a - 2 * b + c) if (a - 2 * b + c) != 0 else 0
        semis = 12 * math.log2((i + shift) * rate8 / n / 440) + 69
        vec += b * b * cmath.exp(2j * math.pi * semis)
        chroma[round(semis) % 12] += b * b
    names = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]
    top = sorted(range(12), key=lambda k: -chroma[k])[:7]
    return 100 * cmath.phase(vec) / (2 * math.pi), " ".join(names[k] for k in top)

cents, classes = pitch_classes(at["hub"], 7.5, 1 << 16)
print(f"offset from concert pitch (7.4 s)         {cents:+.1f} cents")
print(f"strongest pitch classes                   {classes}")
cents, classes = pitch_classes(at["gift"] + 0.05, 0.9, 1 << 13)
print(f"the gift's box over it (0.9 s)            {cents:+.1f} cents; {classes}")
PY
echo "(recording and filtered copies in $out)"
