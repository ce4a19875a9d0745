#!/usr/bin/env bash
# The pictures a new player meets, at a tall phone's, a small phone's and a landscape window's
# size: the main menu, a run's first frame, a busy stretch, the crusher closing in, the death
# screen with a new best, and the pause panel. Each from a fresh preference store, so the
# demo's first death is a new best.
#   bash scripts/screenshots.sh OUTDIR [BINARY]      (needs xvfb-run; BINARY: build/halbrook)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:?usage: screenshots.sh OUTDIR [BINARY]}"
game="${2:-$root/build/halbrook}"
mkdir -p "$out"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The demo without the screen it was written for: played on each size's own screen, so the
# landscape window's pictures are landscape (a replay turns the window to its own shape).
demo="$scratch/demo.replay"
grep -v ' screen ' "$root/content/replays/demo.replay" >"$demo"

# The demo with a press of back in a busy stretch: the run pauses there.
paused="$scratch/paused.replay"
{ grep -v '^#' "$demo"; echo "330 back"; } | sort -n -s -k1,1 >"$paused"

shoot() {  # name size frames [options...]
    local name="$1" size="$2" frames="$3"
    shift 3
    rm -f "$scratch/prefs.db"
    xvfb-run -a -s "-screen 0 2000x2000x24" "$game" --screen "$size" --prefs "$scratch/prefs.db" \
        --screenshot "$out/${name}_${size}.png" --frames "$frames" "$@"
}

for size in 1080x1920 540x960 1280x720; do
    shoot menu "$size" 30 --scene 0
    shoot first-frame "$size" 1 --scene 1 --seed demo1
    shoot busy "$size" 330 --scene 1 --seed demo1 --replay "$demo"
    shoot crusher-near "$size" 740 --scene 1 --seed demo1 --replay "$demo"
    shoot new-best "$size" 900 --scene 1 --seed demo1 --replay "$demo"
    shoot paused "$size" 360 --scene 1 --seed demo1 --replay "$paused"
done
echo "screenshots in $out"
