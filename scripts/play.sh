#!/usr/bin/env bash
# Installs what is missing, builds, and plays the game. Until the desktop window exists this
# plays a recorded demo session headless and prints what happened; any halbrook options given
# here replace the demo's.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build="${HALBROOK_BUILD_DIR:-$root/build}"
if [ $# -eq 0 ]; then
    echo "halbrook: no window yet; playing the demo session headless"
    set -- --headless --replay "$root/content/replays/demo.replay" --frames 1200
fi
exec "$build/halbrook" "$@"
