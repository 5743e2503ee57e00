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
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin view3d-walk "$@"
export TMP="$TMPDIR"
walk_fixture files/portal.dra
walk_fixture files/grillage.dsk plan.dsk
# The joint names beside the grillage: the joint number in 5 columns, a
# blank, the name; CR LF lines.
printf '    1 K1\r\n    3 K2\r\n    4 K3\r\n    6 K4\r\n' > "$root/work/plan.nsk"

# walk document prefix beta: one run of the program over the document.
walk() {
    walk_start
    walk_main
    # The start dialog's Open button, by the keyboard: the first new task
    # has it, Tab passes the other two and the list of recent files.
    xdotool key Tab Tab Tab Tab Return
    wait_input "^Open$"
    xdotool type --delay 30 "$root/work/$1"
    xdotool key Return
    wait_window "^Quarnel – \\[$root/work/$1 - "
    command_line VIEW3D
    options=$(window "^3D  Опции")
    xdotool windowfocus "$options"
    wait_input "^3D  Опции"
    sleep 1
    grab "$2-1-options"
    xdotool key Return # "Старт", the default button
    wait_window "^Quarnel – \\[3D\\]"
    sleep 3
    grab "$2-2-picture"
    place beta-box
    beta_x=$PX beta_y=$PY
    place alpha-up
    for step in 1 2 3; do
        xdotool mousemove "$PX" "$PY" click 1 # the up arrow of the alpha angle
        sleep 1.5
    done
    xdotool mousemove "$beta_x" "$beta_y" click 1 click 1 click 1
    xdotool key ctrl+a
    xdotool type --delay 40 "$3"
    xdotool key Return
    sleep 2
    grab "$2-3-turned"
    walk_stop
}

walk portal.dra portal 20
walk plan.dsk grillage 340
walk_end
