#!/bin/sh
# A scripted walk of the model's tool windows in the real program on the X
# server named by DISPLAY (Xvfb, 1600x1000, no window manager), after the
# build:
#   tests/dialogs/tool-windows-walk.sh [pictures folder]
# In a new plane frame it draws a portal by typed points ("1-portal"),
# measures a diagonal ("2-distance"), opens "Опори" with a tool tip
# ("3-supports"), fixes the two feet by typed picks ("4-supported"), opens
# "Тип стави" ("5-types"); then opens a grillage and shows its "Опори"
# ("6-grillage-supports") and its "Тип стави" ("7-grillage-types").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin tool-windows-walk "$@"
walk_fixture files/grillage.dsk
walk_start
walk_main
new_frame
command_line E
line "0;0"
line "0;3"
line "_4;0"
line "<-90;3"
escape
command_line ZE
sleep 1
grab 1-portal
command_line DI
line "0;0"
line "4;3"
sleep 1
grab 2-distance
command_line SUPPORT
wait_window "^Опори$"
button() { echo $((42 * ($1 - 1) + 20)); }
hover "^Опори$" "$(button 8)" 20
grab 3-supports
# Both feet fixed, one pick a click.
xdotool click 1
sleep 1
line "0;0"
finish
hover "^Опори$" "$(button 8)" 20
xdotool click 1
sleep 1
line "4;0"
finish
xdotool mousemove 800 300
sleep 0.5
grab 4-supported
command_line TYPE
wait_window "^Тип стави$"
hover "^Тип стави$" 30 100
grab 5-types
command_line OPEN
wait_input "^Open$"
xdotool type --delay 30 "$root/work/grillage.dsk"
xdotool key Return
# "Запис на Document ?": No, the button after Yes.
wait_question
xdotool key Tab space
wait_window "^Quarnel – \[$root/work/grillage.dsk - "
command_line SUPPORT
wait_window "^Опори$"
hover "^Опори$" "$(button 4)" 20
grab 6-grillage-supports
command_line TYPE
wait_window "^Тип стави$"
hover "^Тип стави$" 30 160
grab 7-grillage-types
walk_end
