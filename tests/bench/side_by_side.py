#!/usr/bin/env python3
"""Times a Tavix program and its peer side by side: each round runs, in turn, the Tavix
program with the work, its peer with the work, and both without it (or with one pass),
and the best time of each over the rounds counts. The cost of one pass is the difference
divided by the number of passes, so start-up and loading fall out; the ratio is Tavix's
cost over the peer's.

Usage: side_by_side.py NAME PASSES ROUNDS TARGET 'TAVIX WORK' 'TAVIX BASE' 'PEER WORK' 'PEER BASE'
(TARGET: the ratio to reach, printed beside the figures; commands are split at blanks)."""
import subprocess
import sys
import time


def seconds(command):
    start = time.perf_counter()
    subprocess.run(command.split(), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


def main():
    name, passes, rounds, target = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
    commands = sys.argv[5:9]
    best = [float("inf")] * 4
    for _ in range(rounds):
        for i, command in enumerate(commands):
            best[i] = min(best[i], seconds(command))
    tavix = (best[0] - best[1]) / passes * 1e9
    peer = (best[2] - best[3]) / passes * 1e9
    ratio = tavix / peer if peer > 0 else float("inf")
    verdict = "reached" if ratio <= target else "NOT reached"
    print("%-40s tavix %8.1f ns  peer %8.1f ns  ratio %5.2f (target %.1f: %s)" %
          (name, tavix, peer, ratio, target, verdict))


if __name__ == "__main__":
    main()
