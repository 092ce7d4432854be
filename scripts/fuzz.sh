#!/bin/sh
# Builds a fuzz target with clang (ASan + UBSan) in build-fuzz and runs it on
# a copy of its seed corpus.
#   scripts/fuzz.sh [runs] [target]   default 1000000 executions of
#                                     spielstand_fuzz; or netz_fuzz
set -eu
cd "$(dirname "$0")/.."
runs="${1:-1000000}"
ziel="${2:-spielstand_fuzz}"
case "$ziel" in
  spielstand_fuzz) korpus=korpus ;;
  netz_fuzz) korpus=netzkorpus ;;
  *) echo "unknown target $ziel (spielstand_fuzz, netz_fuzz)" >&2; exit 2 ;;
esac
VALDOR_EXTRA_PACKAGES=clang VALDOR_PACKAGES_ONLY=1 scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVALDOR_FUZZ=ON -DVALDOR_BUILD_TESTS=OFF \
    -DVALDOR_BUILD_BENCHMARKS=OFF >/dev/null
ninja -C build-fuzz "$ziel"
mkdir -p "build-fuzz/$korpus"
cp -n tests/fuzz/$korpus/* "build-fuzz/$korpus/" 2>/dev/null || true
exec "build-fuzz/bin/$ziel" -runs="$runs" -max_len=65536 -timeout=10 -print_final_stats=1 \
    "build-fuzz/$korpus"
