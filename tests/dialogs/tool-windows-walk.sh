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
sleep 6
xdotool mousemove 618 462 click 1 # "Frame" in the start dialog
sleep 2
# A click on the status bar's help text brings the keys back from the
# command window to the view, where ESC ends the input and Enter a pick.
escape() { xdotool mousemove 300 988 click 1; sleep 0.3; xdotool key Escape; sleep 0.5; }
finish() { xdotool mousemove 300 988 click 1; sleep 0.3; xdotool key Return; sleep 0.5; }
line E
line "0;0"
line "0;3"
line "_4;0"
line "<-90;3"
escape
line ZE
grab 1-portal
line DI
line "0;0"
line "4;3"
grab 2-distance
line SUPPORT
sleep 1
# Points at button $2 (1 to 8) of the "Опори" window and waits for its tip.
hover() {
  eval "$(xdotool getwindowgeometry --shell "$(window "$1")")"
  xdotool mousemove $((X + $2)) $((Y + $3))
  sleep 0.3
  xdotool mousemove $((X + $2 + 2)) $((Y + $3 + 2))
  sleep 2
}
button() { echo $((42 * ($1 - 1) + 20)); }
hover "Опори" "$(button 8)" 20
grab 3-supports
# Both feet fixed, one pick a click.
xdotool click 1
sleep 1
line "0;0"
finish
hover "Опори" "$(button 8)" 20
xdotool click 1
sleep 1
line "4;0"
finish
xdotool mousemove 800 300
sleep 0.5
grab 4-supported
line TYPE
sleep 1
hover "Тип стави" 30 100
grab 5-types
line OPEN
sleep 2
xdotool type --delay 30 "$root/work/grillage.dsk"
xdotool key Return
sleep 2
# "Запис на Document ?": No, the button after Yes.
xdotool key Tab
xdotool key space
sleep 3
xdotool mousemove 300 988 click 1
sleep 0.3
line SUPPORT
sleep 1
hover "Опори" "$(button 4)" 20
grab 6-grillage-supports
line TYPE
sleep 1
hover "Тип стави" 30 160
grab 7-grillage-types
echo "$out"
