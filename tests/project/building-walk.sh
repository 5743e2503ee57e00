#!/bin/sh
# A scripted walk of what a building project makes of its documents and
# results, on the running X server named by DISPLAY (Xvfb, 1600x1000, no
# window manager), after the build:
#   tests/project/building-walk.sh [pictures folder]
# The project house.dvk (two storeys of 3 m on plate 1, three VNK) is opened
# from the start dialog; the project toolbar's "3D" opens the options dialog
# with the building's choices ("1-options"); "Старт" draws every VNK and both
# floor plates with their beams and columns, shaded, seen from alpha 30 and
# beta 60, the groups in the panel's list ("2-building"); "Контури" shows it
# outlined ("3-outlined"). "Изход" gives the
# project window back; its "Ст&арт" menu ("4-menu") reads the results file
# house.pvk (a listing of five eigen forms) into the report, shown in the
# preview ("5-report", and further down "6-report-tables").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin building-walk "$@"
export TMP="$TMPDIR"
for file in "$top"/tests/data/building-report/view/*; do
    walk_fixture "building-report/view/$(basename "$file")"
done
walk_fixture building-report/five-forms.pvk house.pvk
walk_start
walk_main
xdotool mousemove 993 538 click 1 # the open button of the start dialog
wait_input "^Open$"
xdotool type --delay 30 "$root/work/house.dvk"
xdotool key Return
wait_start_closed
sleep 1
xdotool mousemove 466 81 click 1 # the project toolbar's "3D"
wait_window "^3D  Опции"
sleep 1
grab 1-options
xdotool mousemove 750 617 click 1 # "Старт"
wait_window "^Quarnel – \\[3D\\]"
sleep 3
grab 2-building
xdotool mousemove 1422 400 click 1 # "Контури"
sleep 2
# Still the 3-D window: clicks on the panel leave it active.
wait_window "^Quarnel – \\[3D\\]"
grab 3-outlined
xdotool mousemove 114 8 click 1 # "Изход"
sleep 2
xdotool mousemove 81 52 click 1 # the project window's "Старт"
sleep 1
grab 4-menu
xdotool mousemove 179 248 click 1 # "Чети файл с резултати(*.pvk)"
wait_file "$root/work/house.pvk.html" "</HTML>"
[ -f "$root/work/house.pvk.html_files/report_screen.css" ] || fail "the style sheets were not copied"
wait_window "^Преглед$"
sleep 3
grab 5-report
# Further down: the coefficients, the storey forces and their sums.
xdotool mousemove 700 600 click 1
xdotool key Next Next
sleep 1
grab 6-report-tables
walk_end
