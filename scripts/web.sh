#!/usr/bin/env bash
# The browser build: compiles the modules with Debian's emscripten and lays out
# the players' site in build/web and the browser tests' one in
# build/web-test-site.
#   scripts/web.sh build
#   scripts/web.sh serve [--lan] [--port N]   builds, then serves the site
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-build}
[ $# -gt 0 ] && shift
# The page's fonts are subset at layout; say so before the long build, not after.
if ! command -v pyftsubset >/dev/null; then
  echo "web.sh: pyftsubset not found: install Debian's fonttools and python3-brotli (scripts/deps.sh)" >&2
  exit 1
fi
scripts/configure.sh web
cmake --build --preset web -j "$(nproc)"
node web/site.mjs build/web-obj/app/web build/web
node web/site.mjs build/web-obj/app/web build/web-test-site --test
case "$what" in
build) ;;
serve) exec node web/serve.mjs build/web "$@" ;;
*)
  echo "usage: scripts/web.sh build | serve [--lan] [--port N]" >&2
  exit 2
  ;;
esac
