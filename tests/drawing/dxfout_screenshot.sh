#!/bin/sh
# A picture of the DXF export options with a mixed colour scale:
#   tests/drawing/dxfout_screenshot.sh [picture.png [milliseconds]]   (after the build)
# DISPLAY names a running X server to use; without it xvfb-run starts one.
set -e
here=$(dirname "$0")
picture=${1:-build/dxf-options.png}
program="$here/../../build/bin/drawing_dxfout_screenshot"
if [ -n "$DISPLAY" ]; then
    ASAN_OPTIONS=detect_leaks=0 "$program" "$picture" ${2:+"$2"}
else
    ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1600x1000x24" "$program" "$picture" ${2:+"$2"}
fi
echo "$picture"
