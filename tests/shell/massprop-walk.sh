#!/bin/sh
# A scripted walk of WEIGHT and MASSPROP on the running X server named by
# DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/shell/massprop-walk.sh [pictures folder]
# It opens a copy of tests/data/files/grillage.dsk (a construction layer of a
# 4 m x 3 m plate and a beam along its lower edge), gives WEIGHT, selects
# everything while the selection waits and ends it with a right click ("1-weight":
# the weight question), answers 2 (the weights drawn as q=2), gives MASSPROP ("2-height": the storey
# height question) and answers 3 ("3-report": the storey mass report of
# plan.isk in its text window, the weights from the file's mass combination
# 1).
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin massprop-walk "$@"
walk_fixture files/grillage.dsk plan.dsk
walk_start
walk_main
xdotool mousemove 993 538 click 1 # the open button of the start dialog
wait_input "^Open$"
xdotool type "$root/work/plan.dsk"
xdotool key Return
wait_window "^Quarnel – \[$root/work/plan.dsk - "
command_line WEIGHT
sleep 1
command_typed SELECTALL
sleep 1
xdotool mousemove 1250 400 click 3 # a right click beside the plan ends the selection
wait_question
sleep 1
grab 1-weight
xdotool key ctrl+a
xdotool type "2"
xdotool key Return
sleep 1
command_line MASSPROP
wait_question
sleep 1
grab 2-height
xdotool type "3"
xdotool key Return
wait_window "^plan.isk - Quarnel"
wait_file "$root/work/plan.isk" "XC *= *2.00"
sleep 1
grab 3-report
walk_end
