#!/bin/sh
# A scripted walk of the layer manager on the running X server named by
# DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/drawing/layers-walk.sh [pictures folder]
# It opens a copy of tests/data/files/portal.dra (one drawing layer "Слой 0"
# with a triangle, a cable, a circle, a point and a text) from the start
# dialog, clicks the status bar's layer panel (the layer manager opens),
# presses Insert twice in the list (Слой 1 and Слой 2), clicks the "On"
# cell of Слой 1 (hidden) and the "Lock" cell of Слой 2 (locked), clicks the
# name of Слой 0 ("1-layers": three drawing layers, one hidden, one locked,
# Слой 0 current), selects the construction layer and Слой 0, clicks "Calc",
# answers the storey height question with 3 ("2-report": the weighted
# section-property report portal.ira.txt in its text window).
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin layers-walk "$@"
walk_fixture files/portal.dra
walk_start
walk_main
xdotool mousemove 993 538 click 1 # the open button of the start dialog
wait_input "^Open$"
xdotool type "$root/work/portal.dra"
xdotool key Return
wait_window "^Quarnel – \[$root/work/portal.dra - Рамка\]"
xdotool mousemove 1224 987 click 1 # the panel "Слой 0" of the status bar
wait_window "^Слоеве"
sleep 1
# The list's rows lie 18 pixels apart from y = 126; the "On" and "Lock"
# cells at x = 160 and 193.
xdotool mousemove 80 161 click 1
sleep 0.5
xdotool key Insert
sleep 0.5
xdotool key Insert
sleep 1
xdotool mousemove 160 179 click 1 # Слой 1 hidden
sleep 1
xdotool mousemove 193 197 click 1 # Слой 2 locked
sleep 1
xdotool mousemove 70 161 click 1 # Слой 0 current
wait_window "^Слоеве - текущ - Слой 0"
xdotool mousemove 700 600
sleep 0.5
grab 1-layers
xdotool mousemove 70 143 click 1 # "Конструкция"
sleep 0.5
xdotool keydown ctrl mousemove 70 161 click 1 keyup ctrl # and Слой 0
sleep 0.5
xdotool mousemove 270 82 click 1 # "Calc"
wait_question
xdotool type "3" # the storey height of the construction layer
xdotool key Return
wait_file "$root/work/portal.ira.txt"
sleep 2
grab 2-report
walk_end
