#!/bin/sh
# The buckling windows and the working-condition factors on a running Xvfb
# (DISPLAY set), after the build:
#   tests/design/model/buckling-walk.sh [pictures folder]
# Pictures the calculator's standard cases, case 2 chosen, the frame tab
# without data ("####") and with a two-storey column; the buckling-length
# window of the steel stage with every group open, values typed and the
# bending group closed again, and its
# short mode of the RC stage; the factors window in steel and in RC mode.
set -eu
top=$(cd "$(dirname "$0")/../../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin buckling-pictures "$@"
shot() { import -window root -crop "$2" "$out/$1.png"; }
# run KIND TITLE: the window of KIND, titled TITLE, on the screen.
run() {
    walk_stop
    walk_start buckling_windows_screenshot "$1"
    wait_window "$2"
    window=$found
    sleep 1
}

run calc "Изкълчвателна дължина"
xdotool windowmove "$window" 0 0
sleep 0.5
shot calc-euler 620x520+0+0
xdotool mousemove 348 110 click 1          # case 2
sleep 0.5
shot calc-euler-case2 620x520+0+0
xdotool mousemove 106 23 click 1           # the frame tab
sleep 0.5
shot calc-frame-empty 620x520+0+0

run calc-frame "Изкълчвателна дължина"
xdotool windowmove "$window" 0 0
sleep 0.5
shot calc-frame-two-storeys 620x520+0+0
xdotool key Return                         # "Запис"
wait_gone "Изкълчвателна дължина"
wait $program || true
program=

# The tool windows beside the main window's command window, at 600,40.
run buckling "Изкълчвателни дължини"
xdotool windowmove "$window" 600 40
sleep 0.5
shot buckling-steel-open 420x500+600+40
xdotool mousemove 912 52 click --repeat 3 1 type 4       # L
xdotool mousemove 912 94 click --repeat 3 1 type 2.5     # the in-plane coefficient
xdotool mousemove 912 205 click --repeat 3 1 type 6      # Lef.z
sleep 0.5
shot buckling-steel-typed 420x500+600+40
xdotool mousemove 620 247 click 1                        # the bending group closes
sleep 0.5
shot buckling-steel-bending-closed 420x500+600+40

run buckling-rc "Изкълчвателни дължини"
xdotool windowmove "$window" 600 40
sleep 0.5
shot buckling-rc-short 420x400+600+40

run srf-steel "Коефициенти за условие на работа"
xdotool windowmove "$window" 600 40
sleep 0.5
shot srf-steel 420x120+600+40

run srf-rc "Коефициенти за условие на работа"
xdotool windowmove "$window" 600 40
sleep 0.5
shot srf-rc 420x120+600+40
walk_end
