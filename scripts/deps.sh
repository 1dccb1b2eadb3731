#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when one is missing.
#   scripts/deps.sh         the ci and release presets
#   scripts/deps.sh fuzz    and clang with libFuzzer, for the fuzz preset
set -euo pipefail

packages=(cmake ninja-build g++ nlohmann-json3-dev libssl-dev libcurl4-openssl-dev
          libsdl2-dev libsdl2-ttf-dev libepoxy-dev libstb-dev librsvg2-dev fonts-wqy-microhei xvfb xauth
          libpugixml-dev libglm-dev libgtest-dev libgmock-dev libbenchmark-dev)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
echo "installing: ${missing[*]}" >&2
if ! "${sudo[@]}" apt-get install -y "${missing[@]}"; then
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y "${missing[@]}"
fi
