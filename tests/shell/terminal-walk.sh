#!/bin/sh
# The terminal road of RUN on an X server of its own (Xvfb, 1600x1000, no
# window manager): analysis_run_child opens a copy of
# tests/data/files/portal.dra and runs the real kif in a real terminal
# (xterm as the desktop's x-terminal-emulator). The walk waits until the
# terminal window titled after the document is there and the solver has
# ended, takes the picture "terminal.png" of the window (the banner whole,
# the wait for Enter), presses Enter in the window, and checks that the
# program told the normal end, that the window went and that the listing is
# there. A ctest entry:
#   tests/shell/terminal-walk.sh PROGRAMS-FOLDER PICTURES-FOLDER
set -eu
bin=$1
mkdir -p "$2"
out=$(cd "$2" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
root=$(mktemp -d)
xvfb=
child=
cleanup() {
    [ -z "$child" ] || kill "$child" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT
export HOME="$root/home" TMPDIR="$root/tmp" ASAN_OPTIONS=detect_leaks=0 LC_ALL=C.UTF-8
unset TMP TEMP WAYLAND_DISPLAY
mkdir -p "$HOME" "$TMPDIR" "$root/work" "$root/term"
xterm=$(command -v xterm) || { echo "xterm is not installed"; exit 1; }
ln -s "$xterm" "$root/term/x-terminal-emulator"
export PATH="$root/term:$PATH"
cp "$top/tests/data/files/portal.dra" "$root/work/"

# poll SECONDS COMMAND...: COMMAND every tenth of a second until it succeeds.
poll() {
    tries=$(($1 * 10))
    shift
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ]; then
            echo "gave up waiting for: $*"
            return 1
        fi
        sleep 0.1
    done
}

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$root/display" 2>/dev/null &
xvfb=$!
poll 30 test -s "$root/display"
DISPLAY=:$(cat "$root/display")
export DISPLAY

title='^portal\.dra - kif$'
QT_QPA_PLATFORM=offscreen "$bin/analysis_run_child" "$root/work/portal.dra" "$bin" \
    >"$root/messages" 2>&1 &
child=$!
poll 60 xdotool search --name "$title"
window=$(xdotool search --name "$title" | head -1)
# The solver has ended when job.bat has written the run's status.
poll 60 sh -c 'ls "$TMPDIR"/quarnel-*/run-*/status'
poll 10 sh -c "xwininfo -id $window | grep -q IsViewable"
sleep 1 # xterm draws what came last
import -window "$window" "$out/terminal.png"
xdotool windowfocus --sync "$window" key Return
status=0
wait "$child" || status=$?
child=
cat "$root/messages"
[ "$status" -eq 0 ]
grep -qx 'Край на анализа (код 0).' "$root/messages"
poll 10 sh -c "! xdotool search --name '$title'"
test -s "$root/work/portal.pra"
echo "$out/terminal.png"
