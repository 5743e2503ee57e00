#!/bin/sh
# A picture of the main window as a user first sees it, with "portal" a small
# frame in the new document, or with "file-menu" the File menu open:
#   tests/shell/screenshot.sh [picture.png [portal|file-menu]]   (after the build)
set -e
here=$(dirname "$0")
picture=${1:-build/shell-main-window.png}
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1600x1000x24" \
    "$here/../../build/bin/shell_screenshot" "$picture" ${2:+"$2"}
echo "$picture"
