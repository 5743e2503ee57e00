#!/bin/sh
# The buckling windows and the working-condition factors on a running Xvfb
# (DISPLAY set), after the build:
#   tests/design/model/buckling-walk.sh [pictures folder]
# Pictures the calculator's standard cases, case 2 chosen, the frame tab
# without data ("####") and with a two-storey column; the buckling-length
# window of the steel stage with every group open and values typed, and its
# short mode of the RC stage; the factors window in steel and in RC mode.
set -e
bin=$(dirname "$0")/../../../build/bin
out=${1:-build/buckling-pictures}
mkdir -p "$out"
export ASAN_OPTIONS=detect_leaks=0
shot() { import -window root -crop "$2" "$out/$1.png"; }
run() {
    "$bin/buckling_windows_screenshot" "$1" &
    pid=$!
    window=$(xdotool search --sync --name "$2" | head -1)
    sleep 1.5
}
stop() { kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; }

run calc "Изкълчвателна дължина"
xdotool windowmove "$window" 0 0
sleep 0.5
shot calc-euler 620x520+0+0
xdotool key Tab key Tab key Tab key space   # the focus to case 2, chosen
sleep 0.5
shot calc-euler-case2 620x520+0+0
xdotool key ctrl+Tab                       # the frame tab
sleep 0.5
shot calc-frame-empty 620x520+0+0
stop

run calc-frame "Изкълчвателна дължина"
xdotool windowmove "$window" 0 0
sleep 0.5
shot calc-frame-two-storeys 620x520+0+0
xdotool key Return                         # "Запис"
wait $pid || true

run buckling "Изкълчвателни дължини"
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool windowmove "$window" 0 0
sleep 0.5
xdotool key ctrl+a type 4
xdotool key Tab key Tab key ctrl+a type "2,5"
sleep 0.5
shot buckling-steel 520x700+0+0
stop

run buckling-rc "Изкълчвателни дължини"
xdotool windowmove "$window" 0 0
sleep 0.5
shot buckling-rc-short 520x420+0+0
stop

run srf-steel "Коефициенти за условие на работа"
xdotool windowmove "$window" 0 0
sleep 0.5
shot srf-steel 420x140+0+0
stop

run srf-rc "Коефициенти за условие на работа"
xdotool windowmove "$window" 0 0
sleep 0.5
xdotool key Tab
shot srf-rc 420x140+0+0
stop
ls "$out"
