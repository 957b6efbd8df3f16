#!/usr/bin/env bash
# Builds the fuzz targets (clang with libFuzzer, address and undefined-
# behaviour sanitizers; -O1 with line tables, for libFuzzer's speed and
# readable reports) in build-fuzz/ and runs them side by side, each over its
# committed corpus and the damaged project files of tests/fixtures (and of
# ../shared/fixtures when that folder is there).
#   scripts/fuzz.sh            each target for 5 minutes
#   scripts/fuzz.sh 30         each target for 30 minutes
#   scripts/fuzz.sh --brief    each target for 15 s from a fixed seed (the test command)
#   scripts/fuzz.sh --build    builds what --brief runs, and runs nothing
#   scripts/fuzz.sh --corpus   writes the reader's seed corpus again, saved by the program
# --build and --brief also check that the tests and the benchmarks compile
# with clang, warnings as errors (target veltrum_check: their units checked,
# no code made), beside the core that the fuzz targets compile with clang.
# An input that crashes, hangs or breaks a check is written to
# build-fuzz/findings/ and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
brief=0
corpus=0
build=0
seconds=300
case "${1:-}" in
  --brief) brief=1; seconds=15 ;;
  --build) build=1 ;;
  --corpus) corpus=1 ;;
  "") ;;
  *) seconds=$(( $1 * 60 )) ;;
esac
scripts/install-deps.sh
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
  "${launcher[@]}" -DVELTRUM_BUILD_APP=OFF -DVELTRUM_BUILD_TESTS=OFF -DVELTRUM_BUILD_BENCH=OFF \
  -DVELTRUM_BUILD_FUZZ=ON -DVELTRUM_CHECK_TESTS=ON -DVELTRUM_WERROR=ON >/dev/null
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
if [ "$corpus" = 1 ]; then
  cmake --build build-fuzz --parallel "${VELTRUM_JOBS:-$(nproc)}" --target fuzz_korpus
  build-fuzz/fuzz_korpus fuzz/corpus/projekt
  exit 0
fi
targets=(projekt_fuzz inmatning_fuzz)
[ "$brief" = 1 ] || [ "$build" = 1 ] && targets+=(veltrum_check)
cmake --build build-fuzz --parallel "${VELTRUM_JOBS:-$(nproc)}" --target "${targets[@]}"
[ "$build" = 1 ] && exit 0
mkdir -p build-fuzz/findings

# One target over its seeds; its output goes to build-fuzz/<target>.log.
fuzz() {
  local target=$1
  local work="build-fuzz/corpus-$target"
  mkdir -p "$work"
  local seeds=("fuzz/corpus/$target")
  if [ "$target" = projekt ]; then
    seeds+=(tests/fixtures/hostile-projects)
    [ -d ../shared/fixtures/hostile-projects ] && seeds+=(../shared/fixtures/hostile-projects)
  fi
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192
                 -artifact_prefix="build-fuzz/findings/$target-" -print_final_stats=1)
  if [ "$brief" = 1 ]; then
    # A fixed seed, and new inputs kept out of the committed corpus.
    options+=(-seed=1)
    work=$(mktemp -d)
  fi
  local status=0
  "build-fuzz/${target}_fuzz" "${options[@]}" "$work" "${seeds[@]}" > "build-fuzz/$target.log" 2>&1 || status=$?
  [ "$brief" = 1 ] && rm -rf "$work"
  return $status
}

# The targets run side by side, each on a core of its own where there are two.
pids=()
for target in projekt inmatning; do
  echo "fuzz: $target for $seconds s"
  fuzz "$target" &
  pids+=($!)
done
status=0
i=0
for target in projekt inmatning; do
  if ! wait "${pids[$i]}"; then
    grep -a -B60 -A3 "veltrum fuzz\|ERROR: \|runtime error" "build-fuzz/$target.log" | tail -80
    echo "fuzz: $target FOUND A FAULT (input in build-fuzz/findings/)"
    status=1
  else
    echo "fuzz: $target: $(grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "build-fuzz/$target.log" | tail -2 | tr '\n' ' ')"
  fi
  i=$((i + 1))
done
exit $status
