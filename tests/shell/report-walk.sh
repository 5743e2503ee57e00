#!/bin/sh
# A scripted walk of the calculation report on the running X server named by
# DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/shell/report-walk.sh [pictures folder]
# It opens a copy of tests/data/files/portal.dra, runs kif (RUN), opens
# "Записка" > "Генерирай" ("1-report-dialog": the shipped templates, the
# second one chosen with all its pages), starts it ("2-report": the report
# in the preview, its pictures read from the results), closes the preview,
# gives PRINT ("3-print-dialog"), types a title and starts it ("4-drawing":
# the one-page print of the drawing), and "Записка" > "Редактор шаблони"
# starts the report composer beside the program ("5-template-editor").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin report-walk "$@"
walk_fixture files/portal.dra
walk_start
walk_main
frame_open "$root/work/portal.dra"
walk_run
opens 730 8 # "Записка"
grab 0-report-menu
xdotool mousemove 763 29 click 1 # "Генерирай"
wait_input "^Генератор записка"
sleep 1
grab 1-report-dialog
xdotool key Return # "Старт"
wait_window "^Преглед"
wait_file "$root/work/report/portal.dra.r.html" "IMAGE1.png"
sleep 2
grab 2-report
xdotool mousemove 218 18 click 1 # the preview's "Exit"
wait_gone "^Преглед"
command_line PRINT
wait_input "^Генератор записка"
sleep 1
grab 3-print-dialog
xdotool mousemove 790 514 click 1 # "Заглавие на схемата"
xdotool type "Portal frame, axis A"
xdotool key Return
wait_window "^Преглед"
wait_file "$root/work/report/portal.dra.p.html" "Portal frame, axis A"
sleep 2
grab 4-drawing
xdotool mousemove 218 18 click 1 # the preview's "Exit"
wait_gone "^Преглед"
opens 730 8 # "Записка"
xdotool mousemove 788 73 click 1 # "Редактор шаблони": the report composer
wait_window "^Шаблон Записка"
sleep 2
grab 5-template-editor
walk_end
