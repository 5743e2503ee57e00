#!/bin/sh
# Saves a screenshot of the view, drawn on a real X server (Xvfb), to the
# given PNG file (default: view.png in the current folder).
#   tests/view/screenshot.sh [build/bin] [out.png]
set -eu
bin=${1:-build/bin}
out=${2:-view.png}
case "$out" in /*) ;; *) out="$(pwd)/$out" ;; esac
QT_QPA_PLATFORM=xcb QUARNEL_VIEW_SCREENSHOT="$out" ASAN_OPTIONS=detect_leaks=0 \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/test_view_screenshot"
echo "saved $out"
