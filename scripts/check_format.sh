#!/usr/bin/env bash
# Fails when a C++ source of the tree does not follow .clang-format, and shows what clang-format
# would change in each such file as a diff. With --fix it reformats those files, and only those.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
fix=false
case "${1:-}" in
    "") ;;
    --fix) fix=true ;;
    *)
        echo "usage: scripts/check_format.sh [--fix]" >&2
        exit 2
        ;;
esac

# Files deleted but not yet committed are still listed by git: there is nothing to format.
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.h' '*.cpp' |
    while IFS= read -r file; do [ -f "$file" ] && echo "$file"; done)
[ ${#files[@]} -eq 0 ] && exit 0

# A folder of this run's own: several checks may run at once on one machine.
scratch="$(mktemp -d "${TMPDIR:-/tmp}/halbrook-format.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

# One clang-format over the whole tree finds the files that differ; each of them is then
# formatted again on its own to show the change.
if clang-format --dry-run --Werror "${files[@]}" 2>"$scratch/log"; then
    exit 0
fi
mapfile -t differing < <(grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error):' "$scratch/log" |
    sed -E 's/:[0-9]+:[0-9]+: (warning|error):.*$//' | sort -u)
if [ ${#differing[@]} -eq 0 ]; then
    # clang-format failed for another reason (a broken .clang-format, a file it cannot read).
    cat "$scratch/log" >&2
    echo "format check failed: clang-format could not check the tree (its messages are above)" >&2
    exit 1
fi

if $fix; then
    clang-format -i "${differing[@]}"
    printf '  reformatted: %s\n' "${differing[@]}"
    exit 0
fi
for file in "${differing[@]}"; do
    clang-format "$file" >"$scratch/formatted"
    diff -u --label "a/$file" --label "b/$file" "$file" "$scratch/formatted" || true
done
printf '  not formatted: %s\n' "${differing[@]}"
echo "format check failed: run  scripts/check_format.sh --fix  to reformat these ${#differing[@]} file(s) only"
exit 1
