#!/bin/sh
# Orvane's one entry point for a fresh Debian 12 machine.
#   ./build.sh run [file]   build and start the editor
#   ./build.sh test         build and run every test
#   ./build.sh sanitize     the same under AddressSanitizer and UBSan (build-san/)
#   ./build.sh bench        build and run the benchmarks
#   ./build.sh format       format the C++ sources with the repository's .clang-format
#   ./build.sh format-check fail where a C++ source is not formatted so
#   ./build.sh tidy         build, then fail on a finding of clang-tidy (.clang-tidy)
# Each installs the Debian packages it needs when they are missing.
set -eu
cd "$(dirname "$0")"

BUILD_PACKAGES="cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools
  libqscintilla2-qt6-dev libuchardet-dev qt6-webengine-dev qt6-svg-dev libgl-dev libxkbcommon-dev libxcb1-dev
  qt6-qpa-plugins fonts-liberation libpcre2-dev libtidy-dev qt6-declarative-dev libhunspell-dev"
TEST_PACKAGES="xvfb xauth xdotool strace util-linux dbus dbus-x11 at-spi2-core python3-pyatspi
  desktop-file-utils appstream poppler-utils binutils-mingw-w64-x86-64 clang libclang-rt-14-dev
  libbenchmark-dev file dpkg-dev python3 lintian man-db hunspell-en-us hunspell-fr"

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

# configure_and_build DIR [CMAKE-ARGS...]; ORVANE_WERROR=ON in the
# environment makes warnings errors (CI sets it).
configure_and_build() {
  dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_WERROR="${ORVANE_WERROR:-OFF}" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}

cmd=${1:-run}
[ $# -gt 0 ] && shift
case "$cmd" in
  run)
    install_missing $BUILD_PACKAGES
    configure_and_build build
    exec ./build/bin/orvane "$@"
    ;;
  test)
    install_missing $BUILD_PACKAGES $TEST_PACKAGES
    configure_and_build build
    cd build && ctest --output-on-failure -j "$(nproc)" "$@"
    ;;
  sanitize)
    # Every target of ours with AddressSanitizer and UBSan; the tests set
    # the sanitizers' options themselves (tests/CMakeLists.txt). No
    # benchmarks (their figures mean nothing here) and no fuzz test (it
    # has the same sanitizers in the plain tree).
    install_missing $BUILD_PACKAGES $TEST_PACKAGES
    configure_and_build build-san -DORVANE_SANITIZE="address;undefined" -DORVANE_BENCH=OFF
    cd build-san && ctest --output-on-failure -j "$(nproc)" "$@"
    ;;
  bench)
    # valgrind: the start-ups counted in instructions (callgrind).
    install_missing $BUILD_PACKAGES $TEST_PACKAGES valgrind
    configure_and_build build
    exec ./bench/run "$@"
    ;;
  format)
    install_missing clang-format git
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
    ;;
  format-check)
    install_missing clang-format git
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
    ;;
  tidy)
    # The program's own sources named in the build tree's
    # compile_commands.json, each once (the web view's is built twice), one
    # clang-tidy a core; tests, benchmarks and what moc and uic generate
    # stay out (.clang-tidy says why). The headers are found through the
    # layers' include roots (build/include/LAYER/, cmake/Layers.cmake).
    install_missing $BUILD_PACKAGES clang-tidy
    configure_and_build build
    root=$(pwd)
    sed -n 's/^ *"file": "\(.*\)",*$/\1/p' build/compile_commands.json |
      grep -E "^$root/(app|frames|platform|files|util|tools)/.*\.cpp$" | sort -u |
      xargs -P "$(nproc)" -n 1 clang-tidy -p build --quiet --extra-arg=-Wno-unknown-warning-option \
        --header-filter="^$root/(build/include/[a-z]+/)?(app|frames|platform|files|util|tools)/"
    ;;
  *)
    echo "usage: $0 run [file] | test | sanitize | bench | format | format-check | tidy" >&2
    exit 2
    ;;
esac
