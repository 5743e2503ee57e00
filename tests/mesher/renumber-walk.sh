#!/bin/sh
# A scripted walk of the optimal joint renumbering on the running X server
# named by DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/mesher/renumber-walk.sh [pictures folder]
# The main window over a meshed plate whose joints are numbered in a
# shuffled order (renumbering_window); NUM typed on the command line opens
# the dialog with the wide grey profile of that numbering ("1-opened");
# "Старт" renumbers from the bottom left corner and draws the narrow green
# profile over it ("2-renumbered"); "Изход" and the plate with its new
# numbers ("3-closed").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin renumber-walk "$@"
walk_start renumbering_window
wait_window "^Команден прозорец$"
click_for_input 1371 826 "^Команден прозорец$" # the command line
xdotool type NUM
xdotool key Return
wait_window "^Оптимално преномериране"
sleep 1
grab 1-opened
xdotool mousemove 935 626 click 1 # "Старт"
sleep 2
grab 2-renumbered
xdotool mousemove 935 648 click 1 # "Изход"
wait_gone "^Оптимално преномериране"
grab 3-closed
walk_end
