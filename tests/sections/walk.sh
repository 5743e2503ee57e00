#!/bin/sh
# Section pictures and a scripted walk of the section editor on a running
# Xvfb (DISPLAY set), after the build:
#   tests/sections/walk.sh [pictures folder]
# Writes the report pictures of four sections, then opens the editor on an
# IPE 200 and pictures it as opened, with a zero web thickness (the box red,
# keeping the focus) and after the T button (the hidden boxes).
set -e
bin=$(dirname "$0")/../../build/bin
out=${1:-build/section-pictures}
mkdir -p "$out"
export ASAN_OPTIONS=detect_leaks=0
"$bin/section_screenshot" pictures "$out"
"$bin/section_screenshot" editor &
editor=$!
trap 'kill $editor 2>/dev/null' EXIT
xdotool search --sync --name "Напречно сечение" >/dev/null
sleep 1
shot() { import -window root -crop 600x340+0+0 "$out/$1.png"; }
shot editor
xdotool mousemove 110 170 click --repeat 3 1 type 0
xdotool key Tab
sleep 0.5
shot editor-zero-web
xdotool mousemove 110 170 click --repeat 3 1 type 6
xdotool key Tab
xdotool mousemove 76 42 click 1
sleep 0.5
shot editor-tee
ls "$out"
