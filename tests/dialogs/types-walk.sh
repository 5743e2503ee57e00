#!/bin/sh
# A scripted walk of the type tables on the running X server named by
# DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/dialogs/types-walk.sh [pictures folder]
# The plate-type table over a grillage with three types ("1-plates"), the
# hatch palette opened by a double-click on the fill cell of type 1 (solid),
# beside it ("2-palette"), the palette's frame moved by Right onto hollow
# ("3-palette-moved"), Enter and hollow taken into the row ("4-chosen"); the
# beam-type table ("5-beams") and the preliminary-section table
# ("6-sections").
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin="$here/../../build/bin"
out=${1:-build/types-walk}
mkdir -p "$out"
root=$(mktemp -d)
export HOME="$root/home" TMPDIR="$root/tmp" ASAN_OPTIONS=detect_leaks=0
mkdir -p "$HOME" "$TMPDIR"
program=
trap 'kill $program 2>/dev/null || true; rm -rf "$root"' EXIT
grab() { import -window root "$out/$1.png"; }
"$bin/load_tables_window" plates &
program=$!
sleep 4
grab 1-plates
window=$(xdotool search --name "Типове плоча" | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# Row 1's fill cell, right of the thickness and colour columns.
xdotool mousemove $((X + 222)) $((Y + 88)) click --repeat 2 --delay 80 1
sleep 1.5
grab 2-palette
xdotool key Right
sleep 0.5
grab 3-palette-moved
xdotool key Return
sleep 1
grab 4-chosen
kill $program
wait $program 2>/dev/null || true

"$bin/load_tables_window" beams &
program=$!
sleep 4
grab 5-beams
kill $program
wait $program 2>/dev/null || true

"$bin/load_tables_window" sections &
program=$!
sleep 4
grab 6-sections
