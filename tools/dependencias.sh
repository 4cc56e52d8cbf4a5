#!/usr/bin/env bash
# Installs, from Debian's archive, whatever of the build and test dependencies is missing; once
# everything is there it calls neither apt-get nor sudo.
set -euo pipefail
# Real package names only: dpkg-query never reports a virtual one installed, so it would be
# "missing" at every run.
paquetes=(build-essential cmake ninja-build pkg-config
          qt6-base-dev qt6-svg-dev qt6-charts-dev libxlsxwriter-dev libx11-dev
          libgtest-dev libgmock-dev libbenchmark-dev python3 python3-openpyxl
          libreoffice-calc-nogui qt6-translations-l10n locales xvfb openbox twm)

instalado() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

faltan=()
for p in "${paquetes[@]}"; do
  instalado "$p" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  echo "Installing: ${faltan[*]}"
  sudo_=""
  [ "$(id -u)" -eq 0 ] || sudo_="sudo"
  $sudo_ apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq "${faltan[@]}"
  # A name apt-get takes for another package would be missing again at the next run.
  siguen=()
  for p in "${faltan[@]}"; do
    instalado "$p" || siguen+=("$p")
  done
  if [ ${#siguen[@]} -gt 0 ]; then
    echo "Not installed after apt-get (not the name of a real package?): ${siguen[*]}" >&2
    exit 1
  fi
fi
