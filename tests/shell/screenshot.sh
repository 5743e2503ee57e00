#!/bin/sh
# A picture of the main window as a user first sees it:
#   tests/shell/screenshot.sh [picture.png [file-menu]]   (after the build)
set -e
here=$(dirname "$0")
picture=${1:-build/shell-main-window.png}
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1600x1000x24" \
    "$here/../../build/bin/shell_screenshot" "$picture" ${2:+"$2"}
echo "$picture"
