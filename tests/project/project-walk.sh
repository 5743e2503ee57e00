#!/bin/sh
# A scripted walk of a building project's life in the program, on the
# running X server named by DISPLAY (Xvfb, 1600x1000, no window manager),
# after the build:
#   tests/project/project-walk.sh [pictures folder]
# The start dialog's Project button starts a new project and asks its name
# ("1-name"); the name typed without its extension, the project is saved at
# once as tower.dvk with the new-project defaults and shown with its files in
# the panel ("2-new"). The recent list of the main window's File menu
# ("3-recent") closes it, which archives it into backup/tower.1.zip, and
# opens it again ("4-reopened", on the Floors page, whose change saved it).
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin project-walk "$@"
project="$root/work/tower.dvk"
walk_start
walk_main
xdotool mousemove 734 462 click 1 # "Project"
wait_input "^Save Project As$"
grab 1-name
xdotool type "$root/work/tower"
xdotool key Return
wait_file "$project" "^kN, m, deg"
wait_start_closed
sleep 0.5
grab 2-new
opens 26 8 # the main window's File menu
grab 3-recent
touch -d 2001-01-01 "$root/mark"
choose 150 75 # its first recent file: tower.dvk
# Closing archived the project; the archive names it.
wait_file "$root/work/backup/tower.1.zip" "tower\.dvk"
# Reopened: a click on the Floors tab changes the page, which saves the
# project that the window holds.
touch -d 2000-01-01 "$project"
saved_by_click() {
    xdotool mousemove 220 116 click 1
    sleep 0.2
    [ "$project" -nt "$root/mark" ]
}
poll "the save of the reopened project" saved_by_click
grep -q "^kN, m, deg" "$project" || fail "the reopened project was not saved as it was"
sleep 0.5
grab 4-reopened
walk_end
