#!/usr/bin/env bash
# Fails, naming them, when files differ from what their formatter makes of
# them: the C++ files from clang-format with the project's .clang-format, the
# JavaScript, HTML and JSON of the page and its tests from Prettier (locked in
# web/test/package-lock.json) with .prettierrc.json. `scripts/check-format.sh
# --fix` formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.hpp')
mapfile -t web_files < <(git ls-files '*.js' '*.mjs' '*.html' '*.json' '*.webmanifest' |
  grep -v 'package-lock\.json$')
prettier=web/test/node_modules/.bin/prettier
if [ ! -x "$prettier" ]; then
  echo "Prettier is missing: run scripts/deps.sh (it installs web/test's packages)" >&2
  exit 1
fi
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  "$prettier" --log-level warn --write "${web_files[@]}"
  exit 0
fi
bad=()
# One clang-format for every file; it names each file it would change.
if ! report=$(clang-format --dry-run -Werror "${files[@]}" 2>&1); then
  mapfile -t bad < <(printf '%s\n' "$report" |
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
  if [ ${#bad[@]} -eq 0 ]; then # it failed otherwise: say how
    printf '%s\n' "$report" >&2
    exit 1
  fi
fi
# Prettier names the files it would change, one per line.
if ! report=$("$prettier" --list-different "${web_files[@]}" 2>&1); then
  mapfile -t web_bad < <(printf '%s\n' "$report" | grep -v '^\[')
  if [ ${#web_bad[@]} -eq 0 ]; then
    printf '%s\n' "$report" >&2
    exit 1
  fi
  bad+=("${web_bad[@]}")
fi
if [ ${#bad[@]} -ne 0 ]; then
  echo "Not formatted (run scripts/check-format.sh --fix):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
