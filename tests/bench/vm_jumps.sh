#!/bin/sh
# Benchmark: the cost of taken jumps and GOTOs in a small program and in a program of a
# million lines. Each program runs a loop of ITERATIONS passes (a JMS back to the loop head
# and a GOTO/RET to a procedure at the far end) and once with no passes, so that the
# difference is the time of the jumps alone, whatever loading the lines costs.
# Usage: tests/bench/vm_jumps.sh [build/bin/tavixvm] [ITERATIONS]
set -eu
vm=${1:-build/bin/tavixvm}
iterations=${2:-5000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# make_program FILE FILLER_LINES PASSES
make_program() {
  {
    printf 'MOV $20 0\r\n::loop\r\nADD $20 1\r\nGOTO ::far\r\nPOPA\r\nCMP $20 %s\r\nJMS ::loop\r\nEXT\r\n' "$3"
    awk -v n="$2" 'BEGIN { for (i = 0; i < n; i++) printf "::filler%d\r\n", i }'
    printf '::far\r\nRET\r\n'
  } > "$1"
}

seconds() {
  start=$(date +%s.%N)
  "$vm" "$1" < /dev/null
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

for filler in 10 1000000; do
  make_program "$work/empty.txt" "$filler" 0
  make_program "$work/loop.txt" "$filler" "$iterations"
  base=$(seconds "$work/empty.txt")
  full=$(seconds "$work/loop.txt")
  per=$(echo "($full - $base) * 1000000000 / $iterations" | bc)
  echo "$filler filler lines: load and run $base s; $iterations passes $full s; about $per ns per pass (three taken jumps and four other lines)"
done
