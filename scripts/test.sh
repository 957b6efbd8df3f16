#!/usr/bin/env bash
# Installs what is missing, builds everything as Release with warnings as
# errors (scripts/build.sh) and runs every test on it (the Qt window tests
# offscreen); beside that, sharing the cores, it builds with clang, warnings
# as errors, the fuzz targets and the check that the tests and the
# benchmarks compile with clang too (scripts/fuzz.sh --build; its output in
# build-fuzz/build.log), and then runs a brief fuzz pass over the seed
# corpus and the damaged project files (scripts/fuzz.sh --brief).
# Every test runs through scripts/run-tests.sh (a shard a core of each test
# program).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
mkdir -p build-fuzz
# A process group of its own (job control on while it starts), so that the
# clang build and every compiler it started end with the command when it
# stops early.
# Each build has about half the cores: hardly more compiles than cores at
# any time, since more take longer in all, each thrashing the caches of
# another on its core. The Release build, the longer, has one more, so that
# it is done first and the tests run beside the rest of the clang build.
cores=$(nproc)
clang_jobs=$(( cores > 1 ? cores / 2 : 1 ))
set -m
VELTRUM_JOBS=$clang_jobs scripts/fuzz.sh --build > build-fuzz/build.log 2>&1 &
clang=$!
set +m
trap 'kill -- -$clang 2>/dev/null || true' EXIT
VELTRUM_JOBS=$(( cores - clang_jobs + 1 )) scripts/build.sh

scripts/run-tests.sh build-release

if ! wait $clang; then
  grep -a -B2 -A12 "FAILED\|error:" build-fuzz/build.log | head -120 || tail -40 build-fuzz/build.log
  echo "test: the clang build failed (build-fuzz/build.log)"
  exit 1
fi
trap - EXIT
scripts/fuzz.sh --brief
