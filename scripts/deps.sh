#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run, when
# they are missing, and the browser tests' npm packages (web/test, from its
# package-lock.json). As root it runs apt-get; otherwise it prints the line to run.
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(cmake ninja-build g++ clang libclang-rt-14-dev clang-format pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
          fonts-dejavu-core libgtest-dev libbenchmark-dev libsimpleini-dev emscripten chromium
          fonttools python3-brotli)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# node and npm may come from elsewhere than Debian; only their absence asks for Debian's.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  else
    echo "Missing packages. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi
# The browser tests' packages, exactly as locked, when the lock file changed.
tests=web/test
stamp=$tests/node_modules/.installed-lock.json
if ! cmp -s "$tests/package-lock.json" "$stamp" 2>/dev/null; then
  (cd "$tests" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
  cp "$tests/package-lock.json" "$stamp"
fi
