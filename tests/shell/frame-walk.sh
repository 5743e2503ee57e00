#!/bin/sh
# A scripted walk of a plane frame typed from nothing, on the X server named
# by DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/shell/frame-walk.sh [pictures folder]
# A new plane frame from the start dialog; four joints typed with JOINT and
# the three elements of a portal (4 m high, 6 m wide) with ELEMENT
# ("1-typed"); both feet fixed from "Опори" ("2-supported"); "Разпределени
# товари" with qy 10 kN/m ("3-load-window") put on the beam ("4-loaded");
# RUN asks the document's name in "Save As..." ("5-save-as"), saves it and
# runs kif; POST and "M" with its values draw the moment diagram
# ("6-moment").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin frame-walk "$@"
# The program runs in the work folder, where "Save As..." opens.
cd "$root/work"
walk_start
walk_main
new_frame
command_line J
line "0;0"
line "0;4"
line "6;4"
line "6;0"
escape
command_line E
line "0;0"
line "0;4"
line "6;4"
line "6;0"
escape
command_line ZW
line "-3.5;-2.5"
line "10.5;5.5"
xdotool mousemove 1200 200
sleep 1
grab 1-typed
command_line SUPPORT
wait_window "^Опори$"
button() { echo $((42 * ($1 - 1) + 20)); }
for foot in "0;0" "6;0"; do
    click_in "^Опори$" "$(button 8)" 20 # "Запъване", all three fixed
    sleep 1
    line "$foot"
    finish
done
sleep 1
grab 2-supported
command_line LL
wait_window "^Разпределени товари$"
# Moved aside, as a hand drags it, to keep the frame in sight.
xdotool windowmove "$found" 1150 460
sleep 0.5
geometry "^Разпределени товари$"
click_for_input $((X + 110)) $((Y + 203)) "^Разпределени товари$" # qy1
xdotool type --delay 80 "10"
sleep 0.5
grab 3-load-window
click_in "^Разпределени товари$" 25 12 # "Добави"
sleep 1
line "3;4"
finish
xdotool mousemove 1500 150
sleep 1
grab 4-loaded
command_line RUN
wait_input "^Save As"
sleep 1
xdotool type --delay 30 frame.dra
sleep 0.5
grab 5-save-as
xdotool key Return
wait_file "$root/terminal.log" "^ended "
grep -q "^ended 0$" "$root/terminal.log" || fail "the solver failed: $(cat "$root/terminal.log")"
command_line POST
wait_window "^Резултати"
sleep 1
xdotool mousemove 162 128 click 1 # "M"
xdotool mousemove 25 479 click 1 # "Стойности"
sleep 1
xdotool mousemove 745 537 click 5 # the wheel: zoom out about the frame
xdotool mousemove 1250 150
sleep 1
grab 6-moment
walk_end
