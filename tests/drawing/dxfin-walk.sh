#!/bin/sh
# A scripted walk of DXFIN on the running X server named by DISPLAY (Xvfb,
# 1600x1000, no window manager), after the build:
#   tests/drawing/dxfin-walk.sh [pictures folder]
# A new plane frame from the start dialog; DXFIN typed ("1-open": the open
# dialog), the R12 fixture named, the scale 1 kept ("2-scale"), No to the
# UTF-8 question ("3-read": the drawing's layers locked and faded, the
# STRUCTURE line an element, "DXF файл прочетен!" in the message list).
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin dxfin-walk "$@"
walk_fixture drawing/r12_polylines.dxf plan.dxf
walk_start
walk_main
new_frame
command_line DXFIN
wait_input "^Open DXF$"
sleep 1
grab 1-open
xdotool type --delay 30 "$root/work/plan.dxf"
xdotool key Return
wait_question
sleep 1
grab 2-scale
scale=$found
xdotool key Return # the scale 1
poll "the UTF-8 question" another_question "$scale"
xdotool key Escape # No to the UTF-8 question
poll "the UTF-8 question answered" not untitled_shown
sleep 2
grab 3-read
walk_end
