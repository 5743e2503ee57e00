#!/bin/sh
# A scripted walk of the calculation report on the running X server named by
# DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/shell/report-walk.sh [pictures folder]
# It opens a copy of tests/data/files/portal.dra, runs kif (RUN), opens
# "Записка" > "Генерирай" ("1-report-dialog": the shipped templates, the
# second one chosen with all its pages), starts it ("2-report": the report
# in the preview, its pictures read from the results), closes the preview,
# gives PRINT ("3-print-dialog"), types a title and starts it ("4-drawing":
# the one-page print of the drawing).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-build/report-walk}
mkdir -p "$out"
out=$(cd "$out" && pwd)
root=$(mktemp -d)
export HOME="$root/home" TMPDIR="$root/tmp" ASAN_OPTIONS=detect_leaks=0
mkdir -p "$HOME" "$TMPDIR" "$root/work"
cp "$here/../data/files/portal.dra" "$root/work/portal.dra"
"$here/../../build/bin/Quarnel" &
program=$!
trap 'kill $program 2>/dev/null || true; rm -rf "$root"' EXIT
sleep 6
xdotool mousemove 618 462 click 1 # "Frame" in the start dialog
sleep 2
grab() { import -window root "$out/$1.png"; }
# A command typed into the command line of the command window.
command() {
  xdotool mousemove 1250 826 click 1
  sleep 0.3
  xdotool key Escape
  xdotool type "$1"
  xdotool key Return
}
command OPEN
sleep 2
xdotool type "$root/work/portal.dra"
xdotool key Return
sleep 2
command RUN
sleep 12
xdotool mousemove 730 8 click 1 # "Записка"
sleep 1
xdotool mousemove 763 29 click 1 # "Генерирай"
sleep 3
grab 1-report-dialog
xdotool key Return # "Старт"
sleep 15
grab 2-report
xdotool mousemove 218 18 click 1 # the preview's "Exit"
sleep 1
command PRINT
sleep 3
grab 3-print-dialog
xdotool mousemove 790 514 click 1 # "Заглавие на схемата"
xdotool type "Portal frame, axis A"
xdotool key Return
sleep 8
grab 4-drawing
echo "$out"
