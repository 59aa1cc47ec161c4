#!/usr/bin/env bash
# Installs every Debian package the application, its tests, benchmarks and fuzzer need.
# Does nothing when all are present; uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache git
  libsdl2-dev libepoxy-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libglx-mesa0 mesa-utils
  xvfb xauth xdotool libx11-dev xdg-utils
  libfreetype-dev libharfbuzz-dev libfribidi-dev libfontconfig-dev
  fonts-noto-core fonts-noto-cjk fonts-inter fonts-material-design-icons-iconfont
  libopenvdb-dev libboost-iostreams-dev libcgal-dev libgmp-dev libmpfr-dev libeigen3-dev
  libmeshoptimizer-dev libtbb-dev libglm-dev nlohmann-json3-dev
  zlib1g-dev libssl-dev libcurl4-openssl-dev libtinygltf-dev libstb-dev libzip-dev libopenexr-dev
  libavcodec-dev libavformat-dev libswscale-dev libavutil-dev libgif-dev ffmpeg
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang-14 libclang-rt-14-dev
  python3 locales-all
  assimp-utils nodejs
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# The glTF validator for the export checks comes from the npm registry.
npm_missing=0
{ command -v npm >/dev/null && [ -d "$(npm root -g)/gltf-validator" ]; } || npm_missing=1
[ ${#missing[@]} -eq 0 ] && [ $npm_missing -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ $npm_missing -eq 1 ]; then
  echo "installing: gltf-validator (npm)"
  # Only one check needs it and skips itself without it, so a registry that cannot be reached
  # does not stop the build.
  $sudo npm install -g --no-fund --no-audit gltf-validator || echo "gltf-validator not installed: its check is skipped"
fi
