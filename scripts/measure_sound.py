#!/usr/bin/python3
"""Listens to a bot's run by measurement, as a player on a phone would hear it.

Renders the run's sound (--audio) as a whole and as stems: for each hazard, the run with only
that hazard's sounds, and the run with everything but them (each from a copy of content/ whose
sound bank has the other sounds at volume 0). Then it reports:

- loudness per EBU R 128 (integrated, K-weighted, gated) and the sample and true peak;
- for each hazard, the share of its posts that stand above the rest of the mix in their own
  band: while it sounds after the post (its length, from 0.1 to 0.5 s), some third-octave band
  where the hazard is at least MARGIN_DB louder than everything else, full range and through a
  phone speaker's model (a high-pass at 300 Hz). Posts within a sound's retrigger time of the
  last one heard are one hit, as the mixer plays them. The stems are mixed without the
  limiter, so that a hazard and the rest add up to the mix before it;
- the crusher warning's rise over the distance at which the screen's red glow shows, measured
  on a run where the skater stands still and the crusher comes all the way.

Usage: scripts/measure_sound.py [--binary build/halbrook] [--seed s1] [--frames 12000]
       [--bot-skill 1] [--json FILE] [--check] [--spectrogram FILE.png [--at SECONDS]]
--check exits 1 when a figure misses the game's goal. --spectrogram draws 8 s of the mix from
--at (36 by default) with the hazards' posts marked (docs/sound_busy_stretch.png).
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile
import wave

import numpy as np
import yaml
from scipy import signal

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RATE = 44100
FRAME = 1.0 / 60.0
MARGIN_DB = 3.0
SHORTEST_WINDOW, LONGEST_WINDOW = 0.1, 0.5
PHONE_CUTOFF = 300.0
# The crusher's glow shows from warningDistance to closestDistance (content/scenes/gameplay.yaml).
GLOW_FAR, GLOW_NEAR = 14.0, 2.0

# The events each hazard posts; its stem is every sound those events play.
HAZARDS = {
    "crusher warning": ["Play_Crusher_Rumble"],
    "cannon shot": ["Play_CanonLaunch"],
    "cannon blast": ["Play_CanonExplosion"],
    "train": ["Play_Train"],
    "robotic arm": ["Play_Robot_Arm_Start", "Play_Robot_Arm_Stop"],
    "wall hit": ["Play_WallKick"],
    "swipe": ["Play_Swipe_Release"],
    "coin": ["Play_Coin"],
}
# The hazards whose share must reach GOAL_SHARE.
GOALS = ["crusher warning", "cannon blast", "train", "robotic arm", "wall hit", "swipe"]
GOAL_SHARE = 0.9
GOAL_LUFS, GOAL_LU = -16.0, 2.0
GOAL_PEAK_DBFS = -1.0
GOAL_RISE_DB = 15.0
# The stems' master level, as a share of the game's (at a quarter, the blasts piled up on one
# seed clipped).
STEM_LEVEL = 0.125


def silence(recipe):
    """A sound at volume 0, its layers too (each layer has a volume of its own)."""
    recipe["volume"] = 0
    for layer in recipe.get("layers", []):
        silence(layer)


def read_wave(path):
    with wave.open(path, "rb") as file:
        assert file.getnchannels() == 2 and file.getsampwidth() == 2
        data = np.frombuffer(file.readframes(file.getnframes()), dtype="<i2")
    return data.reshape(-1, 2).astype(np.float64) / 32768.0


class Renderer:
    """Runs the game headless with a sound bank of chosen sounds, one content copy per stem."""

    def __init__(self, binary, common, work):
        self.binary = binary
        self.common = common
        self.work = work
        content = os.path.join(ROOT, "content")
        with open(os.path.join(content, "sound_bank.yaml")) as file:
            self.bank = yaml.safe_load(file)
        self.content = content

    def length_of(self, sounds):
        """Seconds the longest of `sounds` lasts, layers and all; a loop counts as long."""
        def length(recipe):
            if recipe.get("loop"):
                return LONGEST_WINDOW
            own = recipe.get("duration", 0.2)
            return max([own] + [layer.get("delay", 0) + length(layer)
                                for layer in recipe.get("layers", [])])
        return max(length(self.bank["sounds"][sound]) for sound in sounds)

    def retrigger_of(self, sounds):
        return max(self.bank["sounds"][sound].get("retrigger", 0) for sound in sounds)

    def sounds_of(self, events):
        played = set()
        for event in events:
            for action in self.bank["events"].get(event, []):
                if "play" in action:
                    played.add(action["play"])
        return played

    def render(self, name, keep=None, extra=()):
        """The session's WAV and report; `keep`: only these sounds are heard (None: all)."""
        env = dict(os.environ)
        if keep is not None:
            folder = os.path.join(self.work, name + "-content")
            os.makedirs(folder, exist_ok=True)
            for entry in os.listdir(self.content):
                if entry != "sound_bank.yaml" and not os.path.exists(os.path.join(folder, entry)):
                    os.symlink(os.path.join(self.content, entry), os.path.join(folder, entry))
            bank = json.loads(json.dumps(self.bank))
            # Mixed without the limiter, so that the stem and the rest add up to the mix before
            # it, and at an eighth of its level, so that neither clips: every figure taken from
            # the stems compares them with each other.
            bank["limited"] = False
            bank["master"] = bank.get("master", 1) * STEM_LEVEL
            for sound, recipe in bank["sounds"].items():
                if sound not in keep:
                    silence(recipe)
            with open(os.path.join(folder, "sound_bank.yaml"), "w") as file:
                yaml.safe_dump(bank, file)
            env["HALBROOK_CONTENT"] = folder
        wav = os.path.join(self.work, name + ".wav")
        report = os.path.join(self.work, name + ".json")
        command = [self.binary, "--headless", "--scene", "1", "--bot", *self.common, *extra,
                   "--prefs", os.path.join(self.work, name + ".db"), "--audio", wav,
                   "--report", report]
        subprocess.run(command, env=env, check=True, stdout=subprocess.DEVNULL)
        sound = read_wave(wav)
        if keep is not None and np.abs(sound).max() >= 32767 / 32768:
            raise RuntimeError(f"the stem {name} clips: its figures would be wrong")
        with open(report) as file:
            return sound, json.load(file)

    def reports(self, name, runs):
        """The reports of silent runs (no --audio, so no sound is made), one per list of
        arguments in `runs`, a few at a time."""
        def one(index):
            report = os.path.join(self.work, f"{name}-{index}.json")
            command = [self.binary, "--headless", "--scene", "1", "--bot", *self.common,
                       *runs[index], "--prefs", os.path.join(self.work, f"{name}-{index}.db"),
                       "--report", report]
            subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
            with open(report) as file:
                return json.load(file)
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            return list(pool.map(one, range(len(runs))))


