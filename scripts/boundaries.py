#!/usr/bin/env python3
"""Checks the declared boundaries between the subsystem folders.

Every folder under src/ with a state.h owns the fields of the state struct
in it (a folder without one, such as sections/evaluation, belongs to the
nearest folder above it that has one). A folder may write the state of
another folder only when its state.h names that folder on its line

    // Writes the state of: model, loads

(the folders as paths under src/, separated by commas). This script reads
every source of every folder and fails when one writes a field of a folder
it has not declared, or declares a folder it no longer writes.

A write is an assignment (=, +=, ...), an increment or decrement, or a call
of a container's changing method (push_back, clear, ...) on the field, on an
element of it or on a member of an element; unqualified, as the procedures
of the main window write, or through `f.` / `form.` / `this->` in a
file-local helper. A field whose address is taken (`&x`) or that a
non-const reference is bound to (`int& n = x`) counts as written there, since
the check cannot follow the pointer or the reference. A field handed to a
procedure by reference is not seen, nor is a field's initializer in its
state.h.

It also fails on a procedure that a folder's procs.inc declares and no
source of that folder defines: a procedure lives in the folder whose state
it belongs to, and the note's table points there.

    scripts/boundaries.py            check; list each offending write
    scripts/boundaries.py --suggest  print each folder's line as the sources
                                     now need it
    scripts/boundaries.py --write    write those lines into the state.h files
                                     (then review the diff: each new folder
                                     on a line is a new dependency)
    scripts/boundaries.py --owners   list the fields that only one other
                                     folder writes (candidates to move there)
"""
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
DECLARATION = re.compile(r"^// Writes the state of:(.*)$", re.M)
ASSIGN = re.compile(r"\s*(?:[-+*/%|&^]|<<|>>)?=(?!=)|\s*(?:\+\+|--)")
CHANGING = {"push_back", "emplace_back", "pop_back", "clear", "resize", "erase", "insert",
            "assign", "fill", "swap", "append", "setRow", "setCol"}
REFS = {"f", "form", "this"}


