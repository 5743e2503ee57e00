#!/bin/sh
# A picture of the program with its 3-D window showing a small building,
# shaded and outlined:
#   tests/view3d/screenshot.sh [picture.png]
set -e
here=$(dirname "$0")
picture=${1:-build/view3d-window.png}
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1600x1000x24" \
    "$here/../../build/bin/view3d_screenshot" "$picture"
echo "$picture"
