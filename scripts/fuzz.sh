#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang 14 into build-fuzz/ and runs each for SECONDS
# (20 by default), up to HALBROOK_FUZZ_JOBS (4) at once. Each target starts from its seeds in
# content/ (or fuzz/seeds/) and from what earlier runs added to build-fuzz/corpus/<target>/;
# an input that crashes is kept in build-fuzz/artifacts/<target>/ and fails the script.
#     scripts/fuzz.sh [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HALBROOK_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-20}"
jobs="${HALBROOK_FUZZ_JOBS:-4}"

CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHALBROOK_FUZZ=ON -DHALBROOK_BENCH=OFF -DHALBROOK_WERROR=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target halbrook_fuzz

# Each target and where its seeds come from.
declare -A seeds=(
    [replay_fuzz]="$root/content/replays $root/fuzz/seeds/replay"
    [grid_matrix_fuzz]="$root/content/grids"
    [content_fuzz]="$root/content/scenes $root/content/pieces $root/content/templates"
    [remote_settings_fuzz]="$root/content/remote_settings.txt"
    [sound_bank_fuzz]="$root/content/sound_bank.yaml"
    [remote_document_fuzz]="$root/fuzz/seeds/remote_document"
    [prefs_rows_fuzz]="$root/fuzz/seeds/prefs_rows"
    [command_line_fuzz]="$root/fuzz/seeds/command_line"
    [http_response_fuzz]="$root/fuzz/seeds/http_response"
    [course_curve_fuzz]="$root/fuzz/seeds/course_curve"
)
for target in "${!seeds[@]}"; do
    mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
    for seed in ${seeds[$target]}; do
        find "$seed" -type f ! -name '*.md' -exec cp -n {} "$build/corpus/$target/" \;
    done
done

run_target() {
    local target=$1
    # The log of the run stays beside its artifacts; its last lines show when it fails.
    if ! "$build/fuzz/halbrook_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$target/" \
        "$build/corpus/$target" >"$build/artifacts/$target/run.log" 2>&1; then
        echo "fuzz: $target found a crash:" >&2
        tail -n 40 "$build/artifacts/$target/run.log" >&2
        return 1
    fi
    echo "fuzz: $target: $(grep -m1 'stat::number_of_executed_units' \
        "$build/artifacts/$target/run.log" | awk '{print $2}') inputs in ${seconds} s, no crash"
}
export -f run_target
export build seconds
printf '%s\n' "${!seeds[@]}" | sort | xargs -P "$jobs" -I{} bash -c 'run_target {}'
