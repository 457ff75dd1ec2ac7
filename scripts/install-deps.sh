#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need; does nothing when all are present.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libbox2d-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libopenal-dev
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
  desktop-file-utils appstream lintian
  libenet-dev iproute2 vde-switch vde-wirefilter nftables
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
