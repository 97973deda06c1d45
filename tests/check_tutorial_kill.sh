#!/bin/sh
# Kills the game (SIGKILL, no chance to tidy up) at several moments of a scripted first start and
# checks that the save it leaves starts soundly: "Tutorial" still 0 plays the tutorial again from
# its start, with the first-run grants as a first start writes them (not added twice); "Tutorial" 1
# goes to the hub with the gold kept. The moments are wall-clock delays into a headless run, so
# they fall on the title, the tutorial's missions, its epilogue and the hub as the machine's speed
# allows; every one of them must leave a sound save. The last run is left to finish the script, so
# the hub's side is checked too.
set -eu
binary="$1"; script="$2"; work="$3"
mkdir -p "$work"
run=$(mktemp -d "$work/tutorial-kill-XXXXXX")
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$run"' EXIT

# The integer stored under $1 in the dump $2, or "none".
stored() {
  value=$(tr -d ' \n' <"$2" | sed -n "s/.*\"$1\":{\"kind\":\"int\",\"value\":\(-\{0,1\}[0-9]*\)}.*/\1/p")
  echo "${value:-none}"
}

tutorial_points=0
for delay in 0.5 1.5 2.5 4 end; do
  dir="$run/$delay"
  mkdir -p "$dir"
  XDG_DATA_HOME="$dir" "$binary" --headless --save "$dir/save.sqlite" --script "$script" >/dev/null 2>&1 &
  pid=$!
  if [ "$delay" = end ]; then
    wait "$pid" || { echo "the first-start script failed"; exit 1; }
  else
    sleep "$delay"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  pid=

  XDG_DATA_HOME="$dir" "$binary" --headless --save "$dir/save.sqlite" --frames 1 --dump-save \
    >"$dir/dump.json" 2>"$dir/dump.err" || { echo "after ${delay}s: the save did not open:"; cat "$dir/dump.err"; exit 1; }
  if ls "$dir" | grep -q damaged || grep -qi damaged "$dir/dump.err"; then
    echo "after ${delay}s: the save was damaged:"; ls "$dir"; cat "$dir/dump.err"; exit 1
  fi
  done_flag=$(stored Tutorial "$dir/dump.json")
  gold=$(stored GOLD "$dir/dump.json")
  check="$dir/restart.script"
  if [ "$done_flag" = 1 ]; then
    printf 'at 1.0 press TapToStart\nat 3.0 expect-active BaseArea\nat 3.0 expect GOLD %s\nat 3.1 quit\n' \
      "$gold" >"$check"
  else
    tutorial_points=$((tutorial_points + 1))
    printf '%s\n' 'at 1.0 press TapToStart' 'at 3.0 expect-active TutorialManager' 'at 3.0 expect GOLD 200' \
      'at 3.0 expect Sword00 1' 'at 3.0 expect SP30 1' 'at 3.1 quit' >"$check"
  fi
  XDG_DATA_HOME="$dir" "$binary" --headless --save "$dir/save.sqlite" --script "$check" \
    || { echo "after ${delay}s (Tutorial $done_flag, GOLD $gold): the next start was not sound"; exit 1; }
  moment="killed after ${delay}s"
  [ "$delay" = end ] && moment="run to its end"
  echo "$moment: Tutorial $done_flag, GOLD $gold, the next start is sound"
done
[ "$tutorial_points" -gt 0 ] || { echo "no kill fell before the tutorial's end"; exit 1; }
[ "$done_flag" = 1 ] || { echo "the finished first start did not store \"Tutorial\" = 1"; exit 1; }
