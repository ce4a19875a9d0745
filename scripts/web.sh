#!/usr/bin/env bash
# Builds the game for a browser page into build-web/ (HALBROOK_WEB_BUILD_DIR moves it): the page
# (index.html), halbrook.js, halbrook.wasm and the packed content (halbrook.data), with
# Emscripten from Debian and the libraries built for it from Debian's sources (cached under
# build-web/deps). Then serves the page on http://localhost:8080/ (HALBROOK_WEB_PORT) and on
# this machine's addresses, for a phone on the same network. --no-serve only builds.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HALBROOK_WEB_BUILD_DIR:-$root/build-web}"
export HALBROOK_WEB_DEPS="${HALBROOK_WEB_DEPS:-$build/deps}"
export NODE_PATH=/usr/share/nodejs  # Emscripten's optimiser finds Debian's acorn there
serve=1
for argument in "$@"; do
    case "$argument" in
        --no-serve) serve=0 ;;
        *) echo "web.sh: unknown option $argument (only --no-serve)" >&2; exit 2 ;;
    esac
done

"$root/scripts/setup.sh"
"$root/scripts/web_deps.sh"
emcmake cmake -S "$root" -B "$build/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DHALBROOK_WERROR=ON -DHALBROOK_WEB_DEPS="$HALBROOK_WEB_DEPS/prefix" >/dev/null
cmake --build "$build/game" --parallel "${HALBROOK_WEB_JOBS:-$(nproc)}"
for file in index.html halbrook.js halbrook.wasm halbrook.data; do
    cp "$build/game/$file" "$build/$file"
done
echo "web.sh: the page is in $build ($(du -ch "$build"/halbrook.* | tail -n1 | cut -f1) before compression)"

if [ "$serve" -eq 1 ]; then
    exec python3 "$root/scripts/web_serve.py" "$build" "${HALBROOK_WEB_PORT:-8080}"
fi
