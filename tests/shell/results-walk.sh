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
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-build/results-walk}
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
# ESC there first ends any pick a click may have begun.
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
sleep 8
command POST
sleep 3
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
sleep 3
grab 4-listing
xdotool mousemove 218 18 click 1 # the preview's "Exit"
sleep 1
xdotool mousemove 212 637 click 1 # "HTML"
sleep 3
grab 5-page
xdotool mousemove 218 18 click 1 # "Exit"
sleep 1
command PREP
sleep 1
grab 6-closed
echo "$out"
