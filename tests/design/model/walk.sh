#!/bin/sh
# The windows of the steel design stage on a running Xvfb (DISPLAY set),
# after the build:
#   tests/design/model/walk.sh [pictures folder]
# Pictures the options dialog of a design run as opened and with options
# chosen, then the bolt-hole window on a clicked IPE 200: as opened, with two
# web holes, and with the web diameter 16 (the spacing follows).
set -e
bin=$(dirname "$0")/../../../build/bin
out=${1:-build/design-pictures}
mkdir -p "$out"
export ASAN_OPTIONS=detect_leaks=0
shot() { import -window root -crop "$2" "$out/$1.png"; }

"$bin/design_windows_screenshot" options &
options=$!
trap 'kill $options 2>/dev/null' EXIT
window=$(xdotool search --sync --name "Оразмеряване - настройки" | head -1)
sleep 1
xdotool windowmove "$window" 0 0
sleep 0.5
shot options 500x200+0+0
xdotool key space    # the focus is on "Всички комбинации"
sleep 0.5
shot options-chosen 500x200+0+0
xdotool key Return
wait $options || true

"$bin/design_windows_screenshot" holes &
holes=$!
trap 'kill $holes 2>/dev/null' EXIT
xdotool search --sync --name "Отвори в сечението - mm" >/dev/null
sleep 1.5
shot holes 620x420+0+0
xdotool mousemove 346 78 click --repeat 3 1 type 2
sleep 0.5
shot holes-two-web-holes 620x420+0+0
xdotool mousemove 346 50 click --repeat 3 1 type 16
sleep 0.5
shot holes-diameter-16 620x420+0+0
ls "$out"
