#!/bin/sh
# A scripted walk of the start dialog on the running X server named by
# DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/shell/start-walk.sh [pictures folder]
# The program starts with three recent files in its settings ("1-start": the
# dialog over the empty main window); "Grid" makes a new grillage
# ("2-grillage"); the New button brings the dialog back ("3-again") and Esc
# closes it, the grillage kept ("4-escape"); the New button again and a
# double click on the second line opens that file ("5-opened").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin start-walk "$@"
for name in "Склад ос 3.dra" "portal.dra" "Покривна рамка, вариант 2.dra"; do
    walk_fixture files/portal.dra "$name"
done
walk_recent "$root/work/Склад ос 3.dra" "$root/work/portal.dra" \
    "$root/work/Покривна рамка, вариант 2.dra"
walk_start
sleep 6
grab 1-start
xdotool mousemove 676 462 click 1 # "Grid"
sleep 2
grab 2-grillage
xdotool mousemove 16 38 click 1 # the New button
sleep 1
grab 3-again
xdotool key Escape
sleep 1
grab 4-escape
xdotool mousemove 16 38 click 1
sleep 1
xdotool mousemove 730 541 click --repeat 2 --delay 80 1 # the second line
sleep 2
grab 5-opened
echo "$out"
