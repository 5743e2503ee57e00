#!/bin/sh
# A scripted walk of the inspector's design pages in the real program on the
# X server named by DISPLAY (Xvfb, 1600x1000, no window manager), after the
# build:
#   tests/design/model/inspector-design-walk.sh [pictures folder]
# It opens a copy of tests/data/files/portal.dra and runs kif (RUN), enters
# the RC stage (DESIGN) and right-clicks the left column, element 1, on the
# RC section R1 ("1-rc-page": its RC design page), steps to element 2 on the
# library section ("2-rc-steel-element": only the section picture, Save
# disabled), leaves the stage (PREP), enters the steel stage (STEEL) and right-clicks element
# 2 ("3-steel-page"), ticks "Чертай отвори" and types two web holes of 22 mm
# at 80 and two flange holes of 18 mm at 50 ("4-steel-holes": the holes in
# the picture), chooses "Първи възел" ("5-first-end": its holes, none yet),
# then "Втори възел" ("6-second-end": the holes typed), saves, and shows
# element 2 again ("7-saved": the holes read back from the model).
set -eu
top=$(cd "$(dirname "$0")/../../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin inspector-design-walk "$@"
walk_fixture files/portal.dra
walk_start
walk_main
# A point of the inspector, from its top left corner.
at() {
  click_in "^Свойства" "$1" "$2"
  sleep 1
}
prev=51 next=131 save=203 leave=259
button() { at "$1" 28; sleep 0.5; }
frame_open "$root/work/portal.dra"
walk_run
command_line DESIGN
sleep 3
xdotool mousemove 88 574 click 3 # element 1
wait_window "^Свойства"
sleep 1
grab 1-rc-page
button $next
grab 2-rc-steel-element
button $leave
wait_gone "^Свойства"
command_line PREP
sleep 2
command_line STEEL
sleep 3
xdotool mousemove 325 259 click 3 # element 2
wait_window "^Свойства"
sleep 1
grab 3-steel-page
# The steel page's controls, from the dialog's corner.
holes=401,347 nw=190,330 dw=117,330 sw=262,330 nf=190,357 df=117,357 sf=262,357
first=26,385 second=137,385
point() { at "${1%,*}" "${1#*,}"; }
field() { point "$1"; xdotool type "$2"; sleep 0.5; }
point $holes
field $nw 2
field $dw 22
field $sw 80
field $nf 2
field $df 18
field $sf 50
grab 4-steel-holes
point $first
grab 5-first-end
point $second
grab 6-second-end
button $save
xdotool mousemove 325 259 click 3 # element 2
wait_window "^Свойства"
sleep 1
grab 7-saved
button $leave
wait_gone "^Свойства"
walk_end
