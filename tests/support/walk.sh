# The common part of the scripted walks: sourced by a walk script that
# drives the built program on the X server named by DISPLAY (Xvfb,
# 1600x1000, no window manager) and takes pictures of the screen.
#
# The script sets `top`, the checkout's top folder, and sources this file:
#   top=$(cd "$(dirname "$0")/../.." && pwd)
#   . "$top/tests/support/walk.sh"
#   walk_begin my-walk "$@"
#
# Variables it sets: bin (the built programs), out (the pictures folder,
# absolute), root (the walk's temporary folder, removed at exit), program
# (the process of the program started, empty while none runs).

bin="$top/build/bin"
program=

# walk_begin NAME [PICTURES]: the pictures folder PICTURES (build/NAME
# unless given) and a fresh temporary root with its own home, temporary
# folder and work folder; the program started later is ended and the root
# removed when the script exits.
walk_begin() {
    out=${2:-build/$1}
    mkdir -p "$out"
    out=$(cd "$out" && pwd)
    root=$(mktemp -d)
    export HOME="$root/home" TMPDIR="$root/tmp" ASAN_OPTIONS=detect_leaks=0
    mkdir -p "$HOME" "$TMPDIR" "$root/work"
    trap '[ -z "$program" ] || kill $program 2>/dev/null || true; rm -rf "$root"' EXIT
}

# walk_fixture FILE [NAME]: tests/data/FILE copied into "$root/work", under
# NAME when given.
walk_fixture() {
    cp "$top/tests/data/$1" "$root/work/${2:-$(basename "$1")}"
}

# walk_recent FILE...: the program's settings with FILE... as its recent
# files, the first one first.
walk_recent() {
    unset XDG_CONFIG_HOME
    mkdir -p "$HOME/.config/Quarnel"
    {
        echo "[Resent%20files]"
        n=0
        for file; do
            n=$((n + 1))
            case $file in
            *,*) echo "$n=\"$file\"" ;; # unquoted, a comma would split the value
            *) echo "$n=$file" ;;
            esac
        done
    } > "$HOME/.config/Quarnel/Quarnel.ini"
}

# walk_start [PROGRAM [ARG...]]: starts PROGRAM of the build (Quarnel, or
# the program named by QUARNEL, unless given) in the background.
walk_start() {
    if [ $# -eq 0 ]; then
        "${QUARNEL:-$bin/Quarnel}" &
    else
        walk_program=$bin/$1
        shift
        "$walk_program" "$@" &
    fi
    program=$!
}

# walk_stop: ends the program started and waits for it.
walk_stop() {
    if [ -n "$program" ]; then
        kill $program 2>/dev/null || true
        wait $program 2>/dev/null || true
    fi
    program=
}

# grab NAME: a picture of the whole screen, "$out/NAME.png".
grab() { import -window root "$out/$1.png"; }

# window TITLE: the first window whose title matches TITLE.
window() { xdotool search --name "$1" | head -1; }

# line TEXT: TEXT typed where the keys go, then Enter.
line() { xdotool type --delay 60 -- "$1"; xdotool key Return; sleep 0.6; }

# command_line TEXT: TEXT typed into the command line of the command window
# and entered; ESC there first ends any pick a click may have begun.
command_line() {
    xdotool mousemove 1250 826 click 1
    sleep 0.3
    xdotool key Escape
    xdotool type "$1"
    xdotool key Return
}

# frame_open FILE: a new plane frame from the start dialog, then FILE opened
# by OPEN on the command line.
frame_open() {
    xdotool mousemove 618 462 click 1 # "Frame" in the start dialog
    sleep 2
    command_line OPEN
    sleep 2
    xdotool type "$1"
    xdotool key Return
}
