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
walk_main
key() { xdotool key "$@"; sleep 0.3; }
# Opens the drop-down list under the point and moves down n items.
pick() {
    opens "$1" "$2"
    i=0
    while [ $i -lt "$3" ]; do key Down; i=$((i + 1)); done
    key Return
}
xdotool mousemove 686 526 click --repeat 2 --delay 80 1 # the recent file
wait_window "^Quarnel – \[$root/work/portal.dra - Рамка\]"
opens 179 8 # "Маркирай" on the menu bar
xdotool mousemove 211 183 click 1 # "Тип елемент"
wait_window "^Маркиране на"
sleep 1
grab 1-opened
pick 944 471 1 # criterion 1: "СТАВА-СТАВА"
xdotool mousemove 576 499 click 1 # "Критерий 2"
sleep 0.5
pick 594 525 2 # "ИЛИ"
pick 707 525 3 # "МАТЕРИАЛ"
pick 820 525 1 # "НЕ ="
pick 944 525 2 # the value 2
grab 2-two-criteria
xdotool mousemove 991 607 click 1 # "Маркирай"
wait_gone "^Маркиране на"
sleep 1
grab 3-selected
walk_end
