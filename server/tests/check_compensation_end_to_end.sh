#!/bin/sh
# Through the real programs: the game signs in to a fresh valdrune-server, the operators grant
# "Hoten" 500 with the command line, the title collects it, and a second collection finds nothing.
set -eu
server="$1"; game="$2"; scripts="$3"
work=$(mktemp -d "${TMPDIR:-/tmp}/valdrune-e2e.XXXXXX")
fail() { echo "end-to-end: $*"; exit 1; }
. "$(dirname "$0")/throwaway_server.sh"
play() { "$game" --headless --lang en --set Tutorial=1 --save "$work/save.sqlite" --script "$scripts/$1" --dump-save; }

play title_sign_in.txt >"$work/first.json"
player=$(value PLAYER_ID <"$work/first.json")
[ -n "$player" ] || fail "the game did not sign in: $(cat "$work/first.json")"
gold=$(value GOLD <"$work/first.json"); gold=${gold:-0}

"$server" grant-hoten --data "$work/server.db" "$player" 500 || fail "grant-hoten failed"
play title_collect_compensation.txt >"$work/second.json"
got=$(value GOLD <"$work/second.json")
[ "$got" = $((gold + 500)) ] || fail "GOLD is $got after collecting 500 on top of $gold"
"$server" show-player --data "$work/server.db" "$player" | grep -q Hoten && fail "Hoten is still on the server"

play title_collect_compensation.txt >"$work/third.json"
again=$(value GOLD <"$work/third.json")
[ "$again" = "$got" ] || fail "a second collection changed GOLD from $got to $again"
echo "compensation collected once: GOLD $gold -> $got"
