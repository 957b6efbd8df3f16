#!/usr/bin/env python3
"""Checks that the files and procedures the documents name exist.

docs/ARCHITECTURE.md tells a newcomer where things live and which way a
command runs through the code; README.md names the folders and scripts. When
code moves, these notes must move with it. This script reads the names in
backticks and fails on one that the sources no longer have:

- a path (`src/run/run.cpp`, `tests/support/`, `scripts/boundaries.py`), and
  a bare file name (`controls.h`), which must exist somewhere in the tree;
- a step `file:procedure` (`loads/trap.cpp:Form1::trap_Click`, the file
  under src/ unless its path starts at the root), whose file must define the
  procedure;
- a qualified procedure (`EventGate::run`, `ui::Control::userClick`), which
  some source must define;
- a row of the folder table: each procedure before a file in parentheses,
  `run_Click` and `korning` (`run.cpp`), must be defined in that file of
  the row's folder (unqualified names are members of Form1).

Paths of build output (build/, build-*/) and of the user's machine are not
checked.

    scripts/docrefs.py [root]
"""
import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
DOCS = ["docs/ARCHITECTURE.md", "README.md"]
TOP = ("src/", "tests/", "scripts/", "bench/", "fuzz/", "docs/", ".ci/")
SOURCE = re.compile(r"^[\w./-]+\.(?:cpp|h|inc|py|sh|md|txt)$")
QUALIFIED = re.compile(r"^(?:[A-Za-z_]\w*::)+[^\W\d]\w*$")
NAMESPACES = {"ui", "rt", "app", "analys", "texts"}
# Files the documents name that exist only at times: the bodies of the
# handlers not built yet, written by scripts/pending-handlers.py.
TRANSIENT = {"src/shell/pending.cpp"}

_texts = {}


def text(rel):
    if rel not in _texts:
        with open(os.path.join(ROOT, rel), encoding="utf-8", errors="replace") as fh:
            _texts[rel] = fh.read()
    return _texts[rel]


def tree():
    """Every file of the tree relative to ROOT, without .git and build output."""
    out = []
    for d, dirs, files in os.walk(ROOT):
        rel = os.path.relpath(d, ROOT)
        dirs[:] = [x for x in dirs if x != ".git" and not (rel == "." and x.startswith("build"))]
        out += [os.path.normpath(os.path.join(rel, f)).replace(os.sep, "/") for f in files]
    return out


FILES = tree()
SOURCES = [f for f in FILES if f.endswith((".cpp", ".h", ".inc"))]


def defines(src, name):
    """Whether the source text defines the procedure, e.g. "Form1::kör",
    "ui::Control::userClick", "rt::step" or "main"."""
    parts = name.split("::")
    while len(parts) > 1 and parts[0] in NAMESPACES:
        parts = parts[1:]
    last = re.escape(parts[-1])
    if len(parts) > 1:
        # Defined out of its class, or inline in the class's own body.
        if re.search(r"\b" + re.escape(parts[-2]) + r"::" + last + r"\s*\(", src):
            return True
        body = re.search(r"\b(?:class|struct)\s+" + re.escape(parts[-2]) + r"\b[^;{]*\{", src)
        return bool(body) and re.search(r"\b" + last + r"\b", src[body.end():]) is not None
    return re.search(r"^[ \t]*(?:template\s*<[^>]*>\s*)?(?:\[\[\w+\]\]\s*)?(?:[\w:<>,&*]+[ \t]+)+[&*]?" + last +
                     r"\s*\(", src, re.M) is not None


def path_exists(token, bases):
    if "/" not in token:
        return any(f.rsplit("/", 1)[-1] == token for f in FILES)
    for base in bases:
        p = os.path.join(ROOT, base, token)
        if os.path.exists(p):
            return True
    return False


def check_table_row(cells, doc, line, errors):
    folder = cells[0].strip("` ")
    if not folder.startswith("src/"):
        return
    if not os.path.isdir(os.path.join(ROOT, folder)):
        errors.append(f"{doc}:{line}: no folder {folder}")
        return
    waiting = []
    for token in re.findall(r"`([^`]+)`", cells[2]):
        if SOURCE.match(token):
            rel = os.path.join(folder, token).replace(os.sep, "/")
            if not os.path.isfile(os.path.join(ROOT, rel)):
                errors.append(f"{doc}:{line}: no file {rel}")
            else:
                for name in waiting:
                    full = name if "::" in name or name == "main" else "Form1::" + name
                    if not defines(text(rel), full):
                        errors.append(f"{doc}:{line}: {rel} does not define {full}")
            waiting = []
        else:
            waiting.append(token)
    if waiting:
        errors.append(f"{doc}:{line}: no file given for {', '.join(waiting)}")


def check_token(token, doc, line, errors):
    if token.startswith(("build/", "build-", "/", "~", "$", "std::")) or any(c in token for c in " <>") \
            or "..." in token or token in TRANSIENT:
        return
    step = re.match(r"^([\w./-]+\.(?:cpp|h|inc)):([\w:]+)$", token)
    if step:
        rel = step.group(1) if step.group(1).startswith(TOP) else "src/" + step.group(1)
        if not os.path.isfile(os.path.join(ROOT, rel)):
            errors.append(f"{doc}:{line}: no file {rel}")
        elif not defines(text(rel), step.group(2)):
            errors.append(f"{doc}:{line}: {rel} does not define {step.group(2)}")
    elif token.startswith(TOP) or SOURCE.match(token):
        if not path_exists(token, [".", "src"]):
            errors.append(f"{doc}:{line}: no file or folder {token}")
    elif QUALIFIED.match(token) and token.split("::")[-1][:1].islower() or token.endswith("_Click"):
        name = token if "::" in token else "Form1::" + token
        if not any(defines(text(f), name) for f in SOURCES):
            errors.append(f"{doc}:{line}: no source defines {name}")


def main():
    errors = []
    for doc in DOCS:
        for n, row in enumerate(text(doc).splitlines(), 1):
            cells = [c.strip() for c in row.strip().strip("|").split("|")] if row.startswith("| `src/") else []
            if len(cells) == 3:
                check_table_row(cells, doc, n, errors)
                continue
            for token in re.findall(r"`([^`\n]+)`", row):
                check_token(token, doc, n, errors)
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
