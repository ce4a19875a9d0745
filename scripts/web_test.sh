#!/usr/bin/env bash
# The browser stage of the test run: builds the page (scripts/web.sh --no-serve), then drives it
# in Debian's headless Chromium with puppeteer-core (tests/web/browser_test.mjs, installed with
# npm ci from its lock file; puppeteer-core downloads no browser). The replay's report from the
# page is compared with the native game's (build/halbrook, made by scripts/build.sh first).
# Then the page as a phone game (tests/web/phone_test.mjs: scale 3, held sideways, no motion,
# HTTPS, a lost context, calibration, the overlay by touch, two tabs, full storage, offline), and
# its sound at the speakers (tests/web/sound_test.mjs: held back until a tap, music, a swipe,
# a pause).
# Writes the screenshots, the report, its differences from the native one, the page's timings,
# the phone's and the sound's figures into build-web/test-output.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HALBROOK_WEB_BUILD_DIR:-$root/build-web}"
native="${HALBROOK_BUILD_DIR:-$root/build}/halbrook"
out="$build/test-output"

# Debian's npm, unless a Node.js that brings its own is installed.
if ! command -v npm >/dev/null; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends npm
fi

"$root/scripts/web.sh" --no-serve
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)

mkdir -p "$out"
prefs="$(mktemp -d)"
trap 'rm -rf "$prefs"' EXIT
"$native" --headless --scene 1 --seed browser-replay --replay "$root/content/replays/demo.replay" \
    --frames 1200 --prefs "$prefs/prefs.db" --report "$out/native-replay-report.json"
# A page that stops answering fails the stage in minutes, not at the end of the CI run.
timeout --kill-after=10 600 \
    node "$root/tests/web/browser_test.mjs" "$build" "$out" "$out/native-replay-report.json"
timeout --kill-after=10 600 node "$root/tests/web/phone_test.mjs" "$build" "$out"
timeout --kill-after=10 300 node "$root/tests/web/sound_test.mjs" "$build" "$out"
gzip -9 -c "$build/halbrook.wasm" "$build/halbrook.js" "$build/halbrook.data" "$build/index.html" |
    wc -c | awk '{ printf "web: the page downloads %.2f MB compressed (gzip -9)\n", $1 / 1e6 }'
