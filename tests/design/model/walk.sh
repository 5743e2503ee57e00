#!/bin/sh
# The windows of the steel design stage on a running Xvfb (DISPLAY set),
# after the build:
#   tests/design/model/walk.sh [pictures folder]
# Pictures the options dialog of a design run as opened and with options
# chosen, then the bolt-hole window on a clicked IPE 200: as opened, with two
# web holes, and with the web diameter 16 (the spacing follows).
set -eu
top=$(cd "$(dirname "$0")/../../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin design-pictures "$@"
shot() { import -window root -crop "$2" "$out/$1.png"; }

walk_start design_windows_screenshot options
geometry "Оразмеряване - настройки"
wait_input "Оразмеряване - настройки"
window=$found
sleep 1
xdotool windowmove "$window" 0 0
sleep 0.5
shot options 500x200+0+0
xdotool key space    # the focus is on "Всички комбинации"
sleep 0.5
shot options-chosen 500x200+0+0
xdotool key Return
wait_gone "Оразмеряване - настройки"
wait $program || true
program=

walk_start design_windows_screenshot holes
wait_window "Отвори в сечението - mm"
sleep 1.5
shot holes 620x420+0+0
xdotool mousemove 346 78 click --repeat 3 1 type 2
sleep 0.5
shot holes-two-web-holes 620x420+0+0
xdotool mousemove 346 50 click --repeat 3 1 type 16
sleep 0.5
shot holes-diameter-16 620x420+0+0
walk_end
