#!/bin/sh
# A scripted walk of the replication dialog in the real program on the X
# server named by DISPLAY (Xvfb, 1600x1000, no window manager), after the
# build:
#   tests/dialogs/replicate-walk.sh [pictures folder]
# In a new plane frame it draws a portal by typed points and selects it,
# opens "Размножаване" with a tool tip ("1-dialog"), types 3 copies
# ("2-three-copies"), runs the unit step with Enter over (5, 0)
# ("3-copies"), takes it back with UNDO ("4-undone"), and shows the dialog
# with the mirror chosen ("5-mirror") before ESC closes it.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin replicate-walk "$@"
walk_start
sleep 6
xdotool mousemove 618 462 click 1 # "Frame" in the start dialog
sleep 2
escape() { xdotool mousemove 300 988 click 1; sleep 0.3; xdotool key Escape; sleep 0.5; }
line E
line "0;0"
line "0;3"
line "_4;0"
line "<-90;3"
escape
line "ZOOM WINDOW"
line "-2;-8"
line "22;12"
line SELECTALL
line REPLICATE
sleep 1
dialog=$(window "Размножаване")
eval "$(xdotool getwindowgeometry --shell "$dialog")"
# The tip of the rotation button, the second of the first row.
xdotool mousemove $((X + 87)) $((Y + 58))
sleep 0.3
xdotool mousemove $((X + 89)) $((Y + 60))
sleep 2
grab 1-dialog
# Into the copies box.
xdotool mousemove $((X + 161)) $((Y + 107)) click 1
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 60 3
sleep 0.5
xdotool mousemove 800 300
sleep 0.5
grab 2-three-copies
xdotool key Return
sleep 1
# A click on the status bar's help text gives the keys back to the main
# window, whose view hands typed points to the command line.
xdotool mousemove 300 988 click 1
sleep 0.3
line "0;0"
line "5;0"
sleep 1
line ZE
grab 3-copies
line UNDO
sleep 1
grab 4-undone
line SELECTALL
line REPLICATE
sleep 1
dialog=$(window "Размножаване")
eval "$(xdotool getwindowgeometry --shell "$dialog")"
# The mirror button, the third of the first row.
xdotool mousemove $((X + 133)) $((Y + 58)) click 1
sleep 0.5
xdotool mousemove 800 300
sleep 0.5
grab 5-mirror
xdotool key Escape
sleep 1
grab 6-closed
