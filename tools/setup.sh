#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when any is missing.
# Safe to run again: it only calls apt-get when something is absent.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache clang-format python3 git
  libgmp-dev libsimdjson-dev libglm-dev libfmt-dev libbullet-dev
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libstb-dev libfontconfig-dev fonts-wqy-microhei fonts-noto-core
  libfribidi-dev
  libopenal-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  clang libclang-rt-14-dev llvm
  xvfb xauth x11-utils libgl1-mesa-dri libegl-mesa0
  dpkg-dev lintian desktop-file-utils appstream
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