def k_weighted(mono_or_stereo):
    """The K-weighting of ITU-R BS.1770: a high shelf near 1.5 kHz and a high-pass near 38 Hz."""
    # Shelf and high-pass designed at this rate from the standard's analogue prototypes.
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = np.tan(np.pi * f0 / RATE)
    vh = 10 ** (gain / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf_b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    shelf_a = [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    f0, q = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * f0 / RATE)
    a0 = 1 + k / q + k * k
    high_b = [1, -2, 1]
    high_a = [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return signal.lfilter(high_b, high_a, signal.lfilter(shelf_b, shelf_a, mono_or_stereo, axis=0),
                          axis=0)


def integrated_loudness(stereo):
    """LUFS over the whole file: 400 ms blocks, 75 % overlap, gated at -70 LUFS and -10 LU."""
    weighted = k_weighted(stereo)
    block, hop = int(0.4 * RATE), int(0.1 * RATE)
    if len(weighted) < block:
        return float("-inf")
    starts = range(0, len(weighted) - block + 1, hop)
    power = np.array([np.mean(weighted[s:s + block] ** 2, axis=0).sum() for s in starts])
    loudness = -0.691 + 10 * np.log10(np.maximum(power, 1e-20))
    gated = power[loudness > -70]
    if len(gated) == 0:
        return float("-inf")
    relative = -0.691 + 10 * np.log10(gated.mean()) - 10
    gated = power[(loudness > -70) & (loudness > relative)]
    return float(-0.691 + 10 * np.log10(gated.mean()))


def db(value):
    return float(20 * np.log10(max(value, 1e-10)))


def peaks(stereo):
    """Sample peak and true peak (4x oversampled), dBFS."""
    true = signal.resample_poly(stereo, 4, 1, axis=0)
    return db(np.abs(stereo).max()), db(np.abs(true).max())


PHONE = signal.butter(4, PHONE_CUTOFF, "highpass", fs=RATE, output="sos")
CENTRES = [25 * 2 ** (i / 3) for i in range(28)]  # 25 Hz to 12.7 kHz
BANDS = [signal.butter(4, [c * 2 ** (-1 / 6), c * 2 ** (1 / 6)], "bandpass", fs=RATE,
                       output="sos") for c in CENTRES]


def phone(stereo):
    return signal.sosfilt(PHONE, stereo, axis=0)


def band_levels(mono, centres_from=0.0):
    """Energy in dB per third-octave band of a short mono signal."""
    return np.array([10 * np.log10(np.mean(signal.sosfilt(band, mono) ** 2) + 1e-20)
                     if centre >= centres_from else -200.0
                     for band, centre in zip(BANDS, CENTRES)])


def post_times(report, events, retrigger=0.0):
    times = []
    for e in report["events"]:
        if e["kind"] == "audio" and e["name"] in events:
            t = e["frame"] * FRAME
            if not times or t - times[-1] >= retrigger:
                times.append(t)
    return times


def stand_out(stem, rest, times, phone_model, window):
    """Per post, the best band's margin of the hazard over the rest of the mix, in dB."""
    if phone_model:
        stem, rest = phone(stem), phone(rest)
    margins = []
    for t in times:
        a, b = int(t * RATE), int((t + window) * RATE)
        s, r = stem[a:b].mean(axis=1), rest[a:b].mean(axis=1)
        if len(s) < 1000:
            continue
        lowest = PHONE_CUTOFF if phone_model else 0.0
        mine, others = band_levels(s, lowest), band_levels(r, lowest)
        audible = mine > -90
        margins.append(float(np.max(np.where(audible, mine - others, -200.0))))
    return margins


def crusher_rise(renderer):
    """The crusher warning while it closes on a skater standing still: its rise in level over the
    glow's distance, its share above the phone's cut-off, and how often it stands out of the
    rest of the mix in its own band at the samples inside the glow."""
    mine = renderer.sounds_of(HAZARDS["crusher warning"])
    idle = ["--bot-player", "idle", "--frames", "3600"]
    stem, report = renderer.render("crusher-idle", mine, idle)
    rest, _ = renderer.render("crusher-idle-rest", set(renderer.bank["sounds"]) - mine, idle)
    frames = range(60, report["frames"], 15)
    shorts = renderer.reports("crusher-at", [["--bot-player", "idle", "--frames", str(frame)]
                                             for frame in frames])
    samples = [(frame, short["player"]["position"][2] - short["crusher"]["position"][2])
               for frame, short in zip(frames, shorts)]
    figures = {}
    for label, model in (("full range", False), ("phone", True)):
        sound = phone(stem) if model else stem
        levels = []
        for frame, distance in samples:
            a, b = int((frame * FRAME - 0.1) * RATE), int((frame * FRAME + 0.1) * RATE)
            levels.append((distance, db(np.sqrt(np.mean(sound[a:b] ** 2)))))
        far = [level for d, level in levels if abs(d - GLOW_FAR) < 1.0]
        near = [level for d, level in levels if abs(d - GLOW_NEAR) < 1.0]
        rise = float(np.mean(near) - np.mean(far)) if far and near else float("nan")
        inside = [frame * FRAME for frame, d in samples if GLOW_NEAR <= d <= GLOW_FAR]
        margins = stand_out(stem, rest, inside, model, LONGEST_WINDOW)
        figures[label] = {
            "rise dB": rise,
            "samples in the glow": len(margins),
            "share": float(np.mean([m >= MARGIN_DB for m in margins])) if margins else 0.0,
            "median margin dB": float(np.median(margins)) if margins else float("nan"),
        }
    total = np.sum(stem ** 2)
    figures["share above 300 Hz"] = float(np.sum(phone(stem) ** 2) / total) if total > 0 else 0.0
    return figures


NAMES = {"Play_CanonLaunch": "shot", "Play_CanonExplosion": "blast", "Play_Train": "train",
         "Stop_Train": "brake", "Play_Robot_Arm_Start": "arm", "Play_Robot_Arm_Stop": "arm stop",
         "Play_WallKick": "wall hit", "Play_Swipe_Release": "swipe", "Play_Coin": "coin"}
COLOURS = {"shot": "#7fff7f", "blast": "#ff5555", "train": "#ffd24d", "brake": "#ffd24d",
           "arm": "#66ccff", "arm stop": "#66ccff", "wall hit": "#ffffff", "swipe": "#ff88ff",
           "coin": "#ffff99"}


def spectrogram(mix, report, path, start, seconds, title):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    a, b = int(start * RATE), int((start + seconds) * RATE)
    figure, axes = plt.subplots(figsize=(12, 6), dpi=110)
    axes.specgram(mix[a:b].mean(axis=1), NFFT=2048, Fs=RATE, noverlap=1536,
                  xextent=(start, start + seconds), cmap="magma", vmin=-130, vmax=-20)
    axes.set_yscale("log")
    axes.set_ylim(40, 16000)
    axes.axhline(PHONE_CUTOFF, color="cyan", ls="--", lw=0.8)
    axes.text(start + 0.05, PHONE_CUTOFF * 1.05, "a phone speaker plays little below 300 Hz",
              color="cyan", fontsize=8)
    stacked = {}
    for event in report["events"]:
        name = NAMES.get(event["name"]) if event["kind"] == "audio" else None
        t = event["frame"] * FRAME
        if name is None or not start <= t < start + seconds:
            continue
        axes.axvline(t, color=COLOURS[name], lw=0.9, alpha=0.8)
        row = stacked.get(event["frame"], 0)
        stacked[event["frame"]] = row + 1
        axes.text(t + 0.02, 11000 / 1.7 ** row, name, color=COLOURS[name], fontsize=8,
                  rotation=90, va="top")
    axes.set_xlabel("seconds into the run")
    axes.set_ylabel("Hz")
    axes.set_title(title)
    figure.tight_layout()
    figure.savefig(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "halbrook"))
    parser.add_argument("--seed", default="s1")
    parser.add_argument("--frames", type=int, default=12000)
    parser.add_argument("--bot-skill", default="1")
    parser.add_argument("--json")
    parser.add_argument("--keep", help="a folder to keep the renders in")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--spectrogram")
    parser.add_argument("--at", type=float, default=36.0)
    args = parser.parse_args()
    work = args.keep or tempfile.mkdtemp(prefix="halbrook-sound-")
    os.makedirs(work, exist_ok=True)
    try:
        common = ["--seed", args.seed, "--bot-skill", args.bot_skill]
        renderer = Renderer(args.binary, common, work)
        run = ["--frames", str(args.frames)]
        mix, report = renderer.render("mix", None, run)
        figures = {"seconds": len(mix) / RATE, "lufs": integrated_loudness(mix)}
        figures["lufs phone"] = integrated_loudness(phone(mix))
        figures["sample peak dBFS"], figures["true peak dBFS"] = peaks(mix)
        print(f"run: {figures['seconds']:.1f} s, {figures['lufs']:.1f} LUFS "
              f"({figures['lufs phone']:.1f} through the phone model), peak "
              f"{figures['sample peak dBFS']:.1f} dBFS (true {figures['true peak dBFS']:.1f})")
        if args.spectrogram:
            spectrogram(mix, report, args.spectrogram, args.at, 8.0,
                        f"A busy stretch of a run (seed {args.seed}, bot skill {args.bot_skill}): "
                        "the mix, the hazards' posts marked")
        figures["hazards"] = {}
        everything = set(renderer.bank["sounds"])
        for hazard, events in HAZARDS.items():
            if hazard == "crusher warning":
                continue  # a loop: heard at moments in the glow, below
            mine = renderer.sounds_of(events)
            times = post_times(report, events, renderer.retrigger_of(mine))
            if not times:
                continue
            window = min(max(renderer.length_of(mine), SHORTEST_WINDOW), LONGEST_WINDOW)
            key = hazard.replace(" ", "-")
            stem, _ = renderer.render(key, mine, run)
            rest, _ = renderer.render(key + "-rest", everything - mine, run)
            row = {"posts": len(times)}
            for label, model in (("full range", False), ("phone", True)):
                margins = stand_out(stem, rest, times, model, window)
                share = float(np.mean([m >= MARGIN_DB for m in margins])) if margins else 0.0
                row[label] = {"share": share, "median margin dB": float(np.median(margins))
                              if margins else float("nan")}
            figures["hazards"][hazard] = row
            print(f"{hazard:16s} {len(times):4d} posts: stands out in "
                  f"{row['full range']['share']:4.0%} full range "
                  f"(median {row['full range']['median margin dB']:+.1f} dB), "
                  f"{row['phone']['share']:4.0%} on a phone "
                  f"(median {row['phone']['median margin dB']:+.1f} dB)")
        crusher = crusher_rise(renderer)
        figures["hazards"]["crusher warning"] = crusher
        for label in ("full range", "phone"):
            row = crusher[label]
            print(f"crusher warning, {label}: rises {row['rise dB']:+.1f} dB from {GLOW_FAR:g} m "
                  f"to {GLOW_NEAR:g} m; stands out at {row['share']:.0%} of "
                  f"{row['samples in the glow']} moments in the glow "
                  f"(median {row['median margin dB']:+.1f} dB)")
        print(f"crusher warning: {crusher['share above 300 Hz']:.0%} of its energy above "
              f"{PHONE_CUTOFF:g} Hz")
        if args.json:
            with open(args.json, "w") as file:
                json.dump(figures, file, indent=2)
        if args.check:
            return check(figures)
        return 0
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


def check(figures):
    faults = []
    if abs(figures["lufs"] - GOAL_LUFS) > GOAL_LU:
        faults.append(f"loudness {figures['lufs']:.1f} LUFS is not {GOAL_LUFS:g} +-{GOAL_LU:g}")
    if figures["true peak dBFS"] > GOAL_PEAK_DBFS:
        faults.append(f"peak {figures['true peak dBFS']:.1f} dBFS is above {GOAL_PEAK_DBFS:g}")
    for hazard in GOALS:
        row = figures["hazards"].get(hazard)
        if row is None:
            continue
        for label in ("full range", "phone"):
            if row[label]["share"] < GOAL_SHARE:
                faults.append(f"{hazard} stands out in {row[label]['share']:.0%} of its posts "
                              f"({label})")
    for label in ("full range", "phone"):
        rise = figures["hazards"]["crusher warning"][label]["rise dB"]
        if not rise >= GOAL_RISE_DB:
            faults.append(f"the crusher warning rises {rise:.1f} dB ({label})")
    for fault in faults:
        print("goal missed: " + fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
