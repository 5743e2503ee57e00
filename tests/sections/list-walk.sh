#!/bin/sh
# A scripted walk of the steel-section list on the running X server named by
# DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/sections/list-walk.sh [pictures folder]
# The list over a steel portal as SECTION STEEL opens it ("1-opened"); the
# used IPE 300 picked and the Delete key, refused in the message list
# ("2-used"); the unused SHS viewed in the editor ("3-editor"), left with
# "Quit"; Esc on the list asks "Запис на данни?" ("4-question"), and "Не"
# closes it, the portal labelled with its sections ("5-closed").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin section-list-walk "$@"

walk_start sections_window
# The list is centred on the screen; the clicks below are from its corner.
list="^Напр. сечения - стомана"
at() { click_in "$list" "$1" "$2"; }
wait_window "$list"
sleep 1
grab 1-opened
at 40 70         # "2 - IPE 300"
sleep 0.3
xdotool key Delete
sleep 0.7
grab 2-used
at 40 84         # "3 - SHS 100x5"
sleep 0.3
at 92 22         # "View"
wait_window "^Напречно сечение"
sleep 1
grab 3-editor
click_in "^Напречно сечение" 327 22 # the editor's "Quit"
wait_gone "^Напречно сечение"
at 40 56
xdotool key Escape
sleep 1
grab 4-question
at 145 153       # "Не"
sleep 1
grab 5-closed
walk_end
