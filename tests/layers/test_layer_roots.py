"""The compiler keeps the layers in order: a source of a layer's library,
compiled as the build compiles it (its command in compile_commands.json),
finds the headers of its own layer and of those below it, and does not find
a header of a layer above: not by its path, nor a form's generated header.

Usage: test_layer_roots.py BUILD-DIR
"""
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

BUILD = sys.argv[1]

# (the program whose compile command is used, a header, whether it is found)
CASES = [
    ("orvane_files", "files/DocFile.h", True),
    ("orvane_files", "platform/editor/Memo.h", False),
    ("orvane_files", "app/FPad.h", False),
    ("orvane_platform", "files/Errors.h", True),
    ("orvane_platform", "platform/editor/Memo.h", True),
    ("orvane_platform", "util/MiscUnit.h", False),
    ("orvane_platform", "frames/FFrame.h", False),
    ("orvane_platform", "ui_HtmFrame.h", False),
    ("orvane_webview", "platform/preview/WebEngine.h", True),
    ("orvane_webview", "util/MiscUnit.h", False),
    ("orvane_util", "util/MiscUnit.h", True),
    ("orvane_util", "frames/FFrame.h", False),
    ("orvane_frames", "frames/FFrame.h", True),
    ("orvane_frames", "ui_HtmFrame.h", True),
    ("orvane_frames", "app/FPad.h", False),
    ("orvane_frames", "ui_FPad.h", False),
    ("orvane_checker", "frames/problems/TidyCheck.h", True),
    ("orvane_checker", "app/FPad.h", False),
    ("orvane_app", "app/FPad.h", True),
    ("orvane_app", "ui_FPad.h", True),
    # Tests and benchmarks may include any layer.
    ("a test", "app/FPad.h", True),
    ("a test", "ui_FPad.h", True),
    ("a test", "files/DocFile.h", True),
]

OBJECT = re.compile(r"CMakeFiles/([^/]+)\.dir/")


def commands():
    """The program -> one compile command of a source of its own (not one
    that moc or uic made), as an argument list and its directory."""
    found = {}
    with open(os.path.join(BUILD, "compile_commands.json")) as listing:
        entries = json.load(listing)
    for entry in entries:
        args = shlex.split(entry["command"])
        if "-o" not in args or "_autogen" in entry["file"]:
            continue
        obj = args[args.index("-o") + 1]
        match = OBJECT.search(obj)
        if not match:
            continue
        name = match.group(1)
        if name.startswith("tst_") and obj.startswith("tests/"):
            found.setdefault("a test", (args, entry["directory"]))
        found.setdefault(name, (args, entry["directory"]))
    return found


def compile_only(args, directory, source):
    """The command with its source replaced by SOURCE, checked and not
    compiled: no object, no dependency file."""
    out = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-MD", "-MMD"):
            continue
        out.append(arg)
    out += ["-fsyntax-only", source]
    return subprocess.run(out, cwd=directory, capture_output=True, text=True)


def main():
    found = commands()
    failures = []
    probes = tempfile.mkdtemp(prefix="layer-roots-")
    for number, (program, header, reachable) in enumerate(CASES):
        if program not in found:
            failures.append(f"{program}: no compile command in {BUILD}/compile_commands.json")
            continue
        # A folder of its own: a quoted include looks beside the source first.
        source = os.path.join(probes, f"probe{number}.cpp")
        with open(source, "w") as out:
            out.write(f'#include "{header}"\n')
        args, directory = found[program]
        done = compile_only(args, directory, source)
        said = done.stderr
        if reachable and done.returncode != 0:
            failures.append(f"{program} does not compile #include \"{header}\":\n{said}")
        elif not reachable:
            # GCC's words, and clang's.
            missing = f"{header}: No such file or directory" in said or f"'{header}' file not found" in said
            if done.returncode == 0 or not missing:
                failures.append(f"{program} reaches up to \"{header}\" (exit {done.returncode}):\n{said}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
