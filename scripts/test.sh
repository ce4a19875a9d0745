#!/usr/bin/env bash
# Installs what is missing, runs the cheap checks, builds, runs every test under the sanitizers,
# fuzzes each reader of outside input for a short time, builds the browser page and tests it
# in headless Chromium, then runs every test of the normal build (its ctest summary closes
# the output).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"

# Cheap checks: seconds each and no build needed, so they run first. Formatting stays first.
"$root/scripts/check_format.sh"
"$root/scripts/check_layers.sh"

"$root/scripts/build.sh"
"$root/scripts/sanitize.sh"
# Every reader of outside input fuzzed for a short fixed time: an input that crashes fails CI.
"$root/scripts/fuzz.sh"
# The browser build, driven in headless Chromium (its libraries are built once and kept).
"$root/scripts/web_test.sh"
build="${HALBROOK_BUILD_DIR:-$root/build}"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300
