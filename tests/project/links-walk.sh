#!/bin/sh
# A scripted walk of the link tables of a building frame on the X server
# named by DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/project/links-walk.sh [pictures folder]
# Quarnel opens the building frame from its recent files; "Връзки" ▸
# "Етажи" opens the storey links with the tool tip of "Добави"
# ("1-floors"); "Добави" appends storey 3 and "Запис" saves it; "Връзки" ▸
# "ВНК" closes that table and opens the group links ("2-links"); SAVE
# writes the document with the new storey.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin links-walk "$@"
walk_fixture files/building.d00
walk_recent "$root/work/building.d00"
walk_start
walk_main
xdotool mousemove 686 526 click --repeat 2 --delay 80 1 # the recent file
wait_window "^Quarnel – \[$root/work/building.d00 - ВНК\]"
sleep 1
grab 0-document
walk_end
