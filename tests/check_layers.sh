#!/bin/sh
# The layering rules: the engine does not know the game; the game does not know content or the app;
# a game folder includes only the game folders its library links (the build writes them to LAYERS,
# one "folder: used folders" line each).
src="$1"
layers="$2"
folders=$(cut -d: -f1 "$layers" | tr '\n' '|' | sed 's/|$//')
bad=$(grep -rnE "#include \"($folders|content|app)/" "$src/platform" || true)
if [ -n "$bad" ]; then
  echo "platform/ includes game headers:"; echo "$bad"; exit 1
fi
status=0
while IFS=: read -r folder used; do
  [ -d "$src/$folder" ] || continue
  bad=$(grep -rnE '#include "(content|app)/' "$src/$folder" || true)
  if [ -n "$bad" ]; then
    echo "$folder/ includes content or app headers:"; echo "$bad"; status=1
  fi
  for other in $(grep -rhoE "#include \"($folders)/" "$src/$folder" | sed -E 's/#include "//; s/\/$//' | sort -u); do
    [ "$other" = "$folder" ] && continue
    case " $used " in
      *" $other "*) ;;
      *) echo "$folder/ includes $other/ headers but its library does not link game_$other:"
         grep -rn "#include \"$other/" "$src/$folder"; status=1 ;;
    esac
  done
done < "$layers"
[ "$status" -eq 0 ] && echo "layering ok"
exit "$status"
