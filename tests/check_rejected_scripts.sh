#!/bin/sh
# Every script in FOLDER once crashed or hung the game. Each must now be refused before the game
# starts: exit status 2 and a message that names the file, the line and the fault, given by the
# script's first line "# error: LINE: TEXT". A folder and an endless file are refused the same way.
set -u
binary="$1"; folder="$2"; work="$3"
mkdir -p "$work"
run=$(mktemp -d "$work/rejected-XXXXXX")
trap 'rm -rf "$run"' EXIT
failed=0
expect_refusal() {  # SCRIPT WANTED-MESSAGE
  out=$(XDG_DATA_HOME="$run" "$binary" --headless --frames 500 --save "$run/save.sqlite" --script "$1" 2>&1)
  status=$?
  if [ "$status" -ne 2 ] || ! printf '%s' "$out" | grep -qF "$2"; then
    echo "FAIL $1: status $status, wanted 2 and \"$2\"; said: $out"
    failed=1
  fi
}
for script in "$folder"/*.script; do
  wanted=$(sed -n '1s/^# error: //p' "$script")
  [ -n "$wanted" ] || { echo "FAIL $script: no '# error:' first line"; failed=1; continue; }
  expect_refusal "$script" "$script:$wanted"
done
expect_refusal "$folder" "$folder:1: a folder, not a script file"
expect_refusal /dev/zero "/dev/zero:1: the script is longer than 1 MiB"
[ "$failed" -eq 0 ] && echo "every rejected script refused"
exit "$failed"
