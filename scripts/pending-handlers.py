#!/usr/bin/env python3
"""The event handlers that are not built yet.

Without arguments: rewrites src/shell/pending.cpp with an empty body for
every handler declared in src/shell/handlers.inc (or as an event in a
procs.inc) that no other source file defines yet, and removes the file when
every handler is defined.

With --check (part of the test suite): fails when a handler has no
definition outside pending.cpp, or when a handler defined elsewhere has an
empty body without a comment right above it saying why it does nothing.
The handlers of pending.cpp are listed, as not built yet."""
import pathlib, re, sys

args = [a for a in sys.argv[1:] if not a.startswith("--")]
check = "--check" in sys.argv[1:]
root = pathlib.Path(args[0] if args else pathlib.Path(__file__).parent.parent)
src = root / "src"
pending = src / "shell" / "pending.cpp"
event = re.compile(r"_(Click|DblClick|Change|KeyPress|KeyDown|KeyUp|Mouse\w+|GotFocus|LostFocus|Load|Resize|Scroll|SelChange|EnterCell|LeaveCell|Paint)$")
decls = []
for inc in [src / "shell" / "handlers.inc", *sorted(src.rglob("procs.inc"))]:
    decls += [d for d in re.findall(r"^\s*void\s+(\w+)\(([^)]*)\);", inc.read_text(), re.M) if event.search(d[0])]
handlers = {name for name, _ in decls}

defined = set()
unexplained = []
empty = re.compile(r"^void Form1::(\w+)\([^)]*\)\s*\{\s*\}", re.M)
for f in sorted(src.rglob("*.cpp")):
    if f == pending:
        continue
    text = f.read_text(errors="replace")
    defined.update(re.findall(r"\bForm1::(\w+)\s*\(", text))
    lines = text.splitlines()
    for m in empty.finditer(text):
        if m.group(1) not in handlers:
            continue
        nr = text.count("\n", 0, m.start())
        # A run of empty handlers shares the comment above the first.
        above = nr - 1
        while above >= 0 and empty.match(lines[above]):
            above -= 1
        if above < 0 or not lines[above].lstrip().startswith("//"):
            unexplained.append(f"{f.relative_to(root)}:{nr + 1}: {m.group(1)} is empty with no comment saying why")

missing = sorted((d for d in decls if d[0] not in defined), key=lambda d: d[0].lower())

if check:
    for name, _ in missing:
        print(f"not built yet (src/shell/pending.cpp): {name}")
    for u in unexplained:
        print(u)
    if pending.exists():
        body = pending.read_text()
        stale = [n for n in re.findall(r"Form1::(\w+)\(", body) if n in defined]
        for n in stale:
            print(f"src/shell/pending.cpp: {n} is defined elsewhere too")
        if stale or {n for n, _ in missing} != set(re.findall(r"Form1::(\w+)\(", body)):
            print("src/shell/pending.cpp is out of date: run scripts/pending-handlers.py")
            sys.exit(1)
    elif missing:
        print("handlers without a definition: run scripts/pending-handlers.py")
        sys.exit(1)
    sys.exit(1 if unexplained else 0)

if not missing:
    if pending.exists():
        pending.unlink()
    sys.exit(0)
lines = ["// Handlers of commands that are not built yet: they do nothing.",
         '#include "shell/form1.h"', ""]
for name, decl in missing:
    params = ", ".join(re.sub(r"\s*\w+$", "", a.strip()) for a in decl.split(",")) if decl.strip() else ""
    lines.append(f"void Form1::{name}({params}) {{}}")
pending.write_text("\n".join(lines) + "\n")
