#!/usr/bin/env bash
# Builds, for the browser, the libraries Debian ships only as native binaries: Bullet, yaml-cpp,
# Dear ImGui (with its SDL2 and OpenGL 3 backends and the C++ string helpers) and SDL2. Each is
# compiled with Emscripten from Debian's own source package, at the version the native build
# links, fetched by name from the archive this machine already uses, without touching its apt
# setup. The result lands in $1 (default build-web/deps/prefix) and is kept: a second run with
# the same versions does nothing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deps="${HALBROOK_WEB_DEPS:-$root/build-web/deps}"
prefix="$deps/prefix"
jobs="${HALBROOK_WEB_JOBS:-$(nproc)}"
export NODE_PATH=/usr/share/nodejs

# The source version of the native package the desktop build links, e.g. 3.24+dfsg-2.
native_version() {
    dpkg-query -W -f='${source:Version}' "$1"
}
declare -A source_of=(
    [bullet]=libbullet-dev
    [yaml-cpp]=libyaml-cpp-dev
    [imgui]=libimgui-dev
    [libsdl2]=libsdl2-dev
)
wanted=""
for src in bullet yaml-cpp imgui libsdl2; do
    wanted+="$src=$(native_version "${source_of[$src]}") "
done
# The flags every library and the game are compiled with: exceptions are caught (yaml-cpp and
# the game's content loading throw), and no threads (a page served over plain HTTP, as on a
# phone on the local network, gets no shared memory).
cflags="-O2 -fexceptions"
stamp="$prefix/.built"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted $cflags" ]; then
    exit 0
fi

# A private apt state that reads the machine's own archive as source packages.
apt_dir="$deps/apt"
mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$deps/src"
# Debian's own entries only (deb822 or one-line), as source entries.
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        >"$apt_dir/sources/debian.sources"
else
    grep -h '^deb .*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
        >"$apt_dir/sources/debian.list"
fi
apt_options=(-o "Dir::Etc::SourceParts=$apt_dir/sources" -o Dir::Etc::SourceList=/dev/null
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
    -o Debug::NoDropPrivs=true -o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" update -qq
rm -rf "$deps/src" && mkdir -p "$deps/src"
(cd "$deps/src" && apt-get "${apt_options[@]}" source -qq $wanted >/dev/null)

build_cmake() {  # source dir, build dir, CMake options...
    local source="$1" build="$2"
    shift 2
    emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >/dev/null
}

cd "$deps/src"
rm -rf "$prefix" "$deps/build"
mkdir -p "$prefix/lib" "$prefix/include"

build_cmake bullet-*/ "$deps/build/bullet" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_SHARED_LIBS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_BULLET3=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF \
    -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF
cmake --build "$deps/build/bullet" -j "$jobs" --target LinearMath BulletCollision BulletDynamics
cp "$deps"/build/bullet/src/LinearMath/libLinearMath.a \
    "$deps"/build/bullet/src/BulletCollision/libBulletCollision.a \
    "$deps"/build/bullet/src/BulletDynamics/libBulletDynamics.a "$prefix/lib/"
mkdir -p "$prefix/include/bullet"
(cd bullet-*/src && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)

build_cmake yaml-cpp-*/ "$deps/build/yaml-cpp" -DYAML_CPP_BUILD_TESTS=OFF \
    -DYAML_CPP_BUILD_TOOLS=OFF -DYAML_CPP_BUILD_CONTRIB=OFF -DYAML_BUILD_SHARED_LIBS=OFF
cmake --build "$deps/build/yaml-cpp" -j "$jobs"
cmake --install "$deps/build/yaml-cpp" >/dev/null

# SDL2 for the window, its GL context and events on the page; sound goes through OpenAL.
build_cmake libsdl2-*/ "$deps/build/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF \
    -DSDL_POWER=OFF -DSDL_HIDAPI=OFF
cmake --build "$deps/build/sdl2" -j "$jobs"
cmake --install "$deps/build/sdl2" >/dev/null

# Dear ImGui has no build system of its own: its core, the C++ string helpers and the two
# backends the game draws with, with the font rasteriser it bundles.
imgui_src="$(cd imgui-*/ && pwd)"
mkdir -p "$deps/build/imgui" "$prefix/include/imgui/backends"
cat >"$deps/build/imgui/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.16)
project(imgui CXX)
add_library(imgui STATIC $imgui_src/imgui.cpp $imgui_src/imgui_draw.cpp
    $imgui_src/imgui_tables.cpp $imgui_src/imgui_widgets.cpp
    $imgui_src/misc/cpp/imgui_stdlib.cpp $imgui_src/backends/imgui_impl_sdl.cpp
    $imgui_src/backends/imgui_impl_opengl3.cpp)
target_include_directories(imgui PRIVATE $imgui_src $prefix/include/SDL2)
EOF
build_cmake "$deps/build/imgui" "$deps/build/imgui/out"
cmake --build "$deps/build/imgui/out" -j "$jobs"
cp "$deps/build/imgui/out/libimgui.a" "$prefix/lib/"
cp "$imgui_src"/*.h "$imgui_src"/misc/cpp/*.h "$prefix/include/imgui/"
cp "$imgui_src"/backends/imgui_impl_sdl.h "$imgui_src"/backends/imgui_impl_opengl3.h \
    "$imgui_src"/backends/imgui_impl_opengl3_loader.h "$prefix/include/imgui/backends/"

echo "$wanted $cflags" >"$stamp"
