#!/usr/bin/python3
"""Hears whether the window sounds as a rendered session (--audio) of the same replay does.

Plays a session in the window on an X display, its sound written by OpenAL Soft's wave
backend (a config file named by ALSOFT_CONF), and headless with --audio; the two reports must
be the same. The session waits in the main menu until the window's sounds are synthesized,
clicks Play, waits, then plays a replay's input in the gameplay scene. The window's file starts
earlier (the device opens before the first frame), so the two are lined up by cross-correlation
of what follows Play. Then, from SETTLED seconds after Play:

- the stretch before the first sound the replay posts (the run's music alone) matches sample for
  sample, to MUSIC_LSB of 16-bit full scale (measured: 1.5 in every run);
- the whole stretch is as loud in both, to LEVEL_DB (measured: at most 0.44 dB);
- blocks of BLOCK seconds are as loud in both, each lined up anew within PERIODS_EARLY of the
  last, to BLOCK_DB, in at least BLOCK_SHARE of the blocks (measured: 79-100 %);
- each third-octave band over the stretch is as loud in both, to BAND_DB (measured: at most
  4.0 dB);
- the sample peaks match to PEAK_DB (measured: at most 2.2 dB).

Once the game posts sounds the two cannot match sample for sample, and the tolerances are what
that moves, measured over a dozen runs, some of them beside a whole test run on six cores: the
window plays on real frame time, so a sound starts at the device's next mixing period rather
than at its frame's sample (a loop keeps that offset), the limiter's gain reaches the device a
period early or late against a hit's start (the peaks), and fades, ducks and retrigger times
run on the real length of each frame, which a busy machine stretches (the bands and blocks
around the swipes, which duck the music). The window's frames are each a little longer than
the replay's 1/60 s (a frame waits at least that long), so its sounds drift later against the
music, which the device plays on its own clock: by about 0.1 s 9 s into the session (the
blocks follow it). The session ends 2 s after the demo's wall hit: in a shorter one, the hit
came so late in the window that the end of the comparison (the window's file less its last
CLOSING seconds) cut it short there, its 2.5 kHz band 4.5 dB apart. A
fault in the window's mixing misses them by far: the music alone off by a gain, a rate
or a pan, a sound missing or one that never fades out (with the frame's seconds not handed to
the mixer, as the window once did: the music 10,000 LSB apart, the loudness 7.8 dB, every
block and a band 10 dB).

Usage: scripts/compare_window_sound.py --display :N [--binary build/halbrook]
       [--replay content/replays/demo.replay] [--frames 420] [--seed demo1] [--json FILE]
Exits 1, saying which figure missed, when they differ by more.
"""

import argparse
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

import numpy as np
from scipy import signal

from measure_sound import CENTRES, FRAME, RATE, ROOT, band_levels, db

# Frames in the main menu before Play: the window's synthesis is done well before.
MENU_FRAMES = 150
# Frames from Play to the replay's first input, and seconds after Play the comparison starts:
# the menu music's fade and the limiter's gain after the scene change move over real frame
# time (the run's music was still 3 % apart 0.25 s after Play).
WAIT_FRAMES = 90
SETTLED = 0.6
# Seconds at the end of the window's file left out.
CLOSING = 0.3
MUSIC_LSB = 8
BLOCK = 0.2
BLOCK_DB, BLOCK_SHARE = 1.5, 0.6
BAND_DB = 6.0
PEAK_DB = 3.0
LEVEL_DB = 1.0
# How much earlier or later than the music a sound may start in the window: the device mixes
# ahead in periods (OpenAL Soft's default is 3 of 1024 samples), and a sound starts at the next
# one.
PERIODS_EARLY = 0.05
# Seconds before the first sound after Play that the music alone is compared up to: in one run
# of a dozen the window's sound left the music's 60 ms before the first sound was posted (the
# cause is not known), and a sound may start a mixing period early.
MUSIC_MARGIN = 0.15
# Blocks and bands quieter than this (dBFS) are not compared.
QUIET_DB = -60.0


