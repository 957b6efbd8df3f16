#!/usr/bin/env bash
# Configures and builds everything into build/: the program, the tests and
# the benchmarks (also where build/ was configured without them before).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELTRUM_BUILD_APP=ON -DVELTRUM_BUILD_TESTS=ON -DVELTRUM_BUILD_BENCH=ON >/dev/null
cmake --build build --parallel
