#!/bin/sh
# A scripted walk of File > Вмъкни and File > Компресирай on the running X
# server named by DISPLAY (Xvfb, 1600x1000, no window manager), after the
# build:
#   tests/shell/insert-walk.sh [pictures folder]
# It starts a new plane frame, opens the insert submenu ("1-insert-menu"),
# inserts all of a copy of tests/data/files/portal.dra ("2-inserted": the
# model and the drawing layer of the portal), opens the purge submenu
# ("3-purge-menu") and purges everything ("4-purged").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin insert-walk "$@"
walk_fixture files/portal.dra
walk_start
sleep 7
xdotool mousemove 618 462 click 1 # "Frame" in the start dialog
sleep 2
xdotool mousemove 43 8 click 1 # "Файл"
sleep 1
xdotool mousemove 74 183 # "Вмъкни"
sleep 1.2
grab 1-insert-menu
xdotool mousemove 300 183
sleep 0.3
xdotool mousemove 317 249 click 1 # "Всичко"
sleep 2
xdotool type "$root/work/portal.dra"
xdotool key Return
sleep 3
grab 2-inserted
xdotool mousemove 43 8 click 1 # "Файл"
sleep 1
xdotool mousemove 92 161 # "Компресирай"
sleep 1.2
grab 3-purge-menu
xdotool mousemove 300 161
sleep 0.2
xdotool mousemove 317 315 click 1 # "Всичко"
sleep 1
grab 4-purged
echo "$out"
