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
walk_main
new_frame
opens 179 8 # "Маркирай" on the menu bar
grab 1-menu
choose 210 29 # "С посочване"
xdotool mousemove 700 400
sleep 0.5
grab 2-pointing
xdotool key Escape
sleep 1
grab 3-cancelled
walk_end
