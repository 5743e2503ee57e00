#!/bin/sh
# A picture of the page dialog of the report composer with a results page:
#   tests/report/screenshot.sh [picture.png]   (after the build)
# DISPLAY names a running X server to use; without it xvfb-run starts one.
set -e
here=$(dirname "$0")
picture=${1:-build/report-page-dialog.png}
program="$here/../../build/bin/report_page_screenshot"
if [ -n "$DISPLAY" ]; then
    ASAN_OPTIONS=detect_leaks=0 "$program" "$picture"
else
    ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1600x1000x24" "$program" "$picture"
fi
echo "$picture"