def strip(text):
    """The source without comments, string and character literals."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            out.append(" ")
            i = n if j < 0 else j + 2
        elif c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def folders(root=ROOT):
    """Each folder with a state.h, as a path under src/."""
    found = []
    for d, _, files in os.walk(root):
        if "state.h" in files:
            found.append(os.path.relpath(d, root).replace(os.sep, "/"))
    return sorted(found)


def owners(root=ROOT):
    """The folder (a path under src/) that owns each field."""
    owner = {}
    for f in folders(root):
        for name in fields(os.path.join(root, f, "state.h")):
            owner[name] = f
    return owner


def declarations(root=ROOT):
    """The folders each folder declares on its line, as a set per folder."""
    declared = {}
    for f in folders(root):
        m = DECLARATION.search(open(os.path.join(root, f, "state.h"), encoding="utf-8").read())
        declared[f] = {x.strip() for x in m.group(1).split(",") if x.strip() not in ("", "none")} if m else set()
    return declared


def owner_of(path, known):
    """The folder a source belongs to: the deepest folder with a state.h above it."""
    d = os.path.dirname(path)
    while d:
        if d in known:
            return d
        d = os.path.dirname(d)
    return None


def fields(state_h):
    """The field names of the state struct in a state.h."""
    text = strip(open(state_h, encoding="utf-8").read())
    m = re.search(r"struct\s+\w+State\b[^{;]*\{", text)
    if not m:
        return set()
    depth, i = 1, m.end()
    body_start = i
    while depth and i < len(text):
        depth += {"{": 1, "}": -1}.get(text[i], 0)
        i += 1
    body = text[body_start:i - 1]
    names = set()
    for stmt in split_top(body, ";"):
        stmt = stmt.strip()
        if not stmt or re.match(r"(using|static|friend|typedef|struct|enum|class)\b", stmt) or "(" in stmt.split("=")[0] and not stmt.startswith("rt::"):
            continue
        for piece in split_top(re.sub(r"<[^<>]*(<[^<>]*>[^<>]*)*>", "", stmt), ","):
            piece = re.split(r"=|\{", piece)[0]
            words = re.findall(r"[^\W\d]\w*", piece)
            if words:
                names.add(words[-1])
    return names


def split_top(text, sep):
    """Splits at sep outside brackets and braces."""
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "([{<":
            depth += 1
        elif c in ")]}>":
            depth -= 1
        elif c == sep and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return parts


def skip_brackets(text, i):
    """Past a balanced (...) or [...] at i, else i."""
    if i >= len(text) or text[i] not in "([":
        return i
    close = {"(": ")", "[": "]"}[text[i]]
    depth, j = 0, i
    while j < len(text):
        if text[j] == text[i]:
            depth += 1
        elif text[j] == close:
            depth -= 1
            if depth == 0:
                return j + 1
        j += 1
    return j


def is_write(text, start, end):
    """Whether the field named at text[start:end] is written there."""
    before = text[max(0, start - 8):start]
    if re.search(r"(\+\+|--)\s*$", before):
        return True
    i = end
    while True:
        i = skip_brackets(text, i)
        m = re.match(r"\s*\.\s*(\w+)", text[i:])
        if not m:
            break
        if m.group(1) in CHANGING and text[i + m.end():].lstrip().startswith("("):
            return True
        i += m.end()
    return bool(ASSIGN.match(text, i))


def writes(path, owned):
    """(line, field) of every write of a field in `owned` in one source."""
    text = strip(open(path, encoding="utf-8").read())
    return writes_in(text, owned) + handles_in(text, owned)


POINTER = re.compile(r"(?<![\w)\]&])&\s*(?:(?:f|form|this)\s*(?:\.|->)\s*)?([^\W\d]\w*)\b(?!\s*[.(]|\s*->)")
NONCONST_POINTER = re.compile(r"(?<!const )\b(?!const\b)[\w:]+(?:<[^;]*>)?\s*\*")
REFERENCE = re.compile(r"(?<!const )\b(?!const\b)[\w:]+(?:<[^;]*>)?\s*&\s*[^\W\d]\w*\s*(?:=|:(?!:))\s*"
                       r"(?:(?:f|form|this)\s*(?:\.|->)\s*)?([^\W\d]\w*)\b(?!\s*[.(]|\s*->)")


def handles_in(text, owned):
    """(line, field) of every field in `owned` that a pointer to non-const
    declared in the same statement takes the address of (`int* p[] = {&x}`,
    `for (T* p : {&x, &y})`), or that a non-const reference is bound to
    (`int& n = x`, `for (double& v : x)`): a write through the pointer or the
    reference is a write of the field, which the check cannot follow, so the
    handle counts as one."""
    found = []
    for m in REFERENCE.finditer(text):
        if m.group(1) in owned:
            found.append((text.count("\n", 0, m.start()) + 1, m.group(1)))
    for m in POINTER.finditer(text):
        if m.group(1) not in owned:
            continue
        start = max(text.rfind(";", 0, m.start()), text.rfind("{\n", 0, m.start()), text.rfind("}", 0, m.start()))
        if NONCONST_POINTER.search(text[start + 1:m.start()]):
            found.append((text.count("\n", 0, m.start()) + 1, m.group(1)))
    return found


def writes_in(text, owned):
    """(line, field) of every write of a field in `owned` in a stripped text."""
    found = []
    for m in re.finditer(r"[^\W\d]\w*", text):
        name = m.group(0)
        if name not in owned:
            continue
        start = m.start()
        prefix = re.search(r"(\w+)\s*(\.|->)\s*$", text[max(0, start - 40):start])
        if prefix and prefix.group(1) not in REFS:
            continue
        if not prefix and re.search(r"(\.|->|::)\s*$", text[max(0, start - 4):start]):
            continue
        if is_write(text, start, m.end()):
            found.append((text.count("\n", 0, start) + 1, name))
    return found


def declared_procedures(procs_inc):
    """The names of the procedures a procs.inc declares (not those of the
    structs declared in it)."""
    text = strip(open(procs_inc, encoding="utf-8").read())
    text = re.sub(r"(?m)^\s*#.*$|\b(?:public|private|protected)\s*:|=\s*\{\s*\}", " ", text)
    names = set()
    for stmt in split_top(text, ";"):
        # A body defined in the class ends the statement before the next
        # declaration; that procedure is defined in the folder.
        stmt = stmt[stmt.rfind("}") + 1:].strip()
        m = re.match(r"(?s)^(?:(?:static|virtual|inline|explicit)\s+)*[\w:<>,&*\s]+?[\s&*]([^\W\d]\w*)\s*\(.*\)"
                     r"\s*(?:const)?\s*(?:override)?$", stmt)
        if m:
            names.add(m.group(1))
    return names


def misplaced_procedures(known):
    """Each procedure a folder's procs.inc declares must be defined in a
    source of that folder: a procedure lives with the state it belongs to."""
    defined = defaultdict(set)
    for d, _, files in os.walk(ROOT):
        for name in files:
            if name.endswith((".cpp", ".h")):
                path = os.path.join(d, name)
                rel = os.path.relpath(path, ROOT).replace(os.sep, "/")
                for m in re.finditer(r"\bForm1::([^\W\d]\w*)\s*\(", strip(open(path, encoding="utf-8").read())):
                    defined[m.group(1)].add(owner_of(rel, known))
    out = []
    for f in known:
        procs = os.path.join(ROOT, f, "procs.inc")
        if not os.path.isfile(procs):
            continue
        for name in sorted(declared_procedures(procs)):
            if f not in defined[name]:
                where = ", ".join(sorted(x for x in defined[name] if x)) or "no folder"
                out.append(f"src/{f}/procs.inc: declares {name}, which no source of {f} defines "
                           f"(defined in: {where})")
    return out


def main():
    known = folders()
    owner = owners()
    declared = declarations()

    offences = []
    needed = defaultdict(set)
    writers = defaultdict(set)
    for d, _, files in os.walk(ROOT):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h", ".inc")):
                continue
            path = os.path.join(d, name)
            rel = os.path.relpath(path, ROOT).replace(os.sep, "/")
            mine = owner_of(rel, known)
            if mine is None:
                continue
            for line, field in writes(path, owner):
                # A field's initializer in its state.h is no writer.
                if name != "state.h":
                    writers[field].add(mine)
                other = owner[field]
                if other == mine:
                    continue
                needed[mine].add(other)
                if other not in declared[mine]:
                    offences.append(f"src/{rel}:{line}: {mine} writes `{field}` of {other}, "
                                    f"not on the line of src/{mine}/state.h")

    if "--suggest" in sys.argv or "--write" in sys.argv:
        for f in known:
            line = f"// Writes the state of: {', '.join(sorted(needed[f])) or 'none'}"
            path = os.path.join(ROOT, f, "state.h")
            if "--write" in sys.argv:
                text = open(path, encoding="utf-8").read()
                if DECLARATION.search(text):
                    text = DECLARATION.sub(line, text, count=1)
                else:
                    text = line + "\n" + text
                with open(path, "w", encoding="utf-8") as out:
                    out.write(text)
            else:
                print(f"src/{f}/state.h: {line}")
        return 0
    if "--owners" in sys.argv:
        for field in sorted(writers):
            w = writers[field]
            if len(w) == 1 and owner[field] not in w:
                print(f"`{field}` of {owner[field]} is written only by {next(iter(w))}")
        return 0

    for f in known:
        for other in sorted(declared[f] - needed[f]):
            if other not in known:
                offences.append(f"src/{f}/state.h: declares {other}, which is no folder with a state.h")
            else:
                offences.append(f"src/{f}/state.h: declares {other}, whose state it no longer writes")
    misplaced = misplaced_procedures(known)
    for o in offences + misplaced:
        print(o)
    if misplaced:
        print(f"boundaries: {len(misplaced)} procedures declared in one folder and defined in another; "
              f"declare each in the procs.inc of the folder whose source defines it")
    if offences:
        print(f"boundaries: {len(offences)} undeclared or stale; call a procedure of the folder "
              f"instead, or declare the writes: scripts/boundaries.py --write updates the "
              f"'// Writes the state of:' line of each state.h")
        return 1
    if misplaced:
        return 1
    total = sum(len(v) for v in declared.values())
    print(f"boundaries: {len(known)} folders, {total} declared writes into other folders, all kept; "
          f"every procedure defined in the folder that declares it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
