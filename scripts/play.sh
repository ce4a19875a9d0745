#!/usr/bin/env bash
# Installs what is missing, builds the game alone (scripts/test.sh builds the tests and
# benchmarks), and plays it in its window. Options are passed on to halbrook (see README);
# without a display, try --headless.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" halbrook
build="${HALBROOK_BUILD_DIR:-$root/build}"
exec "$build/halbrook" "$@"
