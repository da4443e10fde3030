#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Kerovan need, if any are missing.
#   --with-x        also a virtual X display and the tools to drive and photograph it;
#   --with-package  also what building the Debian package (debian/) and checking it need.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libhangul-dev libpulse-dev
  # Qt's translation tools: lupdate and lrelease, and their CMake functions.
  qt6-l10n-tools qt6-tools-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-format appstream desktop-file-utils
  clang-14 libclang-rt-14-dev
  libxcb1-dev fonts-nanum fonts-nanum-coding qt6-translations-l10n
  # The word stock of the adaptive course: the Korean and English spelling dictionaries.
  hunspell-ko hunspell-en-us
)
for option in "$@"; do
  case "$option" in
    --with-x) packages+=(xvfb xdotool imagemagick) ;;
    --with-package) packages+=(build-essential debhelper dpkg-dev lintian fonts-nanum) ;;
    *) echo "usage: $0 [--with-x] [--with-package]" >&2; exit 2 ;;
  esac
done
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
