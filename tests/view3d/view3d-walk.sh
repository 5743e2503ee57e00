#!/bin/sh
# A scripted walk of VIEW3D on the running X server named by DISPLAY (Xvfb,
# 1600x1000, no window manager), after the build:
#   tests/view3d/view3d-walk.sh [pictures folder]
# Twice, for a portal frame and for a grillage whose four supported joints
# are named (so that columns stand under them): the document is opened from
# the start dialog, VIEW3D is typed into the command line ("1-options": the
# options dialog with the heights and the shrink only), "Старт" builds the
# picture ("2-picture": outlined and shaded, alpha 30 and beta 30, or 330
# for the grillage seen from below, the groups in the panel's list), the
# panel's alpha arrow turns it by three steps of 5 degrees and the beta box
# takes a typed angle with Enter ("3-turned").
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-build/view3d-walk}
mkdir -p "$out"
root=$(mktemp -d)
export HOME="$root/home" TMPDIR="$root/tmp" TMP="$root/tmp" ASAN_OPTIONS=detect_leaks=0
mkdir -p "$HOME" "$TMPDIR"
cp "$here/../data/files/portal.dra" "$TMPDIR/portal.dra"
cp "$here/../data/files/grillage.dsk" "$TMPDIR/plan.dsk"
# The joint names beside the grillage: the joint number in 5 columns, a
# blank, the name; CR LF lines.
printf '    1 K1\r\n    3 K2\r\n    4 K3\r\n    6 K4\r\n' > "$TMPDIR/plan.nsk"
program=
trap 'test -n "$program" && kill $program 2>/dev/null; rm -rf "$root"' EXIT
grab() { import -window root "$out/$1.png"; }

# walk document prefix beta: one run of the program over the document.
walk() {
    "$here/../../build/bin/Quarnel" &
    program=$!
    sleep 8
    xdotool mousemove 993 538 click 1 # the open button of the start dialog
    sleep 3
    xdotool type --delay 30 "$TMPDIR/$1"
    xdotool key Return
    sleep 5
    xdotool mousemove 1371 826 click 1 # the command line
    sleep 0.5
    xdotool type --delay 40 "VIEW3D"
    xdotool key Return
    sleep 2
    grab "$2-1-options"
    xdotool mousemove 750 561 click 1 # "Старт"
    sleep 4
    grab "$2-2-picture"
    for step in 1 2 3; do
        xdotool mousemove 1567 138 click 1 # the up arrow of the alpha angle
        sleep 1.5
    done
    xdotool mousemove 1530 167 click 1 click 1 click 1 # the beta box
    xdotool key ctrl+a
    xdotool type --delay 40 "$3"
    xdotool key Return
    sleep 2
    grab "$2-3-turned"
    kill $program
    wait $program 2>/dev/null || true
    program=
}

walk portal.dra portal 20
walk plan.dsk grillage 340
echo "$out"
