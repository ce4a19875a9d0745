#!/usr/bin/env bash
# Fails when a C++ source of the tree does not follow .clang-format.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.h' '*.cpp')
[ ${#files[@]} -eq 0 ] && exit 0
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/halbrook-format.log; then
    grep -E '^[^ ].*(warning|error):' /tmp/halbrook-format.log | cut -d: -f1 | sort -u | sed 's/^/  not formatted: /'
    echo "format check failed: run  clang-format -i \$(git ls-files '*.h' '*.cpp')"
    exit 1
fi
