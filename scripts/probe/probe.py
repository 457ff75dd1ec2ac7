#!/usr/bin/env python3
"""Probes the game as a hostile user and a failing machine would, and counts what went wrong.

    scripts/probe/probe.py GAME KIND [--runs N] [--jobs J] [--seed S]

GAME is a hingefight binary (a sanitizer build finds more). KIND is one of:

    data-files     every table of data/ damaged in many ways, each read by the scenes that use it
    stored-keys    stored keys at extreme values, then a walk through the game's scenes
    save-damage    progress.db and the store's ledger damaged between two runs with a purchase
    purchase-kills coin packs bought while the game is killed at random moments
    daily-gifts    the game killed while the daily gift is on screen, day after day
    record-kills   the game killed during mode games, level wins and scene changes
    disk-full      the disk filling up and emptying during runs and at start (root: a tmpfs)
    data-dir       the data folder deleted or made read-only while the game runs (root)
    all            each of the above

Each prints one line "KIND: tried N, failed F, lost L, doubled D" and a line per finding. A run
fails when it crashes, hangs, stops with an error (exit code 3), a sanitizer reports, or an exit
code does not say what it should. Lost counts coins, gifts or records gone without the game
saying so; doubled counts anything paid twice. The exit code is 1 when any count but "tried" is
above 0.
"""
import argparse
import concurrent.futures
import copy
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
DATA = HERE.parent.parent / "data"
SANITIZER_MARKS = ("AddressSanitizer", "runtime error:", "LeakSanitizer", "ThreadSanitizer")
ENV = dict(os.environ, ASAN_OPTIONS="detect_leaks=0",
           UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")


class Tally:
    def __init__(self, kind):
        self.kind, self.tried, self.failed, self.lost, self.doubled = kind, 0, 0, 0, 0
        self.findings = []

    def fail(self, what):
        self.failed += 1
        self.findings.append("failed: " + what)

    def lose(self, n, what):
        if n > 0:
            self.lost += n
            self.findings.append(f"lost {n}: {what}")

    def double(self, n, what):
        if n > 0:
            self.doubled += n
            self.findings.append(f"doubled {n}: {what}")

    def report(self):
        print(f"{self.kind}: tried {self.tried}, failed {self.failed}, lost {self.lost}, "
              f"doubled {self.doubled}")
        for f in self.findings[:40]:
            print("  " + f)
        if len(self.findings) > 40:
            print(f"  ... and {len(self.findings) - 40} more")
        return self.failed + self.lost + self.doubled == 0


class Run:
    """One run of the game: its exit code (negative: the signal), output and whether it hung."""

    def __init__(self, code, out, err, hung):
        self.code, self.out, self.err, self.hung = code, out, err, hung

    def trouble(self, allowed=(0,)):
        """Why this run counts as failed, or None."""
        if self.hung:
            return "hung"
        for mark in SANITIZER_MARKS:
            if mark in self.err:
                return "sanitizer: " + next(l for l in self.err.splitlines() if mark in l)
        if self.code < 0 and -self.code != signal.SIGKILL:
            return f"signal {-self.code}"
        if self.code >= 0 and self.code not in allowed:
            last = [l for l in self.err.splitlines() if l.strip()][-1:] or [""]
            return f"exit {self.code}: {last[0][:160]}"
        return None

    def printed(self, key):
        for line in self.out.splitlines():
            if line.startswith(key + " = "):
                return line[len(key) + 3:]
        return None


def play(game, args, script=None, timeout=120, kill_after=None, cwd=None):
    """Runs the game headless; with kill_after, SIGKILLs it that many seconds after its start."""
    work = Path(tempfile.mkdtemp(prefix="hf-probe-run-"))
    cmd = [game, "--headless"] + args
    if script is not None:
        (work / "script.play").write_text(script)
        cmd += ["--play", str(work / "script.play")]
    with open(work / "out", "w") as out, open(work / "err", "w") as err:
        p = subprocess.Popen(cmd, stdout=out, stderr=err, stdin=subprocess.DEVNULL, env=ENV,
                             cwd=cwd or work)
        hung = False
        try:
            p.wait(timeout=kill_after if kill_after is not None else timeout)
        except subprocess.TimeoutExpired:
            p.send_signal(signal.SIGKILL)
            p.wait()
            hung = kill_after is None
    run = Run(p.returncode, (work / "out").read_text(errors="replace"),
              (work / "err").read_text(errors="replace"), hung)
    shutil.rmtree(work, ignore_errors=True)
    return run


def start(game, args, script, prefix=()):
    """Starts the game headless in the background with a script; returns (process, work)."""
    work = Path(tempfile.mkdtemp(prefix="hf-probe-run-"))
    (work / "script.play").write_text(script)
    os.chmod(work, 0o755)  # readable by the user a prefix may switch to
    p = subprocess.Popen(list(prefix) + [game, "--headless"] + args +
                         ["--play", str(work / "script.play")],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, stdin=subprocess.DEVNULL,
                         env=ENV, text=True, errors="replace")
    return p, work


def finish(p, work):
    out, err = p.communicate(timeout=600)
    shutil.rmtree(work, ignore_errors=True)
    return Run(p.returncode, out, err, False)


def stored(game, data_dir, keys):
    """The stored values of `keys`, read by a run of the game itself."""
    run = play(game, ["--scene", "EngineSandbox", "--data-dir", str(data_dir)],
               "".join(f"print {k}\n" for k in keys))
    return {k: run.printed(k) for k in keys}, run


def pool(jobs, fn, items):
    with concurrent.futures.ThreadPoolExecutor(jobs) as ex:
        return list(ex.map(fn, items))


# --- data files ----------------------------------------------------------------------------

# The scenes that read each table, and how long each is run.
TABLE_SCENES = {
    "ads.json": ["LVL_1"], "levels.json": ["LevelSelect", "LVL_2"],
    "modes.json": ["DeffenceMode", "GMMode"], "music.json": ["Menu"],
    "opponent_names.json": ["Multiplayer"], "shop.json": ["Menu"], "startup.json": ["Splash"],
    "store.json": ["Menu"], "translations.json": ["Menu"],
    "zombies.json": ["ZombieMode", "2PModeZombie"],
}
WRONG_TYPES = [[], {}, 5, "x", True, None, -1e308]
EXTREME_NUMBERS = [-1, 0, 1e308, 2147483648, 0.5]


def leaves(doc, path=()):
    if isinstance(doc, dict):
        for k, v in doc.items():
            yield from leaves(v, path + (k,))
    elif isinstance(doc, list):
        for i, v in enumerate(doc):
            yield from leaves(v, path + (i,))
    if path:
        yield path, doc


def set_at(doc, path, value):
    doc = copy.deepcopy(doc)
    node = doc
    for p in path[:-1]:
        node = node[p]
    node[path[-1]] = value
    return doc


def damages(name, rng):
    """(label, maker) pairs; each maker puts a damaged `name` into a folder."""
    text = (DATA / name).read_text()
    doc = json.loads(text)

    def write(content):
        return lambda root: (root / name).write_text(content)

    out = [
        ("empty", write("")), ("half", write(text[: len(text) // 2])),
        ("one byte short", write(text[:-2])), ("array", write("[]")), ("null", write("null")),
        ("a string", write('"tables"')), ("deep nesting", write("[" * 100000)),
        ("number beyond double", write(text.replace(": 1", ": 1e400", 1))),
        ("version 2", write(text.replace('"version": 1', '"version": 2', 1))),
        ("version text", write(text.replace('"version": 1', '"version": "1"', 1))),
        ("oversize", write(text + " " * (17 << 20))),
        ("binary", lambda root: (root / name).write_bytes(rng.randbytes(3000))),
        ("directory", lambda root: (root / name).mkdir()),
        ("link to nothing", lambda root: (root / name).symlink_to(root / "nowhere.json")),
        ("link loop", lambda root: (root / name).symlink_to(root / name)),
        ("link to /dev/zero", lambda root: (root / name).symlink_to("/dev/zero")),
    ]
    paths = [p for p, _ in leaves(doc)]
    for path in rng.sample(paths, min(9, len(paths))):
        for value in WRONG_TYPES:
            out.append((f"{'/'.join(map(str, path))} = {json.dumps(value)}",
                        write(json.dumps(set_at(doc, path, value)))))
    numbers = [p for p, v in leaves(doc) if isinstance(v, (int, float)) and not isinstance(v, bool)]
    for path in rng.sample(numbers, min(4, len(numbers))):
        for value in EXTREME_NUMBERS:
            out.append((f"{'/'.join(map(str, path))} = {value}",
                        write(json.dumps(set_at(doc, path, value)))))
    return out


def probe_data_files(game, args):
    tally = Tally("data-files")
    rng = random.Random(args.seed)
    cases = []
    for name, scenes in TABLE_SCENES.items():
        for label, make in damages(name, rng):
            cases.append((name, label, make, scenes))
    tally.damaged_files = len(cases)

    def one(case):
        name, label, make, scenes = case
        root = Path(tempfile.mkdtemp(prefix="hf-probe-data-"))
        shutil.copytree(DATA, root / "data", symlinks=True)
        (root / "data" / name).unlink()
        make(root / "data")
        results = []
        for scene in scenes:
            run = play(game, ["--scene", scene, "--seconds", "2", "--seed", "1",
                              "--data-root", str(root / "data"), "--data-dir", str(root / "dir")])
            why = run.trouble(allowed=(0, 2))
            if why is None and run.code == 2 and "hingefight:" not in run.err:
                why = "refused without saying why"
            results.append((scene, why))
        shutil.rmtree(root, ignore_errors=True)
        return name, label, results

    for name, label, results in pool(args.jobs, one, cases):
        for scene, why in results:
            tally.tried += 1
            if why:
                tally.fail(f"{name} ({label}) in {scene}: {why}")
    print(f"data-files: {tally.damaged_files} damaged files over {len(TABLE_SCENES)} tables")
    return tally


# --- stored keys ---------------------------------------------------------------------------

INT_KEYS = (
    "Money AllGoldMined Skin P1 P2 OPCount Shield Power Force Health Invulnerability Speed dead "
    "Stick Motuga Kirka Sword Luk Molot Kosa SuperSword Egg language Joy PRT SFX BGM BGIMG 2PMode "
    "DShow CountPassedLVL InvScore DeffTimeMin DeffTimeSec AdsCount GDPR GDPRQ result_gdpr "
    "result_gdpr_sdk TheDay Day TheDate GiftOffered MusicVolume SFXVolume FCoin NoAds WindowWidth "
    "WindowHeight Fullscreen ReduceFlashes").split()
INT_KEYS += [f"Skin{n}" for n in range(16)] + [str(n) for n in range(1, 11)]
INT_KEYS += [f"{s}{n}" for s in range(1, 6) for n in range(1, 11)]
TEXT_KEYS = ["InstallApp", "MyName", "Controls"]
EXTREMES = [2147483647, -2147483648, -1]
WALK = """load Menu
frames 40
call MainMenuController.OpenShop
frames 5
call MainMenuController.OpenSettings
frames 5
load LevelSelect
frames 10
call LevelSelect.OpenSet1
frames 5
load LVL_1
frames 60
load ZombieMode
frames 30
load DeffenceMode
frames 30
load GMMode
frames 30
load Multiplayer
frames 30
load 2PMode
frames 30
load Menu
frames 10
"""


def probe_stored_keys(game, args):
    tally = Tally("stored-keys")
    cases = [(k, f"set {k} {EXTREMES[i % 3]}") for i, k in enumerate(INT_KEYS)]
    busiest = "Money Skin P1 P2 OPCount BGIMG language Day TheDay TheDate DeffTimeMin InvScore " \
              "AdsCount MusicVolume SFXVolume WindowWidth 110 1 Skin15 Shield Egg".split()
    cases += [(k, f"set {k} {EXTREMES[(i + 1) % 3]}") for i, k in enumerate(busiest)]
    texts = ["x" * 100000, "\x01\x02\x1b[31m\t", "Ив\u00e1n \U0001F600 <>&\"'", "%s%n%x"]
    cases += [(k, f"sets {k} {t}") for k in TEXT_KEYS for t in texts]

    def one(case):
        key, line = case
        with tempfile.TemporaryDirectory(prefix="hf-probe-keys-") as d:
            run = play(game, ["--scene", "EngineSandbox", "--seed", "1", "--date", "2024-03-15",
                              "--data-dir", d], line + "\n" + WALK, timeout=300)
            return key, line[:60], run.trouble()

    for key, line, why in pool(args.jobs, one, cases):
        tally.tried += 1
        if why:
            tally.fail(f"{line}: {why}")
    return tally


# --- save and ledger damage ----------------------------------------------------------------

BUY = """call MainMenuController.OpenDonate
seconds 1.5
click Pack10k
frames 3
click StoreConfirmButton
frames 10
"""


def flip(path, rng, n):
    b = bytearray(path.read_bytes())
    for _ in range(n):
        b[rng.randrange(len(b))] ^= 0xFF
    path.write_bytes(bytes(b))


def someone_elses_database(path):
    path.unlink()
    subprocess.run(["sqlite3", str(path), "CREATE TABLE scores (n TEXT)"], check=True)


def probe_save_damage(game, args):
    tally = Tally("save-damage")
    rng = random.Random(args.seed)
    db, ledger = "progress.db", "local-store.json"

    def write(name, content):
        return lambda d: (d / name).write_text(content)

    progress = [
        ("truncated to half", lambda d: os.truncate(d / db, os.path.getsize(d / db) // 2)),
        ("truncated to 100 bytes", lambda d: os.truncate(d / db, 100)),
        ("empty", lambda d: os.truncate(d / db, 0)),
        ("header zeroed", lambda d: (d / db).write_bytes(b"\0" * 100 + (d / db).read_bytes()[100:])),
        ("garbage", lambda d: (d / db).write_bytes(rng.randbytes(8192))),
        ("bytes flipped", lambda d: flip(d / db, rng, 40)),
        ("a directory", lambda d: ((d / db).unlink(), (d / db).mkdir())),
        ("link loop", lambda d: ((d / db).unlink(), (d / db).symlink_to(d / db))),
        ("link to nothing", lambda d: ((d / db).unlink(), (d / db).symlink_to(d / "gone.db"))),
        ("garbage log beside it", lambda d: (d / (db + "-wal")).write_bytes(rng.randbytes(5000))),
        ("garbage shared memory", lambda d: (d / (db + "-shm")).write_bytes(rng.randbytes(40000))),
        ("somebody else's database", lambda d: someone_elses_database(d / db)),
    ]
    ledgers = [
        ("not json", write(ledger, "{not json")), ("empty", write(ledger, "")),
        ("next 0", write(ledger, '{"version":1,"next":0,"transactions":[]}')),
        ("next negative", write(ledger, '{"version":1,"next":-5,"transactions":[]}')),
        ("rewound", write(ledger, '{"version":1,"next":1,"transactions":[]}')),
        ("transactions not a list", write(ledger, '{"version":1,"next":9,"transactions":{}}')),
        ("an id a number", write(ledger, '{"version":1,"next":5,"transactions":[{"id":1}]}')),
        ("unknown state", write(ledger, '{"version":1,"next":3,"transactions":[{"id":"A",'
                                '"product":"money_10k","state":"paid"}]}')),
        ("pending unknown product", write(ledger, '{"version":1,"next":3,"transactions":[{"id":'
                                          '"B","product":"money_9k","state":"pending"}]}')),
        ("huge", write(ledger, " " * (17 << 20))),
        ("a directory", lambda d: ((d / ledger).unlink(), (d / ledger).mkdir())),
        ("link loop", lambda d: ((d / ledger).unlink(), (d / ledger).symlink_to(d / ledger))),
        ("moved away", lambda d: (d / ledger).rename(d / (ledger + ".old"))),
        ("the first purchase again pending", None),  # filled below, needs the paid id
    ]

    def one(case):
        which, label, damage = case
        with tempfile.TemporaryDirectory(prefix="hf-probe-save-") as d:
            d = Path(d)
            base = ["--scene", "Menu", "--seed", "1", "--date", "2024-03-15", "--data-dir", str(d)]
            first = play(game, base, "set FCoin 1\nset TheDay 15\nset TheDate 20240315\n" + BUY)
            if first.trouble() or not (d / ledger).exists():
                return label, which, "the first purchase: " + (first.trouble() or "no ledger"), 0
            if damage is None:  # a paid transaction delivered again, as a store may
                doc = json.loads((d / ledger).read_text())
                for t in doc["transactions"]:
                    t["state"] = "pending"
                (d / ledger).write_text(json.dumps(doc))
            else:
                damage(d)
            run = play(game, base, BUY + "print Money\n")
            why = run.trouble(allowed=(0, 2))
            if why is None and run.code == 2 and "hingefight:" not in run.err:
                why = "refused without saying why"
            money = int(run.printed("Money") or -1)
            # A damaged store kept aside, or an emptied one, is said in the log.
            said = any(p.name.startswith(db + ".corrupt") for p in d.iterdir()) or \
                "is empty (0 bytes)" in run.err or "is a link to nothing" in run.err
            return label, which, why, money, run.code, said

    cases = [("progress", l, m) for l, m in progress] + [("ledger", l, m) for l, m in ledgers]
    for label, which, why, *rest in pool(args.jobs, one, cases):
        tally.tried += 1
        if why:
            tally.fail(f"{which} {label}: {why}")
            continue
        money, code, said = rest
        if code == 2:
            continue  # refused, the file kept as it was
        # Each purchase paid 10000 once. A damaged progress file kept aside keeps its coins
        # there, as the log says; otherwise both purchases must be in the wallet, once each.
        expected = 10000 if which == "progress" and said else 20000
        tally.lose(max(0, (expected - money) // 10000), f"{which} {label}: Money {money}")
        tally.double(max(0, (money - expected) // 10000), f"{which} {label}: Money {money}")
    return tally


# --- kills during purchases ----------------------------------------------------------------

def ledger_paid(d):
    f = d / "local-store.json"
    if not f.is_file():
        return 0
    return sum(1 for t in json.loads(f.read_text())["transactions"] if t["product"] == "money_10k")


def probe_purchase_kills(game, args):
    tally = Tally("purchase-kills")
    rng = random.Random(args.seed)
    buys = "set FCoin 1\nset TheDay 15\nset TheDate 20240315\ncall MainMenuController.OpenDonate\n" \
           "seconds 1.5\n" + "click Pack10k\nframes 3\nclick StoreConfirmButton\nframes 4\n" * 40
    per_dir = max(1, args.runs // args.jobs)
    plans = [[rng.uniform(1.0, 14.0) for _ in range(per_dir)] for _ in range(args.jobs)]

    def one(kills):
        with tempfile.TemporaryDirectory(prefix="hf-probe-kill-") as d:
            d = Path(d)
            base = ["--scene", "Menu", "--seed", "1", "--date", "2024-03-15", "--data-dir", str(d)]
            troubles = []
            for after in kills:
                run = play(game, base, buys, kill_after=after)
                if run.trouble():
                    troubles.append(f"killed at {after:.1f} s: {run.trouble()}")
            settle = play(game, base, "call MainMenuController.OpenDonate\nseconds 3\n"
                                      "print Money\n")
            if settle.trouble():
                troubles.append("the run after: " + settle.trouble())
            money = int(settle.printed("Money") or 0)
            pending = 0
            if (d / "local-store.json").is_file():
                pending = sum(1 for t in json.loads((d / "local-store.json").read_text())
                              ["transactions"] if t["state"] == "pending")
            return len(kills), ledger_paid(d), money // 10000, pending, troubles

    purchases = 0
    for kills, paid, credited, pending, troubles in pool(args.jobs, one, plans):
        tally.tried += kills
        purchases += paid
        for t in troubles:
            tally.fail(t)
        tally.lose(paid - credited, f"{paid} paid, {credited} credited")
        tally.double(credited - paid, f"{paid} paid, {credited} credited")
        if pending:
            tally.fail(f"{pending} purchases still pending after a run without kills")
    print(f"purchase-kills: {purchases} purchases paid over {tally.tried} kills")
    return tally


# --- daily gifts ---------------------------------------------------------------------------

def probe_daily_gifts(game, args):
    tally = Tally("daily-gifts")
    rng = random.Random(args.seed)
    days = [f"2024-{m:02d}-{d:02d}" for m in (3, 4) for d in range(1, 32) if (m, d) != (4, 31)]
    days = days[: args.runs]
    chunks = [days[i::args.jobs] for i in range(args.jobs)]

    def one(dates):
        out = []
        with tempfile.TemporaryDirectory(prefix="hf-probe-gift-") as d:
            for date in sorted(dates):
                base = ["--scene", "Menu", "--seed", "3", "--date", date, "--data-dir", d]
                killed = play(game, base, "set FCoin 1\nframes 5\nseconds 1000\n",
                              kill_after=rng.uniform(4.0, 9.0))
                money_before = stored(game, d, ["Money"])[0]["Money"]
                again = play(game, base, "frames 5\nexpect-active PanelDailyBonus true\n"
                                         "click Box1\nframes 2\nclick ButtonCollect\nframes 3\n"
                                         "print Money\n")
                third = play(game, base, "frames 5\nexpect-active PanelDailyBonus false\n")
                out.append((date, killed.trouble(), again, third, int(money_before or 0)))
        return out

    for results in pool(args.jobs, one, chunks):
        for date, killed, again, third, before in results:
            tally.tried += 1
            if killed:
                tally.fail(f"{date}: the killed run: {killed}")
            if again.code == 1:
                tally.lose(1, f"{date}: the gift was not offered again after the kill")
            elif again.trouble():
                tally.fail(f"{date}: {again.trouble()}")
            elif int(again.printed("Money") or 0) <= before:
                tally.lose(1, f"{date}: collecting paid nothing")
            if third.code == 1:
                tally.double(1, f"{date}: offered again after it was collected")
            elif third.trouble():
                tally.fail(f"{date}: {third.trouble()}")
    return tally


# --- kills during records and scene changes ------------------------------------------------

TOURS = HERE.parent.parent / "tests" / "content"
RECORD_RUNS = [
    ("zombies/zombie_hub.play", ["--bot", "--scene", "Menu", "--seed", "2", "--date", "2024-03-15"]),
    ("modes/defence_bot.play", ["--bot", "--seed", "1"]),
    ("modes/gold_bot.play", ["--bot", "--seed", "1"]),
    ("levels/level1_bot.play", ["--bot", "--scene", "LVL_1", "--seed", "1"]),
    ("levelselect/campaign_start.play", ["--bot", "--seed", "1"]),
]
RECORD_KEYS = ["Money", "InvScore", "DeffTimeMin", "DeffTimeSec", "AllGoldMined",
               "CountPassedLVL", "1", "11"]


def probe_record_kills(game, args):
    tally = Tally("record-kills")
    rng = random.Random(args.seed)
    per = max(1, args.runs // len(RECORD_RUNS))
    plans = [(s, a, [rng.uniform(3.0, 60.0) for _ in range(per)]) for s, a in RECORD_RUNS]

    def one(plan):
        script, extra, kills = plan
        text = (TOURS / script).read_text()
        out = []
        with tempfile.TemporaryDirectory(prefix="hf-probe-rec-") as d:
            for after in kills + [None]:  # the last run plays to its end
                before, _ = stored(game, d, RECORD_KEYS)
                run = play(game, extra + ["--data-dir", d], text, kill_after=after, timeout=600)
                now, reread = stored(game, d, RECORD_KEYS)
                out.append((script, after, run, before, now, reread))
        return out

    for results in pool(args.jobs, one, plans):
        for script, after, run, before, now, reread in results:
            tally.tried += 1
            # The tours expect a fresh player; after earlier kills their checks may differ (a
            # level already won, the ad counter further on): a failed check is no fault here.
            why = run.trouble(allowed=(0, 1))
            if why:
                tally.fail(f"{script} killed at {after}: {why}")
            if reread.trouble():
                tally.fail(f"{script} after a kill at {after}: the store: {reread.trouble()}")
            # Dates, the money date and the records only grow in these plays; the time of a
            # defence is a pair and compared as one.
            def value(v, k):
                return int(v.get(k) or 0)
            for k in RECORD_KEYS:
                if k == "DeffTimeSec":
                    continue
                old, new = value(before, k), value(now, k)
                if k == "DeffTimeMin":
                    old = old * 60 + value(before, "DeffTimeSec")
                    new = new * 60 + value(now, "DeffTimeSec")
                if new < old:
                    tally.lose(1, f"{script} killed at {after}: {k} {old} -> {new}")
    return tally


# --- full disk -----------------------------------------------------------------------------

def in_own_mounts():
    """Runs this script again in a mount namespace of its own, where it may mount a tmpfs."""
    if os.environ.get("HF_PROBE_NAMESPACE") == "1":
        return None
    if os.geteuid() != 0:
        print("this probe mounts a small file system: run it as root", file=sys.stderr)
        return 2
    env = dict(os.environ, HF_PROBE_NAMESPACE="1")
    return subprocess.call(["unshare", "-m", "--propagation", "private", sys.executable] +
                           sys.argv, env=env)


def small_disk(kb):
    d = Path(tempfile.mkdtemp(prefix="hf-probe-disk-"))
    subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={kb}k", "tmpfs", str(d)], check=True)
    return d


def unmount(d):
    subprocess.run(["umount", "-l", str(d)])
    shutil.rmtree(d, ignore_errors=True)


def fill(d):
    try:
        with open(d / "filler", "ab") as f:
            while True:
                f.write(b"f" * 4096)
                f.flush()
    except OSError:
        pass


MONEY_STEPS = "".join(f"set Money {i}\nframes 12\n" for i in range(1, 61))


def probe_disk_full(game, args):
    tally = Tally("disk-full")
    rng = random.Random(args.seed)

    def one(i):
        disk = small_disk(1024)
        data = disk / "data"
        try:
            base = ["--scene", "EngineSandbox", "--data-dir", str(data)]
            if i % 4 == 0:  # full from the start
                play(game, base, "set Money 7\n")
                fill(disk)
                run = play(game, base, "expect Money 7\nset Money 8\nframes 5\n")
                (disk / "filler").unlink()
                after, _ = stored(game, data, ["Money"])
                return i, "at start", run, int(after["Money"] or -1), 8
            # full during the run, room again (or not) before its end
            p, work = start(game, base, MONEY_STEPS.replace("frames 12", "frames 90"))
            time.sleep(rng.uniform(0.5, 3.0))
            fill(disk)
            gives_room = i % 4 != 1
            if gives_room:
                time.sleep(rng.uniform(0.2, 2.0))
                (disk / "filler").unlink()
            run = finish(p, work)
            if not gives_room:
                (disk / "filler").unlink()
            after, _ = stored(game, data, ["Money"])
            return i, "during play" + ("" if gives_room else ", no room by the end"), run, \
                int(after["Money"] or -1), 60
        finally:
            unmount(disk)

    outcomes = {}
    for i, when, run, money, final in pool(args.jobs, one, range(args.runs)):
        tally.tried += 1
        full = "the disk is full" in run.err
        key = f"{when}: exit {run.code}" + (", said the disk is full" if full else "")
        outcomes[key] = outcomes.get(key, 0) + 1
        why = run.trouble(allowed=(0, 5))
        if why:
            tally.fail(f"trial {i} ({when}): {why}")
            continue
        if "disk I/O error" in run.err:
            tally.fail(f"trial {i} ({when}): a full disk reported as a disk I/O error")
        if "could not save" in run.err and "the disk is full" not in run.err:
            tally.fail(f"trial {i} ({when}): a failed save not said to be a full disk")
        # Exit 0 promises everything is on disk; 5 says what is lost.
        if run.code == 0 and money != final:
            tally.lose(1, f"trial {i} ({when}): exit 0, yet Money {money} instead of {final}")
        if run.code == 5 and "could not be saved" not in run.err:
            tally.lose(1, f"trial {i} ({when}): progress unsaved without a line saying so")
    for key, n in sorted(outcomes.items()):
        print(f"  {n} x {key}")
    return tally


# --- a deleted or read-only data folder ----------------------------------------------------

DIR_SCRIPT = "set FCoin 1\nset TheDay 15\nset TheDate 20240315\n" + "".join(
    BUY + "".join(f"set Steps {20 * k + n}\nframes 12\n" for n in range(1, 21)) for k in range(3))
NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]


def paid_in_log(run):
    """Packs the game was told were paid, from its own log (a deleted ledger forgets them)."""
    return run.err.count("ProcessPurchase: PASS. Product: 'money_10k'") - \
        run.err.count("is in the wallet already")


def read_only_at_start(game, i):
    """A data folder on a file system mounted read-only: refused with a line, left as it was."""
    disk = small_disk(4096)
    try:
        data = disk / "hingefight"
        play(game, ["--scene", "EngineSandbox", "--data-dir", str(data)], "set Money 5\n")
        subprocess.run(["mount", "-o", "remount,ro", str(disk)], check=True)
        run = play(game, ["--scene", "EngineSandbox", "--data-dir", str(data)], "set Money 6\n")
        subprocess.run(["mount", "-o", "remount,rw", str(disk)], check=True)
        after, reread = stored(game, data, ["Money", "Steps"])
        return "read-only at start", run, after, 0, reread, False
    finally:
        unmount(disk)


def changed_while_running(game, i, delay, delete):
    """The folder deleted, or made read-only to the game's user, while the game runs."""
    top = Path(tempfile.mkdtemp(prefix="hf-probe-dir-"))
    data = top / "hingefight"
    try:
        data.mkdir(mode=0o700)
        os.chmod(top, 0o755)
        base = ["--scene", "Menu", "--seed", "1", "--date", "2024-03-15", "--data-dir", str(data)]
        if not delete:  # root writes anywhere: the game runs as nobody, who owns the folder
            os.chown(data, 65534, 65534)
        p, work = start(game, base, DIR_SCRIPT, prefix=() if delete else NOBODY)
        time.sleep(delay)
        late = p.poll() is not None
        if delete:
            shutil.rmtree(data, ignore_errors=True)
        else:
            os.chmod(data, 0o500)
        run = finish(p, work)
        if not delete:
            os.chmod(data, 0o700)
        after, reread = stored(game, data, ["Money", "Steps"])
        kind = "deleted" if delete else "read-only while running"
        return kind, run, after, paid_in_log(run), reread, late
    finally:
        shutil.rmtree(top, ignore_errors=True)


def probe_data_dir(game, args):
    tally = Tally("data-dir")
    rng = random.Random(args.seed)

    def one(i):
        if i % 6 == 2:
            return (i,) + read_only_at_start(game, i)
        return (i,) + changed_while_running(game, i, rng.uniform(1.0, 7.0), i % 6 != 5)

    outcomes = {}
    for i, kind, run, after, paid, reread, late in pool(args.jobs, one, range(args.runs)):
        key = f"{kind}: exit {run.code}" + (
            ", the folder made again" if "was deleted or replaced" in run.err else "") + (
            f", {paid} packs paid" if paid else "")
        outcomes[key] = outcomes.get(key, 0) + (not late)
        if late:
            print(f"  trial {i} ({kind}): the run had ended before the folder was touched; "
                  "not counted")
            continue
        tally.tried += 1
        if kind == "read-only at start":
            if run.code != 2 or "hingefight:" not in run.err or "read-only" not in run.err.lower():
                tally.fail(f"trial {i} ({kind}): exit {run.code}: {run.err[-200:]}")
            tally.lose(int(after["Money"] or 0) != 5, f"trial {i} ({kind}): Money {after}")
            continue
        why = run.trouble(allowed=(0, 5))
        if why:
            tally.fail(f"trial {i} ({kind}): {why}")
            continue
        if reread.trouble():
            tally.fail(f"trial {i} ({kind}): the next start: {reread.trouble()}")
            continue
        money, steps = int(after["Money"] or 0), int(after["Steps"] or 0)
        if run.code == 0:
            tally.lose(max(0, paid - money // 10000), f"trial {i} ({kind}): {paid} paid, "
                                                       f"Money {money}")
            tally.double(max(0, money // 10000 - paid), f"trial {i} ({kind}): {paid} paid, "
                                                         f"Money {money}")
            tally.lose(int(steps != 60), f"trial {i} ({kind}): exit 0 with Steps {steps} of 60")
            if kind == "deleted" and "was deleted or replaced" not in run.err:
                tally.fail(f"trial {i} ({kind}): the deletion was not logged")
        elif "could not be saved" not in run.err:
            tally.lose(1, f"trial {i} ({kind}): exit {run.code} without saying what was lost")
    for key, n in sorted(outcomes.items()):
        if n:
            print(f"  {n} x {key}")
    return tally


KINDS = {
    "data-files": (probe_data_files, 0), "stored-keys": (probe_stored_keys, 0),
    "save-damage": (probe_save_damage, 0), "purchase-kills": (probe_purchase_kills, 120),
    "daily-gifts": (probe_daily_gifts, 31), "record-kills": (probe_record_kills, 50),
    "disk-full": (probe_disk_full, 16), "data-dir": (probe_data_dir, 12),
}
NEEDS_ROOT = {"disk-full", "data-dir"}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("game")
    parser.add_argument("kind", choices=list(KINDS) + ["all"])
    parser.add_argument("--runs", type=int, default=0, help="trials, where the kind has a number")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    args.game = str(Path(args.game).resolve())
    kinds = list(KINDS) if args.kind == "all" else [args.kind]
    if any(k in NEEDS_ROOT for k in kinds):
        code = in_own_mounts()
        if code is not None:
            return code
    clean = True
    for kind in kinds:
        fn, runs = KINDS[kind]
        one = argparse.Namespace(**vars(args))
        one.runs = args.runs or runs
        started = time.time()
        clean = fn(args.game, one).report() and clean
        print(f"  ({time.time() - started:.0f} s)")
    return 0 if clean else 1


if __name__ == "__main__":
    sys.exit(main())
