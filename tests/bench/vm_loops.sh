#!/bin/sh
# Benchmark: tavixvm against Lua 5.4 on the counting loop and on the compiler's procedure
# call sequence (the call block PUSH, GOTO, POPA; the prologue NEW, POP1, MOV; the return
# MOV, POPA, RET), cost per pass and per call.
# Usage: tests/bench/vm_loops.sh [build/bin/tavixvm] [PASSES] [ROUNDS]
set -eu
vm=${1:-build/bin/tavixvm}
passes=${2:-10000000}
rounds=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# counting_loop FILE PASSES [BODY]: $14 counts to PASSES, BODY runs in every pass.
counting_loop() {
  printf 'MOV $14 0\n::loop\n%bADD $14 1\nCMP $14 %s\nJMS ::loop\nEXT\n' "${3:-}" "$2" > "$1"
  printf '::f\nNEW\nPOP1\nMOV $15 $0\nMOV $0 $15\nPOPA\nRET\n' >> "$1"
}
counting_loop "$work/count.txt" "$passes"
counting_loop "$work/count1.txt" 1
cat > "$work/count.lua" <<LUA
local a = 0
::loop::
a = a + 1
if a < $passes then goto loop end
LUA
sed "s/< $passes/< 1/" "$work/count.lua" > "$work/count1.lua"
"$here/side_by_side.py" "counting loop, per pass" "$passes" "$rounds" 1.0 \
  "$vm $work/count.txt" "$vm $work/count1.txt" "lua5.4 $work/count.lua" "lua5.4 $work/count1.lua"

calls=$((passes / 4))
counting_loop "$work/calls.txt" "$calls" 'PUSH $14\nGOTO ::f\nPOPA\nMOV $16 $0\n'
counting_loop "$work/nocalls.txt" "$calls"
cat > "$work/calls.lua" <<LUA
local function f(x) return x end
local a, c = 0, 0
::loop::
c = f(a)
a = a + 1
if a < $calls then goto loop end
LUA
sed 's/^c = f(a)$//' "$work/calls.lua" > "$work/nocalls.lua"
"$here/side_by_side.py" "procedure call sequence, per call" "$calls" "$rounds" 2.0 \
  "$vm $work/calls.txt" "$vm $work/nocalls.txt" "lua5.4 $work/calls.lua" "lua5.4 $work/nocalls.lua"
