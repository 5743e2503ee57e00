#!/bin/sh
# Runs every libFuzzer harness of fuzz/ for a given time, each on its own
# corpus seeded from tests/data, FUZZ_JOBS (1) harnesses at a time.
#   fuzz/run.sh <fuzz build folder> <seconds per harness> [harness ...]
# A harness that finds a crash, a timeout or a broken rule stops with the
# input that shows it (crash-*, timeout-*) in <build>/fuzz/<harness>/ and
# this script fails; the figures of each run end its log there.
set -eu
build=$(cd "$1" && pwd)
seconds=$2
shift 2
harnesses=${*:-"fuzz_document fuzz_listing fuzz_deck fuzz_codepages fuzz_project"}
data=$(pwd)/tests/data
bin=$build/bin
work=$build/fuzz

# Seeds: the documents; the listings kif and zup print for the golden
# documents, behind the byte that chooses the document (0 portal.dra, 1
# grillage.dsk, 2 plate.dsk); the decks behind the byte that chooses the
# solver (0 kif, 1 zup); every fixture for the code pages; the projects.
seed() { # <harness> <selector byte or ""> <files...>
    target=$work/$1/corpus
    prefix=$2
    shift 2
    mkdir -p "$target"
    for f in "$@"; do
        [ -f "$f" ] || continue
        name=$target/$(basename "$f")$prefix
        if [ -n "$prefix" ]; then
            printf "\\$(printf '%03o' "$prefix")" >"$name"
            cat "$f" >>"$name"
        else
            cp "$f" "$name"
        fi
    done
}

listings=$work/listings
rm -rf "$listings"
mkdir -p "$listings"
solve() { # <solver> <document> <selector>
    copy=$listings/$(basename "$2")
    cp "$data/files/$2" "$copy"
    cases=$(sed -n 9p "$copy" | cut -c31-35 | tr -d ' ')
    {
        echo "$copy"
        echo
        if [ "$1" = zup ]; then echo "1.00"; else echo; fi
        echo
        i=0
        while [ "$i" -lt "$cases" ]; do echo; i=$((i + 1)); done
        if [ "$1" = kif ]; then echo n; fi
    } >"$copy.answers"
    (cd "$listings" && "$bin/$1" <"$copy.answers" >/dev/null 2>&1) || true
    for listing in "$listings"/*.p??; do
        [ -f "$listing" ] && seed fuzz_listing "$3" "$listing" && rm "$listing"
    done
}
solve kif portal.dra 0
solve zup grillage.dsk 1
solve zup plate.dsk 2
seed fuzz_listing 0 "$data"/results/frame*.pra
seed fuzz_listing 1 "$data"/results/*.psk

seed fuzz_document "" "$data"/files/* "$data"/solvers/*.dra "$data"/solvers/*.dsk
seed fuzz_deck 0 "$data"/files/*.dra "$data"/solvers/*.dra
seed fuzz_deck 1 "$data"/files/*.dsk "$data"/solvers/*.dsk
seed fuzz_codepages "" "$data"/files/* "$data"/results/*
seed fuzz_project "" "$data"/project/*

# One harness: its figures, or its failure and the end of its log.
run() { # <harness>
    dir=$work/$1
    mkdir -p "$dir"
    if (cd "$dir" && ASAN_OPTIONS=detect_leaks=1 "$bin/$1" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -max_len=65536 -len_control=0 -print_final_stats=1 \
        corpus >log.txt 2>&1); then
        echo "== $1: $seconds s"
        grep -E "^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss_mb)" "$dir/log.txt" || true
    else
        echo "== $1 FAILED: see $dir/log.txt"
        tail -30 "$dir/log.txt"
        touch "$work/failed"
    fi
}

rm -f "$work/failed"
running=0
for h in $harnesses; do
    run "$h" &
    running=$((running + 1))
    if [ "$running" -ge "${FUZZ_JOBS:-1}" ]; then
        wait
        running=0
    fi
done
wait
[ ! -e "$work/failed" ]
