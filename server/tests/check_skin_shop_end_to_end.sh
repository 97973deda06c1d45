#!/bin/sh
# Through the real programs: a signed-in game collects compensation gold, opens Freya's shop (its
# lineup rolled by the server's day), buys the first slot's skin and puts it on in the wardrobe.
set -eu
server="$1"; game="$2"; scripts="$3"
work=$(mktemp -d "${TMPDIR:-/tmp}/valdrune-shop.XXXXXX")
fail() { echo "skin shop end-to-end: $*"; exit 1; }
. "$(dirname "$0")/throwaway_server.sh"
play() { "$game" --headless --lang en --set Tutorial=1 --set FirstGame=1 --save "$work/save.sqlite" "$@" --dump-save || fail "the game failed: $*"; }

play --script "$scripts/title_sign_in.txt" >"$work/signed-in.json"
player=$(value PLAYER_ID <"$work/signed-in.json")
[ -n "$player" ] || fail "the game did not sign in"
"$server" grant-hoten --data "$work/server.db" "$player" 3000 >/dev/null
play --script "$scripts/title_collect_compensation.txt" >/dev/null

# The first visit rolls the day's lineup. The second buys the first slot whose skin is not one the
# hero wears from the start (sword and shield NORMAL 0), so that putting it on changes the look.
printf 'at 1.0 quit\n' >"$work/look.txt"
play --scene SkinShop --script "$work/look.txt" >"$work/lineup.json"
for slot in 0 1 2; do
  type=$(value "typeBuff$slot" <"$work/lineup.json"); rare=$(value "rareBuff$slot" <"$work/lineup.json")
  idx=$(value "idxBuff$slot" <"$work/lineup.json")
  [ -n "$type" ] && [ -n "$rare" ] && [ -n "$idx" ] || fail "no lineup was rolled: $(cat "$work/lineup.json")"
  [ "$type" = 0 ] || [ "$rare$idx" != 00 ] && break
done
# The equipped keys' defaults: a skin worn from the start is not written again.
case "$type" in
  0) stem=SP rareKey=SkinRare idxKey=Skin tab=Tab2 rareDefault=1 ;;
  1) stem=Sword rareKey=SwordRare idxKey=Sword tab=Tab0 rareDefault=0 ;;
  *) stem=Shiled rareKey=ShiledRare idxKey=Shiled tab=Tab1 rareDefault=0 ;;
esac
price=$(echo "350 500 700 1000" | cut -d' ' -f$((rare + 1)))

cat >"$work/buy.txt" <<SCRIPT
at 1.0 press SkinSlot$slot
at 1.3 press ResultOk
at 2.0 press SkinBtn
at 2.3 press $tab
at 2.6 press Cell$stem$rare$idx
at 3.0 quit
SCRIPT
play --scene SkinShop --script "$work/buy.txt" >"$work/bought.json"
[ "$(value "$stem$rare$idx" <"$work/bought.json")" = 1 ] || fail "$stem$rare$idx is not owned"
[ "$(value GOLD <"$work/bought.json")" = $((3000 - price)) ] || fail "GOLD is not 3000 - $price"
worn_rare=$(value "$rareKey" <"$work/bought.json"); worn_idx=$(value "$idxKey" <"$work/bought.json")
[ "${worn_rare:-$rareDefault}" = "$rare" ] || fail "$rareKey is not $rare"
[ "${worn_idx:-0}" = "$idx" ] || fail "$idxKey is not $idx"
echo "bought and wore $stem$rare$idx for $price gold"
