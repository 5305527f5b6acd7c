#!/usr/bin/env bash
# Configures a preset's build folder:   scripts/configure.sh PRESET
# CMake refuses a folder that another generator made (the presets use Ninja;
# older folders were made with Make): such a folder is removed first.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
# The preset's binaryDir, as CMakePresets.json writes it under ${sourceDir}.
dir=$(awk -v name="\"$preset\"," '
  $1 == "\"name\":" && $2 == name { found = 1 }
  found && $1 == "\"binaryDir\":" { gsub(/[",]/, "", $2); sub(/^\$\{sourceDir\}\//, "", $2); print $2; exit }
' CMakePresets.json)
cache=$dir/CMakeCache.txt
if [[ $dir == build/* && -f $cache ]] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
  echo "Removing $dir: made with another generator than Ninja"
  rm -rf -- "$dir"
fi
cmake --preset "$preset" >/dev/null
