#!/usr/bin/env bash
# Builds the program and prints its speed figures, on a display of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
XVFB_SCREEN=4000x2400x24 bash tests/realwindow/with-xvfb.sh build/bench/tallowin-bench
