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
walk_main
frame_open "$root/work/portal.dra"
walk_run
command_line POST
wait_window "^Резултати"
sleep 1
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
wait_window "^Преглед"
sleep 1
grab 4-listing
xdotool mousemove 218 18 click 1 # the preview's "Exit"
wait_gone "^Преглед"
xdotool mousemove 212 637 click 1 # "HTML"
wait_window "^Преглед"
wait_file "$root/work/portal.pra.html" "S1.png"
sleep 1
grab 5-page
xdotool mousemove 218 18 click 1 # "Exit"
wait_gone "^Преглед"
command_line PREP
wait_gone "^Резултати"
grab 6-closed
walk_end
