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
walk_main
new_frame
command_line E
line "0;0"
line "0;3"
line "_4;0"
line "<-90;3"
escape
command_line ZOOM
wait_input "^Quarnel: Команда ZOOM"
xdotool type WINDOW
xdotool key Return
wait_gone "^Quarnel: Команда ZOOM"
line "-2;-8"
line "22;12"
command_line SELECTALL
command_typed REPLICATE
geometry "Размножаване"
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
wait_gone "Размножаване"
line "0;0"
line "5;0"
sleep 1
command_line ZE
sleep 1
grab 3-copies
command_line UNDO
sleep 1
grab 4-undone
command_line SELECTALL
command_typed REPLICATE
geometry "Размножаване"
# The mirror button, the third of the first row.
xdotool mousemove $((X + 133)) $((Y + 58)) click 1
sleep 0.5
xdotool mousemove 800 300
sleep 0.5
grab 5-mirror
xdotool key Escape
wait_gone "Размножаване"
grab 6-closed
walk_end
