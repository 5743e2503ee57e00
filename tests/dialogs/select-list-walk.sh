#!/bin/sh
# A scripted walk of the selection by list on the running X server named by
# DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/dialogs/select-list-walk.sh [pictures folder]
# Quarnel opens the portal frame from its recent files; "Маркирай" ▸ "Тип
# елемент" opens the window with criterion 1 on the element type
# ("1-opened"); the value "СТАВА-СТАВА", then criterion 2 ticked with "ИЛИ",
# "МАТЕРИАЛ", "НЕ =" and 2 ("2-two-criteria"); "Маркирай" selects the
# elements of either ("3-selected").
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-build/select-list-walk}
mkdir -p "$out"
root=$(mktemp -d)
export HOME="$root/home" TMPDIR="$root/tmp" ASAN_OPTIONS=detect_leaks=0
unset XDG_CONFIG_HOME
mkdir -p "$HOME/.config/Quarnel" "$TMPDIR" "$root/work"
cp "$here/../data/files/portal.dra" "$root/work/portal.dra"
cat > "$HOME/.config/Quarnel/Quarnel.ini" <<SETTINGS
[Resent%20files]
1=$root/work/portal.dra
SETTINGS
"$here/../../build/bin/Quarnel" &
program=$!
trap 'kill $program 2>/dev/null || true; rm -rf "$root"' EXIT
sleep 8
grab() { import -window root "$out/$1.png"; }
key() { xdotool key "$@"; sleep 0.3; }
# Opens the drop-down list under the point and moves down n items.
choose() {
    xdotool mousemove "$1" "$2" click 1
    sleep 0.7
    i=0
    while [ $i -lt "$3" ]; do key Down; i=$((i + 1)); done
    key Return
}
xdotool mousemove 686 526 click --repeat 2 --delay 80 1 # the recent file
sleep 3
xdotool mousemove 179 8 click 1 # "Маркирай" on the menu bar
sleep 1
xdotool mousemove 211 183 click 1 # "Тип елемент"
sleep 2
grab 1-opened
choose 944 471 1 # criterion 1: "СТАВА-СТАВА"
xdotool mousemove 576 499 click 1 # "Критерий 2"
sleep 0.5
choose 594 525 2 # "ИЛИ"
choose 707 525 3 # "МАТЕРИАЛ"
choose 820 525 1 # "НЕ ="
choose 944 525 2 # the value 2
grab 2-two-criteria
xdotool mousemove 991 607 click 1 # "Маркирай"
sleep 1.5
grab 3-selected
echo "$out"
