#!/usr/bin/python3
"""An X server of the caller's own, for the tests of the real program and the
benchmarks: Xvfb picks a free display itself (-displayfd) and takes no
connection from the network; it ends with its owner, even one that is
killed. It never resets: an X server resets when its last client goes, and
turns away whoever connects meanwhile, so that a program started while a
test's xdotool call ended could not open its window at all.

As a command (CTest runs the tests of the real binary so):
    with_xvfb.py [--screen WxHxD] [--server-arg ARG]... COMMAND [ARG...]
runs COMMAND with DISPLAY naming the new server (and ORVANE_XVFB_DISPLAY
too, so that a test can tell the server is its own and never drives the
user's desktop), ends the server and exits with COMMAND's status. Where Xvfb is missing or does not start it prints
"SKIP: ..." and exits 0.

As a module:
    from with_xvfb import Xvfb, XvfbError
    with Xvfb() as server:      # raises XvfbError when it cannot start
        ... server.name ...     # ":N", for DISPLAY
        ... server.client_env(NAME=VALUE) ...  # a client's environment
or, for a test of the real program that skips without a server:
    server = start_or_skip("xdotool")   # None, "SKIP: ..." said
"""
import ctypes
import os
import shutil
import signal
import subprocess
import sys

SCREEN = "1280x1024x24"
PR_SET_PDEATHSIG = 1


class XvfbError(Exception):
    pass


def _die_with_parent():
    # The server (and the command) go when the process that started them
    # goes, killed or not.
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


class Xvfb:
    def __init__(self, screen=SCREEN, args=()):
        self.screen = screen
        self.args = list(args)
        self.proc = None
        self.name = None

    def start(self):
        if shutil.which("Xvfb") is None:
            raise XvfbError("Xvfb is not installed")
        r, w = os.pipe()
        try:
            self.proc = subprocess.Popen(
                ["Xvfb", "-displayfd", str(w), "-screen", "0", self.screen, "-nolisten", "tcp", "-noreset"] +
                self.args,
                pass_fds=(w,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                preexec_fn=_die_with_parent)
        finally:
            os.close(w)
        # The server writes the display's number and a newline once it takes
        # connections; end of file first means it did not start.
        number = b""
        with os.fdopen(r, "rb") as f:
            while not number.endswith(b"\n"):
                chunk = f.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            self.stop()
            raise XvfbError("Xvfb did not start")
        self.name = ":" + number.decode().strip()
        return self

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.proc = None

    # The name strace_window.py has always used.
    close = stop

    def client_env(self, **extra):
        """The environment of a program shown on this server through X (the
        xcb platform, never a Wayland display the caller has), with Extra."""
        env = dict(os.environ, DISPLAY=self.name, QT_QPA_PLATFORM="xcb", **extra)
        env.pop("WAYLAND_DISPLAY", None)
        return env

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()
        return False


def start_or_skip(*tools):
    """A server started, once Xvfb and the other Tools a test needs are
    found; None, with "SKIP: ..." said, when one is missing or the server
    does not start."""
    for tool in ("Xvfb",) + tools:
        if shutil.which(tool) is None:
            print("SKIP: %s is not installed" % tool)
            return None
    try:
        return Xvfb().start()
    except XvfbError as e:
        print("SKIP: %s" % e)
        return None


def main(argv):
    args = argv[1:]
    screen = SCREEN
    server_args = []
    while len(args) >= 2 and args[0] in ("--screen", "--server-arg"):
        if args[0] == "--screen":
            screen = args[1]
        else:
            server_args.append(args[1])
        args = args[2:]
    if not args:
        print("usage: with_xvfb.py [--screen WxHxD] [--server-arg ARG]... COMMAND [ARG...]", file=sys.stderr)
        return 2
    try:
        server = Xvfb(screen, server_args).start()
    except XvfbError as e:
        print("SKIP: %s" % e)
        return 0
    try:
        env = dict(os.environ, DISPLAY=server.name, ORVANE_XVFB_DISPLAY=server.name)
        env.pop("WAYLAND_DISPLAY", None)
        child = subprocess.Popen(args, env=env, preexec_fn=_die_with_parent)
        # A stop asked of us (CTest's timeout, Ctrl+C) is passed on; the
        # server is ended after the command, whatever became of it.
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(sig, lambda s, _f: child.send_signal(s))
        status = child.wait()
    finally:
        server.stop()
    return status if status >= 0 else 128 - status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
