#!/bin/sh
# A scripted walk of the calculation report on the running X server named by
# DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/shell/report-walk.sh [pictures folder]
# It opens a copy of tests/data/files/portal.dra, runs kif (RUN), opens
# "Записка" > "Генерирай" ("1-report-dialog": the shipped templates, the
# second one chosen with all its pages), starts it ("2-report": the report
# in the preview, its pictures read from the results), closes the preview,
# gives PRINT ("3-print-dialog"), types a title and starts it ("4-drawing":
# the one-page print of the drawing).
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin report-walk "$@"
walk_fixture files/portal.dra
walk_start
sleep 6
frame_open "$root/work/portal.dra"
sleep 2
command_line RUN
sleep 12
xdotool mousemove 730 8 click 1 # "Записка"
sleep 1
xdotool mousemove 763 29 click 1 # "Генерирай"
sleep 3
grab 1-report-dialog
xdotool key Return # "Старт"
sleep 15
grab 2-report
xdotool mousemove 218 18 click 1 # the preview's "Exit"
sleep 1
command_line PRINT
sleep 3
grab 3-print-dialog
xdotool mousemove 790 514 click 1 # "Заглавие на схемата"
xdotool type "Portal frame, axis A"
xdotool key Return
sleep 8
grab 4-drawing
echo "$out"