def read_wave(path):
    """Stereo samples (full scale 1) of a WAV file of 16-bit or float samples, the extensible
    form included, as OpenAL Soft's wave backend writes it."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise RuntimeError(f"{path} is not a WAV file")
    position, form = 12, None
    while position + 8 <= len(data):
        chunk, size = data[position:position + 4], struct.unpack("<I", data[position + 4:position + 8])[0]
        body = data[position + 8:position + 8 + size]
        if chunk == b"fmt ":
            tag, channels, rate, _, _, bits = struct.unpack("<HHIIHH", body[:16])
            if tag == 0xFFFE:
                tag = struct.unpack("<H", body[24:26])[0]
            form = (tag, channels, rate, bits)
        elif chunk == b"data":
            if form is None:
                raise RuntimeError(f"{path} has its samples before their format")
            tag, channels, rate, bits = form
            if channels != 2 or rate != RATE:
                raise RuntimeError(f"{path} is {channels} channels at {rate} Hz, not stereo at "
                                   f"{RATE}")
            if tag == 3 and bits == 32:
                samples = np.frombuffer(body, "<f4").astype(np.float64)
            elif tag == 1 and bits == 16:
                samples = np.frombuffer(body, "<i2") / 32768.0
            else:
                raise RuntimeError(f"{path} has samples of format {tag}, {bits} bits")
            return samples[:len(samples) // 2 * 2].reshape(-1, 2)
        position += 8 + size + (size & 1)
    raise RuntimeError(f"{path} has no samples")


def rms_db(samples):
    return db(np.sqrt(np.mean(samples ** 2)))


def session(replay, path):
    """Writes the session both play: the main menu until every sound is synthesized in the
    window too (its music waits for that), Play, then `replay`'s input in the gameplay scene.
    Returns the frame Play is clicked on. The replay's own first frames (its screen, a device)
    come after Play; the session's screen is --screen."""
    lines = [f"{MENU_FRAMES} click PlayButton"]
    with open(replay) as file:
        for line in file:
            words = line.split()
            if words and not words[0].startswith("#"):
                moved = int(words[0]) + MENU_FRAMES + WAIT_FRAMES
                lines.append(" ".join([str(moved)] + words[1:]))
    with open(path, "w") as file:
        file.write("\n".join(lines) + "\n")
    return MENU_FRAMES


def play(args, work):
    """The window's and the headless session's sound and reports, and the frame of Play."""
    window_wav = os.path.join(work, "window.wav")
    config = os.path.join(work, "alsoft.conf")
    with open(config, "w") as file:
        file.write(f"[general]\ndrivers = wave\nfrequency = {RATE}\nchannels = stereo\n"
                   f"[wave]\nfile = {window_wav}\n")
    replay = os.path.join(work, "session.replay")
    played = session(args.replay, replay)
    common = ["--scene", "0", "--seed", args.seed, "--replay", replay, "--frames",
              str(played + WAIT_FRAMES + args.frames), "--screen", args.screen]
    environment = dict(os.environ, DISPLAY=args.display, ALSOFT_CONF=config)
    window_report = os.path.join(work, "window.json")
    subprocess.run([args.binary, *common, "--prefs", os.path.join(work, "window.db"),
                    "--report", window_report], env=environment, check=True,
                   stdout=subprocess.DEVNULL)
    rendered_wav = os.path.join(work, "rendered.wav")
    rendered_report = os.path.join(work, "rendered.json")
    subprocess.run([args.binary, "--headless", *common, "--prefs",
                    os.path.join(work, "rendered.db"), "--audio", rendered_wav, "--report",
                    rendered_report], check=True, stdout=subprocess.DEVNULL)
    with open(window_report) as file:
        window_said = json.load(file)
    with open(rendered_report) as file:
        rendered_said = json.load(file)
    if window_said != rendered_said:
        raise RuntimeError("the window played another session than the headless game: the "
                           "reports differ")
    return read_wave(window_wav), read_wave(rendered_wav), rendered_said, played


def first_sound(report, after):
    """Seconds to the first sound posted after frame `after`, the music's aside."""
    frames = [event["frame"] for event in report["events"] if event["kind"] == "audio" and
              event["frame"] > after and "Music" not in event["name"]]
    return min(frames) * FRAME if frames else float("inf")


def lag_of(window, piece, around=None, reach=None):
    """Samples into `window` where `piece` fits best: anywhere, or within `reach` of `around`."""
    low = 0 if around is None else max(0, around - reach)
    high = len(window) if around is None else min(len(window), around + reach + len(piece))
    if high - low < len(piece):
        return None
    correlation = signal.correlate(window[low:high].mean(axis=1), piece.mean(axis=1),
                                   mode="valid", method="fft")
    return low + int(np.argmax(correlation))


