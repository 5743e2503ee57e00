#!/bin/sh
# A scripted walk of the structural drawing tools on the running X server
# named by DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/shell/drawing-walk.sh [pictures folder]
# A new grillage from the start dialog; BEAM typed into the view, its first
# point clicked ("1-beam": the section list in the top strip); "Добави..."
# chosen in the list, a 0.3 x 0.6 section typed into the section table and
# saved ("2-added": the new section chosen); the beam's second point clicked,
# the list opened ("3-list"); ESC ends the beam ("4-ended": the panel gone).
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin drawing-walk "$@"
walk_start
walk_main
xdotool mousemove 676 462 click 1 # "Grid"
wait_window "^Quarnel – \[Document - Гредоскара\]"
command_line BEAM
sleep 1
xdotool mousemove 500 400 click 1 # the first point
sleep 1.5
grab 1-beam
opens 1507 37 # the section list
xdotool mousemove 1460 60 click 1 # "Добави..."
wait_input "^Предварителни сечения"
xdotool type --delay 60 "0.3"
xdotool key Return
sleep 0.5
xdotool type --delay 60 "0.6"
xdotool key Return
sleep 0.5
xdotool mousemove 767 430 click 1 # "Запис" of the section table
wait_gone "^Предварителни сечения"
sleep 1
grab 2-added
xdotool mousemove 900 400 click 1 # the second point
sleep 1.5
xdotool mousemove 1000 600
sleep 0.5
opens 1507 37 # the section list
grab 3-list
xdotool key Escape
sleep 0.5
xdotool mousemove 1000 600 click 1 # the view again
sleep 0.5
xdotool key Escape
sleep 1.5
grab 4-ended
walk_end
