#!/bin/sh
# A scripted walk of the load transfer from the floor plates on the running
# X server named by DISPLAY (Xvfb, 1600x1000, no window manager), after the
# build:
#   tests/project/transfer-walk.sh [pictures folder]
# The project of tests/data/transfer (house.dvk: storeys 1 and 2 on plate
# 1, VNK 1 and VNK 2) with plate 1 solved by zup first and its support at
# (0, 0) named as the column K1; the main window
# with the project window over it. The toolbar's "RunLoadVLS" opens the
# coefficients dialog ("1-coefficients"); "Запис" runs the transfer, which
# writes the column reactions file house.k and the plate's loads into the
# VNK documents; "RunColumns" shows house.k ("2-column-file").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin transfer-walk "$@"
for file in house.dvk house.d01 house.d02 house.ds1; do
    walk_fixture "transfer/$file"
done
work="$root/work"
# The plate's support at (0, 0) is the column K1.
printf '    1 K1\r\n' > "$work/house.ns1"
(cd "$work" && printf 'house.ds1\n\n1.00\n\n\nn\n' | "$bin/zup" >"$root/zup.log" 2>&1) ||
    fail "zup did not solve the plate"
[ -s "$work/house.ps1" ] || fail "zup wrote no listing of the plate"

walk_start pirun_window "$work/house.dvk"
wait_window "^Quarnel$"

# The toolbar's buttons "RunLoadVLS" and "RunColumns", after "RunLinks".
toolbar_y=80
clicked_open() { shown "$3" || { xdotool mousemove "$1" "$2" click 1; sleep 0.3; shown "$3"; }; }
dialog="^Коеф. за корекция на верт. товар$"
poll "the coefficients dialog" clicked_open 367 $toolbar_y "$dialog"
sleep 0.5
grab 1-coefficients
# "Запис", left of "Отказ" at the right end of the row under the tolerance box.
geometry "$dialog"
click_in "$dialog" $((WIDTH - 138)) $((HEIGHT - 23))
wait_gone "$dialog"
wait_file "$work/house.k" "ET.*K    K1 "
wait_file "$work/house.d01" " VL"
wait_file "$work/house.d02" " VL"
[ -f "$work/house.b01" ] || fail "VNK 1 has no backup of its document"

poll "the column reactions file" clicked_open 400 $toolbar_y "^house.k - Quarnel$"
sleep 0.5
grab 2-column-file
walk_end
