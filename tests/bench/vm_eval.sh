#!/bin/sh
# Benchmark: EVAL $14*2+$15 against Lua 5.4 compiling and running load("return a*2+b")(),
# cost per evaluation (the loop around it subtracted on both sides).
# Usage: tests/bench/vm_eval.sh [build/bin/tavixvm] [PASSES] [ROUNDS]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
default_passes=1000000
. "$here/loops.sh"

tavix_loop "$work/eval.txt" "$passes" 'EVAL $14*2+$15\n'
tavix_loop "$work/noeval.txt" "$passes"
lua_loop "$work/eval.lua" "$passes" 'a, b = 3, 4 local v' 'v = load("return a*2+b")()'
lua_loop "$work/noeval.lua" "$passes" 'a, b = 3, 4 local v'
"$here/side_by_side.py" 'EVAL $14*2+$15, per evaluation' "$passes" "$rounds" 1.0 \
  "$vm $work/eval.txt" "$vm $work/noeval.txt" "lua5.4 $work/eval.lua" "lua5.4 $work/noeval.lua"
