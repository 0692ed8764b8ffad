#!/usr/bin/python3
"""A rewrite in place killed at each of its writes: a 20 MB file with a
second hard link (so that a save rewrites it in place) saved with 20 MB of
other text by docfile_helper, a real SIGKILL sent by strace at the first,
second, ... last pwrite. After each kill the old text is whole somewhere on
disk: in the file, or in the copy kept beside it; a load tells of the copy
when it differs from the file; the next save completes.

usage: kill_rewrite.py DOCFILE_HELPER
"""
import os
import shutil
import subprocess
import sys
import tempfile

HELPER = sys.argv[1]
MB = 1 << 20
OLD = b"".join(b"old line %07d\r\n" % i for i in range(20 * MB // 18))[: 20 * MB]
NEW = b"".join(b"NEW %07d\n" % i for i in range(20 * MB // 12))[: 20 * MB - 100 * 1024]


def strace(args, inject=None):
    cmd = ["strace", "-f", "-qq", "-o", os.devnull, "-e", "trace=pwrite64"]
    if inject:
        cmd += ["-e", "inject=" + inject]
    return subprocess.run(cmd + [HELPER] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)


def main():
    if shutil.which("strace") is None:
        print("SKIP: strace is not installed")
        return 0
    root = tempfile.mkdtemp(prefix="kill_rewrite-")
    os.environ["XDG_STATE_HOME"] = os.path.join(root, "state")
    failures = []
    try:
        new = os.path.join(root, "new.bin")
        with open(new, "wb") as f:
            f.write(NEW)
        folder = os.path.join(root, "doc")
        doc = os.path.join(folder, "doc.htm")
        kept = os.path.join(folder, ".doc.htm.orvane-backup")

        def fresh():
            shutil.rmtree(folder, ignore_errors=True)
            os.mkdir(folder)
            with open(doc, "wb") as f:
                f.write(OLD)
            os.link(doc, os.path.join(folder, "hard.htm"))

        # How many writes a save makes, from one with nothing failing.
        fresh()
        p = strace(["savefrom", doc, new])
        if p.returncode != 0:
            if b"ptrace" in p.stderr.lower():
                print("SKIP: strace cannot trace here")
                return 0
            print("the probe save failed: %r %r" % (p.stdout, p.stderr))
            return 1
        with open(doc, "rb") as f:
            if f.read() != NEW:
                failures.append("the probe save did not write the new text")
        if sorted(os.listdir(folder)) != ["doc.htm", "hard.htm"]:
            failures.append("the probe save left %s" % sorted(os.listdir(folder)))
        writes = (len(NEW) + MB - 1) // MB

        for when in range(1, writes + 1):
            fresh()
            p = strace(["savefrom", doc, new], "pwrite64:signal=KILL:when=%d" % when)
            with open(doc, "rb") as f:
                got = f.read()
            copy = open(kept, "rb").read() if os.path.exists(kept) else None
            state = "old" if got == OLD else "new" if got == NEW else "mixed"
            row = "killed at write %2d of %d: file %s, copy beside %s" % (
                when, writes, state, "none" if copy is None else "old" if copy == OLD else "OTHER")
            print(row)
            if p.returncode == 0:
                failures.append(row + ": not killed")
            if got != OLD and copy != OLD:
                failures.append(row + ": the old text is nowhere whole on disk")
            load = subprocess.run([HELPER, "load", doc], stdout=subprocess.PIPE, timeout=60).stdout
            told = load.endswith(b"\ncopy kept as " + kept.encode())
            if told != (copy is not None and copy != got):
                failures.append(row + ": the load %s of the copy" % ("told" if told else "did not tell"))
            p = subprocess.run([HELPER, "savefrom", doc, new], stdout=subprocess.PIPE, timeout=60)
            with open(doc, "rb") as f:
                if p.returncode != 0 or f.read() != NEW:
                    failures.append(row + ": the next save did not complete")
            if os.path.exists(kept) and open(kept, "rb").read() != OLD:
                failures.append(row + ": the kept copy was changed")
    finally:
        shutil.rmtree(root, ignore_errors=True)
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
