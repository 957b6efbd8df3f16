#!/usr/bin/env bash
# Configures build-release/ for the program, the tests and the benchmarks
# (also where it was configured without them before) as the program is
# shipped: Release (-O3), warnings as errors; and builds the targets named on
# the command line, or everything when none is named. The run and test
# commands build here, so the suite runs on the optimised program and a
# warning that only the optimiser finds cannot land. (A build of one's own
# for the debugger: build/, RelWithDebInfo; docs/ARCHITECTURE.md.)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRUM_WERROR=ON \
  -DVELTRUM_BUILD_APP=ON -DVELTRUM_BUILD_TESTS=ON -DVELTRUM_BUILD_BENCH=ON >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
# As many compiles at once as VELTRUM_JOBS says, or ninja's own guess.
parallel=(--parallel)
[ -n "${VELTRUM_JOBS:-}" ] && parallel+=("$VELTRUM_JOBS")
cmake --build build-release "${parallel[@]}" "${targets[@]}"
