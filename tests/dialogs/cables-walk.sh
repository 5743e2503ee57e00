#!/bin/sh
# A scripted walk of the prestressing cables on the running X server named
# by DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/dialogs/cables-walk.sh [pictures folder]
# Quarnel opens the portal frame from its recent files; POLYLINE draws a
# cable under the rafters (two typed points and a click), a click on it
# selects it, and "Данни" > "Напрягане" > "Данни за кабели" opens the
# cable-data window; its four boxes are typed and "Прилагане" pressed
# ("1-applied": the cable labelled with its data). "Изход"; a window from
# right to left takes the cable and both rafters, "Кабели -> елементи" ties
# them and "Генерирай натоварване" puts the cable's forces on the rafters in
# the case "PS_Слой 0" ("2-loads").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin cables-walk "$@"
walk_fixture files/portal.dra
walk_recent "$root/work/portal.dra"
walk_start
walk_main
cable_item() { # "Данни" > "Напрягане" > the item at the height given
    opens 364 8
    hovers 401 205
    xdotool mousemove 600 205
    sleep 0.3
    xdotool mousemove 700 "$1"
    sleep 0.5
    xdotool click 1
    sleep 2
}
xdotool mousemove 686 526 click --repeat 2 --delay 80 1 # the recent file
wait_window "^Quarnel – \[$root/work/portal.dra - Рамка\]"
command_line POLYLINE
sleep 1
line "0;3.5"
line "3;4"
xdotool mousemove 1333 313 click 1 # the last point, near (6, 3.5)
sleep 1
xdotool key Return
sleep 1
xdotool mousemove 534 269 click 1 # the cable
sleep 1
cable_item 205 # "Данни за кабели"
wait_input "^Данни за кабели"
xdotool type --delay 60 "500"
xdotool key Tab
xdotool type --delay 60 "0"
xdotool key Tab
xdotool type --delay 60 "0,2"
xdotool key Tab
xdotool type --delay 60 "0,005"
click_in "^Данни за кабели" 288 21 # "Прилагане"
sleep 2
grab 1-applied
click_in "^Данни за кабели" 288 50 # "Изход"
wait_gone "^Данни за кабели"
xdotool mousemove 1200 330 click 1 # a window from right to left
sleep 0.7
xdotool mousemove 300 150 click 1
sleep 1
cable_item 249 # "Кабели -> елементи"
cable_item 271 # "Генерирай натоварване"
grab 2-loads
walk_end
