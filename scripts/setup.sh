#!/usr/bin/env bash
# Installs what the build needs (Debian 12), then configures and builds.
# Usage: scripts/setup.sh [build-dir [cmake options...]]
# VALDOR_EXTRA_PACKAGES adds packages (e.g. clang for the fuzz target);
# VALDOR_PACKAGES_ONLY=1 stops after installing.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
shift || true

packages=(cmake ninja-build g++ ccache qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-translations-l10n libgl-dev desktop-file-utils
          libgtest-dev libgmock-dev libbenchmark-dev
          gstreamer1.0-plugins-base gstreamer1.0-plugins-good
          xvfb xauth fonts-dejavu-core openbox xdotool x11-utils ${VALDOR_EXTRA_PACKAGES:-})
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

[ "${VALDOR_PACKAGES_ONLY:-0}" = 1 ] && exit 0

cmake -S "$here" -B "$build" -G Ninja "$@"
cmake --build "$build" --parallel "$(nproc)"
