#!/bin/sh
# Compares what the compiler library of this tree and that of another checkout (the
# version before a change) show for the same generated programs. Usage:
#   tests/diff/compare.sh OTHER_SOURCE_DIR [PROGRAMS]
# Builds this tree's Release build in build/, the other's library in its build/, links the
# generator against each and compares the two outputs; any difference is printed and fails.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
other=$(cd "$1" && pwd)
programs=${2:-5000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j4 --target compile_dump >/dev/null
cmake -S "$other" -B "$other/build" -DCMAKE_BUILD_TYPE=Release -DTAVIX_BUILD_IDE=OFF >/dev/null
cmake --build "$other/build" -j4 --target tavix_compiler >/dev/null
g++ -std=c++20 -O2 -I"$other" "$root/tests/diff/CompileDump.cpp" \
  "$other/build/ide/compiler/libtavix_compiler.a" "$other/build/libtavix_common.a" -o "$work/dump_other"

"$root/build/bin/compile_dump" 1 "$programs" >"$work/this.txt"
"$work/dump_other" 1 "$programs" >"$work/other.txt"
if cmp -s "$work/this.txt" "$work/other.txt"; then
  echo "$programs generated programs: the same"
else
  diff "$work/other.txt" "$work/this.txt" | head -40
  echo "$programs generated programs: DIFFERENT"
  exit 1
fi
