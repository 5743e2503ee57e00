#!/bin/sh
# Section pictures and a scripted walk of the section editor on a running
# Xvfb (DISPLAY set), after the build:
#   tests/sections/walk.sh [pictures folder]
# Writes the report pictures of four sections, then opens the editor on an
# IPE 200 and pictures it as opened, with a zero web thickness (the box red,
# keeping the focus) and after the T button (the hidden boxes). Last the
# section library on the shipped pages: the home page, the IPE table, a
# picked IPE 200, and after "Save", a pick of IPE 300 and the turn by 90°.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin section-pictures "$@"
"$bin/section_screenshot" pictures "$out"
walk_start section_screenshot editor
wait_window "Напречно сечение"
sleep 1
shot() { import -window root -crop 680x340+0+0 "$out/$1.png"; }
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
walk_stop
walk_start section_screenshot library
wait_window "Библиотека стоманени сечения"
sleep 1
shot() { import -window root -crop 1000x720+0+0 "$out/$1.png"; }
shot library-home
xdotool mousemove 400 101 click 1
sleep 1
shot library-ipe
xdotool mousemove 370 362 click 1
sleep 1
shot library-picked
xdotool mousemove 38 525 click 1
sleep 0.5
xdotool mousemove 370 450 click 1
sleep 0.5
xdotool mousemove 178 489 click 1
sleep 0.7
shot library-saved-turned
walk_end
