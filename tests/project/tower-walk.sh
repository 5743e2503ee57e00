#!/bin/sh
# A scripted walk of a building project through its commands, as a new user
# runs them, on the X server named by DISPLAY (Xvfb, 1600x1000, no window
# manager), after the build:
#   tests/project/tower-walk.sh [pictures folder]
# The project of tests/data/building: tower.dvk, two storeys of 3 m on
# plate 1, whose construction layer (tower.ds1) numbers three VNK, and the
# foundation slab tower.ds0 (a grillage of 0.6 x 0.8 beams on bedding under
# the walls and the column K1); the plate, a grillage of six beams from a
# loaded joint at (4, 4) to its supports, is solved by zup first, its
# support at (6, 4) named as the column K1. Quarnel opens the project from
# its recent files; the Floors page ("1-floors"); "Генератор" asks whether
# every VNK may be overwritten ("2-question"); Yes reads the storey masses,
# writes the three VNK frames with their storey and group links and the
# group of VNK 1 and 2; the VNK page shows their table ("3-vnk"); the
# toolbar's "RunLoadVLS" opens the plates' coefficients ("4-coefficients");
# "Запис" transfers the plate's reactions to the VNK documents and the
# column K1, which the Floors page counts; "Run" solves the building (kif,
# mezor, kif) and shows its results report ("5-report"); "3D" opens the
# options ("6-3d-options"), "Старт" draws the building, fitted into the
# window ("7-building"); after "Изход", "RunLoadFound" asks its tolerance
# ("8-foundation-tolerance") and loads the slab, "RunFound" asks its factors
# ("9-foundation-winkler") and solves it; "RunColumns" shows the column
# reactions file ("10-column-file").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin tower-walk "$@"
for file in tower.dvk tower.ds1 tower.is1 tower.ns1 tower.ds0 tower.ns0; do
    walk_fixture "building/$file"
done
work="$root/work"
project="$work/tower.dvk"
(cd "$work" && printf 'tower.ds1\n\n1.00\n\n\nn\n' | "$bin/zup" >"$root/zup.log" 2>&1) ||
    fail "zup did not solve the plate"
walk_recent "$project"
walk_start
walk_main
xdotool mousemove 686 526 click --repeat 2 --delay 80 1 # the recent project

# The Floors tab at 220, 116: changing the page saves the project.
touch -d 2001-01-01 "$root/mark"
touch -d 2000-01-01 "$project"
page_saved() {
    xdotool mousemove "$1" 116 click 1
    sleep 0.2
    [ "$project" -nt "$root/mark" ]
}
poll "the save of the change to the Floors page" page_saved 220
sleep 0.5
grab 1-floors

# "Генератор" on the Floors page; the question, then Yes.
question="^Quarnel. Генератор на ВНК$"
clicked_open() { shown "$3" || { xdotool mousemove "$1" "$2" click 1; sleep 0.3; shown "$3"; }; }
poll "the question of the generator" clicked_open 596 356 "$question"
wait_input "$question"
sleep 0.3
grab 2-question
xdotool key Return
wait_gone "$question"
# The group link of VNK 1 and 2 where their walls cross at (1.5, 0): at 0
# along VNK 1 (its origin is the middle of its wall, at (1.5, 0)) and at -2
# along VNK 2 (origin (1.5, 2), at 90 degrees), tied at its storey joints
# of storeys 1 and 2 (the top of each storey's wall bar).
wait_file "$work/tower.d01" "^  1     0.000  2    2    3"
wait_file "$work/tower.d02" "^  1    -2.000  2    2    3"
wait_file "$work/tower.d03" "^EWT"

# The VNK page: its table from the plate, saved with the storeys' masses
# (Q 490, IQ 4083.333 + 2000.833 from tower.is1) and the group.
touch -d 2000-01-01 "$project"
poll "the save of the change to the VNK page" page_saved 318
for line in "^      490\.     6084\.     3\.000     3\.500     3\.000" \
    "^    2     1\.500     0\.000     0\.000     0\.250     3\.000" \
    "^    2     1\.500     2\.000    90\.000     0\.200     6\.000" \
    "^    2     3\.000     8\.000     0\.000     0\.250     6\.000" \
    "^  1  2     0\.000     0\.000       -1\.    2"; do
    grep -q -- "$line" "$project" || fail "the project saved lacks \"$line\""
done
sleep 0.5
grab 3-vnk

# "RunLoadVLS" on the toolbar, then "Запис" in the coefficients dialog.
toolbar_y=80
dialog="^Коеф. за корекция на верт. товар$"
poll "the coefficients dialog" clicked_open 367 $toolbar_y "$dialog"
sleep 0.5
grab 4-coefficients
# "Запис", left of "Отказ" at the right end of the row under the tolerance box.
geometry "$dialog"
click_in "$dialog" $((WIDTH - 138)) $((HEIGHT - 23))
wait_gone "$dialog"
# The plate's joint of 100 at (4, 4) shares out to the six supports as the
# beams' bending and shear stiffness give it (worked out on its own: the
# joint's three unknowns w, dw/dx, dw/dy against beams pinned at their far
# ends, k = 1 / (L^3 / 3EI + L / GAq)): 47.763 at the column K1, 33.744 at
# (1.5, 4) on the wall of VNK 2, 2 along it from its origin; 4.182 at
# (0.5, 0) on the wall of VNK 1, -1 along it, and 5.064 at its column;
# 3.976 and 5.271 at 2 either side of the middle of the wall of VNK 3. Each
# goes to the storey joint it stands on, with its moment about it. Both
# storeys stand on the plate: K1 carries 47.763 at storey 2 and 95.526 at
# storey 1.
wait_file "$work/tower.k" "^  2    47\.763"
grep -q "^  1    95\.526" "$work/tower.k" || fail "K1 does not carry both storeys"
wait_file "$work/tower.d02" "^     0\.000    33\.744    67\.488 VL"
wait_file "$work/tower.d01" "^     0\.000     4\.182    -4\.182 VL"
wait_file "$work/tower.d01" "^     0\.000     5\.064     0\.000 VL"
wait_file "$work/tower.d03" "^     0\.000     9\.247     2\.590 VL"

