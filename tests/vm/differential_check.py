#!/usr/bin/env python3
"""Runs many generated opcode programs on two builds of tavixvm and reports every program on
which they differ in standard output, standard error or exit code. The programs use every
opcode word, good and bad operands, labels, NEW lines that jumps target, traces, standard
input, EVAL expressions with negative and scientific values, and errors of every kind.

Usage: tests/vm/differential_check.py OLD_TAVIXVM NEW_TAVIXVM [COUNT] [SEED]
A speed change must leave the behaviour as it was: every difference is a fault of the new build.
"""
import os
import random
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

NUMBERS = ["0", "1", "2", "5", "7", "-1", "-3", "10", "100", "+7", " 12", "0x1B", "X1f", "x0", "$FFFFFFFF",
           "-0x10", "2147483647", "-2147483648", "012", "-$FFFFFFFF", "3000000", "-65536", "20", "$15"]
BAD_NUMBERS = ["12 ", "2147483648", "1.0", "abc", "", "$", "0x", "1e3", "--1", "\t5"]
VARIABLES = ["$0", "$14", "$15", "$16", "$17", "$18", "$1A", "$20", "$0B", "$3FFFF", "20", "21", "$14?$15",
             "$14?3", "20?1", "$14?-1", "$14?$16", "-$14", "$15?$14"]
BAD_VARIABLES = ["$40000", "$14?", "$14?$x", "$14?1?2", "x?1", "$x", "$14)", "$-1", "$14?$40000", "?"]
LABELS = ["::a", "::b", "::c", "::far", "::none", "", "NEW", "NEW x", "EXT", "::a ", "PUSH 1"]
EVAL_TOKENS = ["$14", "$15", "$16", "$17", "$0", "2", "3", "0", "1000000000000000", "0.00001", "7.5", ".",
               "1.2.3", "sqrt(16)", "pi()", "nww(12,18)", "nwd(7,5)", "abs(2)", "round(2.5)", "sin(0)",
               "foo(3)", "x", "(1+2)", "(", ")", "$14?$15", "2(3)", "$40000", "min(1,2)", "sqr(3)",
               "1E5", "4294967301", "2147483647", "$x", "$18", "$19", "$30", "$14?$30", "sqrt(2)", "sin(1)",
               "cos(3)", "asin(0.5)", "acos(1)", "atan(7)", "max(1,2)", "nww(4,6)", "SQR(7)", "Round(3.5)",
               "abs(-2)", "sqrt($14)", "($14", "$15)", "(2", "3)", "-", "(-1)", "12.5", "0.0001",
               "123456789012345678", "99999999999999999999", "1" + "0" * 4935, "0." + "0" * 4950 + "1",
               "2(3", "pi", "E", "1e5", "$16*$16*$16*$16"]
EVAL_OPERATORS = ["+", "-", "*", "/", "%", "^", "<", ">", "**", "+-", " ", "*-", "(", ")", "+*"]
EVAL_VALUES = ["0", "1", "2", "-1", "-7", "3", "100", "2147483647", "-2147483648", "1000000", "-1000000",
               "65536", "999999", "46341", "-46341"]
CALLS = ["c abs", "c  labs", "c strlen", "c toupper", "c nosuch", "nosuchlib f", "c", "m abs", "c atoi"]


def choose(rng, pool):
    return rng.choice(pool)


def value_operand(rng):
    if rng.random() < 0.06:
        return choose(rng, BAD_NUMBERS + BAD_VARIABLES)
    return choose(rng, NUMBERS) if rng.random() < 0.5 else choose(rng, VARIABLES)


def variable_operand(rng):
    return choose(rng, BAD_VARIABLES + BAD_NUMBERS) if rng.random() < 0.06 else choose(rng, VARIABLES)


def eval_line(rng):
    parts = [choose(rng, EVAL_TOKENS)]
    # Now and then more than the 100 separators that an expression may hold.
    for _ in range(rng.randint(0, 4) if rng.random() < 0.95 else rng.randint(90, 130)):
        parts.append(choose(rng, EVAL_OPERATORS))
        parts.append(choose(rng, EVAL_TOKENS))
    if rng.random() < 0.2:
        parts.insert(0, "-")
    return "EVAL " + "".join(parts)


