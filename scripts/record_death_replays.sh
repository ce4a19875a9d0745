#!/usr/bin/env bash
# Records content/replays/deaths/<cause>.replay again: for each cause of death the bot can
# show, the shortest of its runs over a few skills and seeds that the crusher ends with that
# cause, with the seed and the frame of the catch in the replay's header (the death cause test
# reads them). Run it when the course or the physics change and the test says a replay no
# longer ends as it did. The stamina replay is played by hand, the same on any seed: only its
# catch frame is measured again.
#   bash scripts/record_death_replays.sh [BINARY] [JOBS]    (BINARY: build/halbrook, JOBS: 6)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${1:-$root/build/halbrook}"
jobs="${2:-6}"
deaths="$root/content/replays/deaths"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

run_bot() {  # skill seed
    local out="$scratch/$1-$2"
    "$game" --headless --bot --bot-skill "$1" --seed "$2" --record "$out.replay" \
        --report "$out.json" >/dev/null 2>&1 || true
}
export -f run_bot
export game scratch
# Weaker players die sooner (and of more causes); the skilled bot on the seeds --stats plays
# is the one an arm catches now and then.
{
    for skill in 0 0.2 0.5; do
        for seed in $(seq 0 59); do echo "$skill scan$seed"; done
    done
    for seed in $(seq 0 199); do echo "1 $seed"; done
} | xargs -P "$jobs" -n 2 bash -c 'run_bot "$0" "$1"'

# The stamina replay on seeds whose first pieces stand clear of the skater's way.
for seed in $(seq 1 40); do echo "calm$seed"; done | xargs -P "$jobs" -I{} "$game" --headless \
    --scene 1 --seed {} --replay "$deaths/stamina.replay" --frames 3000 \
    --report "$scratch/stamina-{}.json" >/dev/null 2>&1

/usr/bin/python3 - "$scratch" "$deaths" <<'PY'
import glob, json, os, re, sys
scratch, deaths = sys.argv[1], sys.argv[2]
def catch(report):
    events = [e for e in json.load(open(report))["events"] if e["kind"] == "death"]
    return (events[0]["name"], events[0]["frame"]) if events else (None, None)
best = {}
for report in glob.glob(os.path.join(scratch, "[0-9]*-*.json")):
    skill, seed = os.path.basename(report)[:-5].split("-", 1)
    cause, frame = catch(report)
    if cause and (cause not in best or frame < best[cause][2]):
        best[cause] = (skill, seed, frame, report[:-5] + ".replay")
for cause, (skill, seed, frame, replay) in sorted(best.items()):
    path = os.path.join(deaths, cause + ".replay")
    title = open(path).readline() if os.path.exists(path) else "# " + cause + "\n"
    with open(path, "w") as out:
        out.write(title)
        out.write("# Recorded by the bot (--bot-skill %s).\n# seed %s\n# caught at frame %d\n"
                  % (skill, seed, frame))
        out.write(open(replay).read())
    print("%-10s seed %-8s frame %6d" % (cause, seed, frame))
for n in range(1, 41):
    cause, frame = catch(os.path.join(scratch, "stamina-calm%d.json" % n))
    if cause != "stamina":
        continue
    path = os.path.join(deaths, "stamina.replay")
    text = re.sub(r"(?m)^# seed \S+$", "# seed calm%d" % n, open(path).read())
    text = re.sub(r"(?m)^# caught at frame \d+$", "# caught at frame %d" % frame, text)
    open(path, "w").write(text)
    print("%-10s seed calm%-4d frame %6d" % ("stamina", n, frame))
    break
PY
