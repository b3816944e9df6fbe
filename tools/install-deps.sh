#!/usr/bin/env bash
# Installs the Debian packages that the build needs ("build"), the build and the tests need
# ("test", the short fuzz runs included) or the build and the fuzz harnesses need ("fuzz"), when any
# is missing. As root it runs apt-get; otherwise it prints the line to run.
set -euo pipefail

build=(cmake ninja-build g++ make pkg-config ccache libsdl2-dev libx11-dev libfreetype-dev
       fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev libfluidsynth-dev
       timgm6mb-soundfont libespeak-ng-dev espeak-ng-data)
test=(xvfb xauth xdotool imagemagick ffmpeg sox wildmidi)
# The fuzz harnesses: clang with libFuzzer and the sanitizers' run-time.
fuzz=(clang-14 libclang-rt-14-dev libfuzzer-14-dev)

want=("${build[@]}")
[ "${1:-build}" = test ] && want+=("${test[@]}" "${fuzz[@]}")
[ "${1:-build}" = fuzz ] && want+=("${fuzz[@]}")

missing=()
for pkg in "${want[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Install them with:"
  echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}"
  exit 1
fi
