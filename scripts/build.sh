#!/usr/bin/env bash
# Configures and builds the game and its tests in build/ (Release with debug info), with every
# compiler warning an error; HALBROOK_CMAKE_ARGS is passed on to CMake after our options.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HALBROOK_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${HALBROOK_BUILD_TYPE:-RelWithDebInfo}" \
    -DHALBROOK_WERROR=ON ${HALBROOK_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" --parallel "$(nproc)"
