#!/usr/bin/env bash
# Runs every test of a build folder (build-release/ unless told): the tests
# of each test program (the ctest tests labelled gtest) in one shard a core,
# side by side, rather than in a process a test as ctest runs them, since
# starting the program costs more than most tests; ctest runs the other
# tests (the checks, the benchmarks) beside them. A shard's output is in
# <folder>/Testing/shards/; the Qt window tests run offscreen.
#   scripts/run-tests.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-release}
export QT_QPA_PLATFORM=offscreen
cores=$(nproc)
shards="$dir/Testing/shards"
rm -rf "$shards"
mkdir -p "$shards"
mapfile -t programs < <(ctest --test-dir "$dir" -L gtest -N --show-only=json-v1 |
  python3 -c 'import json, sys; print("\n".join(sorted({t["command"][0] for t in json.load(sys.stdin)["tests"]})))')
[ "${#programs[@]}" -gt 0 ] || { echo "run-tests: no test program in $dir"; exit 1; }
pids=()
logs=()
for program in "${programs[@]}"; do
  for ((i = 0; i < cores; i++)); do
    log="$shards/$(basename "$program")-$i.log"
    GTEST_TOTAL_SHARDS=$cores GTEST_SHARD_INDEX=$i timeout 3600 "$program" --gtest_brief=1 > "$log" 2>&1 &
    pids+=($!)
    logs+=("$log")
  done
done
status=0
ctest --test-dir "$dir" -LE gtest --no-tests=error --output-on-failure --parallel "$cores" || status=1
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${logs[$i]}: $(grep -a "PASSED" "${logs[$i]}" | tail -1)"
  else
    cat "${logs[$i]}"
    echo "${logs[$i]}: FAILED (ctest --test-dir $dir -R NAME runs one test alone)"
    status=1
  fi
done
exit $status
