#!/usr/bin/env bash
# Installs what the build, the tests and scripts/ need (only what is missing;
# imagemagick is for scripts/make-screenshot) and builds into build/ the
# targets it is given (all: everything). Sourced by ./run and ./test, which
# name their targets; quick, and silent, when everything is in place.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  clang-14 libclang-rt-14-dev
  qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev libfmt-dev
  libeigen3-dev # the fits' least squares (header-only; the Windows build uses it too)
  zlib1g-dev # the PNG writer's deflate and CRC
  xvfb xauth xdotool x11-utils x11-apps imagemagick
  x11-xserver-utils # xrandr: the zoom's test changes the screen's size
  qt6-wayland weston # the window on Wayland natively; a headless compositor for its test
  fonts-urw-base35 fonts-liberation2 fontconfig
  python3 locales
  qt6-tools-dev qt6-l10n-tools # the window's translations (Qt Linguist's files, built in)
  qt6-translations-l10n # Qt's own words (the message box's and file dialog's buttons) in the window's languages
  at-spi2-core python3-pyatspi dbus # the accessibility test: a session bus, the registry, a reader
  shared-mime-info libglib2.0-bin # the lesson file's type, checked as installed (gio)
  librsvg2-bin desktop-file-utils appstream groff-base dpkg-dev file
  # The Windows build (the mingw preset) and its tests: the cross compiler with
  # std::thread, zlib for it, Wine to run them, GoogleTest's sources to build
  # for Windows (fmt's headers come from libfmt-dev above).
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 googletest
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ ! -f "$top/build/build.ninja" ]; then
  cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
targets=("$@")
((${#targets[@]})) || targets=(all)
# Nothing of the build's own is printed when everything is in place: a dry
# run asks first, and only work to do (or an error) is built with its output.
if [ "$(cmake --build "$top/build" --target "${targets[@]}" -- -n 2>&1)" != "ninja: no work to do." ]; then
  cmake --build "$top/build" --target "${targets[@]}"
fi
