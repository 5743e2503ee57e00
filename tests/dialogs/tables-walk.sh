#!/bin/sh
# A scripted walk of the table windows on the running X server named by
# DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/dialogs/tables-walk.sh [pictures folder]
# Quarnel itself: File ▸ Open of the portal frame, "Данни" ▸ "Таблица възли"
# ("1-joints"), a co-ordinate typed with a decimal comma and a row added
# ("2-edited"), the menu item again, which closes the table and asks
# "Запис на данни?" ("3-question"), Yes and the saved joints in a new table
# ("4-saved"). Then the property tables window over the same document, as
# the model's commands open it: the regular sections ("5-sections"), their
# sketch open ("6-sketch"), a row added and typed ("7-added"), and the
# rigid end zones with their sketch ("8-zones").
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin="$here/../../build/bin"
out=${1:-build/tables-walk}
mkdir -p "$out"
root=$(mktemp -d)
export HOME="$root/home" TMPDIR="$root/tmp" ASAN_OPTIONS=detect_leaks=0
mkdir -p "$HOME" "$TMPDIR"
cp "$here/../data/files/portal.dra" "$root/portal.dra"
program=
trap 'kill $program 2>/dev/null || true; rm -rf "$root"' EXIT
grab() { import -window root "$out/$1.png"; }

"$bin/Quarnel" &
program=$!
sleep 6
xdotool mousemove 618 462 click 1 # "Frame" in the start dialog
sleep 2
xdotool key ctrl+o
sleep 2
xdotool type --delay 20 "$root/portal.dra"
xdotool key Return
sleep 2
xdotool mousemove 364 8 click 1 # "Данни"
sleep 1
xdotool mousemove 414 29 click 1 # "Таблица възли"
sleep 1.5
grab 1-joints
xdotool mousemove 852 461 click --repeat 2 --delay 80 1 # joint 3, Y
sleep 0.5
xdotool key ctrl+a
xdotool type "4,75"
xdotool key Return
xdotool mousemove 706 328 click 1 # "Добави"
sleep 1
grab 2-edited
xdotool mousemove 364 8 click 1
sleep 1
xdotool mousemove 414 29 click 1
sleep 1.5
grab 3-question
xdotool mousemove 703 478 click 1 # "Да"
sleep 1.5
grab 4-saved
kill $program
wait $program 2>/dev/null || true

# The property tables window on table $1, its picture $2, the sketch
# opened and its picture $3.
properties() {
    "$bin/properties_window" "$root/portal.dra" "$1" &
    program=$!
    sleep 6
    grab "$2"
    xdotool mousemove 1031 528 click 1 # ">>>"
    sleep 1
    grab "$3"
}

properties 12 5-sections 6-sketch
xdotool mousemove 581 346 click 1 # "Добави"
sleep 0.5
xdotool type "0.4"
xdotool key Return
sleep 0.5
grab 7-added
kill $program
wait $program 2>/dev/null || true

properties 13 8-zones 8-zones
echo "$out"
