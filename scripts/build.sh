#!/usr/bin/env bash
# Configures build/ for the program, the tests and the benchmarks (also
# where it was configured without them before) and builds the targets named
# on the command line, or everything when none is named.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELTRUM_BUILD_APP=ON -DVELTRUM_BUILD_TESTS=ON -DVELTRUM_BUILD_BENCH=ON >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build --parallel "${targets[@]}"
