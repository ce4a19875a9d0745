#!/usr/bin/env bash
# Configures and builds the game and its tests in build/ (Release with debug info), with every
# compiler warning an error; HALBROOK_CMAKE_ARGS is passed on to CMake after our options.
# Targets named as arguments (`scripts/build.sh halbrook`) are built alone.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HALBROOK_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${HALBROOK_BUILD_TYPE:-RelWithDebInfo}" \
    -DHALBROOK_WERROR=ON ${HALBROOK_CMAKE_ARGS:-} >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
