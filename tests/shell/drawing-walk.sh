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
sleep 8
# The program comes up in the 3-D window's state without the start dialog:
# its "Изход", then File > New.
xdotool mousemove 97 8 click 1
sleep 1
xdotool key ctrl+n
sleep 2
xdotool mousemove 676 462 click 1 # "Grid"
sleep 3
xdotool mousemove 700 500 click 1 # the view takes the keyboard
sleep 1
xdotool type --delay 80 "BEAM"
xdotool key Return
sleep 2
xdotool mousemove 500 400 click 1 # the first point
sleep 1.5
grab 1-beam
xdotool mousemove 1507 37 click 1 # the section list
sleep 1.5
xdotool mousemove 1460 60 click 1 # "Добави..."
sleep 3
xdotool type --delay 60 "0.3"
xdotool key Return
sleep 0.5
xdotool type --delay 60 "0.6"
xdotool key Return
sleep 0.5
xdotool mousemove 767 430 click 1 # "Запис" of the section table
sleep 2
grab 2-added
xdotool mousemove 900 400 click 1 # the second point
sleep 1.5
xdotool mousemove 1000 600
sleep 0.5
xdotool mousemove 1507 37 click 1 # the section list
sleep 1.5
grab 3-list
xdotool key Escape
sleep 0.5
xdotool mousemove 1000 600 click 1 # the view again
sleep 0.5
xdotool key Escape
sleep 1.5
grab 4-ended
echo "$out"
