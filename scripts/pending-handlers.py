#!/usr/bin/env python3
"""Rewrites src/shell/pending.cpp: an empty body for every handler declared
in src/shell/handlers.inc (or as an event in a procs.inc) that no other source file defines yet."""
import pathlib, re, sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
src = root / "src"
pending = src / "shell" / "pending.cpp"
event = re.compile(r"_(Click|DblClick|Change|KeyPress|KeyDown|KeyUp|Mouse\w+|GotFocus|LostFocus|Load|Resize|Scroll|SelChange|EnterCell|LeaveCell|Paint)$")
decls = []
for inc in [src / "shell" / "handlers.inc", *sorted(src.rglob("procs.inc"))]:
    decls += [d for d in re.findall(r"^\s*void\s+(\w+)\(([^)]*)\);", inc.read_text(), re.M) if event.search(d[0])]
defined = set()
for f in src.rglob("*.cpp"):
    if f == pending:
        continue
    defined.update(re.findall(r"\bForm1::(\w+)\s*\(", f.read_text(errors="replace")))
lines = ["// Handlers of commands that are not built yet: they do nothing.",
         '#include "shell/form1.h"', ""]
for name, args in sorted(decls, key=lambda d: d[0].lower()):
    if name not in defined:
        params = ", ".join(re.sub(r"\s*\w+$", "", a.strip()) for a in args.split(",")) if args.strip() else ""
        lines.append(f"void Form1::{name}({params}) {{}}")
pending.write_text("\n".join(lines) + "\n")
