#!/usr/bin/env bash
# replay_test.sh PLAYTEST: a seed gives the same match whatever was played before it, and another seed another.
set -euo pipefail

hashes() {
  "$1" matches --bot skilled --opponent 5 --seed "$2" --count "$3" | grep -o '"hash":"[0-9a-f]*"'
}

mapfile -t series < <(hashes "$1" 7 2)
alone=$(hashes "$1" 8 1)
echo "seeds 7 and 8: ${series[*]}; seed 8 alone: $alone"
[ "${series[1]}" = "$alone" ] && [ "${series[0]}" != "$alone" ]
