#!/bin/sh
# A scripted walk of the element and joint inspector in the real program on
# the X server named by DISPLAY (Xvfb, 1600x1000, no window manager), after
# the build:
#   tests/dialogs/inspector-walk.sh [pictures folder]
# It opens a copy of tests/data/files/portal.dra ("0-portal"), right-clicks
# joint 1 ("1-joint": its page), steps to the last joint with Prev
# ("2-last-joint"), closes, right-clicks element 2 ("3-element": its page
# and section picture), runs kif (RUN), reads the results (POST) and
# right-clicks element 2 again ("4-results": its end forces, read-only),
# then steps to element 3 ("5-next-results").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin inspector-walk "$@"
walk_fixture files/portal.dra
walk_start
walk_main
frame_open "$root/work/portal.dra"
sleep 1
grab 0-portal
xdotool mousemove 88 890 click 3 # joint 1
wait_window "^Свойства"
sleep 1
grab 1-joint
# A toolbar button of the dialog, wherever its size put it.
button() {
  click_in "^Свойства" "$1" 28
  sleep 1.5
}
prev=51 next=131 save=203 leave=259
button $prev
grab 2-last-joint
button $leave
wait_gone "^Свойства"
xdotool mousemove 325 259 click 3 # element 2
wait_window "^Свойства"
sleep 1
grab 3-element
button $leave
wait_gone "^Свойства"
walk_run
command_line POST
wait_window "^Резултати"
xdotool mousemove 325 259 click 3 # element 2
wait_window "^Свойства"
sleep 1
grab 4-results
button $next
grab 5-next-results
button $leave
wait_gone "^Свойства"
walk_end
