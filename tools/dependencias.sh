#!/usr/bin/env bash
# Installs, from Debian's archive, whatever of the build and test dependencies is missing.
set -euo pipefail
paquetes=(build-essential cmake ninja-build pkg-config
          qt6-base-dev libqt6svg6-dev qt6-charts-dev libxlsxwriter-dev libx11-dev
          libgtest-dev libgmock-dev libbenchmark-dev python3 python3-openpyxl
          libreoffice-calc-nogui qt6-translations-l10n locales)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  echo "Installing: ${faltan[*]}"
  sudo_=""
  [ "$(id -u)" -eq 0 ] || sudo_="sudo"
  $sudo_ apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq "${faltan[@]}"
fi
