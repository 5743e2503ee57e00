# The common part of the scripted walks: sourced by a walk script that
# drives the built program on the X server named by DISPLAY (Xvfb,
# 1600x1000, no window manager), checks that it reaches what the walk shows
# and takes pictures of the screen. `make test` runs every walk on a display
# of its own (tests/support/walk-display.sh); by hand, on a running Xvfb:
#   DISPLAY=:99 tests/shell/start-walk.sh [pictures folder]
#
# The script sets `top`, the checkout's top folder, and sources this file:
#   top=$(cd "$(dirname "$0")/../.." && pwd)
#   . "$top/tests/support/walk.sh"
#   walk_begin my-walk "$@"
#   ...
#   walk_end
#
# Waits poll for what the program is to reach (a window by its title, a
# file and its content), for up to WALK_TIMEOUT seconds (120 unless set);
# a wait that times out, or the program ending on its own, fails the walk
# with a message and the picture "failed.png" of the screen as it stood.
#
# Variables it sets: bin (the built programs; QUARNEL_BIN when set), out
# (the pictures folder, absolute), root (the walk's temporary folder,
# removed at exit), program (the process of the program started, empty
# while none runs), found (the window the last wait found), X, Y, WIDTH,
# HEIGHT (that window's place on the screen, after `geometry`).

bin=${QUARNEL_BIN:-$top/build/bin}
program=
walk_timeout=${WALK_TIMEOUT:-120}

# walk_begin NAME [PICTURES]: the pictures folder PICTURES (build/NAME
# unless given) and a fresh temporary root with its own home, settings,
# temporary folder and work folder; the program started later is ended and
# the root removed when the script exits.
walk_begin() {
    walk_name=$1
    out=${2:-build/$1}
    mkdir -p "$out"
    out=$(cd "$out" && pwd)
    rm -f "$out/failed.png"
    root=$(mktemp -d)
    export HOME="$root/home" TMPDIR="$root/tmp" TMP="$root/tmp" \
        XDG_CONFIG_HOME="$root/home/.config" XDG_RUNTIME_DIR="$root/runtime" \
        ASAN_OPTIONS=detect_leaks=0
    mkdir -p "$HOME" "$TMPDIR" "$XDG_CONFIG_HOME" "$root/work" "$root/bin"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # The terminal the solvers run in: a stand-in without a window, whose
    # output goes to "$root/terminal.log" and whose closing key is there at
    # once, so a run ends the same on every machine; its last line is "ended"
    # and the run's exit status.
    # Its options (the title, the size) come before "-e" and the command.
    printf '#!/bin/sh\nwhile [ $# -gt 0 ] && [ "$1" != -e ]; do shift; done\nshift\n"$@" </dev/null >>"%s" 2>&1\necho "ended $?" >>"%s"\n' \
        "$root/terminal.log" "$root/terminal.log" > "$root/bin/x-terminal-emulator"
    chmod +x "$root/bin/x-terminal-emulator"
    export PATH="$root/bin:$PATH"
    trap '[ -z "$program" ] || kill $program 2>/dev/null || true; rm -rf "$root"' EXIT
}

# walk_end: the program still runs at the end of the walk; the pictures
# folder is named.
walk_end() {
    [ -z "$program" ] || running || fail "the program ended before the walk did"
    echo "$walk_name: passed, pictures in $out"
}

# fail TEXT: the walk fails with TEXT and a picture of the screen.
fail() {
    echo "$walk_name: $*" >&2
    echo "the windows on the screen:" >&2
    for fail_window in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        echo "  \"$(xdotool getwindowname "$fail_window")\"" >&2
    done
    import -window root "$out/failed.png" 2>/dev/null || true
    exit 1
}

# running: the program started still runs (a process that ended but is not
# yet waited for does not).
running() {
    [ -r "/proc/$program/stat" ] && [ "$(sed 's/.*) //' "/proc/$program/stat" | cut -c1)" != Z ]
}

