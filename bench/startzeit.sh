#!/usr/bin/env bash
# How long the game takes from its start to the main menu, against the
# smallest Qt Widgets program that shows a window, on the same machine in one
# run: both under one virtual X display, started alternately N times, each
# timed from exec to exit. Prints the medians, the spread and the ratio; the
# target is at most twice the minimal program.
#
# Usage: bench/startzeit.sh [N (default 15)]
#   VALDOR_BUILD    build folder (default: build)
#   STARTZEIT_SPIEL the command measured as the game (default:
#                   "$VALDOR_BUILD/bin/ValdorII --messen")
#   STARTZEIT_ZIEL  the target ratio (default 2)
# Exit code 0 when the ratio meets the target, 1 when not, 2 on a failed run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VALDOR_BUILD:-$here/build}
n=${1:-15}
ziel=${STARTZEIT_ZIEL:-2}

if [ "${STARTZEIT_INNEN:-}" != 1 ]; then
  [[ "$n" =~ ^[1-9][0-9]*$ ]] || { echo "N must be a positive number: $n" >&2; exit 2; }
  minimal="$build/bin/valdor_minimal_qt"
  spiel=${STARTZEIT_SPIEL:-"$build/bin/ValdorII --messen"}
  [ -x "$minimal" ] || { echo "$minimal is missing: ninja -C $build valdor_minimal_qt" >&2; exit 2; }
  read -r -a spiel_cmd <<<"$spiel"
  [ -x "${spiel_cmd[0]}" ] || { echo "${spiel_cmd[0]} is missing: ninja -C $build ValdorII" >&2; exit 2; }
  if [ -z "${STARTZEIT_SPIEL:-}" ] && ! "${spiel_cmd[0]}" --help | grep -q -- '--messen'; then
    echo "${spiel_cmd[0]} has no --messen yet; STARTZEIT_SPIEL=... measures another command" >&2
    exit 2
  fi
  command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (package xvfb)" >&2; exit 2; }
  # Fresh settings and user folders: the player's own stay untouched, and
  # every run of the game starts from the same state.
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/run"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM VALDOR_PROGRAM_DIR
  export STARTZEIT_INNEN=1 STARTZEIT_MINIMAL="$minimal" STARTZEIT_SPIEL="$spiel" STARTZEIT_TMP="$tmp"
  # One display for every run of both programs; xvfb-run keeps its own
  # temporary files in ours.
  TMPDIR="$tmp" xvfb-run -a -s "-screen 0 1600x900x24" "$0" "$n"
  exit $?
fi

# Inside the virtual display.
read -r -a spiel_cmd <<<"$STARTZEIT_SPIEL"
minimal_cmd=("$STARTZEIT_MINIMAL")

# Runs a command once; prints its wall time in milliseconds.
lauf() {
  local t0 t1 rc=0
  t0=$EPOCHREALTIME
  timeout 60 "$@" >>"$STARTZEIT_TMP/ausgabe.log" 2>&1 || rc=$?
  t1=$EPOCHREALTIME
  if [ "$rc" != 0 ]; then
    echo "$* ended with exit code $rc:" >&2
    tail -n 20 "$STARTZEIT_TMP/ausgabe.log" >&2
    exit 2
  fi
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'
}

# One run of each first, not counted: the libraries come into the cache and
# the game's first start (settings written afresh) is behind it.
lauf "${minimal_cmd[@]}" >/dev/null || exit 2
lauf "${spiel_cmd[@]}" >/dev/null || exit 2

spiel_zeiten=()
minimal_zeiten=()
for ((k = 0; k < $1; k++)); do
  t=$(lauf "${minimal_cmd[@]}") || exit 2
  minimal_zeiten+=("$t")
  t=$(lauf "${spiel_cmd[@]}") || exit 2
  spiel_zeiten+=("$t")
done

# median, min, max, and the spread between the quartiles
werte() {
  printf '%s\n' "$@" | sort -g | awk '
    { v[NR] = $1 }
    function q(p,   i, f) { i = 1 + (NR - 1) * p; f = int(i); return v[f] + (i - f) * (v[f + 1 < NR ? f + 1 : NR] - v[f]) }
    END { printf "%.1f %.1f %.1f %.1f %.1f\n", q(0.5), v[1], v[NR], q(0.25), q(0.75) }'
}
read -r sm smin smax sq1 sq3 < <(werte "${spiel_zeiten[@]}")
read -r mm mmin mmax mq1 mq3 < <(werte "${minimal_zeiten[@]}")

echo "Start to first window, $1 runs each, alternately, one X display (xvfb)"
printf '%-26s %9s %9s %9s %17s\n' "" "median" "min" "max" "quartiles"
printf '%-26s %6.1f ms %6.1f ms %6.1f ms %7.1f-%.1f ms\n' "game: ${spiel_cmd[*]##*/}" "$sm" "$smin" "$smax" "$sq1" "$sq3"
printf '%-26s %6.1f ms %6.1f ms %6.1f ms %7.1f-%.1f ms\n' "minimal Qt Widgets" "$mm" "$mmin" "$mmax" "$mq1" "$mq3"
awk -v s="$sm" -v m="$mm" -v z="$ziel" 'BEGIN {
  r = s / m
  printf "ratio of the medians: %.2f (target at most %g): %s\n", r, z, (r <= z ? "met" : "NOT met")
  exit (r <= z ? 0 : 1) }'
