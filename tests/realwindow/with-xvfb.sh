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
# The window manager is ready once it says so on the root window (a window
# mapped before then is shown without a frame, and one mapped while it takes
# over can stay unmapped), and then maps a window that asks to be shown.
for _ in $(seq 400); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.05
done
for _ in $(seq 50); do
    xmessage -timeout 3 ready >/dev/null 2>&1 &
    probe=$!
    shown=
    for _ in $(seq 20); do
        xdotool search --onlyvisible --classname xmessage >/dev/null 2>&1 && shown=yes && break
        sleep 0.05
    done
    kill "$probe" 2>/dev/null
    wait "$probe" 2>/dev/null || true
    [ -n "$shown" ] && break
done
"$@"
