#!/bin/sh
# A scripted walk of the selection by list on the running X server named by
# DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/dialogs/select-list-walk.sh [pictures folder]
# Quarnel opens the portal frame from its recent files; "Маркирай" ▸ "Тип
# елемент" opens the window with criterion 1 on the element type
# ("1-opened"); the value "СТАВА-СТАВА", then criterion 2 ticked with "ИЛИ",
# "МАТЕРИАЛ", "НЕ =" and 2 ("2-two-criteria"); "Маркирай" selects the
# elements of either ("3-selected").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin select-list-walk "$@"
walk_fixture files/portal.dra
walk_recent "$root/work/portal.dra"
walk_start
sleep 8
key() { xdotool key "$@"; sleep 0.3; }
# Opens the drop-down list under the point and moves down n items.
choose() {
    xdotool mousemove "$1" "$2" click 1
    sleep 0.7
    i=0
    while [ $i -lt "$3" ]; do key Down; i=$((i + 1)); done
    key Return
}
xdotool mousemove 686 526 click --repeat 2 --delay 80 1 # the recent file
sleep 3
xdotool mousemove 179 8 click 1 # "Маркирай" on the menu bar
sleep 1
xdotool mousemove 211 183 click 1 # "Тип елемент"
sleep 2
grab 1-opened
choose 944 471 1 # criterion 1: "СТАВА-СТАВА"
xdotool mousemove 576 499 click 1 # "Критерий 2"
sleep 0.5
choose 594 525 2 # "ИЛИ"
choose 707 525 3 # "МАТЕРИАЛ"
choose 820 525 1 # "НЕ ="
choose 944 525 2 # the value 2
grab 2-two-criteria
xdotool mousemove 991 607 click 1 # "Маркирай"
sleep 1.5
grab 3-selected
echo "$out"
