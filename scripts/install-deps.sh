#!/usr/bin/env bash
# Installs every Debian 12 package the build, the program and the tests need.
# Quiet and quick when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-dev clang-format
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtqml-workerscript
  qml6-module-qtquick-shapes qml6-module-qtquick-dialogs qml6-module-qtqml qml6-module-qttest
  qml6-module-qtmultimedia qml6-module-qt-labs-settings qt6-qpa-plugins qt6-declarative-dev-tools
  qml6-module-qtcore qml6-module-qt-labs-folderlistmodel qt6-translations-l10n
  libsndfile1-dev libsamplerate0-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  lld fonts-noto-cjk xvfb xauth jq
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
