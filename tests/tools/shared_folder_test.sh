#!/usr/bin/env bash
# shared_folder_test.sh PLAYTEST: a second game on a data folder in use says so in one line and stops, with a failure.
set -euo pipefail

folder=$(mktemp -d)
script="$folder.script"
mkfifo "$script"
trap 'rm -rf "$folder" "$script"' EXIT

# The first game waits on its script for as long as the pipe stays open.
"$1" run --data-dir "$folder" "$script" >/dev/null 2>&1 &
first=$!
exec 3>"$script"
printf 'load MainMenuScene\n' >&3
for _ in $(seq 200); do [ -e "$folder/in-use.lock" ] && break; sleep 0.05; done
sleep 0.2

status=0
said=$(printf 'wait 0.1\n' | "$1" run --data-dir "$folder" - 2>&1) || status=$?
echo "second game: status $status, said: $said"
[ "$status" -ne 0 ] && [ "$(grep -c 'Another game is playing from' <<<"$said")" -eq 1 ]

exec 3>&-
wait "$first"
printf 'wait 0.1\n' | "$1" run --data-dir "$folder" -
