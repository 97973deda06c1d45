#!/bin/sh
# Plays tests/play scripts one after another headless through the real binary on one save and one
# data folder inside WORK (the build folder), as a player who quits and starts the game again. Each
# script's "# args:" line gives its options. The first run that does not end with status 0 is the
# test's status.
set -eu
binary="$1"; work="$2"; shift 2
mkdir -p "$work"
run=$(mktemp -d "$work/restart-XXXXXX")
trap 'rm -rf "$run"' EXIT
set -f
for script in "$@"; do
  args=$(sed -n '1,/^[^#]/p' "$script" | sed -n 's/^# args://p')
  # shellcheck disable=SC2086 # the options are words
  XDG_DATA_HOME="$run" "$binary" --headless --save "$run/save.sqlite" $args --script "$script"
done
