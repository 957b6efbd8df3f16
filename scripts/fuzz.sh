#!/usr/bin/env bash
# Builds the fuzz targets (clang with libFuzzer, address and undefined-
# behaviour sanitizers) in build-fuzz/ and runs each over its committed
# corpus and the damaged project files of tests/fixtures (and of
# ../shared/fixtures when that folder is there).
#   scripts/fuzz.sh            each target for 5 minutes
#   scripts/fuzz.sh 30         each target for 30 minutes
#   scripts/fuzz.sh --brief    each target for 15 s from a fixed seed (the test command)
#   scripts/fuzz.sh --corpus   writes the reader's seed corpus again, saved by the program
# An input that crashes, hangs or breaks a check is written to
# build-fuzz/findings/ and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
brief=0
corpus=0
seconds=300
case "${1:-}" in
  --brief) brief=1; seconds=15 ;;
  --corpus) corpus=1 ;;
  "") ;;
  *) seconds=$(( $1 * 60 )) ;;
esac
scripts/install-deps.sh
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  "${launcher[@]}" -DVELTRUM_BUILD_APP=OFF -DVELTRUM_BUILD_TESTS=OFF -DVELTRUM_BUILD_BENCH=OFF \
  -DVELTRUM_BUILD_FUZZ=ON -DVELTRUM_WERROR=ON >/dev/null
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
if [ "$corpus" = 1 ]; then
  cmake --build build-fuzz --parallel "${VELTRUM_JOBS:-$(nproc)}" --target fuzz_korpus
  build-fuzz/fuzz_korpus fuzz/corpus/projekt
  exit 0
fi
cmake --build build-fuzz --parallel "${VELTRUM_JOBS:-$(nproc)}" --target projekt_fuzz inmatning_fuzz
mkdir -p build-fuzz/findings
status=0
for target in projekt inmatning; do
  work="build-fuzz/corpus-$target"
  mkdir -p "$work"
  seeds=("fuzz/corpus/$target")
  if [ "$target" = projekt ]; then
    seeds+=(tests/fixtures/hostile-projects)
    [ -d ../shared/fixtures/hostile-projects ] && seeds+=(../shared/fixtures/hostile-projects)
  fi
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192
           -artifact_prefix="build-fuzz/findings/$target-" -print_final_stats=1)
  if [ "$brief" = 1 ]; then
    # A fixed seed, and new inputs kept out of the committed corpus.
    options+=(-seed=1)
    work=$(mktemp -d)
  fi
  echo "fuzz: $target for $seconds s"
  if ! "build-fuzz/${target}_fuzz" "${options[@]}" "$work" "${seeds[@]}" > "build-fuzz/$target.log" 2>&1; then
    grep -a -B60 -A3 "veltrum fuzz\|ERROR: \|runtime error" "build-fuzz/$target.log" | tail -80
    echo "fuzz: $target FOUND A FAULT (input in build-fuzz/findings/)"
    status=1
  else
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "build-fuzz/$target.log" | tail -2
  fi
  [ "$brief" = 1 ] && rm -rf "$work"
done
exit $status
