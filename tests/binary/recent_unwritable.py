#!/usr/bin/python3
"""A configuration folder that cannot be written: the program opens and saves
as ever, keeps no list of recent files, and shows no box about it.

    recent_unwritable.py ORVANE_BINARY
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from with_xvfb import start_or_skip  # noqa: E402
from waiting import wait_for  # noqa: E402

ORVANE = os.path.realpath(sys.argv[1])




def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def settle(pid, quiet=0.5, timeout=20):
    """Until the program has used no CPU for a while."""
    end = time.time() + timeout
    last, since = cpu_ticks(pid), time.time()
    while time.time() < end:
        time.sleep(0.05)
        now = cpu_ticks(pid)
        if now != last:
            last, since = now, time.time()
        elif time.time() - since >= quiet:
            return


def main():
    server = start_or_skip("xdotool")
    if server is None:
        return 0
    folder = os.path.realpath(tempfile.mkdtemp())
    proc = None
    try:
        # A folder below a regular file: nothing can be made there, whoever
        # runs the test (root too).
        blocker = os.path.join(folder, "not-a-folder")
        open(blocker, "w").close()
        page = os.path.join(folder, "page.htm")
        with open(page, "wb") as f:
            f.write(b"<p>x</p>\r\n")
        env = server.client_env(XDG_CONFIG_HOME=os.path.join(blocker, "config"))

        def xdo(*args):
            return subprocess.run(["xdotool"] + list(args), env=env, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, timeout=20).stdout.decode("utf-8", "replace")

        def windows():
            return xdo("search", "--onlyvisible", "--pid", str(proc.pid), ".*").split()

        proc = subprocess.Popen([ORVANE, page], cwd=folder, env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        main_window = wait_for(lambda: [w for w in windows() if xdo("getwindowname", w).strip() == page + " - Orvane"], 20)
        assert main_window, "the window did not show"
        settle(proc.pid)
        # The open went to the list, which could not be written: no box (a
        # box is titled as the window is; Qt's own helper windows have no name).
        named = [n for n in (xdo("getwindowname", w).strip() for w in windows()) if n]
        assert named == [page + " - Orvane"], "a box came up: %r" % named
        xdo("windowfocus", "--sync", main_window[0])
        xdo("key", "--clearmodifiers", "ctrl+q")
        assert proc.wait(20) == 0, "the program did not end as told"
        assert set(os.listdir(folder)) == {"not-a-folder", "page.htm"}, os.listdir(folder)
        print("no list written, no box")
        return 0
    finally:
        if proc and proc.poll() is None:
            proc.kill()
        server.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
