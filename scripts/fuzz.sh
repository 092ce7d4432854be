#!/bin/sh
# Builds the savegame fuzz target with clang (ASan + UBSan) in build-fuzz and
# runs it on a copy of the seed corpus.
#   scripts/fuzz.sh [runs]     default 1000000 executions
set -eu
cd "$(dirname "$0")/.."
runs="${1:-1000000}"
VALDOR_EXTRA_PACKAGES=clang VALDOR_PACKAGES_ONLY=1 scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVALDOR_FUZZ=ON -DVALDOR_BUILD_TESTS=OFF \
    -DVALDOR_BUILD_BENCHMARKS=OFF >/dev/null
ninja -C build-fuzz spielstand_fuzz
mkdir -p build-fuzz/korpus
cp -n tests/fuzz/korpus/* build-fuzz/korpus/ 2>/dev/null || true
exec build-fuzz/bin/spielstand_fuzz -runs="$runs" -max_len=65536 -timeout=10 -print_final_stats=1 \
    build-fuzz/korpus
