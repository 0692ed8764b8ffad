#!/usr/bin/python3
"""The real program's editor through a real AT-SPI client (pyatspi), in a
desktop session of its own (run by session.py): the text, offsets and events
a screen reader gets after a load, typing, deleting and undo, on a page with
multi-byte characters and a NUL byte.

    session.py atspi_memo.py ORVANE_BINARY
"""

import os
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    print("SKIP: python3-pyatspi is needed (./build.sh test installs it)")
    sys.exit(0)

NUL = "\u2400"  # how a NUL byte reaches the reader
HEARD = []


def hear(event):
    HEARD.append((event.type, event.detail1, event.detail2, event.any_data))


def pump(until, timeout=10.0):
    """Runs the client's main loop until until() holds."""
    end = time.monotonic() + timeout
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        if until():
            return True
        time.sleep(0.01)
    return until()


def find(pid, wanted):
    def walk(node, depth=0):
        if node is None or depth > 30:
            return None
        try:
            if wanted(node):
                return node
            for i in range(node.childCount):
                found = walk(node.getChildAtIndex(i), depth + 1)
                if found:
                    return found
        except Exception:
            return None
        return None

    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app and app.get_process_id() == pid:
                return walk(app)
        except Exception:
            continue
    return None


def find_editor(pid):
    return find(pid, lambda n: n.getRole() == pyatspi.ROLE_TEXT and "EditableText" in pyatspi.listInterfaces(n))


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True, stdout=subprocess.DEVNULL)


def changes(kind):
    return [(d1, data) for t, d1, d2, data in HEARD if t.startswith("object:text-changed:" + kind)]


failures = []
checked = []


def check(what, got, expected):
    checked.append(what)
    if got != expected:
        failures.append("%s: got %r, expected %r" % (what, got, expected))


def main():
    orvane = sys.argv[1]
    work = tempfile.mkdtemp(prefix="orvane-atspi-")
    page = os.path.join(work, "page.htm")
    with open(page, "wb") as f:
        f.write("<p>é".encode() + b"\0" + "€</p>".encode())
    pyatspi.Registry.registerEventListener(hear, "object:text-changed", "object:text-caret-moved")
    proc = subprocess.Popen([orvane, page], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        editor = None
        end = time.monotonic() + 20
        while editor is None and time.monotonic() < end:
            pump(lambda: False, 0.2)
            editor = find_editor(proc.pid)
        if editor is None:
            print("FAIL: the editor is not in the accessibility tree")
            return 1
        text = editor.queryText()

        # The loaded page: offsets in characters, the NUL as U+2400.
        loaded = "<p>é" + NUL + "€</p>"
        check("text after the load", text.getText(0, -1), loaded)
        check("characters after the load", text.characterCount, 10)
        check("character at 4", text.getTextAtOffset(4, pyatspi.TEXT_BOUNDARY_CHAR)[0], NUL)
        check("character at 5", text.getTextAtOffset(5, pyatspi.TEXT_BOUNDARY_CHAR)[0], "€")
        check("caret after the load", text.caretOffset, 0)

        # A tool button is heard as its tooltip reads.
        new = find(proc.pid, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "New")
        check("the New button's description", new and new.description, "New (Ctrl+N)")

        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(proc.pid)],
                                capture_output=True, text=True).stdout.split()[-1]
        xdotool("windowfocus", "--sync", window)
        xdotool("mousemove", "--window", window, 300, 200, "click", 1)
        xdotool("key", "ctrl+End")
        check("caret at the end", pump(lambda: text.caretOffset == 10) and text.caretOffset, 10)

        # Typing: where and what, as it happens. (Keys typed are ASCII: a
        # character off the keyboard map would race the server's remapping.)
        del HEARD[:]
        xdotool("type", "ax")
        pump(lambda: len(changes("insert")) >= 2)
        check("typed", changes("insert"), [(10, "a"), (11, "x")])
        check("caret after typing", text.caretOffset, 12)
        # A multi-byte character put in by the reader itself.
        del HEARD[:]
        editor.queryEditableText().insertText(10, "ö", 1)
        pump(lambda: len(changes("insert")) >= 1)
        check("inserted by the reader", changes("insert"), [(10, "ö")])
        check("text after typing", text.getText(0, -1), loaded + "öax")
        del HEARD[:]
        xdotool("key", "ctrl+End")
        pump(lambda: text.caretOffset == 13)

        # Deleting: the character before the caret, then one before the NUL.
        del HEARD[:]
        xdotool("key", "BackSpace")
        pump(lambda: len(changes("delete")) >= 1)
        check("deleted", changes("delete"), [(12, "x")])
        text.setCaretOffset(5)
        xdotool("key", "BackSpace")
        pump(lambda: len(changes("delete")) >= 2)
        check("deleted the NUL", changes("delete")[1:], [(4, NUL)])
        check("text after deleting", text.getText(0, -1), "<p>é€</p>öa")
        check("character at 4 after deleting", text.getTextAtOffset(4, pyatspi.TEXT_BOUNDARY_CHAR)[0], "€")

        # Undo gives the NUL back, at its offset.
        del HEARD[:]
        xdotool("key", "ctrl+z")
        pump(lambda: len(changes("insert")) >= 1)
        check("undone", changes("insert"), [(4, NUL)])
        check("text after undo", text.getText(0, -1), loaded + "öa")
        check("characters after undo", text.characterCount, 12)
    finally:
        proc.kill()
        proc.wait()
    for f in failures:
        print("FAIL: " + f)
    print("%d of %d checks passed" % (len(checked) - len(failures), len(checked)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
