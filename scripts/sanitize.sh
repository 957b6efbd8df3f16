#!/usr/bin/env bash
# Builds the test suite with clang and the address and undefined-behaviour
# sanitizers in build-sanitize/ and runs it (scripts/run-tests.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  "${launcher[@]}" -DVELTRUM_BUILD_APP=OFF -DVELTRUM_BUILD_BENCH=OFF -DVELTRUM_SANITIZE=ON -DVELTRUM_WERROR=ON >/dev/null
cmake --build build-sanitize --parallel "${VELTRUM_JOBS:-$(nproc)}" --target veltrum_tests
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
scripts/run-tests.sh build-sanitize
