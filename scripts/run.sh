#!/usr/bin/env bash
# Installs what is missing, builds the program (only the program: the tests
# and benchmarks are built by scripts/test.sh) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh veltrum
exec build-release/veltrum "$@"