# The Floors page counts the named column (saved after the level).
touch -d 2000-01-01 "$project"
poll "the save of the change to the Floors page" page_saved 220
tr -d '\r' < "$project" | grep -A1 -x " 0.000" | grep -qx "  1" ||
    fail "the project saved does not count the column K1"

# "Run" on the toolbar: kif route 1 for every VNK, mezor, kif route 2, in
# the terminal; then the results report is written and shown.
poll "the results report" clicked_open 499 $toolbar_y "^Преглед$"
wait_file "$root/terminal.log" "^ended "
grep -q "^ended 0$" "$root/terminal.log" || fail "the run failed: $(tail -5 "$root/terminal.log")"
for file in tower.f01 tower.f02 tower.f03 tower.p01 tower.p02 tower.p03 tower.lvk; do
    wait_file "$work/$file"
done
report="$work/tower.pvk.html"
wait_file "$report" "</HTML>"
# The storeys' masses and the soil group C of the project (spectrum A 1.2).
for text in "6084.166" "<b>C</b>"; do
    iconv -f CP1251 -t UTF-8 "$report" | grep -q -- "$text" || fail "the report lacks \"$text\""
done
sleep 1
grab 5-report
xdotool mousemove 219 18 click 1 # the preview's last button: back
wait_gone "^Преглед$"
sleep 1

# "3D" on the toolbar: the options dialog, "Старт" draws the building.
poll "the 3-D options" clicked_open 466 $toolbar_y "^3D  Опции"
sleep 1
grab 6-3d-options
xdotool mousemove 750 617 click 1 # "Старт"
wait_window "^Quarnel – \\[3D\\]"
sleep 3
grab 7-building
xdotool mousemove 114 8 click 1 # "Изход"
wait_gone "^Quarnel – \\[3D\\]"
sleep 1

# "RunLoadFound" asks the tolerance (0.1 kept): the foundation slab
# tower.ds0 gets one load case per result case of the frames (3 eigen
# forms, 2 winds and the user case: 6) and the variants of the combinations
# (2 for the one with E, 4 for the one with W, 1: 7). The user case puts on
# the slab what the building weighs: the plate's 100 at each storey and the
# frames' own weight (walls 0.25 x 3, 0.2 x 6, 0.25 x 6, the column 0.3 x
# 0.3 and the beam's clear 3 m at 25, two storeys of 3 m: 549.75), 749.75
# in all; the column K1 (95.526, from tower.k) stands on joint 12.
box_clicked() { untitled_shown || { xdotool mousemove "$1" "$2" click 1; sleep 0.5; untitled_shown; }; }
poll "the foundation's tolerance" box_clicked 532 $toolbar_y
sleep 0.5
grab 8-foundation-tolerance
xdotool key Return
wait_file "$work/tower.bs0"
wait_file "$work/tower.ds0" "^   12   12    1    0    1    0    6    7"
wait_file "$work/tower.lj6" "^     0\.000     0\.000    95\.526"
total=$(awk '
    FNR == 1 { line = 0 }
    { sub(/\r$/, ""); line++ }
    FILENAME ~ /lj6$/ && line % 3 == 1 && NF == 3 { sum += $3 }
    FILENAME ~ /ds0$/ && FNR > 9 && FNR <= 21 { x[FNR - 9] = $1; y[FNR - 9] = $2 }
    FILENAME ~ /ds0$/ && FNR > 23 && FNR <= 35 { a[$1] = $2; b[$1] = $3 }
    FILENAME ~ /ld6$/ && line % 3 == 1 { q1 = $1; q2 = $2 }
    FILENAME ~ /ld6$/ && line % 3 == 2 {
        dx = x[a[$1]] - x[b[$1]]; dy = y[a[$1]] - y[b[$1]]
        sum += (q1 + q2) / 2 * sqrt(dx * dx + dy * dy)
    }
    END { printf "%.2f", sum }' "$work/tower.ds0" "$work/tower.lj6" "$work/tower.ld6")
[ "$total" = "749.75" ] || fail "the slab carries $total of the building's 749.75"

# "RunFound" asks its factors (each kept) and solves the slab's two
# variants by zup in the terminal, then merges their forces.
: > "$root/terminal.log"
poll "the foundation's first question" box_clicked 565 $toolbar_y
sleep 0.5
grab 9-foundation-winkler
answered() {
    has "$root/terminal.log" "^ended " && return 0
    untitled_focused && xdotool key Return
    return 1
}
poll "the foundation run" answered
grep -q "^ended 0$" "$root/terminal.log" || fail "the foundation run failed: $(tail -5 "$root/terminal.log")"
wait_file "$work/tower.ps0"

# "RunColumns" shows the column reactions file.
poll "the column reactions file" clicked_open 400 $toolbar_y "^tower.k - Quarnel$"
sleep 0.5
grab 10-column-file
walk_end
