#!/usr/bin/python3
"""Fails when a Qt Test program has a test function that none of the parts
it is run in names (a function added to the program but to no part would
never run).

    check_parts.py PROGRAM FUNCTION...
"""
import os
import subprocess
import sys


def main():
    program, named = sys.argv[1], set(sys.argv[2:])
    out = subprocess.run([program, "-functions"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         timeout=60, check=True).stdout.decode()
    functions = {line.strip().rstrip("()") for line in out.splitlines() if line.strip().endswith("()")}
    if not functions:
        print("%s listed no test functions" % program)
        return 1
    left = sorted(functions - named)
    unknown = sorted(named - functions)
    for f in left:
        print("%s is in no part" % f)
    for f in unknown:
        print("%s is named in a part but the program has no such function" % f)
    return 1 if left or unknown else 0


if __name__ == "__main__":
    sys.exit(main())
