#!/bin/sh
# A second copy of the game on a save that a running copy holds says the game is already running,
# exits with status 1 and leaves the save where it is.
set -eu
binary="$1"
dir=$(mktemp -d "$PWD/second-copy.XXXXXX")
save="$dir/save.sqlite"
"$binary" --headless --save "$save" --frames 1 2>/dev/null
"$binary" --headless --save "$save" --frames 100000000 2>/dev/null &
first=$!
trap 'kill $first 2>/dev/null || true; rm -rf "$dir"' EXIT
i=0
while [ ! -e "$save-wal" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
status=0
err=$("$binary" --headless --save "$save" --frames 1 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] || { echo "the second copy exited with $status: $err"; exit 1; }
echo "$err" | grep -q "already running" || { echo "no word of the running game in: $err"; exit 1; }
if ls "$dir" | grep -q damaged; then echo "the live save was moved aside:"; ls "$dir"; exit 1; fi
kill -0 $first || { echo "the first copy stopped"; exit 1; }
echo "second copy ok"
