#!/usr/bin/env bash
# Started where no display answers, the program says in one line what it
# tried and fails with status 1 (no core dump); where the Wayland display
# fails but the X display answers, it opens its window on X11.
set -u
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
failures=0

# case | WAYLAND_DISPLAY | DISPLAY | QT_QPA_PLATFORM | arguments | what the line must name
cases=(
    "none set|||||neither WAYLAND_DISPLAY nor DISPLAY is set"
    "Wayland socket missing|no-such-socket||||no-such-socket"
    "local X display not running||:97|||:97"
    "X display over TCP not listening||127.0.0.1:87|||127.0.0.1:87"
    "both set, neither answers|no-such-socket|:97|||no-such-socket.*:97"
    "Wayland chosen, none running|||wayland||wayland-0"
    "X11 chosen, DISPLAY not set|||xcb||DISPLAY is not set"
    "Wayland chosen in capitals, none running|||WAYLAND||wayland-0"
    "-platform wayland over an X display||:97||-platform wayland|Wayland display \"wayland-0\" does not answer; start"
    "--platform=wayland over an X display||:97||--platform=wayland|Wayland display \"wayland-0\" does not answer; start"
    "-display names a display not running||||-display :96|:96"
    "a window system not installed|||nosuch||no window system named \"nosuch\" is installed; the installed ones are: .*wayland.*xcb$"
    "-platform names one not installed, X display set||:97||-platform nosuch|no window system named \"nosuch\" is installed"
    "a display name with an escape sequence|$(printf 'bad\033[2J')||||Wayland display \"bad\\\\x1b\\[2J\" does not answer"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name wayland display platform arguments expected <<<"$row"
    # shellcheck disable=SC2086 # the arguments are words
    output=$(env -u WAYLAND_SOCKET XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM="$platform" \
        WAYLAND_DISPLAY="$wayland" DISPLAY="$display" "$program" $arguments 2>&1)
    status=$?
    lines=$(printf '%s\n' "$output" | wc -l)
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$output" | grep -Eq "$expected"; then
        echo "FAIL $name: status $status, $lines lines:"
        printf '%s\n' "$output"
        failures=$((failures + 1))
    else
        echo "ok   $name: $output"
    fi
done

# The Wayland display fails, the X display answers: the window opens on X11.
fallback=$(bash "$(dirname "$0")/../realwindow/with-xvfb.sh" bash -c '
    WAYLAND_DISPLAY=no-such-socket XDG_RUNTIME_DIR='"$runtime"' "$0" & pid=$!
    timeout 60 xdotool search --sync --onlyvisible --name "^Birthday$" >/dev/null
    # On a busy machine the window manager may not manage the window yet
    # when it first shows: the close is asked for until the program ends.
    for attempt in $(seq 60); do
        wmctrl -c Birthday 2>/dev/null
        kill -0 "$pid" 2>/dev/null || break
        sleep 1
    done
    kill "$pid" 2>/dev/null
    wait "$pid"
    echo "exit status $?"' "$program" 2>&1)
if [ "$fallback" = "exit status 0" ]; then
    echo "ok   Wayland fails, X answers: opened on X11 and closed cleanly"
else
    echo "FAIL Wayland fails, X answers: $fallback"
    failures=$((failures + 1))
fi
exit "$failures"
