#!/bin/sh
# Plays one tests/play script headless through the real binary, with a fresh save and data folder
# of its own inside WORK (the build folder). The script's first lines may say how it runs:
#   # args: OPTIONS...   the options it runs with; words are split at blanks, so a value holds no blank
#   # needs: server      a game back-end: SERVER (valdrune-server) is started on a free loopback port
#                        with a throwaway data file, the game gets --backend, and the server is
#                        stopped after the run
# The run's exit status is the test's: 0 passes, 2 is a script error, 3 a failed expectation.
set -eu
binary="$1"; script="$2"; work="$3"; server="${4:-}"
mkdir -p "$work"
run=$(mktemp -d "$work/play-XXXXXX")
pid=
stop_server() {
  [ -z "$pid" ] && return
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
trap 'stop_server; rm -rf "$run"' EXIT
if ! grep -qE '^[[:space:]]*at[[:space:]]+[^#[:space:]]+[[:space:]]+quit([[:space:]]|#|$)' "$script"; then
  echo "$script: a play script ends with 'at SECONDS quit'" >&2
  exit 1
fi
header=$(sed -n '1,/^[^#]/p' "$script")
args=$(printf '%s\n' "$header" | sed -n 's/^# args://p')
needs=$(printf '%s\n' "$header" | sed -n 's/^# needs:[[:space:]]*//p')
backend=
case "$needs" in
  "") ;;
  server)
    [ -x "$server" ] || { echo "$script: needs the server, but none was given" >&2; exit 1; }
    # Port 0: the system picks a free one, and the server says which.
    "$server" serve --data "$run/server.db" --listen 127.0.0.1:0 >"$run/server.out" 2>&1 &
    pid=$!
    for _ in $(seq 100); do grep -q serving "$run/server.out" && break; sleep 0.1; done
    url=$(sed -n 's/.*serving \(http:[^ ]*\).*/\1/p' "$run/server.out")
    [ -n "$url" ] || { echo "$script: the server did not start: $(cat "$run/server.out")" >&2; exit 1; }
    backend="--backend $url"
    ;;
  *)
    echo "$script: unknown need \"$needs\" (the one known is: server)" >&2
    exit 1
    ;;
esac
set -f
# shellcheck disable=SC2086 # the options are words
XDG_DATA_HOME="$run" "$binary" --headless --save "$run/save.sqlite" $backend $args --script "$script"
