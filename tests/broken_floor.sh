#!/usr/bin/env bash
# Plays a script on a copy of the story's level project, in a data folder of its own, after breaking a floor.
# Usage: broken_floor.sh DRIVER FAULT SCRIPT, where FAULT is cut-floor0, unknown-template or no-floor1.
set -euo pipefail
driver=$1 fault=$2 script=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

mkdir -p "$data/LEVEL_EDITOR/PROJECTS"
cp -r "$(dirname "$0")/../LEVEL_EDITOR/PROJECTS/MAIN_STORY" "$data/LEVEL_EDITOR/PROJECTS/"
levels=$data/LEVEL_EDITOR/PROJECTS/MAIN_STORY/LEVELS
case $fault in
  cut-floor0) truncate -s 3000 "$levels/Floor0.vlpl" ;;
  unknown-template) sed -i '0,/ObjName="CryoPod"/s//ObjName="NoSuchTemplate"/' "$levels/Floor0.vlpl" ;;
  no-floor1) rm "$levels/Floor1.vlpl" ;;
  *) echo "There is no fault \"$fault\"." >&2 && exit 2 ;;
esac
"$driver" --data-dir "$data" "$script"
