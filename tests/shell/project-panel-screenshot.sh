#!/bin/sh
# A picture of the project file panel open beside a floor plate, under Xvfb:
#   tests/shell/project-panel-screenshot.sh [picture.png]
set -e
here=$(dirname "$0")
picture=${1:-build/project-panel.png}
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1600x1000x24" \
    "$here/../../build/bin/project_panel_screenshot" "$picture"
echo "$picture"
