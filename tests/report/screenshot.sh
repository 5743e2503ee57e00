#!/bin/sh
# A picture of the page dialog of the report composer with a results page:
#   tests/report/screenshot.sh [picture.png [milliseconds]]   (after the build)
# The picture is taken after the milliseconds given (1000 without them), so
# that a scripted mouse can walk the dialog first.
# DISPLAY names a running X server to use; without it xvfb-run starts one.
set -e
here=$(dirname "$0")
picture=${1:-build/report-page-dialog.png}
program="$here/../../build/bin/report_page_screenshot"
if [ -n "$DISPLAY" ]; then
    ASAN_OPTIONS=detect_leaks=0 "$program" "$picture" ${2:+"$2"}
else
    ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1600x1000x24" "$program" "$picture" ${2:+"$2"}
fi
echo "$picture"
