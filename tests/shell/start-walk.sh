#!/bin/sh
# A scripted walk of the start dialog on the running X server named by
# DISPLAY (Xvfb, 1600x1000, no window manager), after the build:
#   tests/shell/start-walk.sh [pictures folder]
# The program starts with three recent files in its settings ("1-start": the
# dialog over the empty main window); "Grid" makes a new grillage
# ("2-grillage"); the New button brings the dialog back ("3-again") and Esc
# closes it, the grillage kept ("4-escape"); the New button again and a
# double click on the second line opens that file ("5-opened").
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-build/start-walk}
mkdir -p "$out"
root=$(mktemp -d)
export HOME="$root/home" TMPDIR="$root/tmp" ASAN_OPTIONS=detect_leaks=0
unset XDG_CONFIG_HOME
mkdir -p "$HOME/.config/Quarnel" "$TMPDIR" "$root/work"
for name in "Склад ос 3.dra" "portal.dra" "Покривна рамка, вариант 2.dra"; do
    cp "$here/../data/files/portal.dra" "$root/work/$name"
done
cat > "$HOME/.config/Quarnel/Quarnel.ini" <<SETTINGS
[Resent%20files]
1=$root/work/Склад ос 3.dra
2=$root/work/portal.dra
3="$root/work/Покривна рамка, вариант 2.dra"
SETTINGS
"$here/../../build/bin/Quarnel" &
program=$!
trap 'kill $program 2>/dev/null || true; rm -rf "$root"' EXIT
sleep 6
grab() { import -window root "$out/$1.png"; }
grab 1-start
xdotool mousemove 676 462 click 1 # "Grid"
sleep 2
grab 2-grillage
xdotool mousemove 16 38 click 1 # the New button
sleep 1
grab 3-again
xdotool key Escape
sleep 1
grab 4-escape
xdotool mousemove 16 38 click 1
sleep 1
xdotool mousemove 730 541 click --repeat 2 --delay 80 1 # the second line
sleep 2
grab 5-opened
echo "$out"