def eval_loop(rng, label):
    """One EVAL line run again and again while its variables change, through negative, big and
    zero values, so that what one run of the line decides is checked against the next runs."""
    line = eval_line(rng) if rng.random() < 0.5 else "EVAL " + choose(rng, [
        "$14*2+$15", "$15/$14", "$14%$15+$16", "$14^2-$15", "$14<$15", "sqrt(4)+$14", "$14*$14*$14*$14",
        "$30-$14", "$14?$30*3", "(1+$14)*$15", "$14/3+$15/7", "$16*1000000000", "$14+$15+$16+$17"])
    changes = [choose(rng, ["MOV", "ADD", "SUB", "MUL"]) + " " + choose(rng, ["$14", "$15", "$16", "$17"]) +
               " " + choose(rng, EVAL_VALUES) for _ in range(rng.randint(1, 3))]
    return ["MOV $30 0", label, line, "MOV $18 $0"] + changes + ["ADD $30 1", "CMP $30 %d" % rng.randint(2, 6),
                                                                 "JMS " + label]


def random_line(rng):
    kind = rng.randint(0, 31)
    two = lambda word: "%s %s %s" % (word, variable_operand(rng), value_operand(rng))
    if kind == 0:
        return "PUSH " + value_operand(rng)
    if kind == 1:
        return "PUSH" + value_operand(rng)
    if kind in (2, 3):
        return two("MOV")
    if kind == 4:
        return choose(rng, ["NEW", "NEW x", "NEWS"])
    if kind in (5, 6):
        return two(choose(rng, ["ADD", "SUB", "MUL", "DIV", "MOD"]))
    if kind == 7:
        return two(choose(rng, ["AND", "OR", "XOR"]))
    if kind == 8:
        return choose(rng, ["POP1", "POP1 EXT", "POPA", "POPAx"])
    if kind in (9, 10):
        return "CMP %s %s" % (value_operand(rng), value_operand(rng))
    if kind in (11, 12, 13):
        return "%s %s" % (choose(rng, ["JMP", "JME", "JMG", "JMS", "JMNE"]), choose(rng, LABELS))
    if kind == 14:
        return "PTR " + variable_operand(rng)
    if kind == 15:
        return "PTR2 " + variable_operand(rng)
    if kind == 16:
        return 'STR "' + choose(rng, ["pause", " a b ", "", "EXT", "x"]) + choose(rng, ['"', "", "'"])
    if kind == 17:
        return "GOTO " + choose(rng, LABELS)
    if kind == 18:
        return choose(rng, ["RET", "RETx", "EXT", "EXTRA"]) if rng.random() < 0.3 else "RET"
    if kind == 19:
        return "CALL " + choose(rng, CALLS)
    if kind in (20, 21, 22):
        return eval_line(rng)
    if kind in (23, 24):
        return choose(rng, ["::a", "::b", "::c", "::far", "::a ", "", "push 1", " PUSH 1", "MOV", "CMP"])
    if kind == 25:
        return "MOV %s %s" % (choose(rng, ["$14", "$15", "$16", "$17"]), choose(rng, ["-3", "-4", "5", "7", "-2147483648", "0", "100"] + EVAL_VALUES))
    if kind == 26:
        return choose(rng, ["MOV $15,  $16", "MOV $15", "CALL kernel32", "ADD $20 $21", "OR $20 1", "EVAL ", "EVAL"])
    if kind == 27:
        return "PUSH " + choose(rng, ["$14", "1", "$15?$14", "2"])
    return two(choose(rng, ["MOV", "ADD", "SUB", "MUL", "AND", "OR", "XOR", "MOD", "DIV"]))


