"""A D-Bus session of a test's or a benchmark's own, the accessibility bus
started from it as a desktop does:

    from session_bus import SessionBus
    bus = SessionBus(display).start()   # bus.address: None when no bus runs
    bus.start_accessibility()           # False when at-spi2-core is missing
    ...
    bus.stop()                          # the bus and what it started

Both buses' sockets go into a folder of the session's own, removed at the
stop (the session's configuration would leave them in /tmp once killed): the
session bus's by its address, the accessibility bus's under XDG_RUNTIME_DIR,
which the programs run on the session should be given too (`env`)."""
import os
import shutil
import signal
import subprocess
import tempfile


class SessionBus:
    def __init__(self, display):
        self.display = display
        self.folder = None
        self.proc = None
        self.address = None

    def env(self, base=None):
        """base (os.environ by default) with this session's variables."""
        env = dict(os.environ if base is None else base, DISPLAY=self.display)
        if self.address:
            env.update(DBUS_SESSION_BUS_ADDRESS=self.address, XDG_RUNTIME_DIR=self.folder)
        return env

    def start(self):
        if not shutil.which("dbus-daemon"):
            return self
        self.folder = tempfile.mkdtemp(prefix="orvane-session-")
        self.proc = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                                      "--address=unix:dir=" + self.folder],
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                     env=dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.folder),
                                     start_new_session=True)
        self.address = self.proc.stdout.readline().strip() or None
        return self

    def start_accessibility(self):
        """Asks for the accessibility bus, which starts it; Qt only waits for
        it to appear."""
        if not self.address:
            return False
        return subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                               "org.a11y.Bus.GetAddress"], env=self.env(),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0

    def stop(self):
        if self.proc:
            try:
                os.killpg(self.proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.proc.wait()
            self.proc = None
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None
