#!/bin/sh
# A scripted walk of "MESH S" on the running X server named by DISPLAY (Xvfb,
# 1600x1000, no window manager), after the build:
#   tests/mesher/mesh-walk.sh [pictures folder]
# It opens a copy of the grillage fixture (a model of two plate areas, and a
# construction layer of a 4 m x 3 m plate and a beam along its lower edge)
# from the start dialog, zooms to the limits, chooses Мрежа > Само
# маркираните ("1-select": the prompt for the objects), picks the plate's
# upper edge ("2-picked"), ends the selection with Enter ("3-size": the size
# question), answers 0,5 ("4-meshed": the plate meshed at 0.5 m over the old
# model, the layer locked and faded, the counts in the message list), solves
# it with RUN (zup) and shows the moment diagram of its results ("5-solved"),
# returns with PREP and takes the mesh back with the toolbar's undo
# ("6-undone").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin mesh-walk "$@"
export TMP="$TMPDIR"
walk_fixture files/grillage.dsk plan.dsk
walk_start
walk_main
xdotool mousemove 993 538 click 1 # the open button of the start dialog
wait_input "^Open$"
xdotool type --delay 30 "$root/work/plan.dsk"
xdotool key Return
wait_window "^Quarnel – \[$root/work/plan.dsk - "
xdotool mousemove 608 38 click 1 # zoom to the limits
sleep 2
opens 247 8 # "Мрежа" on the menu bar
choose 309 51 # "Само маркираните"
sleep 1
grab 1-select
xdotool mousemove 599 293 click 1 # the plate's upper edge
sleep 1.5
grab 2-picked
xdotool key Return
wait_input "Автоматична мрежа"
xdotool type --delay 50 "0,5"
sleep 0.5
grab 3-size
xdotool key Return
wait_gone "Автоматична мрежа"
sleep 3
grab 4-meshed
# RUN: the model check reports a possible fault of the model (listed in its
# LOG.HTML) and asks whether to go on; "Добре" goes on.
command_line RUN
wait_input "^Анализ$"
xdotool key Return # "Добре"
# The solver's question, the factor of the torsional stiffness: 1 kept.
wait_question
xdotool key Return
wait_file "$root/terminal.log" "^ended "
grep -q "^ended 0$" "$root/terminal.log" || fail "zup failed: $(cat "$root/terminal.log")"
command_line POST
wait_window "^Резултати"
sleep 1
xdotool mousemove 162 128 click 1 # "M"
sleep 1
xdotool mousemove 800 500 click 5 # the wheel: zoom out about the pointer
xdotool mousemove 1250 150
sleep 1
grab 5-solved
command_line PREP
wait_gone "^Резултати"
xdotool mousemove 191 38 click 1 # undo
sleep 2.5
grab 6-undone
walk_end
