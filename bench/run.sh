#!/usr/bin/env bash
# Builds the program and prints its speed figures on X11 and on Wayland side
# by side, each on a display of its own large enough for 3840 x 2160: Xvfb
# with a window manager, and weston with its desktop shell (windows draw
# their own title bar, as on GNOME) composing with OpenGL, as desktops do. Names of benchmarks (startup, idle,
# curtain, longinput, cardkeeping, handover) limit the run to those.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
bench=build/bench/tallowin-bench
figures=$(mktemp -d)
trap 'rm -rf "$figures"' EXIT
echo "Measuring on X11..."
XVFB_SCREEN=4000x2400x24 bash tests/realwindow/with-xvfb.sh "$bench" "$@" >"$figures/x11"
echo "Measuring on Wayland..."
WESTON_SIZE=4000x2400 WESTON_RENDERER=gl bash tests/realwindow/with-weston.sh "$bench" "$@" >"$figures/wayland"
"$bench" --side-by-side X11="$figures/x11" Wayland="$figures/wayland"
