#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the program.
# The one list of system packages; both README commands call this script.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkgconf
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev qt6-image-formats-plugins qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
  libgl1-mesa-dri libgl-dev libx11-dev libxcb1-dev
  xvfb xauth fonts-liberation2
  libstb-dev libgtest-dev libgmock-dev libbenchmark-dev
  libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
  libocct-visualization-dev libocct-ocaf-dev libocct-data-exchange-dev libtbb-dev libtinygltf-dev nlohmann-json3-dev
  librsvg2-bin file dpkg-dev desktop-file-utils shared-mime-info man-db lintian poppler-utils python3-ezdxf
  linux-perf clang-format
)

# One query for the whole list: the installed ones are named with their state.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null | awk '$4 == "installed" {print $1}' || true)
missing=()
for p in "${PACKAGES[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
