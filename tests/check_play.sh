#!/bin/sh
# Plays one tests/play script headless through the real binary, with a fresh save and data folder
# of its own inside WORK (the build folder). The script's first line may be "# args: OPTIONS..."
# with the options it runs with; words are split at blanks, so a value holds no blank.
# The run's exit status is the test's: 0 passes, 2 is a script error, 3 a failed expectation.
set -eu
binary="$1"; script="$2"; work="$3"
mkdir -p "$work"
run=$(mktemp -d "$work/play-XXXXXX")
trap 'rm -rf "$run"' EXIT
if ! grep -qE '^[[:space:]]*at[[:space:]]+[^#[:space:]]+[[:space:]]+quit([[:space:]]|#|$)' "$script"; then
  echo "$script: a play script ends with 'at SECONDS quit'" >&2
  exit 1
fi
args=$(sed -n '1s/^# args://p' "$script")
set -f
# shellcheck disable=SC2086 # the options are words
XDG_DATA_HOME="$run" "$binary" --headless --save "$run/save.sqlite" $args --script "$script"
