#!/usr/bin/python3
"""The program's windows know each other over a session bus of the test's
own: Edit > Open linked file (Ctrl+Return) on a link to a file that another
window has brings that window to the front and starts no process; File >
Reopen of that file asks "... is open in another window. Turn to it?" (Yes:
that window comes to the front, this one keeps its document; No: it is
opened here too). With no session bus, Open linked file starts a window of
its own on the file.

    other_windows.py ORVANE_BINARY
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
from session_bus import SessionBus  # noqa: E402

ORVANE = os.path.realpath(sys.argv[1])
START = 60.0
TITLE = "Orvane"
PREFIX = "org.example.Orvane.Window-"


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


class Desk:
    def __init__(self, env, folder, said):
        self.env = env
        self.folder = folder
        self.said = said
        self.started = []

    def xdo(self, *args):
        return subprocess.run(["xdotool"] + list(args), env=self.env, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, timeout=20).stdout.decode("utf-8", "replace")

    def window_of(self, pid, title=None):
        for wid in self.xdo("search", "--onlyvisible", "--pid", str(pid), ".*").split():
            name = self.xdo("getwindowname", wid).strip()
            if name.endswith(" - " + TITLE) and (title is None or name == title):
                return wid
        return None

    def title(self, path):
        return path + " - " + TITLE

    def start(self, path):
        with open(self.said, "ab") as err:
            p = subprocess.Popen([ORVANE, path], cwd=self.folder, env=self.env, stdout=subprocess.DEVNULL,
                                 stderr=err)
        self.started.append(p.pid)
        wid = wait_for(lambda: self.window_of(p.pid, self.title(path)), START)
        assert wid, "no window for %s (%s)" % (path, "running" if p.poll() is None else "ended %s" % p.returncode)
        return p, wid

    def focused_pid(self):
        out = self.xdo("getwindowfocus", "getwindowpid").strip()
        return int(out) if out.isdigit() else None

    def caret_on_link(self, wid):
        """The caret into the text, on the link's value (the tenth byte)."""
        # On a loaded machine the focus comes later than the window, and a
        # window still starting may take it back once it is shown: asked
        # again until it holds, so that no key goes to another window.
        pid = int(self.xdo("getwindowpid", wid).strip() or 0)

        def focused():
            if self.focused_pid() == pid:
                return True
            self.xdo("windowfocus", wid)
            return False

        assert wait_for(focused, 30), "the window did not take the focus"
        self.xdo("key", "--clearmodifiers", "Tab")
        self.xdo("key", "--clearmodifiers", "ctrl+Home")
        for _ in range(10):
            self.xdo("key", "--clearmodifiers", "Right")

    def stop(self):
        for pid in self.started + list(ours(self.folder)):
            try:
                os.kill(pid, 9)
            except OSError:
                pass


def names_on(bus):
    out = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                          "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"], env=bus.env(),
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.decode()
    return [w.strip('"') for w in out.split() if w.strip('"').startswith(PREFIX)]


def with_bus(server, folder, said):
    bus = SessionBus(server.name).start()
    if not bus.address:
        print("SKIP: dbus-daemon did not start")
        return
    desk = Desk(server.client_env(XDG_CONFIG_HOME=folder + "/config", DBUS_SESSION_BUS_ADDRESS=bus.address,
                                  XDG_RUNTIME_DIR=bus.folder), folder, said)
    try:
        a_path, b_path = os.path.join(folder, "a.htm"), os.path.join(folder, "b.htm")
        first, first_window = desk.start(a_path)
        second, second_window = desk.start(b_path)
        # Each window is on the bus once it is shown.
        assert wait_for(lambda: len(names_on(bus)) == 2, START), "the windows are not on the bus: %r" % names_on(bus)

        # Open linked file: the first window comes to the front, no process
        # is started.
        desk.caret_on_link(second_window)
        assert desk.focused_pid() == second.pid
        desk.xdo("key", "--clearmodifiers", "ctrl+Return")
        assert wait_for(lambda: desk.focused_pid() == first.pid, 20), "the first window did not come to the front"
        time.sleep(1.0)
        assert ours(folder) == {first.pid, second.pid}, "a process was started: %r" % ours(folder)

        # File > Reopen of a.htm (second in the list) in the second window.
        def reopen_first():
            desk.xdo("windowfocus", "--sync", second_window)
            assert wait_for(lambda: desk.focused_pid() == second.pid, 10)
            desk.xdo("key", "--clearmodifiers", "alt+f")
            time.sleep(0.3)
            desk.xdo("key", "--clearmodifiers", "r")
            time.sleep(0.3)
            desk.xdo("key", "--clearmodifiers", "2")
            # The question: the second window's box.
            return wait_for(lambda: desk.focused_pid() == second.pid and [
                w for w in desk.xdo("search", "--onlyvisible", "--pid", str(second.pid), ".*").split()
                if desk.xdo("getwindowname", w).strip() == "Confirm"], 20)

        assert reopen_first(), "no question in the second window"
        desk.xdo("key", "--clearmodifiers", "y")
        assert wait_for(lambda: desk.focused_pid() == first.pid, 20), "Yes did not bring the first window up"
        assert desk.window_of(second.pid, desk.title(b_path)), "Yes changed the second window's document"

        assert reopen_first(), "no question the second time"
        desk.xdo("key", "--clearmodifiers", "n")
        assert wait_for(lambda: desk.window_of(second.pid, desk.title(a_path)), 20), "No did not open it here"
        print("bus: raised the first window, asked before Reopen")
    finally:
        desk.stop()
        bus.stop()


def without_bus(server, folder, said):
    runtime = tempfile.mkdtemp()
    env = server.client_env(XDG_CONFIG_HOME=folder + "/config", XDG_RUNTIME_DIR=runtime)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    desk = Desk(env, folder, said)
    try:
        a_path, b_path = os.path.join(folder, "a.htm"), os.path.join(folder, "b.htm")
        first, _ = desk.start(a_path)
        second, second_window = desk.start(b_path)
        desk.caret_on_link(second_window)
        desk.xdo("key", "--clearmodifiers", "ctrl+Return")
        others = wait_for(lambda: ours(folder) - {first.pid, second.pid}, START)
        assert others and len(others) == 1, "no window of its own: %r" % (others,)
        third = others.pop()
        desk.started.append(third)
        assert wait_for(lambda: desk.window_of(third, desk.title(a_path)), START), "the new window has not a.htm"
        print("no bus: a window of its own")
    finally:
        desk.stop()
        shutil.rmtree(runtime, ignore_errors=True)


def main():
    server = start_or_skip("xdotool", "dbus-daemon", "dbus-send")
    if server is None:
        return 0
    folder = os.path.realpath(tempfile.mkdtemp())
    said = folder + ".stderr"
    try:
        with open(os.path.join(folder, "a.htm"), "w") as f:
            f.write("<p>A</p>\n")
        with open(os.path.join(folder, "b.htm"), "w") as f:
            f.write('<a href="a.htm">to a</a>\n')
        with_bus(server, folder, said)
        shutil.rmtree(folder + "/config", ignore_errors=True)
        without_bus(server, folder, said)
        return 0
    except AssertionError:
        if os.path.exists(said):
            with open(said, "rb") as f:
                print("The programs' standard error:\n" + f.read()[-4000:].decode("utf-8", "replace"))
        raise
    finally:
        server.stop()
        shutil.rmtree(folder, ignore_errors=True)
        if os.path.exists(said):
            os.unlink(said)


if __name__ == "__main__":
    sys.exit(main())
