#!/bin/sh
# A scripted walk of the link tables of a building frame on the X server
# named by DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/project/links-walk.sh [pictures folder]
# Quarnel opens the building frame from its recent files; "Връзки" ▸
# "Етажи" opens its storey links with the tool tip of "Добави"
# ("1-floors"); "Добави" appends storey 3 and "Запис" saves it
# ("2-floors-saved"); "Връзки" ▸ "ВНК" closes that table and opens the
# group links with the tool tip of "Запис" ("3-links"); "Добави" repeats
# the link ("4-links-added"); SAVE writes the document with storey 3.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin links-walk "$@"
walk_fixture files/building.d00
walk_recent "$root/work/building.d00"
walk_start
walk_main
xdotool mousemove 686 526 click --repeat 2 --delay 80 1 # the recent file
wait_window "^Quarnel – \[$root/work/building.d00 - ВНК\]"
sleep 1
# The item of the links menu at Y: the menu closes and the table opens.
links_menu() {
    opens 420 8 # "Връзки" on the menu bar
    xdotool mousemove 430 "$1" click 1
}
button() { echo $((35 + 61 * ($1 - 1))); } # the table's toolbar button 1 to 3
links_menu 30 # "Етажи"
wait_window "^Етажи - 1$"
hover "^Етажи - 1$" "$(button 1)" 20
grab 1-floors
# "Добави": storey 3, the current row; "Запис" saves it.
click_in "^Етажи - 1$" "$(button 1)" 20
wait_window "^Етажи - 3$"
click_in "^Етажи - 3$" "$(button 3)" 20
sleep 0.5
grab 2-floors-saved
links_menu 52 # "ВНК"
wait_gone "^Етажи"
wait_window "^Групови връзки - 1$"
hover "^Групови връзки - 1$" "$(button 3)" 20
grab 3-links
# "Добави" repeats link 1 as row 2.
click_in "^Групови връзки - 1$" "$(button 1)" 20
wait_window "^Групови връзки - 2$"
xdotool mousemove 800 300
sleep 0.5
grab 4-links-added
# The document saved holds storey 3 without joints.
command_line SAVE
wait_file "$root/work/building.d00" "^  3  0"
walk_end
