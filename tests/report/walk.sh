#!/bin/sh
# A scripted walk of the report composer, as a user goes through it, on the
# running X server named by DISPLAY (Xvfb, 1600x1000, no window manager):
#   tests/report/walk.sh [pictures folder]        (after the build)
# It starts the program on the shipped template (its path in double quotes),
# adds a page through the page dialog, moves it up by keyboard and by
# dragging, copies a page by dragging with Ctrl held, saves, opens the saved
# template through the file dialog, then changes the order and leaves,
# answering the save question "No". A picture of the screen
# is saved after each step; the saved template's headings are printed.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tests/support/walk.sh"
walk_begin report-walk "$@"
unset XDG_DATA_HOME TMP TEMP
template="$HOME/.local/share/quarnel/report/Default.rpt"

grab() { "$bin/report_screen_grab" "$out/$1.png" 0 0 560 500 2>/dev/null; }
# The list's rows on the screen: the first row's middle and the row height.
row() { echo $((65 + 14 * $1)); }
# Drags from one height of the list to another, holding the keys given.
drag() {
    xdotool mousemove 100 "$1" mousedown 1
    sleep 0.3
    [ -z "${3:-}" ] || xdotool keydown "$3"
    y=$1
    while [ "$y" -ne "$2" ]; do
        if [ "$y" -lt "$2" ]; then y=$((y + 4 > $2 ? $2 : y + 4)); else y=$((y - 4 < $2 ? $2 : y - 4)); fi
        xdotool mousemove 100 "$y"
        sleep 0.05
    done
    sleep 0.3
}
drop() {
    xdotool mouseup 1
    [ -z "${1:-}" ] || xdotool keyup "$1"
    sleep 0.5
}

walk_start report/report "$template"
window=$(window "Шаблон Записка - Default.rpt")
sleep 0.5
grab 1-opened

xdotool windowfocus "$window" key ctrl+a
dialog=$(window "Страница 7")
xdotool windowfocus "$dialog"
sleep 0.3
xdotool type --delay 30 "New page"
grab 2-page-dialog
eval "$(xdotool getwindowgeometry --shell "$dialog")"
xdotool mousemove $((X + WIDTH - 51)) $((Y + HEIGHT - 23)) click 1 # "Запис"
sleep 0.7
grab 3-added

xdotool windowfocus "$window" key ctrl+u # page 7 above page 6
sleep 0.3
drag "$(row 5)" "$(row 1)"
grab 4-dragging
drop
grab 5-moved

drag "$(row 6)" "$(row 8)" ctrl # the last page, copied to the end
drop ctrl
grab 6-copied

xdotool key ctrl+s
sleep 0.5
pages() { iconv -f CP1251 -t UTF-8 "$template" | tr -d '\r' | awk '/^<IMAGE>$/ { getline n; getline; getline t; print n ":" t }'; }
poll "the new page saved into the template" eval 'pages | grep -q "New page"'
echo "Saved pages:"
pages

xdotool key ctrl+o
files=$(window "^Отвори$")
sleep 0.7
"$bin/report_screen_grab" "$out/7-open-dialog.png" 2>/dev/null
xdotool windowfocus "$files" key ctrl+a type "Default.rpt"
xdotool key Return
sleep 1.5
grab 8-reopened

saved=$(md5sum < "$template")
xdotool windowfocus "$window" key ctrl+d # a change not saved: the first page down one
xdotool mousemove 153 8 click 1 # "Изход"
window "^Report$" >/dev/null
sleep 0.5
grab 9-save-question
xdotool key Tab space # "Не" (Qt's own buttons are Bulgarian: "Да", "Не", "Отказ")
wait $program
program=
[ "$(md5sum < "$template")" = "$saved" ] || fail "leaving without saving changed the template"
[ -z "$(ls -A "$TMPDIR/quarnel-$(id -u)/Quarnel")" ] || fail "the work folder was left behind"
walk_end
