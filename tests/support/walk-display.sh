#!/bin/sh
# walk-display.sh WALK [ARG...]: runs the walk script WALK with ARG... on an
# X server of its own (Xvfb, 1600x1000 unless WALK_SCREEN names another
# size, no window manager), so that walks run side by side. The server picks a free display itself (-displayfd) and
# is ended with the walk; the walk's exit status is this script's.
set -u
for tool in Xvfb xdotool import; do
    command -v $tool >/dev/null || { echo "walk-display.sh: $tool is not installed" >&2; exit 1; }
done
number=$(mktemp "${TMPDIR:-/tmp}/display.XXXXXX")
Xvfb -displayfd 3 -screen 0 "${WALK_SCREEN:-1600x1000}x24" -nolisten tcp -noreset 3>"$number" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -f "$number"' EXIT
waited=0
until [ -s "$number" ]; do
    kill -0 $server 2>/dev/null || { echo "walk-display.sh: Xvfb did not start" >&2; exit 1; }
    [ $waited -lt 600 ] || { echo "walk-display.sh: Xvfb gave no display in 60 s" >&2; exit 1; }
    sleep 0.1
    waited=$((waited + 1))
done
DISPLAY=:$(head -1 "$number")
export DISPLAY
sh "$@"
