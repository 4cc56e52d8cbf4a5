#!/usr/bin/env bash
# Builds everything and runs every test (no screen needed).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/tools/construye.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$raiz/build" --output-on-failure --parallel "$(nproc)" --timeout 300
