#!/usr/bin/env bash
# Checks the built programs from outside. Usage: programs.sh BUILD_FOLDER
set -euo pipefail
build=$1
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# answers STATUS PATTERN COMMAND...: the command ends with that status and prints something that matches.
answers() {
  local status=0
  "${@:3}" >"$scratch/out" 2>&1 || status=$?
  if [[ $status != "$1" ]] || ! grep -Eq -- "$2" "$scratch/out"; then
    echo "${*:3} ended with $status and said:" && cat "$scratch/out" && exit 1
  fi
}

for program in "$build"/veltrane "$build"/veltrane-editor "$build"/veltrane-drive; do
  answers 0 '^Usage: ' "$program" --help
  answers 0 ' [0-9]+\.[0-9]+\.[0-9]+$' "$program" --version
done
answers 1 'not understood' "$build/veltrane" --nonsense
answers 1 'There is no display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$build/veltrane" --data-dir "$scratch"

answers 1 'false_expectation.play:3: .*it is 1' "$build/veltrane-drive" "$here/play/failing/false_expectation.play"
answers 1 'logged_error.play:3: .*the log shows an error' "$build/veltrane-drive" "$here/play/failing/logged_error.play"
answers 1 'held_hero.play:5: .*no way out: the hero is locked' "$build/veltrane-drive" "$here/play/failing/held_hero.play"
answers 1 'unseen_error.play: expect-error no such thing: no such error was logged' "$build/veltrane-drive" "$here/play/failing/unseen_error.play"
answers 1 'other_error.play:5: .*the log shows an error' "$build/veltrane-drive" "$here/play/failing/other_error.play"
