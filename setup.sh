#!/usr/bin/env bash
# Installs what Sundrel needs (Debian packages), configures and builds it.
#   ./setup.sh        set up and build
#   ./setup.sh run    set up, build and start the program on the sample program folder
#   ./setup.sh test   set up, build and run the whole test suite (headless)
# BUILD_DIR names the build folder (default build); CMAKE_ARGS adds configure options, for example
#   BUILD_DIR=build-clang CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++" ./setup.sh test
set -euo pipefail
cd "$(dirname "$0")"
# Builds of the same sources in any folder (a clone, another build folder) share ccache's entries.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
# The precompiled headers are cached too: ccache takes them only with these two sloppinesses.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"

PACKAGES=(
  build-essential clang libclang-rt-14-dev lld cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-speech-dev qt6-declarative-dev libgl-dev
  qt6-speech-speechd-plugin qt6-speech-flite-plugin speech-dispatcher speech-dispatcher-espeak-ng
  qt6-translations-l10n
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  gstreamer1.0-tools gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly timgm6mb-soundfont
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk fonts-liberation2 fonts-dejavu-core
  espeak-ng lame ffmpeg sox fontforge python3 python3-fontforge
  xvfb xauth x11-apps x11-utils imagemagick xdotool openbox libxcb1-dev libfontconfig-dev libxtst-dev libxdamage-dev
  gdb procps
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
fi

BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  # shellcheck disable=SC2086  # CMAKE_ARGS is a list of options
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-}
fi
cmake --build "$BUILD_DIR" --parallel "$(nproc)"

case "${1:-}" in
  run)
    exec "$BUILD_DIR/Sundrel/sundrel"
    ;;
  test)
    cd "$BUILD_DIR"
    exec ctest --output-on-failure --parallel "$(nproc)"
    ;;
  "")
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
