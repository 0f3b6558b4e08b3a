#!/usr/bin/env bash
# Builds what the program needs to run and starts it. Once built, a start checks nothing it
# need not: the system packages only until they were all found once (and again when the list
# changes), the configuration only once (the build itself re-runs it when a CMake file
# changes), and of the targets only the program, its modules and its data, not the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
stamp=build/.packages-found
if [ ! -f "$stamp" ] || [ scripts/install-deps.sh -nt "$stamp" ]; then
  bash scripts/install-deps.sh
  mkdir -p build
  touch "$stamp"
fi
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target chord-transducer chord_window chord_step textures guide
exec ./build/chord-transducer "$@"
