#!/usr/bin/env bash
# Builds and runs every test. OpenGL tests need an X display: without one, the whole run
# goes under a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j2
fi
exec ctest --output-on-failure -j2
