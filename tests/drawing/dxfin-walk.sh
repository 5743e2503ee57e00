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
sleep 6
xdotool mousemove 618 462 click 1 # "Frame" in the start dialog
sleep 2
xdotool type --delay 60 "DXFIN"
xdotool key Return
sleep 2
grab 1-open
xdotool type --delay 30 "$root/work/plan.dxf"
xdotool key Return
sleep 2
grab 2-scale
xdotool key Return # the scale 1
sleep 1
xdotool key Escape # No to the UTF-8 question
sleep 3
grab 3-read
echo "$out"
