#!/bin/sh
# A scripted walk of the project window on the running X server named by
# DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/project/pirun-walk.sh [pictures folder]
# The main window with the project window over house.dvk (E, W and T on, so
# all seven tabs). Each click on a tab changes the page, which saves the
# project first: the walk dates the project file back before each click and
# waits until the window has written it anew, as it was read, then takes the page's
# picture ("2-floors", "1-general", "3-vnk", "4-groups", "5-earthquake",
# "6-wind", "7-temperature"); then a group added on the Groups page and
# deleted again ("4-groups-added").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin pirun-walk "$@"
walk_fixture project/house.dvk
project="$root/work/house.dvk"
walk_start pirun_window "$project"
wait_window "^Quarnel$"

# The tabs' centres on the strip, below the menus and the toolbar, at y = 116.
tab_y=116
# saved_by_click X: a click on the tab at X, then the project file is
# newer than the mark.
touch -d 2001-01-01 "$root/mark"
saved_by_click() {
    xdotool mousemove "$1" $tab_y click 1
    sleep 0.2
    [ "$project" -nt "$root/mark" ]
}

# page NAME X: the tab at X clicked (again, until the project window has
# taken the click) and the page's picture once its save is written.
page() {
    touch -d 2000-01-01 "$project"
    poll "the save of the page change to $1" saved_by_click "$2"
    cmp -s "$project" "$top/tests/data/project/house.dvk" ||
        fail "the page change to $1 did not save the project as it was read"
    sleep 0.5
    grab "$1"
}

page 2-floors 220
page 1-general 77
page 3-vnk 318
page 4-groups 394
page 5-earthquake 488
page 6-wind 563
page 7-temperature 647

# The Groups page: "Добави" (at 54, 608) makes group 3, which leaving the
# page saves (the group count ends the second line of the file); shown
# again, the page lists the three groups; "Изтрий" (at 140, 608) takes the
# last away, and the next page change saves the project as it was read.
groups_saved() { [ "$(sed -n 2p "$project" | tr -d '\r' | awk '{print $NF}')" = "$1" ]; }
leave_groups() {
    touch -d 2000-01-01 "$project"
    poll "the save of leaving the Groups page" saved_by_click 77
    poll "$1 groups in the saved project" groups_saved "$1"
}
touch -d 2000-01-01 "$project"
poll "the save of the page change to the Groups page" saved_by_click 394
xdotool mousemove 54 608 click 1
leave_groups 3
touch -d 2000-01-01 "$project"
poll "the save of the page change to the Groups page" saved_by_click 394
sleep 0.5
grab 4-groups-added
xdotool mousemove 140 608 click 1
leave_groups 2
cmp -s "$project" "$top/tests/data/project/house.dvk" ||
    fail "adding and deleting a group did not leave the project as it was read"
walk_end
