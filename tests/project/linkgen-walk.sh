#!/bin/sh
# A scripted walk of the links generator on the X server named by DISPLAY
# (Xvfb, 1600x1000, no window manager), after the build:
#   tests/project/linkgen-walk.sh [pictures folder]
# The main window with the project window over the project of three VNK of
# tests/data/vnklinks; the toolbar's "Генератор на връзки" asks for the
# tolerance, 0.1 offered ("1-tolerance"); Enter takes it and every VNK
# document gets its storey and group links as worked out by hand, the
# message list ending with "Край генериране връзки." ("2-linked").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin linkgen-walk "$@"
walk_fixture vnklinks/house.dvk
walk_fixture vnklinks/frame5.d01 house.d01
walk_fixture vnklinks/frame3.d02 house.d02
walk_fixture vnklinks/frame5.d01 house.d03
work="$root/work"
walk_start pirun_window "$work/house.dvk"
wait_window "^Quarnel$"

# The toolbar button "RunLinks" at (334, 81), clicked until the box shows.
box="Quarnel. Генератор на връзки."
asked() {
    shown "$box" || { xdotool mousemove 334 81 click 1; sleep 0.3; shown "$box"; }
}
poll "the tolerance box" asked
wait_input "$box"
sleep 0.5
grab 1-tolerance
xdotool key Return
wait_gone "$box"

linked() {
    cmp -s "$work/house.d01" "$top/tests/data/vnklinks/frame5-linked.d01" &&
        cmp -s "$work/house.d02" "$top/tests/data/vnklinks/frame3-linked.d02" &&
        cmp -s "$work/house.d03" "$top/tests/data/vnklinks/frame5-linked.d03"
}
poll "the links written into the three VNK documents" linked
cmp -s "$work/house.b02" "$top/tests/data/vnklinks/frame3.d02" ||
    fail "the backup of VNK 2 does not hold the document as it was"
sleep 0.5
grab 2-linked
walk_end
