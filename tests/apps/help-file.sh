#!/bin/sh
# The help file is the user's guide of the README: every heading and every
# picture of the guide (the README up to the line that ends it) is in
# help.pdf, and no heading after that line.
#   tests/apps/help-file.sh README.md help.pdf
set -eu
readme=$1
pdf=$2
marker='<!-- The help file ends here. -->'
grep -qxF "$marker" "$readme" || { echo "help-file: $readme has no line $marker"; exit 1; }
lines=${TMPDIR:-/tmp}/help-lines.$$
headings=${TMPDIR:-/tmp}/help-headings.$$
trap 'rm -f "$lines" "$headings"' EXIT
# The text of the help file a line of text each, its ligatures spelled out.
pdftotext -enc UTF-8 "$pdf" - | tr '\f' '\n' |
    sed 's/^ *//; s/ *$//; s/ﬁ/fi/g; s/ﬂ/fl/g; s/ﬀ/ff/g; s/ﬃ/ffi/g; s/ﬄ/ffl/g' >"$lines"
failed=0
# check <heading> <in or out>: the heading is a line of the help file, or not
check() {
    if grep -qxF -- "$1" "$lines"; then found=in; else found=out; fi
    if [ "$found" != "$2" ]; then
        echo "help-file: the heading \"$1\" is $found of the help file, wanted $2"
        failed=1
    fi
}
headings() { # <in or out>: the headings before or after the marker
    awk -v want="$1" -v marker="$marker" '
        $0 == marker { after = 1; next }
        /^#+ / && ((want == "in") != after) { sub(/^#+ /, ""); gsub(/`/, ""); print }
    ' "$readme"
}
for side in in out; do
    headings $side >"$headings"
    while IFS= read -r heading; do check "$heading" $side; done <"$headings"
done
wanted=$(sed "/^$marker\$/q" "$readme" | grep -o '!\[[^]]*\]([^)]*)' | wc -l)
images=$(pdfimages -list "$pdf" | awk 'NR > 2 && $3 == "image"' | wc -l)
if [ "$images" -ne "$wanted" ]; then
    echo "help-file: $images pictures in the help file, the guide has $wanted"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "help-file: $wanted pictures and every heading of the guide"
exit "$failed"
