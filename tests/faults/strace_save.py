#!/usr/bin/python3
"""Real system calls of a save failed on cue with strace, on the file code
run as a program of its own (docfile_helper): an error, or a KILL, at the
first, middle and last write, the fsync, the close, the rename and the open
of the temporary file; the same for a rewrite in place. After each: the file
is the old text or the new one; an error was reported whenever it is not
the new one (unless the program was killed); a temporary file is left only
by a KILL, and the next save takes it away. A rewrite in place killed
between its writes leaves old and new mixed, with the old text whole in the
copy kept beside the file, which stays for the user.

usage: strace_save.py DOCFILE_HELPER
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HELPER = sys.argv[1]
CALLS = "openat,write,pwrite64,fsync,close,rename,renameat,renameat2,ftruncate"
LINE = re.compile(r"^\d+\s+(\w+)\((.*)$")
OLD = b"old\r\ncontent\r\n" * 100
# Three pieces of a megabyte or less: a first, a middle and a last write.
NEW = bytes(range(256)) * (10 * 1024) + b"\r\nend"


def strace(args, log, inject=None):
    cmd = ["strace", "-f", "-qq", "-y", "-o", log, "-e", "trace=" + CALLS]
    if inject:
        cmd += ["-e", "inject=" + inject]
    p = subprocess.run(cmd + [HELPER] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    return p.returncode, p.stdout.decode("utf-8", "replace")


def calls(log):
    """(syscall, rest of line) for each call in the log, in order."""
    out = []
    with open(log, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = LINE.match(line)
            if m:
                out.append((m.group(1), m.group(2)))
    return out


def ordinal(seq, name, pick):
    """1-based count among the calls of `name` of the one `pick` chooses."""
    n = 0
    for call, rest in seq:
        if call == name:
            n += 1
            if pick(rest):
                return n
    return None


class Case:
    def __init__(self, folder, kind):
        self.folder = folder
        self.doc = os.path.join(folder, "doc.htm")
        self.kind = kind
        if os.path.exists(folder):
            shutil.rmtree(folder)
        os.mkdir(folder)
        with open(self.doc, "wb") as f:
            f.write(OLD)
        os.chmod(self.doc, 0o640)
        if kind == "inplace":
            os.link(self.doc, os.path.join(folder, "hard.htm"))
        self.text = os.path.join(os.path.dirname(folder), "new.bin")
        with open(self.text, "wb") as f:
            f.write(NEW)

    def content(self):
        with open(self.doc, "rb") as f:
            return f.read()

    def leftovers(self):
        return sorted(n for n in os.listdir(self.folder) if n not in ("doc.htm", "hard.htm"))


def main():
    if shutil.which("strace") is None:
        print("SKIP: strace is not installed")
        return 0
    root = tempfile.mkdtemp(prefix="strace_save-")
    # Copies kept while a file is rewritten go nowhere outside the test.
    state = os.path.join(root, "state")
    os.environ["XDG_STATE_HOME"] = state
    log = os.path.join(root, "strace.log")
    failures, rows = [], []
    try:
        # Which call is which, from a save with nothing failing.
        probe = {}
        for kind in ("replace", "inplace"):
            c = Case(os.path.join(root, kind), kind)
            rc, out = strace(["savefrom", c.doc, c.text], log)
            if rc != 0 or c.content() != NEW:
                print("the probe save failed: %s" % out)
                if "PTRACE" in out or rc == 1 and not out:
                    print("SKIP: strace cannot trace here")
                    return 0
                return 1
            probe[kind] = calls(log)

        def temp(rest):
            return ".orvane-" in rest

        def doc(rest):
            return "doc.htm>" in rest or "hard.htm>" in rest

        seq = probe["replace"]
        renames = [c for c, r in seq if c.startswith("rename") and temp(r)]
        rename = renames[0] if renames else "rename"
        writes = [i + 1 for i in range(sum(1 for c, r in seq if c == "write" and temp(r)))]
        first_write = ordinal(seq, "write", temp)
        points = {
            "replace": [
                ("openat", "temporary file", ordinal(seq, "openat", temp), ["EACCES", "ENOSPC"]),
                ("write", "first", first_write, ["ENOSPC", "EIO"]),
                ("write", "middle", first_write + len(writes) // 2, ["ENOSPC"]),
                ("write", "last", first_write + len(writes) - 1, ["ENOSPC"]),
                ("fsync", "temporary file", ordinal(seq, "fsync", temp), ["EIO"]),
                ("close", "temporary file", ordinal(seq, "close", temp), ["EIO"]),
                (rename, "over the file", ordinal(seq, rename, temp), ["EXDEV", "EPERM"]),
                ("renameat2", "over the file", 1, ["EXDEV", "EPERM"]),
                ("fsync", "folder", ordinal(seq, "fsync", lambda r: not temp(r)), ["EIO"]),
            ],
        }
        seq = probe["inplace"]
        first_pwrite = ordinal(seq, "pwrite64", doc)
        pwrites = sum(1 for c, r in seq if c == "pwrite64" and doc(r))
        points["inplace"] = [
            ("openat", "the file", ordinal(seq, "openat", lambda r: doc(r) and "O_RDWR" in r), ["EACCES"]),
            ("pwrite64", "first", first_pwrite, ["ENOSPC", "EIO"]),
            ("pwrite64", "middle", first_pwrite + pwrites // 2, ["ENOSPC"]),
            ("pwrite64", "last", first_pwrite + pwrites - 1, ["ENOSPC"]),
            ("ftruncate", "the file", ordinal(seq, "ftruncate", doc), ["EIO"]),
            ("fsync", "the file", ordinal(seq, "fsync", doc), ["EIO"]),
            ("close", "the file", ordinal(seq, "close", doc), ["EIO"]),
        ]

        for kind, plist in points.items():
            for call, where, when, errors in plist:
                if when is None:
                    failures.append("%s: no %s of %s in the probe save" % (kind, call, where))
                    continue
                for fault in ["error=" + e for e in errors] + ["signal=KILL"]:
                    c = Case(os.path.join(root, kind), kind)
                    rc, out = strace(["savefrom", c.doc, c.text], log, "%s:%s:when=%d" % (call, fault, when))
                    injected = any("INJECTED" in r for _, r in calls(log)) or rc == -9 or rc == 137
                    killed = fault == "signal=KILL" and injected
                    got = c.content()
                    state = "new" if got == NEW else "old" if got == OLD else "MIXED"
                    left = c.leftovers()
                    outcome = "%s%s%s" % (
                        state,
                        ", killed" if killed else (", " + out if out else ""),
                        ", left " + " ".join(left) if left else "")
                    if not injected:
                        outcome += " (call not made: nothing injected)"
                    row = "%-8s %-10s %-15s %-13s -> %s" % (kind, call, where, fault, outcome)
                    rows.append(row)
                    # A rewrite in place killed between two of its writes
                    # leaves new text over old; the old text is whole in the
                    # copy kept beside the file.
                    kept = os.path.join(c.folder, ".doc.htm.orvane-backup")
                    kept_old = os.path.exists(kept) and open(kept, "rb").read() == OLD
                    if state == "MIXED" and not (killed and kept_old):
                        failures.append(row + ": the file holds something else")
                    if kind == "inplace" and killed and state != "old" and not kept_old:
                        failures.append(row + ": the old text is nowhere on disk")
                    if state != "new" and not killed and rc == 0:
                        failures.append(row + ": no error reported")
                    if left and not killed:
                        failures.append(row + ": temporary file left")
                    if kind == "inplace" and os.stat(c.doc).st_nlink != 2:
                        failures.append(row + ": hard link cut")
                    if (os.stat(c.doc).st_mode & 0o7777) != 0o640:
                        failures.append(row + ": mode changed")
                    # The next save, with nothing failing, completes and
                    # takes away what a killed one left.
                    # A kept copy that differs from the file stays: it may
                    # be the only whole old text.
                    p = subprocess.run([HELPER, "savefrom", c.doc, c.text], stdout=subprocess.PIPE, timeout=60)
                    left = [n for n in c.leftovers() if not (n == ".doc.htm.orvane-backup" and kept_old)]
                    if p.returncode != 0 or c.content() != NEW or left:
                        failures.append(row + ": the next save did not complete and clean up")
                    copies = os.path.join(state, "orvane", "backup")
                    if os.path.isdir(copies) and os.listdir(copies):
                        failures.append(row + ": a copy left in the state folder")
                        shutil.rmtree(copies)
    finally:
        shutil.rmtree(root, ignore_errors=True)

    print("\n".join(rows))
    for f in failures:
        print("FAIL: " + f)
    print("strace_save: %d faults tried, %d unexpected outcomes" % (len(rows), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
