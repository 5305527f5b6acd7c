#!/usr/bin/env bash
# Fails, naming them, when C++ files differ from what clang-format makes of
# them with the project's .clang-format. `scripts/check-format.sh --fix`
# formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.hpp')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# One clang-format for every file; it names each file it would change.
if report=$(clang-format --dry-run -Werror "${files[@]}" 2>&1); then
  exit 0
fi
mapfile -t bad < <(printf '%s\n' "$report" |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if [ ${#bad[@]} -eq 0 ]; then # it failed otherwise: say how
  printf '%s\n' "$report" >&2
  exit 1
fi
echo "Not formatted (run scripts/check-format.sh --fix):"
printf '  %s\n' "${bad[@]}"
exit 1
