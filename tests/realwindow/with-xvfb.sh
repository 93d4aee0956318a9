#!/usr/bin/env bash
# Runs a command on a display of its own: a fresh Xvfb and a small window
# manager, so that windows get frames, focus and Alt+F4 as on a desktop.
set -euo pipefail
screen=${XVFB_SCREEN:-1280x1024x24}
fdfile=$(mktemp)
Xvfb -noreset -displayfd 3 -screen 0 "$screen" 3>"$fdfile" 2>/dev/null &
xvfb=$!
wm=
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -f "$fdfile"
}
trap cleanup EXIT
for _ in $(seq 200); do
    [ -s "$fdfile" ] && break
    sleep 0.05
done
export DISPLAY=":$(head -n 1 "$fdfile")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.05
done
"$@"
