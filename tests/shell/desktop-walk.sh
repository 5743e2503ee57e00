#!/bin/sh
# The package as a new user meets it, on the running X server named by
# DISPLAY (Xvfb without a window manager; its size WALK_SCREEN, 1600x1000
# unless set; Qt's scale factor QT_SCALE_FACTOR), after the build:
#   WALK_SCREEN=1366x768 tests/shell/desktop-walk.sh [pictures folder]
# Pictures: the first start ("1-first-start"); the start dialog reached by
# Tab alone, its Open button pressed with Enter, and a portal frame opened
# and fitted by ZE (ZOOM LIMITS), the command window clear of the status bar
# ("2-portal-zoom"); the left toolbars, whose buttons that find no room
# are in their "»" menus ("3-toolbars"); the start dialog again
# ("4-start-dialog"); the 3-D window of a grillage turned to alpha 240
# ("5-grillage-3d"); the report composer's Open dialog ("6-composer-open");
# the section library ("7-section-library").
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin desktop-walk "$@"
export TMP="$TMPDIR"
screen=${WALK_SCREEN:-1600x1000}
screen_height=${screen#*x}
walk_fixture files/portal.dra
walk_fixture files/grillage.dsk plan.dsk
printf '    1 K1\r\n    3 K2\r\n    4 K3\r\n    6 K4\r\n' > "$root/work/plan.nsk"

# The keys to the main window, by a click on its status bar (its first
# panel, which does nothing), at the foot of the screen whatever its size.
main_keys() {
    xdotool mousemove 40 $((screen_height - 6)) click 1
    wait_input "^Quarnel"
}

# open FILE: FILE opened by the main window's Open dialog (Ctrl+O).
open_file() {
    xdotool key ctrl+o
    wait_input "^Open$"
    xdotool type --delay 30 "$root/work/$1"
    xdotool key Return
    wait_window "^Quarnel – \\[$root/work/$1 - "
}

walk_start
walk_main
sleep 1
grab 1-first-start

# The start dialog by the keyboard alone: the first new task has the
# keyboard; Tab passes the other two task buttons and the empty list to the
# Open button, whose Enter brings the Open dialog.
xdotool key Tab Tab Tab Tab Return
wait_input "^Open$"
xdotool type --delay 30 "$root/work/portal.dra"
xdotool key Return
wait_window "^Quarnel – \\[$root/work/portal.dra - Рамка\\]"
command_line ZE
sleep 1
grab 2-portal-zoom
grab 3-toolbars
# On the laptop's screen the first left toolbar has no room for all its
# buttons: its "»" button, under the last one shown, opens the menu of the
# others, each with its picture and Bulgarian text ("3b-toolbar-menu").
if [ "$screen" = 1366x768 ] && [ "${QT_SCALE_FACTOR:-1}" = 1 ]; then
    menu_closed=$(windows)
    place toolbar-more
    opens "$PX" "$PY"
    sleep 0.5
    grab 3b-toolbar-menu
    xdotool key Escape
    poll "the toolbar's menu closed" not more_windows "$menu_closed"
fi

main_keys
xdotool key ctrl+n
wait_start
sleep 0.5
grab 4-start-dialog
xdotool key Escape
wait_start_closed

main_keys
open_file plan.dsk
command_line VIEW3D
options=$(window "^3D  Опции")
xdotool windowfocus "$options"
wait_input "^3D  Опции"
xdotool key Return # "Старт", the default button
wait_window "^Quarnel – \\[3D\\]"
# The alpha box of the 3-D panel at the right.
place alpha-box
xdotool mousemove "$PX" "$PY" click 1 click 1 click 1
xdotool key ctrl+a
xdotool type --delay 40 240
xdotool key Return
sleep 2
grab 5-grillage-3d
walk_stop

unset XDG_DATA_HOME
walk_start report/report
composer=$(window "^Шаблон Записка")
xdotool windowfocus "$composer" key ctrl+o
window "^Отвори$" >/dev/null
sleep 1
grab 6-composer-open
xdotool key Escape
walk_stop

walk_start section_screenshot library
wait_window "Библиотека стоманени сечения"
sleep 1
grab 7-section-library
walk_stop
walk_end
