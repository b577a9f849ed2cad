#!/usr/bin/env bash
# Starts the real game in a window and sends it a real key and click. Usage: xvfb-run window.sh BUILD_FOLDER
set -euo pipefail
scratch=$(mktemp -d)
printf '[general]\ndrivers=wave\n[wave]\nfile=%s/heard.wav\n' "$scratch" >"$scratch/audio.conf"

ALSOFT_CONF=$scratch/audio.conf "$1/veltrane" --scene Showroom --data-dir "$scratch" 2>"$scratch/log" &
game=$!
trap 'kill -9 $game 2>/dev/null || true; cat "$scratch/log"; rm -rf "$scratch"' EXIT

# until_logged TEXT COMMAND...: repeats the command until the game logs the text.
until_logged() {
  for _ in $(seq 60); do
    "${@:2}" && sleep 1
    grep -q "$1" "$scratch/log" && return
  done
  echo "The game never logged \"$1\"." && exit 1
}

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Veltrane$')
xdotool mousemove --window "$window" 640 300
until_logged 'The gate closes' xdotool key c

# The switch keeps its corner of a resized window.
xdotool windowsize --sync "$window" 960 540
until_logged 'The gate opens' xdotool mousemove --window "$window" 241 501 click 1

kill -TERM $game
wait $game
if grep -q '^error: ' "$scratch/log"; then exit 1; fi
heard=$(tail -c +1000 "$scratch/heard.wav" | tr -d '\0' | wc -c)
((heard > 10000)) || { echo "The game made no sound." && exit 1; }
