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
walk_main
grab 1-start
xdotool mousemove 676 462 click 1 # "Grid"
wait_window "^Quarnel – \[Document - Гредоскара\]"
wait_start_closed
grab 2-grillage
xdotool mousemove 16 38 click 1 # the New button
wait_start
grab 3-again
xdotool key Escape
wait_start_closed
shown "^Quarnel – \[Document - Гредоскара\]" || fail "ESC did not keep the grillage"
grab 4-escape
xdotool mousemove 16 38 click 1
wait_start
xdotool mousemove 730 541 click --repeat 2 --delay 80 1 # the second line
wait_window "^Quarnel – \[$root/work/portal.dra - Рамка\]"
grab 5-opened
walk_end
