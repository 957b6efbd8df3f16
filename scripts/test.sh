#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (the Qt window test
# runs offscreen), then a brief fuzz pass over the seed corpus and the
# damaged project files (scripts/fuzz.sh --brief).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --no-tests=error --output-on-failure --parallel "$(nproc)"
scripts/fuzz.sh --brief
