#!/bin/sh
# A scripted walk of the Select menu on the running X server named by DISPLAY
# (Xvfb, 1600x1000, no window manager), after the build:
#   tests/shell/select-walk.sh [pictures folder]
# It starts a new plane frame from the start dialog, opens the menu ("1-menu": the list items wait for their window and are
# disabled), runs "С посочване" ("2-pointing": the prompt for every kind) and
# leaves the pick with ESC ("3-cancelled").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin select-walk "$@"
walk_start
sleep 6
xdotool mousemove 618 462 click 1 # "Frame" in the start dialog
sleep 2
xdotool mousemove 179 8 click 1 # "Маркирай" on the menu bar
sleep 1
grab 1-menu
xdotool mousemove 210 29 click 1 # "С посочване"
sleep 1
xdotool mousemove 700 400
sleep 0.5
grab 2-pointing
xdotool key Escape
sleep 1
grab 3-cancelled
echo "$out"
