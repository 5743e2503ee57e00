#!/bin/sh
# Saves the fixture models as drawn on a real X server (Xvfb) to
# <out>-frame.png, <out>-grillage.png, <out>-deformed.png and
# <out>-moment.png (default out: frame.png).
#   tests/view/frame_screenshot.sh [build/bin] [out.png]
set -eu
bin=${1:-build/bin}
out=${2:-frame.png}
case "$out" in /*) ;; *) out="$(pwd)/$out" ;; esac
QT_QPA_PLATFORM=xcb QUARNEL_FRAME_SCREENSHOT="$out" ASAN_OPTIONS=detect_leaks=0 \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/test_frame_screenshot"
echo "saved ${out%.png}-frame.png, -grillage.png, -deformed.png and -moment.png"
