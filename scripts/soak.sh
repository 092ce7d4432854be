#!/usr/bin/env bash
# Builds the sanitizer build (build-asan) and plays random scenarios through
# valdor-engine for a while; fails on a sanitizer report, a crash, a hang, a
# game failure or a number that is not one. Failing scenarios are kept in
# build-asan/soak-failures.
# Usage: scripts/soak.sh [seconds (default 180)] [first seed (default 1)]
set -euo pipefail
source "$(dirname "$0")/sanitizer-env.sh"
seconds=${1:-180}
seed=${2:-1}
[ "${VALDOR_SOAK_NO_BUILD:-}" = 1 ] || sanitizer_build
exec "$asan_build/bin/valdor-soak" --seconds "$seconds" --seed "$seed" --jobs "$(nproc)" --timeout 60 \
  --failures "$asan_build/soak-failures"
