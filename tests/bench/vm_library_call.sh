#!/bin/sh
# Benchmark: PUSH -5, CALL c abs, POPA against Python's ctypes calling abs(-5) in the C
# library, cost per call (the loop around it subtracted on both sides).
# Usage: tests/bench/vm_library_call.sh [build/bin/tavixvm] [PASSES] [ROUNDS]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
default_passes=1000000
. "$here/loops.sh"

tavix_loop "$work/call.txt" "$passes" 'PUSH -5\nCALL c abs\nPOPA\n'
tavix_loop "$work/nocall.txt" "$passes"
cat > "$work/call.py" <<PY
import ctypes, ctypes.util, sys
f = ctypes.CDLL(ctypes.util.find_library("c")).abs
for i in range(int(sys.argv[1])):
    f(-5)
PY
sed 's/^    f(-5)$/    pass/' "$work/call.py" > "$work/nocall.py"
"$here/side_by_side.py" "PUSH -5, CALL c abs, POPA, per call" "$passes" "$rounds" 1.0 \
  "$vm $work/call.txt" "$vm $work/nocall.txt" "python3 $work/call.py $passes" "python3 $work/nocall.py $passes"
