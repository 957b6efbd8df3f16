#!/bin/sh
# The compiler launcher of the check targets (CMakeLists.txt, VELTRUM_CHECK_TESTS):
# runs the compile given as a check of its source alone (-fsyntax-only: every
# error and warning, no code) and leaves an empty object for the build tool,
# so that a unit is checked again only when it or a header it includes
# changes. A precompiled header is built as usual.
case " $* " in
  *" c++-header "*) exec "$@" ;;
esac
out=
prev=
for arg in "$@"; do
  [ "$prev" = -o ] && out=$arg
  prev=$arg
done
"$@" -fsyntax-only && : > "$out"
