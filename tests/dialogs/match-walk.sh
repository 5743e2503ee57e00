#!/bin/sh
# A scripted walk of MATCHPROP on the running X server named by DISPLAY
# (Xvfb, 1600x1000, no window manager), after the build:
#   tests/dialogs/match-walk.sh [pictures folder]
# Quarnel opens the portal frame from its recent files; MATCHPROP typed on
# the command line, the right column picked as the source and the right
# rafter as the target; Enter opens the dialog with the input data boxes
# ("1-opened"); "Материал" unticked turns "Всички" grey ("2-grey"); Esc
# closes it.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin match-walk "$@"
walk_fixture files/portal.dra
walk_recent "$root/work/portal.dra"
walk_start
walk_main
xdotool mousemove 686 526 click --repeat 2 --delay 80 1 # the recent file
wait_window "^Quarnel – \[$root/work/portal.dra - Рамка\]"
command_line MATCHPROP
sleep 1
xdotool mousemove 1033 460 click 1 # the right column: the source
sleep 1
xdotool mousemove 797 220 click 1 # the right rafter: the target
sleep 1
xdotool key Return
wait_window "Размножаване на свойства"
sleep 1
grab 1-opened
xdotool mousemove 678 481 click 1 # "Материал"
sleep 1
grab 2-grey
xdotool key Escape
wait_gone "Размножаване на свойства"
walk_end
