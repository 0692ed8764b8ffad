#!/usr/bin/python3
"""File > New window (Ctrl+Shift+N) starts another process of the program,
from the same folder, with a window and a new document of its own; Exit
(Ctrl+Q) in the first window ends only the first.

    new_window.py ORVANE_BINARY
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from with_xvfb import start_or_skip  # noqa: E402
from waiting import wait_for  # noqa: E402

ORVANE = os.path.realpath(sys.argv[1])
# A start-up takes well under a second alone; with every other test of the
# suite starting programs and engines beside it, many times that.
START = 60.0
TITLE = "Orvane"




def ours(folder):
    """The processes of the program whose current folder is Folder."""
    found = set()
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            if os.path.realpath("/proc/%s/exe" % pid) == ORVANE and os.path.realpath(
                    "/proc/%s/cwd" % pid) == folder:
                found.add(int(pid))
        except OSError:
            pass
    return found


def main():
    server = start_or_skip("xdotool")
    if server is None:
        return 0
    folder = os.path.realpath(tempfile.mkdtemp())
    # What the programs say on standard error (the second one inherits it),
    # shown when the test fails: a program that ends at start says why
    # there, if anywhere.
    said = folder + ".stderr"
    started = []
    try:
        env = server.client_env(XDG_CONFIG_HOME=folder + "/config")

        def xdo(*args):
            return subprocess.run(["xdotool"] + list(args), env=env, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, timeout=20).stdout.decode("utf-8", "replace")

        def window_of(pid):
            for wid in xdo("search", "--onlyvisible", "--pid", str(pid), ".*").split():
                if xdo("getwindowname", wid).strip().endswith(" - " + TITLE):
                    return wid
            return None

        with open(said, "wb") as err:
            first = subprocess.Popen([ORVANE], cwd=folder, env=env, stdout=subprocess.DEVNULL, stderr=err)
        started.append(first.pid)
        main_window = wait_for(lambda: window_of(first.pid), START)
        assert main_window, "the first window did not show (%s)" % (
            "the program is running" if first.poll() is None else "the program ended with %s" % first.returncode)
        xdo("windowfocus", "--sync", main_window)
        xdo("key", "--clearmodifiers", "ctrl+shift+n")
        others = wait_for(lambda: ours(folder) - {first.pid}, START)
        assert others and len(others) == 1, "no second process of the program: %r" % (others,)
        second = others.pop()
        started.append(second)
        second_window = wait_for(lambda: window_of(second), START)
        assert second_window, "the second process shows no window"
        name = xdo("getwindowname", second_window).strip()
        assert name == os.path.join(folder, "noname.htm") + " - " + TITLE, name

        # Exit in the first window ends the first process only.
        xdo("windowfocus", "--sync", main_window)
        xdo("key", "--clearmodifiers", "ctrl+q")
        assert first.wait(20) == 0, "the first program did not end as told"
        try:
            state = open("/proc/%d/stat" % second).read().rsplit(")", 1)[1].split()[0]
        except OSError:
            state = "gone"
        assert state not in ("gone", "Z", "X"), "the second program ended with the first (%s)" % state
        # Looked for again: xdotool may miss a window while another one goes.
        assert wait_for(lambda: window_of(second), 5), "the second window is gone"
        print("new window: a process of its own (%d beside %d)" % (second, first.pid))
        return 0
    except AssertionError:
        with open(said, "rb") as f:
            print("The programs' standard error:\n" + f.read()[-4000:].decode("utf-8", "replace"))
        raise
    finally:
        for pid in started:
            try:
                os.kill(pid, 9)
            except OSError:
                pass
        server.stop()
        shutil.rmtree(folder, ignore_errors=True)
        if os.path.exists(said):
            os.unlink(said)


if __name__ == "__main__":
    sys.exit(main())
