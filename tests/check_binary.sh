#!/bin/sh
# Runs the binary once with a fresh save and data folder of its own inside WORK (the build folder)
# and checks its exit status; the run's output is passed on for CTest's pass expressions.
# usage: check_binary.sh WORK STATUS BINARY ARGS...
set -u
work="$1"; want="$2"; binary="$3"; shift 3
mkdir -p "$work"
run=$(mktemp -d "$work/run-XXXXXX")
XDG_DATA_HOME="$run" "$binary" --save "$run/save.sqlite" "$@" 2>&1
status=$?
rm -rf "$run"
if [ "$status" -ne "$want" ]; then
  echo "exit status $status, expected $want" >&2
  exit 1
fi
