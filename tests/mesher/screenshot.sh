#!/bin/sh
# Saves a screenshot of a construction-layer plan on a dark and a light
# background, drawn on a real X server (Xvfb), to the given PNG file
# (default: mesher.png in the current folder), and its enlarged detail.
#   tests/mesher/screenshot.sh [build/bin] [out.png]
set -eu
bin=${1:-build/bin}
out=${2:-mesher.png}
case "$out" in /*) ;; *) out="$(pwd)/$out" ;; esac
QT_QPA_PLATFORM=xcb QUARNEL_MESHER_SCREENSHOT="$out" ASAN_OPTIONS=detect_leaks=0 \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/test_mesher_screenshot"
echo "saved $out"
