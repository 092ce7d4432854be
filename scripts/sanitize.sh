#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer in a
# second build folder (build-asan), runs them headless, then soaks the engine.
# Usage: scripts/sanitize.sh [soak seconds (default 180)]
set -euo pipefail
source "$(dirname "$0")/sanitizer-env.sh"
sanitizer_build
export QT_QPA_PLATFORM=offscreen
(cd "$asan_build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 900)
VALDOR_SOAK_NO_BUILD=1 "$here/scripts/soak.sh" "${1:-180}"
