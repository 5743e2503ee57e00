#!/bin/sh
# A scripted walk of the load windows on the X server named by DISPLAY
# (Xvfb, 1600x1000, no window manager), after the build:
#   tests/dialogs/load-dialogs-walk.sh [pictures folder]
# Over a portal with its beam selected: "Разпределени товари" as it opens
# ("1-line"), qx chosen and 2,5 typed into q1, which q2 follows ("2-line-qx"),
# "&Добави" on the beam ("3-line-added"); "Възлови товари" ("4-joint"), the
# grillage's distributed and joint loads ("5-grillage-line",
# "6-grillage-joint"), "Площни товари" ("7-area") and "Предварителни товари"
# ("8-pre"); "Точкови товари" of a frame and of a grillage ("9-point",
# "10-grillage-point") and "Температурни товари" ("11-temp").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin load-dialogs-walk "$@"
# Starts the program with the load window of the kind, titled $2.
start() {
  walk_stop
  walk_start load_dialogs_window "$1"
  wait_window "$2"
  sleep 1
}
# Clicks at (x, y) inside the window titled $1.
at() {
  click_in "$1" "$2" "$3"
  sleep 0.6
}
start line "Разпределени товари"
grab 1-line
# The qx button is the first of the direction frame, under the case list.
at "Разпределени товари" 40 110
at "Разпределени товари" 120 215
xdotool key ctrl+a
xdotool type --delay 80 "2,5"
sleep 0.5
grab 2-line-qx
# "&Добави", the first item of the menu bar.
at "Разпределени товари" 25 12
sleep 1
grab 3-line-added
n=4
for kind in joint grillage-line grillage-joint area pre point grillage-point temp; do
  start $kind "."
  grab $n-$kind
  n=$((n + 1))
done
walk_end
