#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test Tavisko.
# Does nothing when every package is already there. Run as root or with sudo.
set -euo pipefail

packages=(
  # compiler and build
  build-essential cmake ninja-build pkg-config
  # the format check in the test command
  clang-format
  # Qt 6 Widgets and WebEngine, with the platform plugins (offscreen, xcb)
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
  # Qt's platform font database, where the window names its stand-in font
  qt6-base-private-dev
  qt6-webengine-dev libqt6webenginecore6-bin
  libgl-dev libvulkan-dev libxkbcommon-dev
  # the font configuration, which the program reads while Qt starts
  libfontconfig-dev
  # Qt's own Japanese texts (はい / いいえ in the question box, the colour dialog)
  qt6-translations-l10n
  # the Debian package (dpkg-shlibdeps, and file, with which CPack finds the
  # programs whose libraries decide the dependencies) and the checks of the
  # installed tree: desktop entry, metainfo, file type, running as another
  # user (setpriv)
  dpkg-dev file desktop-file-utils appstream shared-mime-info util-linux
  # the fuzz targets: clang with libFuzzer and the sanitizer runtimes, and the
  # symbolizer that puts file and line into the sanitizers' reports
  clang libclang-rt-14-dev llvm
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # Japanese fonts the window falls back to
  fonts-ipafont-gothic fonts-ipafont-mincho
  # a serif face for the About box title
  fonts-dejavu-core
  # a real X server for screenshots and manual checks
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi

echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
