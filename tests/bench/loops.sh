# Sourced by the benchmarks, with their arguments [TAVIXVM] [PASSES] [ROUNDS] and the
# default number of passes in default_passes: sets vm, passes, rounds, here and a work
# folder that goes at exit, and gives the same counting loop in Tavix opcode text and in
# Lua, with a body that runs in every pass.
vm=${1:-build/bin/tavixvm}
passes=${2:-$default_passes}
rounds=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# tavix_loop FILE PASSES [BODY]: $14 counts from 0 to PASSES; the procedure ::f returns
# its one argument as the compiler writes it.
tavix_loop() {
  printf 'MOV $14 0\n::loop\n%bADD $14 1\nCMP $14 %s\nJMS ::loop\nEXT\n' "${3:-}" "$2" > "$1"
  printf '::f\nNEW\nPOP1\nMOV $15 $0\nMOV $0 $15\nPOPA\nRET\n' >> "$1"
}

# lua_loop FILE PASSES [PRELUDE] [BODY]
lua_loop() {
  printf '%s\nlocal i = 0\n::loop::\n%s\ni = i + 1\nif i < %s then goto loop end\n' "${3:-}" "${4:-}" "$2" > "$1"
}
