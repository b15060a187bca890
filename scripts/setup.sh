#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Tallyvale need.
# Idempotent: packages already present are not touched. Uses sudo only when not root.
set -euo pipefail
pkgs=(make cmake ninja-build g++ pkg-config ccache
      qt6-base-dev qt6-svg-dev libgl-dev libuemf-dev
      libgtest-dev libgmock-dev libbenchmark-dev
      fonts-liberation2 poppler-utils
      cups cups-client printer-driver-cups-pdf)
if [ "${TV_WITH_CLANG:-0}" = 1 ]; then pkgs+=(clang libclang-rt-dev); fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "setup: installing ${missing[*]}"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
