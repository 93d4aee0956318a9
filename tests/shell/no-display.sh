#!/usr/bin/env bash
# Started without a display, the program says so in one line and fails.
set -u
program=$1
for display in "" ":97"; do
    output=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" "$program" 2>&1)
    status=$?
    [ "$status" -ne 0 ] || { echo "DISPLAY='$display': exit status 0"; exit 1; }
    [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || { echo "DISPLAY='$display': more than one line:"; echo "$output"; exit 1; }
    echo "DISPLAY='$display': $output"
done
