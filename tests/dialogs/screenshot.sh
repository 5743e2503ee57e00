#!/bin/sh
# A picture of a table window with its edit box open over a cell:
#   tests/dialogs/screenshot.sh [picture.png]   (after the build)
set -e
here=$(dirname "$0")
picture=${1:-build/grid-table.png}
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$here/../../build/bin/grid_table_screenshot" "$picture"
echo "$picture"
