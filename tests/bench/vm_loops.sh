#!/bin/sh
# Benchmark: tavixvm against Lua 5.4 on the counting loop and on the compiler's procedure
# call sequence (the call block PUSH, GOTO, POPA; the prologue NEW, POP1, MOV; the return
# MOV, POPA, RET), cost per pass and per call.
# Usage: tests/bench/vm_loops.sh [build/bin/tavixvm] [PASSES] [ROUNDS]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
default_passes=10000000
. "$here/loops.sh"

tavix_loop "$work/count.txt" "$passes"
tavix_loop "$work/count1.txt" 1
lua_loop "$work/count.lua" "$passes"
lua_loop "$work/count1.lua" 1
"$here/side_by_side.py" "counting loop, per pass" "$passes" "$rounds" 1.0 \
  "$vm $work/count.txt" "$vm $work/count1.txt" "lua5.4 $work/count.lua" "lua5.4 $work/count1.lua"

calls=$((passes / 4))
tavix_loop "$work/calls.txt" "$calls" 'PUSH $14\nGOTO ::f\nPOPA\nMOV $16 $0\n'
tavix_loop "$work/nocalls.txt" "$calls"
lua_loop "$work/calls.lua" "$calls" 'local function f(x) return x end local c' 'c = f(i)'
lua_loop "$work/nocalls.lua" "$calls" 'local function f(x) return x end local c'
"$here/side_by_side.py" "procedure call sequence, per call" "$calls" "$rounds" 2.0 \
  "$vm $work/calls.txt" "$vm $work/nocalls.txt" "lua5.4 $work/calls.lua" "lua5.4 $work/nocalls.lua"
