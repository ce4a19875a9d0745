#!/usr/bin/env bash
# The sanitizer stage: builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs every test under them. Any leak, bad
# access or undefined behaviour in our code fails the stage; scripts/sanitizers/lsan.supp lists
# the leaks of the libraries under the window that are not ours to fix.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HALBROOK_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
# Set before the build too: test discovery runs the instrumented test programs.
export LSAN_OPTIONS="suppressions=$root/scripts/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Debug: with the sanitizers GCC compiles five times faster at -O0 than at -O2.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DHALBROOK_SANITIZE=ON -DHALBROOK_BENCH=OFF -DHALBROOK_WERROR=ON ${HALBROOK_CMAKE_ARGS:-} >/dev/null
# Only what the tests run: the two test programs and the game they start.
cmake --build "$build" --parallel "$(nproc)" --target halbrook halbrook_tests halbrook_desktop_tests

# Mesa unloads its software GL driver when SDL closes the X display; whatever the driver still
# held then looks leaked, since LeakSanitizer no longer sees the driver's memory. Loaded up front,
# the driver stays: its memory is scanned like any other. The driver comes ahead of the sanitizer
# runtime in the list of loaded libraries, which the runtime must be told is fine.
driver="/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so"
if [ -f "$driver" ]; then
    export LD_PRELOAD="$driver${LD_PRELOAD:+:$LD_PRELOAD}"
    export ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
fi
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300
