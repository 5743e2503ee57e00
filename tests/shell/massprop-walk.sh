#!/bin/sh
# A scripted walk of WEIGHT and MASSPROP on the running X server named by
# DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/shell/massprop-walk.sh [pictures folder]
# It opens a copy of tests/data/files/grillage.dsk (a construction layer of a
# 4 m x 3 m plate and a beam along its lower edge), gives WEIGHT, selects
# everything while the selection waits and ends it with a right click ("1-weight":
# the weight question), answers 2 (the weights drawn as q=2), gives MASSPROP ("2-height": the storey
# height question) and answers 3 ("3-report": the storey mass report of
# plan.isk in its text window, the weights from the file's mass combination
# 1).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-build/massprop-walk}
mkdir -p "$out"
out=$(cd "$out" && pwd)
root=$(mktemp -d)
export HOME="$root/home" TMPDIR="$root/tmp" ASAN_OPTIONS=detect_leaks=0
mkdir -p "$HOME" "$TMPDIR" "$root/work"
cp "$here/../data/files/grillage.dsk" "$root/work/plan.dsk"
"$here/../../build/bin/Quarnel" &
program=$!
trap 'kill $program 2>/dev/null || true; rm -rf "$root"' EXIT
sleep 8
xdotool mousemove 98 8 click 1 # "Изход" of the 3-D window that covers the start
sleep 1
grab() { import -window root "$out/$1.png"; }
# A command typed into the command line of the command window.
command() {
  xdotool mousemove 1250 826 click 1
  sleep 0.3
  xdotool key Escape
  sleep 0.3
  xdotool type --delay 40 "$1"
  xdotool key Return
}
xdotool key ctrl+o
sleep 2
xdotool type "$root/work/plan.dsk"
xdotool key Return
sleep 5
command WEIGHT
sleep 1
command SELECTALL
sleep 1
xdotool mousemove 1250 400 click 3 # a right click beside the plan ends the selection
sleep 1.5
grab 1-weight
xdotool key ctrl+a
xdotool type "2"
xdotool key Return
sleep 1
command MASSPROP
sleep 1.5
grab 2-height
xdotool type "3"
xdotool key Return
sleep 3
grab 3-report
echo "$out"
