#!/usr/bin/env bash
# Checks that every C++ source and header follows the committed .clang-format, as clang-format 14
# (Debian 12's) formats it: tests/check-format.sh clang-format-program
# Lists the files git knows, or, outside a git checkout, the files under the source folders.
set -euo pipefail
clang_format="$1"
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t files < <(find bench common fuzz kamvel orvik tests -name '*.cpp' -o -name '*.h')
fi
[ ${#files[@]} -gt 0 ] || { echo "check-format: no sources found" >&2; exit 1; }
status=0
"$clang_format" --dry-run -Werror --style=file "${files[@]}" || status=$?
[ "$status" -eq 0 ] || echo "check-format: run $clang_format -i on the files named above" >&2
exit "$status"
