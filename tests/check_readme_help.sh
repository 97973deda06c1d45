#!/bin/sh
# The README's list of options is the binary's own --help, word for word.
# usage: check_readme_help.sh BINARY README
set -eu
binary="$1"; readme="$2"
help=$(mktemp); listed=$(mktemp)
trap 'rm -f "$help" "$listed"' EXIT
"$binary" --help | sed '1,3d' >"$help"
sed -n '/^valdrune \[options\]$/,/^```$/p' "$readme" | sed '1d;$d' >"$listed"
[ -s "$listed" ] || { echo "$readme: no 'valdrune [options]' block" >&2; exit 1; }
diff -u "$listed" "$help" || { echo "$readme: the options differ from --help (- README, + --help)" >&2; exit 1; }
