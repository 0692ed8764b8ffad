#!/usr/bin/python3
"""Two saves of one file by two processes (docfile_helper): one slow (each
of its writes held back by strace), the other quick, made while the slow
one is writing its temporary file. Both must complete: the quick one's
clean-up of stale temporary files must not take the slow one's away; the
file ends as the save that renamed last left it, and no temporary file is
left. A temporary file that no save holds is still taken away.

usage: two_saves.py DOCFILE_HELPER
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

HELPER = sys.argv[1]
OLD = b"old\r\n" * 100
SLOW = b"slow " * (1 << 20)  # five pieces of a megabyte
QUICK = b"quick\r\n" * 1000


def temps(folder):
    return sorted(n for n in os.listdir(folder) if ".orvane-" in n)


def main():
    if shutil.which("strace") is None:
        print("SKIP: strace is not installed")
        return 0
    root = tempfile.mkdtemp(prefix="two_saves-")
    failures = []
    try:
        doc = os.path.join(root, "doc.htm")
        with open(doc, "wb") as f:
            f.write(OLD)
        texts = {}
        for name, text in (("slow", SLOW), ("quick", QUICK)):
            texts[name] = os.path.join(root, name + ".bin")
            with open(texts[name], "wb") as f:
                f.write(text)
        out = os.path.join(root, "out")
        os.mkdir(out)
        os.rename(doc, os.path.join(out, "doc.htm"))
        doc = os.path.join(out, "doc.htm")

        slow = subprocess.Popen(
            ["strace", "-f", "-qq", "-o", os.devnull, "-e", "trace=write", "-e", "inject=write:delay_enter=400000",
             HELPER, "savefrom", doc, texts["slow"]],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        deadline = time.time() + 20
        while not temps(out) and time.time() < deadline and slow.poll() is None:
            time.sleep(0.01)
        if not temps(out):
            slow.kill()
            o, e = slow.communicate()
            if b"PTRACE" in e or b"ptrace" in e:
                print("SKIP: strace cannot trace here")
                return 0
            print("the slow save made no temporary file: %r %r" % (o, e))
            return 1
        quick = subprocess.run([HELPER, "savefrom", doc, texts["quick"]], stdout=subprocess.PIPE, timeout=60)
        o, _ = slow.communicate(timeout=60)
        print("quick save: %d %s" % (quick.returncode, quick.stdout.decode()))
        print("slow save:  %d %s" % (slow.returncode, o.decode()))
        if quick.returncode != 0:
            failures.append("the quick save failed")
        if slow.returncode != 0:
            failures.append("the slow save failed: its temporary file was taken away while it wrote it")
        with open(doc, "rb") as f:
            got = f.read()
        if got != SLOW:
            failures.append("the file is not the slow save's text (it renamed last)")
        if temps(out):
            failures.append("temporary files left: %s" % temps(out))

        # A temporary file that no save holds, as a killed save leaves it,
        # goes with the next save.
        stale = os.path.join(out, ".doc.htm.orvane-abc123")
        with open(stale, "wb") as f:
            f.write(b"half")
        subprocess.run([HELPER, "savefrom", doc, texts["quick"]], stdout=subprocess.PIPE, timeout=60)
        if os.path.exists(stale):
            failures.append("a stale temporary file was not taken away")
    finally:
        shutil.rmtree(root, ignore_errors=True)
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
