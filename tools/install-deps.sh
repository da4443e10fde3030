#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Kerovan need, if any are missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libhangul-dev libpulse-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-format appstream desktop-file-utils
  clang-14 libclang-rt-14-dev
  libxcb1-dev fonts-nanum-coding qt6-translations-l10n
  # The word stock of the adaptive course: the Korean and English spelling dictionaries.
  hunspell-ko hunspell-en-us
)
if [ "${1:-}" = "--with-x" ]; then
  packages+=(xvfb xdotool imagemagick)
fi
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
