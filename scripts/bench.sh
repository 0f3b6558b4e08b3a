#!/usr/bin/env bash
# Builds and runs the benchmarks (the OpenGL one under a virtual display when none is present).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cmake --build build --target bench -j"$(nproc)"
for b in build/*_bench; do
  if [ -z "${DISPLAY:-}" ]; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" "$b"
  else
    QT_QPA_PLATFORM=xcb "$b"
  fi
done
