#!/bin/sh
# Orvane's one entry point for a fresh Debian 12 machine.
#   ./build.sh run [file]   build and start the editor
#   ./build.sh test         build and run every test
#   ./build.sh bench        build and run the benchmarks
# Each installs the Debian packages it needs when they are missing.
set -eu
cd "$(dirname "$0")"

BUILD_PACKAGES="cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools
  libqscintilla2-qt6-dev qt6-webengine-dev qt6-svg-dev libgl-dev libxkbcommon-dev libxcb1-dev
  qt6-qpa-plugins fonts-liberation"
TEST_PACKAGES="xvfb xauth xdotool strace util-linux dbus dbus-x11 at-spi2-core python3-pyatspi
  desktop-file-utils appstream binutils-mingw-w64-x86-64 clang libclang-rt-14-dev
  libbenchmark-dev file dpkg-dev python3 lintian man-db"

install_missing() {
  missing=""
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  echo "Installing:$missing"
  if [ "$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
}

configure_and_build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$(nproc)"
}

cmd=${1:-run}
[ $# -gt 0 ] && shift
case "$cmd" in
  run)
    install_missing $BUILD_PACKAGES
    configure_and_build
    exec ./build/bin/orvane "$@"
    ;;
  test)
    install_missing $BUILD_PACKAGES $TEST_PACKAGES
    configure_and_build
    cd build && ctest --output-on-failure -j "$(nproc)" "$@"
    ;;
  bench)
    install_missing $BUILD_PACKAGES $TEST_PACKAGES
    configure_and_build
    exec ./bench/run "$@"
    ;;
  *)
    echo "usage: $0 run [file] | test | bench" >&2
    exit 2
    ;;
esac
