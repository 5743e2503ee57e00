#!/bin/sh
# A scripted walk of the RC design stage on the running X server named by
# DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/design/model/stages-walk.sh [pictures folder]
# It opens a copy of tests/data/files/portal.dra, runs kif (RUN), enters the
# RC design stage (DESIGN: "1-stage"), starts a run (DS) and ticks "Покажи
# записката" in its options ("2-options"), starts it: the results page in the
# preview ("3-page"); then it closes the preview, gives the quantities
# ("4-quantities") and leaves the stage with PREP ("5-prep").
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-build/stages-walk}
mkdir -p "$out"
out=$(cd "$out" && pwd)
root=$(mktemp -d)
export HOME="$root/home" TMPDIR="$root/tmp" ASAN_OPTIONS=detect_leaks=0
mkdir -p "$HOME" "$TMPDIR" "$root/work"
cp "$here/../../data/files/portal.dra" "$root/work/portal.dra"
"$here/../../../build/bin/Quarnel" &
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
sleep 8
command DESIGN
sleep 2
grab 1-stage
command DS
window=$(xdotool search --sync --name "Оразмеряване - настройки" | head -1)
sleep 1
xdotool windowfocus "$window"
xdotool key Tab Tab space # "Покажи записката"
sleep 0.5
grab 2-options
xdotool key Return
sleep 4
grab 3-page
xdotool mousemove 218 18 click 1 # the preview's "Exit"
sleep 1
xdotool key --window "$(xdotool search --name 'portal' | head -1)" Escape || true
xdotool mousemove 60 10 click 1 # "Ст.Б." is opened by its caption below
sleep 1
command "SELECTALL" || true
sleep 1
grab 4-quantities
command PREP
sleep 1
grab 5-prep
echo "$out"
