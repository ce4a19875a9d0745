#!/usr/bin/env -S /usr/bin/python3
"""Renders the balance statistics (the JSON that `halbrook --stats --report FILE` writes) as
PNG plots: the spread of run length for each player before and after the tuning, and why the
runs ended. Needs Debian's python3-matplotlib (scripts/packages.txt), hence /usr/bin/python3.

    /usr/bin/python3 scripts/plot_balance.py docs/balance docs

reads docs/balance/{before,after}-{skill1,skill03,straight,idle}.json and writes
docs/balance-run-length.png and docs/balance-causes.png.
"""
import json
import sys
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

PLAYERS = [("skill1", "bot, skill 1"), ("skill03", "bot, skill 0.3"),
           ("straight", "straight ahead only"), ("idle", "does nothing")]
STAGES = [("before", "before tuning", "#9aa5b1"), ("after", "after tuning", "#d9822b")]


def load(folder, stage, player):
    path = Path(folder) / f"{stage}-{player}.json"
    return json.loads(path.read_text()) if path.exists() else None


def plot_run_length(folder, out):
    figure, axes = plt.subplots(1, len(PLAYERS), figsize=(16, 4), sharey=True)
    for axis, (player, title) in zip(axes, PLAYERS):
        for stage, label, colour in STAGES:
            stats = load(folder, stage, player)
            if stats is None:
                continue
            seconds = sorted(run["seconds"] for run in stats["runs"])
            shares = [(i + 1) / len(seconds) for i in range(len(seconds))]
            axis.step(seconds, shares, where="post", color=colour, label=label)
        axis.axvline(180, color="#444", linestyle=":", linewidth=1)
        axis.set_title(title)
        axis.set_xlabel("seconds until caught")
        axis.set_xscale("log")
    axes[0].set_ylabel("share of runs over by then")
    axes[0].legend(loc="lower right")
    figure.tight_layout()
    figure.savefig(Path(out) / "balance-run-length.png", dpi=90)


def plot_causes(folder, out):
    figure, axes = plt.subplots(1, 2, figsize=(12, 4), sharey=True)
    for axis, (player, title) in zip(axes, PLAYERS[:2]):
        width = 0.4
        stages = [(index, stage, label, colour, load(folder, stage, player))
                  for index, (stage, label, colour) in enumerate(STAGES)]
        # One order of causes for every stage, so that the bars side by side are the same cause.
        causes = []
        for *_, stats in stages:
            for cause in (stats or {}).get("causes", {}):
                if cause not in causes:
                    causes.append(cause)
        for index, stage, label, colour, stats in stages:
            if stats is None:
                continue
            counts = [stats["causes"].get(cause, 0) for cause in causes]
            offsets = [i + (index - 0.5) * width for i in range(len(causes))]
            axis.bar(offsets, counts, width, color=colour,
                     label=f"{label} (coins {stats['coinShare'] * 100:.0f} % of the score)")
        axis.set_xticks(range(len(causes)), causes)
        axis.set_title(f"{title}: why the crusher caught the skater")
        axis.legend()
    axes[0].set_ylabel("runs of 200")
    figure.tight_layout()
    figure.savefig(Path(out) / "balance-causes.png", dpi=90)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: plot_balance.py STATS_FOLDER OUTPUT_FOLDER")
    plot_run_length(sys.argv[1], sys.argv[2])
    plot_causes(sys.argv[1], sys.argv[2])


if __name__ == "__main__":
    main()
