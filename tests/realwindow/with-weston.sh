#!/usr/bin/env bash
# Runs a command in a Wayland session of its own: a fresh headless weston
# with the desktop shell (windows draw their own title bar, as on GNOME), or
# the kiosk shell (every window fills the output) when WESTON_SHELL=kiosk.
# WESTON_SIZE sets the output size (default 1280x1024). Screenshots may be
# taken with weston-screenshooter, which writes a PNG into its working folder.
# WESTON_MODULES lists extra compositor modules to load (absolute paths).
# WESTON_RENDERER picks how weston composes: pixman (the default, which
# screenshots need) or gl (on the processor through Mesa, as GNOME and KDE
# compose on the graphics card: a window's buffer is given back as soon as
# it has been uploaded).
set -euo pipefail
size=${WESTON_SIZE:-1280x1024}
shell=${WESTON_SHELL:-desktop}
renderer=${WESTON_RENDERER:-pixman}
width=${size%x*}
height=${size#*x}

runtime=$(mktemp -d)
chmod 0700 "$runtime"
weston=
cleanup() {
    if [ -n "$weston" ]; then
        kill "$weston" 2>/dev/null || true
        wait "$weston" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

socket="wayland-test-$$"
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-"$renderer" --width="$width" --height="$height" \
    --shell="$shell-shell.so" --socket="$socket" --idle-time=0 --no-config --debug \
    ${WESTON_MODULES:+--modules="$WESTON_MODULES"} --log="$runtime/weston.log" 2>/dev/null &
weston=$!

# The compositor answers once a client can connect and list its globals.
ready=
for _ in $(seq 200); do
    if ! kill -0 "$weston" 2>/dev/null; then
        break
    fi
    if [ -S "$runtime/$socket" ] &&
        XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" weston-info >/dev/null 2>&1; then
        ready=yes
        break
    fi
    sleep 0.05
done
if [ -z "$ready" ]; then
    echo "with-weston.sh: weston did not answer on $runtime/$socket; its log:" >&2
    cat "$runtime/weston.log" >&2 || true
    exit 1
fi

export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket"
unset DISPLAY QT_QPA_PLATFORM
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "with-weston.sh: the command ended with status $status; the end of weston's log:" >&2
    tail -n 20 "$runtime/weston.log" >&2 || true
fi
exit "$status"
