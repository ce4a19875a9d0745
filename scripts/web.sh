#!/usr/bin/env bash
# Builds the game for a browser page into build-web/ (HALBROOK_WEB_BUILD_DIR moves it): the page
# (index.html), halbrook.js, halbrook.wasm and the packed content (halbrook.data), with
# Emscripten from Debian and the libraries built for it from Debian's sources (cached under
# build-web/deps), the app's manifest, icons and offline worker, and a certificate for this
# machine (build-web/tls, made once with openssl, anew when the machine's addresses change).
# Then serves the page on http://localhost:8080/ (HALBROOK_WEB_PORT) and on this machine's
# addresses, and over HTTPS on port 8443 (HALBROOK_WEB_HTTPS_PORT), which a phone on the same
# network needs for its motion sensor. --no-serve only builds.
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
cp "$root/web/manifest.webmanifest" "$build/manifest.webmanifest"
python3 "$root/scripts/web_icons.py" "$build"
# The offline worker names the build it keeps: a new build is a new worker, which the browser
# installs in place of the old one.
build_id="$(cd "$build" && cat index.html halbrook.js halbrook.wasm halbrook.data manifest.webmanifest \
    icon-192.png icon-512.png | sha256sum | cut -c1-16)"
sed "s/@HALBROOK_BUILD@/$build_id/" "$root/web/sw.js" > "$build/sw.js"
echo "web.sh: the page is in $build ($(du -ch "$build"/halbrook.* | tail -n1 | cut -f1) before compression, build $build_id)"

# A certificate of this machine's own, for each name a phone may open the page by. Its key stays
# in tls/, which the server never serves; the certificate itself is served for the phone to
# trust (see the README).
tls="$build/tls"
names="DNS:localhost,IP:127.0.0.1"
for address in $(hostname -I 2>/dev/null || true); do
    names="$names,IP:$address"
done
if [ ! -f "$tls/key.pem" ] || [ "$(cat "$tls/names" 2>/dev/null)" != "$names" ]; then
    mkdir -p "$tls"
    chmod 700 "$tls"
    openssl req -x509 -newkey rsa:2048 -nodes -days 825 -subj "/CN=Halbrook on $(hostname)" \
        -keyout "$tls/key.pem" -out "$tls/cert.pem" -addext "subjectAltName=$names" \
        -addext "basicConstraints=critical,CA:TRUE" \
        -addext "keyUsage=critical,digitalSignature,keyCertSign" \
        -addext "extendedKeyUsage=serverAuth" 2>/dev/null
    echo "$names" > "$tls/names"
fi
cp "$tls/cert.pem" "$build/halbrook-cert.pem"

if [ "$serve" -eq 1 ]; then
    exec python3 "$root/scripts/web_serve.py" "$build" "${HALBROOK_WEB_PORT:-8080}" \
        "${HALBROOK_WEB_HTTPS_PORT:-8443}" "$tls/cert.pem" "$tls/key.pem"
fi
