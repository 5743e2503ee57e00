#!/bin/sh
# A scripted walk of the reinforced-concrete design stage in the real program
# on the X server named by DISPLAY (Xvfb, 1600x1000, no window manager),
# after the build:
#   tests/design/model/design-walk.sh [pictures folder]
# It opens a copy of tests/data/files/portal.dra and runs kif (RUN) for the
# listing beside it ("0-solved"), enters the RC stage by "Ст.Б." > "Вход"
# ("1-rc-stage": the design toolbar and the stage in the status bar),
# starts the design run by "Ст.Б." > "Оразмеряване" ("2-run-options": the
# options dialog), checks "Покажи записката" ("2-run-options-chosen"), runs
# it ("3-results-page": the page in the preview), follows the menu link of
# element 4 ("4-element-4"), closes the preview, opens the page again by
# "Файл с резултати" ("5-page-again"), draws the bottom bars by DRAWAS,
# answered 1 ("6-bottom-bars": the diagram along the elements, its button
# pressed on the design toolbar) and the stirrups by the toolbar's button
# ("7-stirrups"), asks COVER without a side ("8-cover-side": the question
# box), answers "b" and leaves the pick with Esc, opens the concretes by
# CONCRETE ("9-concretes": the property table, the elements labelled with
# their concrete) and leaves the stage with PREP ("10-left": the
# pre-processor again).
set -eu
top=$(cd "$(dirname "$0")/../../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin design-walk "$@"
walk_fixture files/portal.dra
walk_start
walk_main
frame_open "$root/work/portal.dra"
walk_run
sleep 1
grab 0-solved
menu() { opens 553 8; } # "Ст.Б."
menu
xdotool key Down Return # "Вход"
sleep 3
grab 1-rc-stage
menu
xdotool mousemove 607 271 click 1 # "Оразмеряване"
wait_window "^Оразмеряване - настройки"
sleep 1
grab 2-run-options
xdotool mousemove 676 494 click 1 # "Покажи записката"
sleep 0.5
grab 2-run-options-chosen
xdotool key Return # "Старт"
wait_window "^Преглед"
sleep 2
grab 3-results-page
xdotool mousemove 42 148 click 1 # "EЛEMEHT 4" in the page's menu
sleep 2
grab 4-element-4
xdotool mousemove 218 18 click 1 # the preview's "Exit"
wait_gone "^Преглед"
menu
xdotool mousemove 617 315 click 1 # "Файл с резултати"
wait_window "^Преглед"
sleep 2
grab 5-page-again
xdotool mousemove 218 18 click 1 # "Exit"
wait_gone "^Преглед"
command_line DRAWAS # a blank in the command line ends the command: the option is asked
sleep 2
xdotool type 1
xdotool key Return
sleep 2
grab 6-bottom-bars
xdotool mousemove 18 586 click 1 # "DRAWAS 3" on the design toolbar
sleep 2
grab 7-stirrups
command_line COVER
sleep 2
grab 8-cover-side
xdotool type b
xdotool key Return
sleep 1
main_keys
xdotool key Escape
sleep 1
command_line CONCRETE
sleep 3
grab 9-concretes
command_line PREP
sleep 2
grab 10-left
walk_end
