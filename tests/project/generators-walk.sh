#!/bin/sh
# A scripted walk of the straight shear walls from the VNK table, on the
# running X server named by DISPLAY (Xvfb, 1600x1000, no window manager),
# after the build:
#   tests/project/generators-walk.sh [pictures folder]
# The main window with the project window over house.dvk, whose VNK 1 is a
# wall 0.25 by 6 of three storeys and VNK 2 has no width. On the VNK page
# the button "Генерирай прави шайби от таблица" asks whether every VNK may be
# overwritten ("1-question"); Yes writes the frame of VNK 1 (house.d01) and
# stops at VNK 2 with its box ("2-zero-width"), which OK closes; VNK 2 is
# not written.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin generators-walk "$@"
walk_fixture project/house.dvk
project="$root/work/house.dvk"
walk_start pirun_window "$project"
wait_window "^Quarnel$"
main_window=$found

# The VNK tab at 318, 116: changing the page saves the project.
touch -d 2001-01-01 "$root/mark"
touch -d 2000-01-01 "$project"
saved_by_click() {
    xdotool mousemove 318 116 click 1
    sleep 0.2
    [ "$project" -nt "$root/mark" ]
}
poll "the save of the page change to the VNK page" saved_by_click
sleep 0.5

# box_has_keys: a box of the program, not its main window, has the keyboard.
box_has_keys() {
    box_focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
    [ "$box_focus" != "$main_window" ] &&
        [ "$(xdotool getwindowname "$box_focus" 2>/dev/null)" = Quarnel ]
}

opens 132 608 # "Генерирай прави шайби от таблица"
poll "the question with the keyboard" box_has_keys
grab 1-question
xdotool key Return # Yes
wait_file "$root/work/house.d01" "^V"
poll "the box of VNK 2 with the keyboard" box_has_keys
sleep 0.3
grab 2-zero-width
xdotool key Return
poll "the box of VNK 2 closed" not box_has_keys
[ ! -e "$root/work/house.d02" ] || fail "VNK 2 was written"
walk_end
