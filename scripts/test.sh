#!/usr/bin/env bash
# Installs what is missing, builds everything as Release with warnings as
# errors (scripts/build.sh) and runs every test on it (the Qt window tests
# offscreen), then builds the fuzz targets with clang, warnings as errors,
# for a brief fuzz pass over the seed corpus and the damaged project files
# (scripts/fuzz.sh --brief).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build-release --no-tests=error --output-on-failure --parallel "$(nproc)"
scripts/fuzz.sh --brief
