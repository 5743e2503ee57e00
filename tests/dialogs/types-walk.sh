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
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin types-walk "$@"
walk_start load_tables_window plates
geometry "^Типове плоча"
sleep 1
grab 1-plates
# Row 1's fill cell, right of the thickness and colour columns.
opens_before=$(windows)
xdotool mousemove $((X + 222)) $((Y + 88)) click --repeat 2 --delay 80 1
poll "the palette" more_windows "$opens_before"
sleep 0.5
grab 2-palette
xdotool key Right
sleep 0.5
grab 3-palette-moved
xdotool key Return
poll "the palette closed" not more_windows "$opens_before"
grab 4-chosen
walk_stop

walk_start load_tables_window beams
wait_window "^Типове греди"
sleep 1
grab 5-beams
walk_stop

walk_start load_tables_window sections
wait_window "сечения"
sleep 1
grab 6-sections
walk_end
