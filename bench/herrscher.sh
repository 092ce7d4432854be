#!/usr/bin/env bash
# What the computer rulers' thinking costs against the game itself: the same
# seeded games played by four rulers of strength 3 and by four who only press
# WEITER, timed in one run. Rulers who only press WEITER lose their lands
# within some twenty years, so both are compared per year of play. Also
# prints how the strength-3 run splits its time between deciding and the
# rules its clicks run.
#
# Usage: bench/herrscher.sh [games (default 200)]
#   VALDOR_BUILD    build folder (default: build)
#   HERRSCHER_ZIEL  the target: thinking at most this many times the game (default 3)
# Exit code 0 when the target is met, 1 when not, 2 on a failed run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VALDOR_BUILD:-$here/build}
spiele=${1:-200}
ziel=${HERRSCHER_ZIEL:-3}
engine="$build/bin/valdor-engine"
[ -x "$engine" ] || { echo "$engine is missing: ninja -C $build valdor-engine" >&2; exit 2; }
aus=$(mktemp -d)
trap 'rm -rf "$aus"' EXIT

# Runs the games of one strength; prints "seconds years".
messen() {
  local start ende jahre
  start=$(date +%s.%N)
  "$engine" play --games "$spiele" --players 4 --strength "$1" --timing >"$aus/$1.json" 2>"$aus/$1.err" ||
    { echo "the games of strength $1 failed:" >&2; cat "$aus/$1.err" >&2; exit 2; }
  ende=$(date +%s.%N)
  jahre=$(grep -o '"years":[0-9]*' "$aus/$1.json" | awk -F: '{ s += $2 } END { print s }')
  awk -v a="$start" -v e="$ende" -v j="$jahre" 'BEGIN { printf "%.3f %d\n", e - a, j }'
}

read -r zeit0 jahre0 < <(messen 0,0,0,0)
read -r zeit3 jahre3 < <(messen 3,3,3,3)
awk -v z0="$zeit0" -v j0="$jahre0" -v z3="$zeit3" -v j3="$jahre3" -v ziel="$ziel" -v n="$spiele" 'BEGIN {
  p0 = z0 / j0 * 1000; p3 = z3 / j3 * 1000
  printf "%d games, strength 0: %.2f s for %d years (%.3f ms a year)\n", n, z0, j0, p0
  printf "%d games, strength 3: %.2f s for %d years (%.3f ms a year)\n", n, z3, j3, p3
  extra = p3 / p0 - 1
  printf "thinking: %.2f times the game itself per year (target: at most %s)\n", extra, ziel
  exit extra <= ziel ? 0 : 1
}'
echo "strength 3, $(cat "$aus/3,3,3,3.err")"
