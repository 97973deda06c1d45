#!/bin/sh
# Plays the first start headless from an empty save and checks what the title granted.
set -eu
binary="$1"; script="$2"
save=$(mktemp -d)/save.sqlite
out=$("$binary" --headless --lang en --save "$save" --script "$script" --dump-save)
rm -rf "$(dirname "$save")"
for key in '"GOLD": {"kind": "int", "value": 200}' '"Sword00": {"kind": "int", "value": 1}' \
           '"Shiled00": {"kind": "int", "value": 1}' '"SP10": {"kind": "int", "value": 1}' \
           '"SP30": {"kind": "int", "value": 1}' '"LANG": {"kind": "int", "value": 1}'; do
  echo "$out" | tr -d '\n' | sed 's/  */ /g; s/{ /{/g; s/ }/}/g' | grep -qF "$key" || { echo "missing $key in:"; echo "$out"; exit 1; }
done
echo "first-run grants ok"
