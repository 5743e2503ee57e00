#!/bin/sh
# A scripted walk of the results window and the preview window on the running
# X server named by DISPLAY (Xvfb, 1600x1000, no window manager), after the
# build:
#   tests/shell/results-walk.sh [pictures folder]
# It opens a copy of tests/data/files/portal.dra, runs kif (RUN), reads the
# results (POST: "1-results", the results window over the undeformed
# model), draws the moment diagram ("2-moment"), the deformed shape with its
# values ("3-deformed"), shows the listing ("4-listing") and the results
# page ("5-page") in the preview, closes the preview with its last button
# and the results window with PREP ("6-closed", the pre-processor again).
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin results-walk "$@"
walk_fixture files/portal.dra
walk_start
sleep 6
frame_open "$root/work/portal.dra"
sleep 2
command_line RUN
sleep 8
command_line POST
sleep 3
grab 1-results
xdotool mousemove 162 128 click 1 # "M"
sleep 1
xdotool mousemove 900 500 click 5 # the wheel: zoom out about the pointer
sleep 1
grab 2-moment
xdotool mousemove 84 128 click 1 # "Д"
sleep 1
xdotool mousemove 232 569 click 1 # "Общо"
sleep 1
grab 3-deformed
xdotool mousemove 80 637 click 1 # "Текст"
sleep 3
grab 4-listing
xdotool mousemove 218 18 click 1 # the preview's "Exit"
sleep 1
xdotool mousemove 212 637 click 1 # "HTML"
sleep 3
grab 5-page
xdotool mousemove 218 18 click 1 # "Exit"
sleep 1
command_line PREP
sleep 1
grab 6-closed
echo "$out"
