#!/usr/bin/env bash
# Times the builds a developer waits for: a clean build of the program
# (target veltrum), a clean build of everything, the rebuild after touching
# one subsystem's state.h and the rebuild after touching one source. Every
# step really compiles (ccache off); each prints the compiles run, the CPU
# time (user + system of every compiler and linker) and the wall time.
#
#   scripts/rebuild-time.sh [build folder] [header] [source] [jobs]
#
# Defaults: build-time/, src/timber/state.h, src/results/akspanning.cpp, 4 jobs.
# The folder is emptied of its objects first; a folder not configured yet is
# configured as scripts/build.sh configures build-release/ (configure it
# yourself first to time another build type or option). The CPU time is the
# figure to compare; the wall time depends on what else the machine does.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-time}
header=${2:-src/timber/state.h}
source=${3:-src/results/akspanning.cpp}
jobs=${4:-4}
for f in "$header" "$source"; do
  [ -f "$f" ] || { echo "rebuild-time: no $f" >&2; exit 1; }
done

if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRUM_WERROR=ON \
    -DVELTRUM_BUILD_APP=ON -DVELTRUM_BUILD_TESTS=ON -DVELTRUM_BUILD_BENCH=ON >/dev/null
fi
log=$(mktemp)
trap 'rm -f "$log" "$log".*' EXIT

# CPU seconds (user + system) of this shell's finished children so far
# (`times` runs in this shell, not in a subshell, whose count starts at 0).
child_cpu() {
  times >"$log.times"
  tail -1 "$log.times" | awk '{ s = 0
    for (i = 1; i <= NF; i++) { m = $i; sub(/s$/, "", m); split(m, p, "m"); s += p[1] * 60 + p[2] }
    printf "%.1f", s }'
}

# timed "what" [target]: builds (everything, or the target) and reports.
timed() {
  local what=$1 cpu0 cpu1 start end steps
  shift
  child_cpu >"$log.0"
  start=$(date +%s.%N)
  CCACHE_DISABLE=1 cmake --build "$dir" --parallel "$jobs" "$@" >"$log" 2>&1 || { cat "$log"; exit 1; }
  end=$(date +%s.%N)
  child_cpu >"$log.1"
  cpu0=$(cat "$log.0") cpu1=$(cat "$log.1")
  steps=$(grep -c '^\[[0-9]*/[0-9]*\] Building' "$log" || true)
  awk -v w="$what" -v n="$steps" -v c0="$cpu0" -v c1="$cpu1" -v s="$start" -v e="$end" -v j="$jobs" \
    'BEGIN { printf "%-40s %4d compiles, CPU %4.0f s, wall %4.0f s (%d jobs)\n", w ":", n, c1 - c0, e - s, j }'
}

cmake --build "$dir" --target clean >/dev/null
timed "clean build of the program (veltrum)" --target veltrum
cmake --build "$dir" --target clean >/dev/null
timed "clean build of everything"
touch "$header"
timed "touched $header"
touch "$source"
timed "touched $source"
