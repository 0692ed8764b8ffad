#!/usr/bin/python3
"""The real program, under a display of its own: the user types, presses
Ctrl+S, and a system call of the save fails on cue (strace attached to the
program's main thread just before the key). After each fault:
- the file is the old text or the new one, never anything else;
- the error box came whenever the file is not the new text;
- no temporary file is left, except by a KILL, and then the next save
  takes it away;
- the document is still modified when the save did not complete: a second
  Ctrl+S, with nothing failing, saves the typing (it would do nothing if the
  document had been marked saved).

usage: strace_window.py ORVANE
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from with_xvfb import start_or_skip  # noqa: E402
from waiting import wait_for  # noqa: E402

ORVANE = os.path.abspath(sys.argv[1])
TITLE = "Orvane"
CALLS = "openat,write,pwrite64,fsync,close,rename,renameat,renameat2"
LINE = re.compile(r"^(\w+)\((.*)$")
# Big enough for three writes of a megabyte: a first, a middle and a last.
OLD = (b"<p>old line</p>\r\n" * 150000)[: 2500000]


def need(*tools):
    for t in tools:
        if shutil.which(t) is None:
            print("SKIP: %s is not installed" % t)
            sys.exit(0)




class App:
    """One run of the program on a document."""

    def __init__(self, display, doc, log):
        env = display.client_env(QTWEBENGINE_DISABLE_SANDBOX="1")
        self.env = env
        self.applog = log
        self.doc = doc
        self.proc = subprocess.Popen([ORVANE, doc], env=env, stdout=subprocess.DEVNULL, stderr=open(log, "ab"),
                                     cwd=os.path.dirname(doc))
        self.strace = None
        self.before = set()
        self.main = wait_for(lambda: self.window(lambda n: n.endswith(" - " + TITLE)), 20)

    def xdo(self, *args):
        try:
            return subprocess.run(["xdotool"] + list(args), env=self.env, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, timeout=20).stdout.decode("utf-8", "replace")
        except subprocess.TimeoutExpired:
            return ""

    def windows(self):
        out = []
        for wid in self.xdo("search", "--onlyvisible", "--pid", str(self.proc.pid), ".*").split():
            out.append((wid, self.xdo("getwindowname", wid).strip()))
        return out

    def window(self, pick):
        for wid, name in self.windows():
            if pick(name):
                return wid
        return None

    def error_box(self):
        """A window that came up since the last save began: the error box."""
        for wid, name in self.windows():
            if name and wid not in self.before:
                return wid
        return None

    def alive(self):
        return self.proc.poll() is None

    def type(self, text):
        # The main window is looked up again each time: it gets a new native
        # window when the browser is first shown.
        main = self.window(lambda n: n.endswith(" - " + TITLE))
        self.xdo("windowfocus", "--sync", main)
        # A click into the editor gives it the keyboard.
        self.xdo("mousemove", "--window", main, "200", "150", "click", "1")
        self.xdo("key", "--clearmodifiers", "ctrl+Home")
        self.xdo("type", "--delay", "2", text)

    def save(self):
        self.before = set(w for w, _ in self.windows())
        main = self.window(lambda n: n.endswith(" - " + TITLE))
        self.xdo("windowfocus", "--sync", main)
        self.xdo("key", "--clearmodifiers", "ctrl+s")

    def cpu_ticks(self):
        try:
            with open("/proc/%d/stat" % self.proc.pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return int(fields[11]) + int(fields[12])
        except (OSError, IndexError, ValueError):
            return None

    def settle(self, quiet=0.3, timeout=10):
        """Waits until the program has used no CPU for a while: the calls of
        a save are counted from the attach, and a program still busy with
        its start-up (on a loaded machine, after the window shows) makes
        calls of its own in between."""
        end = time.time() + timeout
        last, since = self.cpu_ticks(), time.time()
        while time.time() < end and self.alive():
            time.sleep(0.05)
            now = self.cpu_ticks()
            if now != last:
                last, since = now, time.time()
            elif time.time() - since >= quiet:
                return

    def attach(self, log, inject=None):
        """Starts strace on the program; False when the program ended as it
        was attached (a KILL injected into a call it made at once)."""
        self.settle()
        cmd = ["strace", "-qq", "-y", "-p", str(self.proc.pid), "-o", log, "-e", "trace=" + CALLS]
        if inject:
            cmd += ["-e", "inject=" + inject]
        self.strace = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

        def traced():
            try:
                with open("/proc/%d/status" % self.proc.pid) as f:
                    return any(l.startswith("TracerPid:") and l.split()[1] != "0" for l in f)
            except OSError:
                return False

        # strace stops every thread of the program in turn; on a loaded
        # machine that takes seconds. Give up early only when strace ended.
        if wait_for(lambda: traced() or self.strace.poll() is not None, 30) and traced():
            return True
        if self.strace.poll() is None:
            self.strace.kill()
        why = self.strace.communicate()[1].decode()
        self.strace = None
        if not self.alive() and inject and "signal=KILL" in inject and not why:
            return False
        if not self.alive():
            why += "the program had ended (exit status %s); its output: %s" % (self.proc.returncode,
                                                                               tail(self.applog))
        raise RuntimeError("strace did not attach: " + why)

    def detach(self):
        if self.strace:
            if self.strace.poll() is None:
                self.strace.send_signal(signal.SIGINT)
            self.strace.wait(10)
            self.strace = None

    def close(self):
        self.detach()
        if self.alive():
            self.proc.kill()
        self.proc.wait(10)


def tail(path, size=4000):
    try:
        with open(path, "rb") as f:
            f.seek(0, os.SEEK_END)
            f.seek(max(0, f.tell() - size))
            return f.read().decode("utf-8", "replace")
    except OSError as e:
        return str(e)


def calls(log):
    out = []
    if os.path.exists(log):
        with open(log, encoding="utf-8", errors="replace") as f:
            for line in f:
                m = LINE.match(line)
                if m:
                    out.append((m.group(1), m.group(2)))
    return out


def ordinal(seq, name, pick, nth=1):
    n = seen = 0
    for call, rest in seq:
        if call == name:
            n += 1
            if pick(rest):
                seen += 1
                if seen == nth:
                    return n
    return None


def temp(rest):
    return ".orvane-" in rest


def can_attach():
    # Some machines (containers without the right to trace) refuse ptrace;
    # there the faults cannot be injected at all.
    sleeper = subprocess.Popen(["sleep", "10"])
    try:
        r = subprocess.run(["strace", "-qq", "-p", str(sleeper.pid), "-o", os.devnull, "-e", "trace=none"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=3)
        return b"Operation not permitted" not in r.stderr
    except subprocess.TimeoutExpired:
        return True  # attached and tracing until the sleeper ends
    finally:
        sleeper.kill()
        sleeper.wait()


def main():
    need("Xvfb", "xdotool", "strace")
    if not can_attach():
        print("SKIP: strace cannot attach to a process here")
        return 0
    if not os.access(ORVANE, os.X_OK):
        print("SKIP: no program at " + ORVANE)
        return 0
    root = tempfile.mkdtemp(prefix="strace_window-")
    log, applog = os.path.join(root, "strace.log"), os.path.join(root, "app.log")
    display = start_or_skip("xdotool", "strace")
    if display is None:
        return 0
    rows, failures = [], []
    try:
        folder = os.path.join(root, "docs")

        def fresh():
            if os.path.exists(folder):
                shutil.rmtree(folder)
            os.mkdir(folder)
            doc = os.path.join(folder, "doc.htm")
            with open(doc, "wb") as f:
                f.write(OLD)
            os.chmod(doc, 0o640)
            return doc

        def content(doc):
            with open(doc, "rb") as f:
                return f.read()

        def leftovers():
            return sorted(n for n in os.listdir(folder) if n != "doc.htm")

        # Which call of the main thread is which, counted from the attach:
        # a save with nothing failing.
        seq = []
        for attempt in range(3):
            doc = fresh()
            app = App(display, doc, applog)
            if not app.main:
                app.close()
                continue
            app.type("probe ")
            app.attach(log)
            app.save()
            wait_for(lambda: content(doc) == b"probe " + OLD, 10)
            app.detach()
            app.close()
            seq = calls(log)
            if content(doc) == b"probe " + OLD and seq:
                break
        if content(doc) != b"probe " + OLD or not seq:
            print("the probe save did not go through (see %s)" % applog)
            return 1
        renames = [c for c, r in seq if c.startswith("rename") and temp(r)]
        rename = renames[0] if renames else "rename"
        points = [
            ("openat", "temporary file", lambda s: ordinal(s, "openat", temp), ["EACCES"]),
            ("write", "first", lambda s: ordinal(s, "write", temp, 1), ["ENOSPC"]),
            ("write", "middle", lambda s: ordinal(s, "write", temp, 2), ["ENOSPC"]),
            ("write", "last", lambda s: ordinal(s, "write", temp, 3), ["ENOSPC"]),
            ("fsync", "temporary file", lambda s: ordinal(s, "fsync", temp), ["EIO"]),
            ("close", "temporary file", lambda s: ordinal(s, "close", temp), ["EIO"]),
            (rename, "over the file", lambda s: ordinal(s, rename, temp), ["EXDEV", "EPERM"]),
            ("renameat2", "over the file", lambda s: ordinal(s, "renameat2", temp), ["EXDEV", "EPERM"]),
        ]

        for call, where, find, errors in points:
            for fault in ["error=" + e for e in errors] + ["signal=KILL"]:
                when = find(seq)
                row = "%-10s %-15s %-13s" % (call, where, fault)
                if when is None:
                    # Not a call the save makes (glibc renames with rename):
                    # nothing to fail.
                    rows.append(row + " -> not called by a save")
                    continue
                # The main thread's own calls (its event loop's wake-ups)
                # move the count from run to run: a few tries.
                for attempt in range(5):
                    doc = fresh()
                    app = App(display, doc, applog)
                    typed = "typed %d " % attempt
                    new = typed.encode() + OLD
                    app.type(typed)
                    if not app.attach(log, "%s:%s:when=%d" % (call, fault, when)):
                        # Killed at a call made before the save began: one
                        # call later.
                        app.close()
                        when += 1
                        continue
                    app.save()
                    wait_for(lambda: not app.alive() or app.error_box() or content(doc) == new, 10)
                    time.sleep(0.2)
                    app.detach()
                    got = calls(log)
                    # The fault must have hit the call meant: the main thread
                    # makes other calls too (wake-ups of its event loop), so
                    # where it hit is read back from the log. A call failed
                    # is marked INJECTED; one killed at never returns.
                    meant = find(got)
                    hit = ordinal(got, call, lambda r: "INJECTED" in r or r.rstrip().endswith("= ?"))
                    if meant is not None and hit == meant:
                        break
                    app.close()
                    # Aim again where the call meant was in this run; a KILL
                    # that came too early tells nothing, so one call later.
                    when = meant if meant is not None else when + 1
                else:
                    failures.append(row + ": the fault could not be placed on the call meant")
                    continue

                killed = not app.alive()
                box = app.error_box()
                disk = content(doc)
                state = "new" if disk == new else "old" if disk == OLD else "MIXED"
                left = leftovers()
                boxname = app.xdo("getwindowname", box).strip() if box else ""
                outcome = "%s%s%s%s" % (state, ", killed" if killed else "",
                                        ", error box \"%s\"" % boxname if box else "",
                                        ", left " + " ".join(left) if left else "")
                if attempt:
                    outcome += " (aimed %d times)" % (attempt + 1)
                if state == "MIXED":
                    failures.append(row + ": the file holds something else")
                if state != "new" and not killed and not box:
                    failures.append(row + ": no error box though the file is not the new text")
                if left and not killed:
                    failures.append(row + ": temporary file left")
                if (os.stat(doc).st_mode & 0o7777) != 0o640:
                    failures.append(row + ": mode changed")
                if killed:
                    # The next save, in a new run, takes away what was left.
                    app.close()
                    app = App(display, doc, applog)
                    app.type("again ")
                    app.save()
                    again = b"again " + disk
                    if not wait_for(lambda: content(doc) == again, 10) or leftovers():
                        failures.append(row + ": the next save did not complete and clean up")
                else:
                    if box:
                        app.xdo("windowfocus", "--sync", box)
                        app.xdo("key", "Return")
                        wait_for(lambda: not app.error_box(), 5)
                    # Still modified where it did not save: the next Ctrl+S
                    # saves the typing.
                    app.save()
                    if not wait_for(lambda: content(doc) == new, 10) or leftovers():
                        failures.append(row + ": the typing was not saved by the next Ctrl+S")
                app.close()
                rows.append(row + " -> " + outcome)
    finally:
        display.close()
        keep = failures and os.environ.get("KEEP")
        if not keep:
            shutil.rmtree(root, ignore_errors=True)

    print("\n".join(rows))
    for f in failures:
        print("FAIL: " + f)
    print("strace_window: %d faults tried, %d unexpected outcomes" % (len(rows), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
