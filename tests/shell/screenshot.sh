#!/bin/sh
# A picture of the main window as a user first sees it, with "portal" a small
# frame in the new document, "grillage" a new grillage, or "file-menu" the
# File menu open, "start" the start dialog with three recent files; "dark" gives the program a dark palette, "design" the
# reinforced-concrete design stage. QT_SCALE_FACTOR=2
# in the environment doubles the pixels (the screen is then twice as large):
#   tests/shell/screenshot.sh [picture.png [portal|grillage|file-menu|start] [dark] [design]]
set -e
here=$(dirname "$0")
picture=${1:-build/shell-main-window.png}
[ $# -gt 0 ] && shift
screen="1600x1000x24"
[ "${QT_SCALE_FACTOR:-1}" = 2 ] && screen="3200x2000x24"
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 $screen" \
    "$here/../../build/bin/shell_screenshot" "$picture" "$@"
echo "$picture"
