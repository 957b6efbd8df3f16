#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (the Qt window test
# runs offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --no-tests=error --output-on-failure --parallel "$(nproc)"
