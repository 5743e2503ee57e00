#!/bin/sh
# A scripted walk of the options dialog and the title-information window in
# the real program on the X server named by DISPLAY (Xvfb, 1600x1000, no
# window manager), after the build:
#   tests/dialogs/options-walk.sh [pictures folder]
# In a new plane frame OPTIONS opens "Настройки" ("1-options"); "1,5" typed
# as the grid's x step fills the y step ("2-grid-typed"), Tab normalises the
# x step ("3-grid-left"); the number format "0.0" and "Запис" close it, the
# grid at 1.5 and the coordinates with one decimal ("4-applied"). File ▸
# "Заглавна информация" opens the title window ("5-title"), two lines are
# typed ("6-title-typed"), Enter stores them, and the window opened again
# shows them ("7-title-again") before Esc closes it.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin options-walk "$@"
walk_start
walk_main
new_frame
command_line OPTIONS
geometry "^Настройки$"
sleep 1
grab 1-options
# The grid's x step: the first box after "по X".
xdotool mousemove $((X + 275)) $((Y + 147)) click 1
xdotool key ctrl+a
xdotool type --delay 60 "1,5"
sleep 0.5
grab 2-grid-typed
xdotool key Tab
sleep 0.5
grab 3-grid-left
# The number format: its list, then "0.0", the second mask.
opens $((X + 810)) $((Y + 174))
xdotool key Home Down Return
sleep 0.3
xdotool mousemove $((X + 806)) $((Y + 421)) click 1
wait_gone "^Настройки$"
xdotool mousemove 700 400
sleep 0.3
xdotool mousemove 707 403
sleep 0.5
grab 4-applied
# File ▸ "Заглавна информация".
opens 42 8
xdotool mousemove 121 117 click 1
geometry "Заглавна информация"
sleep 0.5
grab 5-title
xdotool mousemove $((X + 300)) $((Y + 21)) click 1
wait_input "Заглавна информация"
xdotool type --delay 60 "Warehouse"
xdotool key Tab
xdotool type --delay 60 "Hall 2"
sleep 0.5
grab 6-title-typed
xdotool key Return
wait_gone "Заглавна информация"
opens 42 8
xdotool mousemove 121 117 click 1
geometry "Заглавна информация"
sleep 0.5
grab 7-title-again
xdotool mousemove $((X + 300)) $((Y + 21)) click 1
wait_input "Заглавна информация"
xdotool key Escape
wait_gone "Заглавна информация"
walk_end
