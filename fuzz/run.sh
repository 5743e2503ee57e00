#!/bin/sh
# Runs every libFuzzer harness of fuzz/ for a given time, each on its own
# corpus, FUZZ_JOBS (1) harnesses at a time.
#   fuzz/run.sh <fuzz build folder> <seconds per harness> [harness ...]
# A corpus starts from the harness's seeds as fuzz/CMakeLists.txt names them
# (<build>/fuzz/<harness>.seeds: files, folders, and --prefix=N for the byte
# that goes before the inputs after it), its kept inputs, and for
# fuzz_listing the listings kif and zup print for the golden documents. A
# harness that finds a crash, a timeout or a broken rule stops with the input
# that shows it (crash-*, timeout-*, oom-*) in <build>/fuzz/<harness>/ and
# this script fails; keep that input in fuzz/regressions/<harness>/. The
# figures of each run end its log there.
set -eu
build=$(cd "$1" && pwd)
seconds=$2
shift 2
data=$(pwd)/tests/data
bin=$build/bin
work=$build/fuzz
if [ $# -gt 0 ]; then
    harnesses=$*
else
    harnesses=$(cd "$work" && ls -- *.seeds | sed 's/\.seeds$//')
fi

# One input into a corpus, behind its choosing byte when there is one.
put() { # <corpus> <prefix or ""> <file>
    name=$1/$(basename "$3")${2:+-$2}
    if [ -n "$2" ]; then
        printf "\\$(printf '%03o' "$2")" >"$name"
        cat "$3" >>"$name"
    else
        cp "$3" "$name"
    fi
}

seed() { # <harness>
    corpus=$work/$1/corpus
    mkdir -p "$corpus"
    prefix=
    while IFS= read -r argument; do
        case $argument in
        --prefix=*) prefix=${argument#--prefix=} ;;
        '') ;;
        *)
            if [ -d "$argument" ]; then
                for f in "$argument"/*; do [ -f "$f" ] && put "$corpus" "$prefix" "$f"; done
            elif [ -f "$argument" ]; then
                put "$corpus" "$prefix" "$argument"
            fi
            ;;
        esac
    done <"$work/$1.seeds"
}

# The listings kif and zup print for the golden documents, behind the byte
# that chooses the document (0 portal.dra, 1 grillage.dsk, 2 plate.dsk).
listings=$work/listings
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
        [ -f "$listing" ] && put "$work/fuzz_listing/corpus" "$3" "$listing" && rm "$listing"
    done
}

for h in $harnesses; do seed "$h"; done
case " $harnesses " in
*" fuzz_listing "*)
    rm -rf "$listings"
    mkdir -p "$listings"
    solve kif portal.dra 0
    solve zup grillage.dsk 1
    solve zup plate.dsk 2
    ;;
esac

# One harness: its figures, or its failure and the end of its log.
run() { # <harness>
    dir=$work/$1
    mkdir -p "$dir"
    if (cd "$dir" && ASAN_OPTIONS=detect_leaks=1 "$bin/$1" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -max_len=65536 -len_control=0 -print_final_stats=1 \
        corpus >log.txt 2>&1); then
        echo "== $1: $seconds s, corpus $(ls "$dir/corpus" | wc -l) files"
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