def loop_block(rng, label):
    """A counted loop over random lines, so that jumps back and NEW lines run more than once."""
    counter = "$30"
    body = [random_line(rng) for _ in range(rng.randint(1, 6))]
    return ["MOV %s 0" % counter, label] + body + ["ADD %s 1" % counter, "CMP %s %d" % (counter, rng.randint(1, 4)),
                                                   "JMS " + label]


def procedure_call(rng):
    return ["PUSH " + value_operand(rng), "GOTO ::far", "POPA", "MOV $16 $0"]


def program(rng):
    lines = []
    for _ in range(rng.randint(1, 25)):
        r = rng.random()
        if r < 0.08:
            lines += loop_block(rng, choose(rng, ["::a", "::b", "::c"]))
        elif r < 0.11:
            lines += eval_loop(rng, choose(rng, ["::a", "::b", "::c"]))
        elif r < 0.14:
            lines += procedure_call(rng)
        else:
            lines.append(random_line(rng))
    if rng.random() < 0.5:
        lines += ["EXT", "::far", "NEW", "POP1", "MOV $15 $0", "MOV $0 $15", "POPA", "RET"]
    breaks = choose(rng, ["\r\n", "\n", "\r"])
    text = breaks.join(lines)
    if rng.random() < 0.5:
        text += breaks
    return text


ADDRESS = re.compile(r" at [0-9A-F]{8}\.")
BIG = re.compile(r"-?\d{9,}|0x[0-9A-F]{6,}|address [0-9A-F]{8}")


def run(binary, path, args, stdin):
    try:
        result = subprocess.run([binary, path] + args, input=stdin, capture_output=True, timeout=5)
        return result.stdout, result.stderr, result.returncode
    except subprocess.TimeoutExpired:
        return None


def normalised(outcome, addresses):
    stdout, stderr, code = outcome
    stderr = ADDRESS.sub(" at ADDRESS.", stderr.decode("latin-1"))
    stdout = stdout.decode("latin-1")
    if addresses:  # variable and string addresses differ between two builds
        stdout, stderr = BIG.sub("BIG", stdout), BIG.sub("BIG", stderr)
    return stdout, stderr, code


def check(old, new, seed, folder):
    try:
        return compare(old, new, seed, folder)
    finally:
        path = os.path.join(folder, "p%d.txt" % seed)
        if os.path.exists(path):
            os.remove(path)


def compare(old, new, seed, folder):
    rng = random.Random(seed)
    text = program(rng)
    path = os.path.join(folder, "p%d.txt" % seed)
    with open(path, "w", newline="", encoding="latin-1") as f:
        f.write(text)
    args = ["-d"] if rng.random() < 0.6 else []
    stdin = choose(rng, [b"", b"line\n", b"a\nb\n"])
    first, second = run(old, path, args, stdin), run(new, path, args, stdin)
    # A run that never ends may end sooner in one build, when its return points fill the memory.
    out_of_memory = lambda outcome: outcome is None or b"EOutOfMemory" in outcome[1]
    if first is None or second is None:
        return "timeout" if out_of_memory(first) and out_of_memory(second) else (seed, text, args, "one run timed out")
    addresses = "PTR" in text or "STR" in text
    a, b = normalised(first, addresses), normalised(second, addresses)
    if a != b and addresses:
        # Values computed from an address may differ from one run to the next of one build.
        again = run(old, path, args, stdin)
        if again is None or normalised(again, addresses) != a:
            return "varies"
    return "same" if a == b else (seed, text, args, a, b)


def main():
    old, new = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 2000
    start = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(4) as pool:
        results = list(pool.map(lambda seed: check(old, new, seed, folder), range(start, start + count)))
    differences = [r for r in results if isinstance(r, tuple)]
    print("compared %d programs: %d the same, %d timed out in both, %d vary with addresses, %d different" %
          (count, results.count("same"), results.count("timeout"), results.count("varies"), len(differences)))
    for difference in differences[:5]:
        print("--- seed %d, args %s\n%s" % (difference[0], difference[2], difference[1]))
        for outcome in difference[3:]:
            print(repr(outcome)[:3000])
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