# poll WHAT COMMAND...: COMMAND run every fifth of a second until it
# succeeds; the walk fails with "WHAT not reached" when it does not within
# the time, or when the program started has ended.
poll() {
    poll_what=$1
    shift
    poll_end=$(($(date +%s) + walk_timeout))
    until "$@"; do
        [ -z "$program" ] || running || fail "$poll_what: the program ended"
        [ "$(date +%s)" -lt $poll_end ] || fail "$poll_what: not reached in $walk_timeout s"
        sleep 0.2
    done
}

# shown TITLE: a window whose title matches TITLE (a regular expression) is
# on the screen; `found` is the first one.
shown() {
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$found" ]
}

# wait_window TITLE: waits until a window titled TITLE is on the screen.
wait_window() { poll "the window \"$1\"" shown "$1"; }

# wait_input TITLE: waits until a window titled TITLE is on the screen and
# has the keyboard, so that keys typed next go to it.
wait_input() { poll "the window \"$1\" with the keyboard" focused "$1"; }
focused() { shown "$1" && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$found" ]; }

# click_for_input X Y TITLE: a click at X, Y, again at each poll, until the
# window titled TITLE has the keyboard: on a loaded machine a click on a
# window that is shown but not yet ready for the keyboard goes nowhere. Only
# for a click that gives the keyboard and opens nothing.
click_for_input() { poll "the window \"$3\" with the keyboard" clicked_focus "$@"; }
clicked_focus() { focused "$3" || { xdotool mousemove "$1" "$2" click 1; focused "$3"; }; }

# wait_gone TITLE: waits until no window titled TITLE is on the screen.
wait_gone() { poll "the window \"$1\" closed" not shown "$1"; }
not() { ! "$@"; }

# geometry TITLE: waits for the window titled TITLE and sets X, Y, WIDTH and
# HEIGHT to its place on the screen.
geometry() {
    wait_window "$1"
    eval "$(xdotool getwindowgeometry --shell "$found" 2>/dev/null)"
}

# click_in TITLE DX DY: a click at DX, DY from the top left corner of the
# window titled TITLE.
click_in() {
    geometry "$1"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}

# windows: how many windows of the program are on the screen (menus and
# tips included).
windows() { xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l; }
more_windows() { [ "$(windows)" -gt "$1" ]; }

# opens X Y [BUTTON]: a click at X, Y that opens a window, a menu or a
# submenu, waited for.
opens() {
    opens_before=$(windows)
    xdotool mousemove "$1" "$2" click "${3:-1}"
    poll "a window opened by the click at $1,$2" more_windows "$opens_before"
}

# choose X Y: a click at X, Y on a menu item; waits until the menus are
# closed (fewer windows on the screen).
choose() {
    choose_before=$(windows)
    xdotool mousemove "$1" "$2" click 1
    poll "the menu closed after the click at $1,$2" fewer_windows "$choose_before"
}
fewer_windows() { [ "$(windows)" -lt "$1" ]; }

# hover TITLE DX DY: the pointer moved to DX, DY from the top left corner
# of the window titled TITLE and on by two pixels, as a hand does, and left
# there long enough for the tool tip to show.
hover() {
    geometry "$1"
    xdotool mousemove $((X + $2)) $((Y + $3))
    sleep 0.3
    xdotool mousemove $((X + $2 + 2)) $((Y + $3 + 2))
    sleep 2
}

# hovers X Y: the pointer moved to X, Y, where a submenu or a tip opens,
# waited for.
hovers() {
    opens_before=$(windows)
    xdotool mousemove "$1" "$2"
    poll "a window opened by the pointer at $1,$2" more_windows "$opens_before"
}

# place NAME: waits until the control NAME is found on the screen by its
# own picture, drawn by tests/shell/screen_find.cpp with the program's
# widgets at the walk's scale ("toolbar-more", "alpha-box", "alpha-up",
# "beta-box"; see there), and sets PX and PY to the point to click.
place() { poll "the control $1 on the screen" placed "$1"; }
placed() {
    import -window root "$root/screen.png" || return 1
    placed_at=$("$bin/screen_find" "$root/screen.png" "$1") || return 1
    PX=${placed_at% *}
    PY=${placed_at#* }
}

# has FILE [PATTERN]: FILE exists, not empty, and holds a line matching
# PATTERN (a grep regular expression) when given.
has() {
    [ -s "$1" ] || return 1
    [ $# -lt 2 ] || grep -q -- "$2" "$1"
}

# wait_file FILE [PATTERN]: waits until FILE exists and holds PATTERN.
wait_file() { poll "the file $1${2:+ with \"$2\"}" has "$@"; }

# walk_fixture FILE [NAME]: tests/data/FILE copied into "$root/work", under
# NAME when given.
walk_fixture() {
    cp "$top/tests/data/$1" "$root/work/${2:-$(basename "$1")}"
}

# walk_recent FILE...: the program's settings with FILE... as its recent
# files, the first one first.
walk_recent() {
    mkdir -p "$XDG_CONFIG_HOME/Quarnel"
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
    } > "$XDG_CONFIG_HOME/Quarnel/Quarnel.ini"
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
        running || fail "the program ended before it was closed"
        kill $program 2>/dev/null || true
        wait $program 2>/dev/null || true
    fi
    program=
}

# grab NAME: a picture of the whole screen, "$out/NAME.png".
grab() { import -window root "$out/$1.png"; }

# window TITLE: the first window on the screen whose title matches TITLE,
# waited for.
window() { wait_window "$1"; echo "$found"; }

# command_line TEXT: TEXT entered as a command, after ESC in the main window
# has ended any pick under way.
command_line() {
    main_keys
    xdotool key Escape
    command_typed "$1"
}

# command_typed TEXT: TEXT entered as a command while a pick waits (the
# selection of an object, a point): the keys go to the main window, whose
# view hands the first character to the command line of the command
# window, which then has the keyboard for the rest.
command_typed() {
    main_keys
    command_rest=${1#?}
    xdotool type -- "${1%"$command_rest"}"
    wait_input "^Команден прозорец$"
    xdotool type -- "$command_rest"
    xdotool key Return
}

# line TEXT: TEXT entered on the command line for the command under way (a
# point, a length, an option).
line() { command_typed "$1"; }

# main_keys: the keys to the main window, by a click on the status bar.
main_keys() { click_for_input 300 988 "^Quarnel"; }

# escape, finish: the keys brought back from the command window to the view,
# where ESC ends the input and Enter a pick.
escape() { main_keys; xdotool key Escape; sleep 0.5; }
finish() { main_keys; xdotool key Return; sleep 0.5; }

# walk_run: RUN on the command line; waits until the solver has ended, and
# fails unless it ended well.
walk_run() {
    command_line RUN
    wait_file "$root/terminal.log" "^ended "
    grep -q "^ended 0$" "$root/terminal.log" || fail "the solver failed: $(cat "$root/terminal.log")"
    : > "$root/terminal.log"
}

# The start dialog and the questions without a title of their own go by the
# program's name: such a window is one titled "Quarnel" that does not fill
# the screen, as the main window does; `found` is it.
untitled_shown() {
    for found in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
        [ "$(xdotool getwindowname "$found" 2>/dev/null)" = Quarnel ] || continue
        eval "$(xdotool getwindowgeometry --shell "$found" 2>/dev/null)"
        [ "$WIDTH" -ge 1600 ] || return 0
    done
    return 1
}
untitled_focused() { untitled_shown && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$found" ]; }
wait_start() { poll "the start dialog" untitled_shown; }
wait_start_closed() { poll "the start dialog closed" not untitled_shown; }

# wait_question: waits for a question without a title of its own, with the
# keyboard.
wait_question() { poll "the question" untitled_focused; }
another_question() { untitled_focused && [ "$found" != "$1" ]; }

# walk_main: waits for the main window and the start dialog over it.
walk_main() {
    wait_window "^Quarnel"
    wait_start
}

# new_frame: a new plane frame from the start dialog, waited for.
new_frame() {
    xdotool mousemove 618 462 click 1 # "Frame" in the start dialog
    wait_window "^Quarnel – \\[Document - Рамка\\]"
}

# frame_open FILE: a new plane frame from the start dialog, then FILE opened
# by OPEN on the command line; waits for the frame's window.
frame_open() {
    new_frame
    command_line OPEN
    wait_input "^Open$"
    xdotool type "$1"
    xdotool key Return
    wait_window "^Quarnel – \\[$1 - Рамка\\]"
}
