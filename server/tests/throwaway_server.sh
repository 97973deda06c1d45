# Sourced by the end-to-end checks, after they set $server, $work and fail(): starts the server on
# a free loopback port with its data in $work, exports VALDRUNE_BACKEND_URL, and at exit stops it
# and removes $work.
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
"$server" serve --data "$work/server.db" --listen 127.0.0.1:0 >"$work/server.out" 2>&1 &
pid=$!
for _ in $(seq 100); do grep -q serving "$work/server.out" && break; sleep 0.1; done
url=$(sed -n 's/.*serving \(http:[^ ]*\).*/\1/p' "$work/server.out")
[ -n "$url" ] || fail "the server did not start: $(cat "$work/server.out")"
export VALDRUNE_BACKEND_URL="$url"

# The value of KEY in the game's --dump-save JSON on standard input.
value() { tr -d '\n' | sed 's/  */ /g' | sed -n "s/.*\"$1\": {[^}]*\"value\": \([^}]*\)}.*/\1/p" | tr -d ' "'; }
