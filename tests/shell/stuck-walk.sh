#!/bin/sh
# A scripted walk of the ways back from the 3-D window and of an outline
# typed on the command line, on the running X server named by DISPLAY
# (Xvfb, 1600x1000, no window manager), after the build:
#   tests/shell/stuck-walk.sh [pictures folder]
# The portal frame is opened from the start dialog; VIEW3D is typed and
# "Старт" clicked ("1-3d": the 3-D window); "Изход" of its menu bar gives
# the document back ("2-back": the frame maximised, with its menus, toolbars
# and command window). The same once more, the 3-D window left by its close
# box. POLYGON is typed with three points, each on the command line, and
# ended there by an empty Enter; SAVE writes the one polygon of three
# corners into the document ("3-polygon").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin stuck-walk "$@"
walk_fixture files/portal.dra
document="$root/work/portal.dra"
frame_title="^Quarnel – \\[$document - Рамка\\]"

# view3d: VIEW3D typed, the options dialog's "Старт" clicked; waits for
# the 3-D window.
view3d() {
    command_line VIEW3D
    wait_window "^3D  Опции"
    xdotool mousemove 750 561 click 1 # "Старт"
    wait_window "^Quarnel – \\[3D\\]"
}

# polygon_saved: the document (CR LF lines) holds the three corners typed,
# one after another, as the vertices of one object, and no fourth vertex
# after them.
polygon_saved() {
    has "$document" &&
        tr -d '\r' < "$document" |
        awk '/^ +1\.500 +0\.500$/ { getline b; getline c; getline d;
                 if (b ~ /^ +4\.500 +0\.500$/ && c ~ /^ +4\.500 +2\.500$/ &&
                     d !~ /^ +-?[0-9]+\.[0-9][0-9][0-9] +-?[0-9]+\.[0-9][0-9][0-9]$/) found = 1 }
             END { exit !found }'
}

walk_start
walk_main
xdotool mousemove 993 538 click 1 # the open button of the start dialog
wait_input "^Open$"
xdotool type --delay 30 "$document"
xdotool key Return
wait_window "$frame_title"

view3d
grab 1-3d
geometry "^Quarnel – \\[3D\\]"
xdotool mousemove $((X + 114)) $((Y + 8)) click 1 # "Изход" in the menu bar
wait_window "$frame_title"
wait_window "^Команден прозорец$"
grab 2-back

view3d
xdotool mousemove 1590 8 click 1 # the 3-D window's close box, right in the menu bar
wait_window "$frame_title"

command_line POLYGON
# Corners on the document's snap grid (0.1): a typed first point is snapped.
line "1.5;0.5"
line "4.5;0.5"
line "4.5;2.5"
wait_input "^Команден прозорец$"
xdotool key Return # the empty line ends the outline
command_line SAVE
poll "the polygon saved in $document" polygon_saved
grab 3-polygon
walk_end
