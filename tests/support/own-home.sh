#!/bin/sh
# own-home.sh FOLDER PROGRAM [ARG...]: runs PROGRAM with a home, settings,
# data, state, cache and temporary folder of its own, made fresh under
# FOLDER, so that a test leaves the user's own folders as they were. The
# folder is removed when PROGRAM succeeds and kept for a look when it fails.
set -u
mkdir -p "$1"
root=$(mktemp -d "$1/XXXXXX") || exit 1
shift
export HOME="$root/home" TMPDIR="$root/tmp" TMP="$root/tmp" \
    XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" \
    XDG_STATE_HOME="$root/state" XDG_CACHE_HOME="$root/cache" \
    XDG_RUNTIME_DIR="$root/runtime"
mkdir -p "$HOME" "$TMPDIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" \
    "$XDG_STATE_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$@"
status=$?
if [ $status -eq 0 ]; then
    rm -rf "$root"
else
    echo "own-home.sh: the test's folders are kept in $root" >&2
fi
exit $status
