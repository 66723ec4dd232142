#!/usr/bin/env bash
# Installs the Debian packages the game builds with, when any is missing.
set -euo pipefail
packages=(cmake ninja-build g++ clang libclang-rt-14-dev libbox2d-dev libsdl2-dev libsdl2-ttf-dev
          libsdl2-mixer-dev libsdl2-image-dev nlohmann-json3-dev fonts-dejavu-core libgtest-dev
          libgmock-dev libbenchmark-dev clang-format git)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
