#!/bin/sh
# The engine layer must not know the game: no file under platform/ includes a game or content header.
src="$1"
bad=$(grep -rnE '#include "(boot|player|enemies|dungeon|hub|tutorial|skins|ads|effects|content|app)/' "$src/platform" || true)
if [ -n "$bad" ]; then
  echo "platform/ includes game headers:"; echo "$bad"; exit 1
fi
bad=$(grep -rnE '#include "(content|app)/' "$src/boot" "$src/player" "$src/enemies" "$src/dungeon" "$src/hub" \
      "$src/tutorial" "$src/skins" "$src/ads" "$src/effects" 2>/dev/null || true)
if [ -n "$bad" ]; then
  echo "game folders include content or app headers:"; echo "$bad"; exit 1
fi
echo "layering ok"
