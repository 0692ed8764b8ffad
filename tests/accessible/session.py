#!/usr/bin/python3
"""Runs a command inside a desktop session of its own: an X server (Xvfb) and
a D-Bus session bus, from which the accessibility bus is started on demand.

    session.py COMMAND [ARG...]

The command gets DISPLAY, DBUS_SESSION_BUS_ADDRESS, the xcb platform and
Qt's accessibility bridge always on. Prints "SKIP: ..." and exits 0 where
Xvfb or dbus-daemon is missing."""

import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "support"))
from session_bus import SessionBus  # noqa: E402
from with_xvfb import Xvfb, XvfbError  # noqa: E402


def main():
    for tool in ("dbus-daemon", "dbus-send"):
        if not shutil.which(tool):
            print("SKIP: %s is needed (./build.sh test installs it)" % tool)
            return 0
    try:
        xvfb = Xvfb().start()
    except XvfbError as e:
        print("SKIP: %s (./build.sh test installs Xvfb)" % e)
        return 0
    bus = SessionBus(xvfb.name)
    try:
        if not bus.start().address:
            raise SystemExit("dbus-daemon did not start")
        env = bus.env()
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("AT_SPI_BUS_ADDRESS", None)
        if not bus.start_accessibility():
            print("SKIP: no accessibility bus (at-spi2-core is needed; ./build.sh test installs it)")
            return 0
        return subprocess.run(sys.argv[1:], env=env).returncode
    finally:
        bus.stop()
        xvfb.stop()


if __name__ == "__main__":
    sys.exit(main())
