#!/usr/bin/env bash
# In a real X window, as a person would: the names and the message given on
# the command line fill the entry page, and on the card page Ctrl+S and Enter
# in the save dialog keep the card under its proposed name in Pictures, the
# very file the command line writes for the same texts; Ctrl+P prints it.
# Run it on a display of its own: with-xvfb.sh bash keep-card-window.sh PROGRAM
set -u
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_RUNTIME_DIR=$home XDG_CONFIG_HOME=$home/.config
mkdir -p "$home/Pictures"
texts=(--to "Ann & Bob" --from "Zoë" --message "Many happy returns!")
kept="$home/Pictures/Birthday card for Ann & Bob.gif"

fail() {
    echo "FAIL $*"
    exit 1
}

wait_for_file() {
    for _ in $(seq 100); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# The printer writes its file as it goes: the PDF is whole once it reads.
wait_for_whole_pdf() {
    for _ in $(seq 100); do
        pdfinfo "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

"$program" "${texts[@]}" &
pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Birthday$' | head -n 1)
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
click 364 480 # View Card
sleep 0.5
click 388 88 # the invitation to view the card
sleep 0.5
xdotool key --clearmodifiers ctrl+s
xdotool search --sync --onlyvisible --name '^Save Card As$' >/dev/null
xdotool key Return
wait_for_file "$kept" || fail "Ctrl+S and Enter kept no card at $kept"
xdotool key --clearmodifiers ctrl+p
xdotool search --sync --onlyvisible --name '^Print Card$' >/dev/null
xdotool key Return # to the file the print dialog offers when there is no printer
wait_for_whole_pdf "$home/print.pdf" || fail "Ctrl+P and Enter printed nothing"
pdftotext "$home/print.pdf" - | grep -q "Dear Ann & Bob" || fail "the printed card has no text"
wmctrl -c Birthday
wait "$pid" || fail "the program ended with status $?"

"$program" "${texts[@]}" --save "$home/from-the-command-line.gif" || fail "the command line saved no card"
cmp -s "$kept" "$home/from-the-command-line.gif" || fail "the window kept another card than the command line"
echo "ok   the window keeps the card the command line writes"
