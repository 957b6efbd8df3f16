#!/usr/bin/env bash
# Times the rebuild that follows a change to one subsystem's state.h: builds
# everything into the build folder first (through ccache when configured so),
# touches the header, rebuilds with ccache off so every step really compiles,
# and prints the compiles run, the CPU time (user + system of every compiler)
# and the wall time.
#
#   scripts/rebuild-time.sh [build folder] [header] [jobs]
#
# Defaults: build/, src/timber/state.h, 4 jobs. The CPU time is the figure to
# compare; the wall time depends on what else the machine is doing.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
header=${2:-src/timber/state.h}
jobs=${3:-4}
[ -f "$header" ] || { echo "rebuild-time: no $header" >&2; exit 1; }

if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELTRUM_BUILD_APP=ON -DVELTRUM_BUILD_TESTS=ON -DVELTRUM_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$dir" --parallel "$jobs" >/dev/null

# CPU seconds (user + system) of this shell's finished children so far
# (`times` runs in this shell, not in a subshell, whose count starts at 0).
child_cpu() {
  times >"$log.times"
  tail -1 "$log.times" | awk '{ s = 0
    for (i = 1; i <= NF; i++) { m = $i; sub(/s$/, "", m); split(m, p, "m"); s += p[1] * 60 + p[2] }
    printf "%.1f", s }'
}

touch "$header"
log=$(mktemp)
child_cpu >"$log.0"
start=$(date +%s.%N)
CCACHE_DISABLE=1 cmake --build "$dir" --parallel "$jobs" >"$log" 2>&1 || { cat "$log"; exit 1; }
end=$(date +%s.%N)
child_cpu >"$log.1"
cpu0=$(cat "$log.0") cpu1=$(cat "$log.1")
steps=$(grep -c '^\[[0-9]*/[0-9]*\] Building' "$log" || true)
rm -f "$log" "$log".*
awk -v h="$header" -v n="$steps" -v c0="$cpu0" -v c1="$cpu1" -v s="$start" -v e="$end" -v j="$jobs" \
  'BEGIN { printf "touched %s: %d compiles, CPU %.0f s, wall %.0f s (%d jobs)\n", h, n, c1 - c0, e - s, j }'
