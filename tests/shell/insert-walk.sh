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
walk_main
new_frame
opens 43 8 # "Файл"
hovers 74 183 # "Вмъкни"
grab 1-insert-menu
xdotool mousemove 300 183
sleep 0.3
xdotool mousemove 317 249 click 1 # "Всичко"
wait_input "^Open$"
xdotool type "$root/work/portal.dra"
xdotool key Return
wait_gone "^Open$"
sleep 1
grab 2-inserted
opens 43 8 # "Файл"
hovers 92 161 # "Компресирай"
grab 3-purge-menu
xdotool mousemove 300 161
sleep 0.2
choose 317 315 # "Всичко"
sleep 1
grab 4-purged
walk_end
