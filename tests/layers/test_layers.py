"""The include check on the real tree, and on small planted trees that it
must refuse: an upward include, a form's header from above, Qt in files/."""
import os
import subprocess
import sys
import tempfile

CHECK, ROOT = sys.argv[1], sys.argv[2]


def run(root):
    done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return done.returncode, done.stdout


def plant(files):
    root = tempfile.mkdtemp(prefix="layers-")
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            out.write(text)
    return root


failures = []
code, out = run(ROOT)
if code != 0:
    failures.append("the tree itself:\n" + out)

# (files, whether the check must pass, a text its report must hold)
CASES = [
    ({"files/DocFile.cpp": '#include "files/Errors.h"\n#include <string>\n',
      "platform/editor/Memo.cpp": '#include "files/DocFile.h"\n',
      "app/FPad.cpp": '#include "frames/FFrame.h"\n#include "ui_FPad.h"\n',
      "app/FPad.ui": ""}, True, ""),
    ({"files/DocFile.cpp": '#include "platform/editor/Memo.h"\n'}, False,
     "files/DocFile.cpp:1: includes platform/editor/Memo.h of platform/"),
    ({"util/MiscUnit.cpp": '\n#include "frames/FFrame.h"\n'}, False, "util/MiscUnit.cpp:2:"),
    ({"platform/widgets/Box.cpp": '#include "ui_FPad.h"\n', "app/FPad.ui": ""}, False,
     "includes ui_FPad.h of app/"),
    ({"files/SysSeam.cpp": "#include <QString>\n"}, False, "files/ stands below Qt"),
]
for files, passes, says in CASES:
    code, out = run(plant(files))
    if (code == 0) != passes or says not in out:
        failures.append(f"{sorted(files)}: exit {code}, expected {'pass' if passes else 'fail'} saying {says!r}:\n{out}")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
