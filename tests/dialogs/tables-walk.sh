#!/bin/sh
# A scripted walk of the table windows on the running X server named by
# DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/dialogs/tables-walk.sh [pictures folder]
# Quarnel itself: File ▸ Open of the portal frame, "Данни" ▸ "Таблица възли"
# ("1-joints"), a co-ordinate typed with a decimal comma and a row added
# ("2-edited"), the menu item again, which closes the table and asks
# "Запис на данни?" ("3-question"), Yes and the saved joints in a new table
# ("4-saved"), SAVE writing joint 3 at Y = 4.75 into the file. Then the
# property tables window over the same document, as
# the model's commands open it: the regular sections ("5-sections"), their
# sketch open ("6-sketch"), a row added and typed ("7-added"), and the
# rigid end zones with their sketch ("8-zones").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin tables-walk "$@"
walk_fixture files/portal.dra
walk_start
walk_main
frame_open "$root/work/portal.dra"
opens 364 8 # "Данни"
xdotool mousemove 414 29 click 1 # "Таблица възли"
wait_window "^Възли - "
sleep 1
grab 1-joints
xdotool mousemove 852 461 click --repeat 2 --delay 80 1 # joint 3, Y
sleep 0.5
xdotool key ctrl+a
xdotool type "4,75"
xdotool key Return
xdotool mousemove 706 328 click 1 # "Добави"
sleep 1
grab 2-edited
opens 364 8
xdotool mousemove 414 29 click 1
wait_window "^Възли$" # "Запис на данни?"
sleep 1
grab 3-question
xdotool mousemove 703 478 click 1 # "Да"
wait_gone "^Възли$"
wait_window "^Възли - "
sleep 1
grab 4-saved
command_line SAVE
wait_file "$root/work/portal.dra" "^ *3\.000 *4\.750"
walk_stop

# The property tables window on table $1, its picture $2, the sketch
# opened and its picture $3.
properties() {
    walk_start properties_window "$root/work/portal.dra" "$1"
    poll "the property tables window" more_windows 0
    sleep 1
    grab "$2"
    xdotool mousemove 1031 528 click 1 # ">>>"
    sleep 1
    grab "$3"
}

properties 12 5-sections 6-sketch
xdotool mousemove 581 346 click 1 # "Добави"
sleep 0.5
xdotool type "0.4"
xdotool key Return
sleep 0.5
grab 7-added
walk_stop

properties 13 8-zones 8-zones
walk_end
