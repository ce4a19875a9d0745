#!/usr/bin/env bash
# Fails on an include that goes against the layers: the engine (src/platform) never includes the
# game; each engine folder and each game folder includes only folders below its own layer; the
# third-party libraries appear only in the .cpp files of the engine folder that wraps them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root/src"

# Layer of each folder, lowest first. Folders of one layer are peers: none includes another.
# A subsystem's own subfolders (player/input, procgen/mappers) count as the subsystem.
layer_of() {
    case "$1" in
        platform/core) echo 0 ;;
        platform/input) echo 1 ;;
        platform/scene) echo 2 ;;
        platform/physics | platform/render | platform/ui | platform/audio | platform/prefs) echo 3 ;;
        platform/ads | platform/content | platform/remote) echo 4 ;;
        platform/runtime | platform/openal) echo 5 ;;
        # The browser page draws with the desktop's renderer, widgets and sound, built for it.
        platform/desktop) echo 6 ;;
        platform/web) echo 7 ;;
        shared) echo 10 ;;
        player) echo 11 ;;
        score) echo 12 ;;
        presentation | procgen) echo 13 ;;
        obstacles | ads) echo 14 ;;
        flow) echo 15 ;;
        menus) echo 16 ;;
        scenes) echo 17 ;;
        app) echo 18 ;;
        *) echo "" ;;
    esac
}

# The folder a source path counts in: platform/<name> or the game subsystem.
group_of() {
    case "$1" in
        platform/*) echo "$1" | cut -d/ -f1-2 ;;
        *) echo "$1" | cut -d/ -f1 ;;
    esac
}

# Which folder may include a third-party library's headers.
library_home() {
    case "$1" in
        bt* | Bullet* | LinearMath/*) echo "platform/physics" ;;
        sqlite3.h) echo "platform/prefs" ;;
        yaml-cpp/*) echo "platform/content platform/desktop" ;;
        httplib.h | nlohmann/* | openssl/*) echo "platform/remote" ;;
        AL/*) echo "platform/openal platform/web" ;;
        SDL*.h | GL/* | GLES*/* | imgui* | png.h) echo "platform/desktop platform/web" ;;
        emscripten* | emscripten/*) echo "platform/web" ;;
        *) echo "" ;;
    esac
}

failures=0
fail() {
    echo "layers: $1"
    failures=$((failures + 1))
}

while IFS= read -r file; do
    from_group=$(group_of "$file")
    from_layer=$(layer_of "$from_group")
    if [ -z "$from_layer" ]; then
        fail "src/$file: its folder '$from_group' has no layer in scripts/check_layers.sh"
        continue
    fi
    while IFS=: read -r line target; do
        to_group=$(group_of "$target")
        [ "$to_group" = "$from_group" ] && continue
        to_layer=$(layer_of "$to_group")
        if [ -z "$to_layer" ]; then
            fail "src/$file:$line includes \"$target\" from a folder with no layer"
        elif [ "$to_layer" -ge "$from_layer" ]; then
            fail "src/$file:$line: $from_group includes $to_group (\"$target\"), which is not below it"
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
        sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/' || true)
    while IFS=: read -r line library; do
        home=$(library_home "$library")
        [ -z "$home" ] && continue
        case "$file" in
            *.cpp) ;;
            *) fail "src/$file:$line: <$library> belongs in a .cpp of $home, not in a header" ;;
        esac
        case " $home " in
            *" $from_group "*) ;;
            *) fail "src/$file:$line: <$library> may be used only in $home" ;;
        esac
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*<' "$file" |
        sed 's/^\([0-9]*\):[^<]*<\([^>]*\)>.*/\1:\2/' || true)
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)

if [ "$failures" -gt 0 ]; then
    echo "layer check failed: $failures include(s) against the layers"
    exit 1
fi