def compare(window, rendered, report, played):
    """Figures of how alike the two are, from a little after Play to the window's end. Each
    block is lined up on its own, within PERIODS_EARLY of the last one's lag, so that the
    comparison follows the window's sound as a held-up frame moves it on."""
    start = int((played * FRAME + SETTLED) * RATE)
    music_end = int((first_sound(report, played + 1) - MUSIC_MARGIN) * RATE)
    if music_end - start < int(BLOCK * RATE):
        raise RuntimeError("the replay posts a sound too soon after Play to hear the music alone")
    # Lined up on the music after Play: before it, the window's menu music started when its
    # sound was ready, later than in the rendered file.
    lag = lag_of(window, rendered[start:music_end]) - start
    figures = {"lag seconds": lag / RATE}
    figures["music alone, most LSB apart"] = float(
        np.abs(window[start + lag:music_end + lag] - rendered[start:music_end]).max() * 32768)
    block, reach = int(BLOCK * RATE), int(PERIODS_EARLY * RATE)
    # The window stops writing when it closes, and the last samples it writes may be cut short.
    end = len(window) - int(CLOSING * RATE)
    differences, heard, theirs = [], [], []
    for at in range(start, len(rendered) - block + 1, block):
        found = lag_of(window[:end], rendered[at:at + block], at + lag, reach)
        if found is None:
            break
        lag = found - at
        mine, piece = window[found:found + block], rendered[at:at + block]
        heard.append(mine)
        theirs.append(piece)
        if max(rms_db(mine), rms_db(piece)) > QUIET_DB:
            differences.append(abs(rms_db(mine) - rms_db(piece)))
    if len(theirs) * block < len(rendered) - start - 2 * RATE:
        raise RuntimeError(f"the window's sound ends {len(theirs) * block / RATE:.2f} s after "
                           f"the comparison starts, of {(len(rendered) - start) / RATE:.2f} s")
    heard, theirs = np.concatenate(heard), np.concatenate(theirs)
    figures["seconds compared"] = len(theirs) / RATE
    figures["lag at the end seconds"] = lag / RATE
    figures["level difference dB"] = abs(rms_db(heard) - rms_db(theirs))
    figures["blocks compared"] = len(differences)
    figures["share of blocks within dB"] = float(np.mean(np.array(differences) <= BLOCK_DB))
    figures["worst block dB"] = float(max(differences))
    mine, others = band_levels(heard.mean(axis=1)), band_levels(theirs.mean(axis=1))
    loud = np.maximum(mine, others) > QUIET_DB
    apart = np.abs(mine - others)[loud]
    figures["worst band dB"] = float(apart.max())
    figures["worst band Hz"] = float(np.array(CENTRES)[loud][np.argmax(apart)])
    figures["peak difference dB"] = abs(db(np.abs(heard).max()) - db(np.abs(theirs).max()))
    return figures


def misses(figures):
    faults = []
    if figures.get("music alone, most LSB apart", 0) > MUSIC_LSB:
        faults.append(f"the music alone differs by {figures['music alone, most LSB apart']:.0f} "
                      f"LSB (at most {MUSIC_LSB})")
    if figures["level difference dB"] > LEVEL_DB:
        faults.append(f"the loudness differs by {figures['level difference dB']:.2f} dB (at most "
                      f"{LEVEL_DB})")
    if figures["share of blocks within dB"] < BLOCK_SHARE:
        faults.append(f"only {figures['share of blocks within dB']:.0%} of the blocks are as loud "
                      f"to {BLOCK_DB} dB (at least {BLOCK_SHARE:.0%})")
    if figures["worst band dB"] > BAND_DB:
        faults.append(f"a band differs by {figures['worst band dB']:.1f} dB (at most {BAND_DB})")
    if figures["peak difference dB"] > PEAK_DB:
        faults.append(f"the peaks differ by {figures['peak difference dB']:.1f} dB (at most "
                      f"{PEAK_DB})")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--display", required=True)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "halbrook"))
    parser.add_argument("--replay", default=os.path.join(ROOT, "content", "replays", "demo.replay"))
    parser.add_argument("--frames", type=int, default=420)
    parser.add_argument("--seed", default="demo1")
    # A small window draws quickly, so that it keeps to the replay's frame rate.
    parser.add_argument("--screen", default="270x480")
    parser.add_argument("--json")
    parser.add_argument("--keep", help="a folder to keep the two files in")
    args = parser.parse_args()
    work = args.keep or tempfile.mkdtemp(prefix="halbrook-window-sound-")
    os.makedirs(work, exist_ok=True)
    try:
        figures = compare(*play(args, work))
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
    print(json.dumps(figures, indent=2))
    if args.json:
        with open(args.json, "w") as file:
            json.dump(figures, file, indent=2)
    faults = misses(figures)
    for fault in faults:
        print("the window differs: " + fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
