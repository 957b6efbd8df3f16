#!/usr/bin/env bash
# Installs what is missing, builds everything as Release with warnings as
# errors (scripts/build.sh) and runs every test on it (the Qt window tests
# offscreen); beside that, at a lower priority, it builds with clang,
# warnings as errors, the fuzz targets and the check that the tests and the
# benchmarks compile with clang too (scripts/fuzz.sh --build; its output in
# build-fuzz/build.log), and then runs a brief fuzz pass over the seed
# corpus and the damaged project files (scripts/fuzz.sh --brief).
#
# The tests of each test program (the ctest tests labelled gtest) run in
# one shard a core, side by side, rather than in a process a test as ctest
# runs them: starting the program costs more than most tests. ctest runs
# the other tests (the checks, the benchmarks) beside them. A shard's output
# is in build-release/Testing/shards/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
mkdir -p build-fuzz
# A session of its own, so that the clang build and every compiler it
# started end with the command when it stops early.
setsid --wait nice -n 10 scripts/fuzz.sh --build > build-fuzz/build.log 2>&1 &
clang=$!
trap 'kill -- -$clang 2>/dev/null || true' EXIT
scripts/build.sh

export QT_QPA_PLATFORM=offscreen
cores=$(nproc)
shards=build-release/Testing/shards
rm -rf "$shards"
mkdir -p "$shards"
mapfile -t programs < <(ctest --test-dir build-release -L gtest -N --show-only=json-v1 |
  python3 -c 'import json, sys; print("\n".join(sorted({t["command"][0] for t in json.load(sys.stdin)["tests"]})))')
[ "${#programs[@]}" -gt 0 ] || { echo "test: no test program found"; exit 1; }
pids=()
logs=()
for program in "${programs[@]}"; do
  for ((i = 0; i < cores; i++)); do
    log="$shards/$(basename "$program")-$i.log"
    GTEST_TOTAL_SHARDS=$cores GTEST_SHARD_INDEX=$i timeout 1800 "$program" --gtest_brief=1 > "$log" 2>&1 &
    pids+=($!)
    logs+=("$log")
  done
done
status=0
ctest --test-dir build-release -LE gtest --no-tests=error --output-on-failure --parallel "$cores" || status=1
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${logs[$i]}: $(grep -a "PASSED" "${logs[$i]}" | tail -1)"
  else
    cat "${logs[$i]}"
    echo "${logs[$i]}: FAILED"
    status=1
  fi
done
[ "$status" = 0 ] || exit 1

if ! wait $clang; then
  grep -a -B2 -A12 "FAILED\|error:" build-fuzz/build.log | head -120 || tail -40 build-fuzz/build.log
  echo "test: the clang build failed (build-fuzz/build.log)"
  exit 1
fi
trap - EXIT
scripts/fuzz.sh --brief
