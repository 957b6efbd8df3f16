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
file-local helper. The check cannot follow a pointer or a reference, so
a handle counts as a write where it is made: a field whose address a
pointer to non-const takes (`double* p[] = {&x}`), that a non-const
reference is bound to (`int& n = x`), that a function returning pointers
to non-const or a non-const reference hands out (`return {&x, &y};`), or
that is handed, whole or an element or member of it, to a parameter that
is a non-const reference (`skala(hi, lo, momskala)` with `double& s`; the
parameters are read from the definitions and declarations of the sources,
of every function of the name that takes that many arguments). A field's
initializer in its state.h is no write.

It also fails on a procedure that a folder's procs.inc declares and no
source of that folder defines: a procedure lives in the folder whose state
it belongs to, and the note's table points there.

Four rules came after much code was written; scripts/boundaries-known.txt
lists the cases that were there before them, one line each with its
reason, and a new case fails:

- a field that some source writes and none reads;
- a field that one folder alone writes, and not the folder that owns it:
  it moves to the folder that writes it, or a procedure of its owner
  writes it;
- a control whose value, text, tick, visibility or enabled state a folder
  sets though another folder owns it (the owner ends the control's line in
  src/shell/controls.inc); the other folder calls a procedure of the owner.
  The known list gives each folder and control the number of places that
  set it, so a new place on a known pair fails as a new pair does;
- a procedure of a procs.inc that one source alone names (the tests'
  sources counted): it is a free function in that file's anonymous
  namespace instead.

A known line that no longer holds, or a number of places above the places
found, fails too, so that no case mended leaves room for a new one.

The loads the user typed are data that no calculation writes: the direct
loads' tables and counts, the curvatures, the normal forces and the counts
of the load grids (USER_LOADS). A run builds each load case as a value
(`lastfallet` and the loads folder's builders), so a write of one of these
fields from run/ or analysis/ fails, declared or not.

    scripts/boundaries.py            check; list each offending write
    scripts/boundaries.py --suggest  print each folder's line as the sources
                                     now need it
    scripts/boundaries.py --write    write those lines into the state.h files
                                     (then review the diff: each new folder
                                     on a line is a new dependency)
    scripts/boundaries.py --owners   list the fields that only one other
                                     folder writes (candidates to move there)
    scripts/boundaries.py --prune    check, take the known lines that no
                                     longer hold out of the known file and
                                     lower each number of places to those
                                     found
    scripts/boundaries.py --figures  count the write-only fields, the fields
                                     written only by another folder, the
                                     control setters from another folder and
                                     the one-file procedures (--figures and
                                     --owners see the writes the check sees)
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


# A comment, or a string or character literal (to the end of the text when
# it is not closed).
_NOT_CODE = re.compile(r"//[^\n]*|/\*.*?(?:\*/|\Z)|\"(?:\\.|[^\"\\])*(?:\"|\Z)|'(?:\\.|[^'\\])*(?:'|\Z)", re.S)


def _not_code(m):
    t = m.group(0)
    return "" if t.startswith("//") else " " if t.startswith("/*") else t[0] * 2


def strip(text):
    """The source without comments, string and character literals."""
    return _NOT_CODE.sub(_not_code, text)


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
    before = text[max(0, start - 16):start]
    if re.search(r"(\+\+|--)\s*(?:(?:f|form|this)\s*(?:\.|->)\s*)?$", before):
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
    return all_writes_in(strip(open(path, encoding="utf-8").read()), owned)


def all_writes_in(text, owned):
    """(line, field) of every write the check sees in a stripped text: an
    assignment or a changing call, a handle, a non-const reference argument."""
    return writes_in(text, owned) + handles_in(text, owned) + arguments_in(text, owned)


POINTER = re.compile(r"(?<![\w)\]&])&\s*(?:(?:f|form|this)\s*(?:\.|->)\s*)?([^\W\d]\w*)\b(?!\s*[.(]|\s*->)")
NONCONST_POINTER = re.compile(r"(?<!const )\b(?!const\b)[\w:]+(?:<[^;]*>)?\s*\*")
REFERENCE = re.compile(r"(?<!const )\b(?!const\b)[\w:]+(?:<[^;]*>)?\s*&\s*[^\W\d]\w*\s*(?:=|:(?!:))\s*"
                       r"(?:(?:f|form|this)\s*(?:\.|->)\s*)?([^\W\d]\w*)\b(?!\s*[.(]|\s*->)")


def handles_in(text, owned):
    """(line, field) of every field in `owned` that a pointer to non-const
    declared in the same statement takes the address of (`int* p[] = {&x}`,
    `for (T* p : {&x, &y})`), or that a non-const reference is bound to
    (`int& n = x`, `for (double& v : x)`), or that a function returning
    pointers to non-const or a non-const reference hands out
    (`std::array<double*, 7> grupp() { return {&x, &y}; }`,
    `double& cell() { return x(1); }`): a write through the pointer or the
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
        statement = text[start + 1:m.start()]
        if NONCONST_POINTER.search(statement) or (
                re.search(r"\breturn\b", statement) and NONCONST_POINTER.search(returned_type(text, m.start()))):
            found.append((text.count("\n", 0, m.start()) + 1, m.group(1)))
    for m in RETURNED.finditer(text):
        if m.group(1) in owned and NONCONST_REFERENCE.search(returned_type(text, m.start())):
            found.append((text.count("\n", 0, m.start()) + 1, m.group(1)))
    return found


RETURNED = re.compile(r"\breturn\s+(?:(?:f|form|this)\s*(?:\.|->)\s*)?([^\W\d]\w*)\b(?!\s*(?:\.|->|\())")
NONCONST_REFERENCE = re.compile(r"(?<!const )\b(?!const\b)[\w:]+(?:<[^;]*>)?\s*&(?!&)\s*$")
CONTROL_WORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof", "noexcept",
                 "static_cast", "const_cast", "reinterpret_cast", "dynamic_cast", "typeid", "else", "new",
                 "delete", "throw", "case", "do", "goto", "co_return", "co_yield", "co_await", "using",
                 "operator", "defined"}


def returned_type(text, pos):
    """The declared return type of the function or lambda whose body holds
    text[pos] ("" where none is declared or none encloses it)."""
    depth, j = 0, pos
    while j > 0:
        j -= 1
        if text[j] == "}":
            depth += 1
        elif text[j] == "{" and depth:
            depth -= 1
        elif text[j] == "{":
            head = text[:j].rstrip()
            m = re.search(r"\)\s*(?:(?:const|noexcept|override|mutable|final)\s*)*(?:->\s*([^{};()]*?))?\s*$", head)
            if not m:
                continue
            close = head.rfind(")", 0, m.start() + 1)
            depth2, k = 0, close
            while k >= 0:
                depth2 += {")": 1, "(": -1}.get(head[k], 0)
                if depth2 == 0:
                    break
                k -= 1
            before = head[:k].rstrip()
            word = re.search(r"([^\W\d]\w*)$", before)
            if word and word.group(1) in CONTROL_WORDS:
                continue
            if m.group(1):
                return m.group(1)
            if before.endswith("]") or not word:
                return ""
            stmt = max(before.rfind(";"), before.rfind("{"), before.rfind("}"), before.rfind(":\n"))
            return re.sub(r"(?:[\w]+::)*[^\W\d]\w*$", "", before[stmt + 1:]).strip()
    return ""


def split_arguments(text):
    """Splits an argument list at the commas outside brackets."""
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return parts


PARAMETER = re.compile(r"(?s)([\w:\s<>,*]*\w[\w:\s<>,*]*)(?<!&)&\s*[^\W\d]\w*\s*")
LAMBDA = re.compile(r"\b([^\W\d]\w*)\s*=\s*\[[^\[\]]*\]\s*\(")
# Library calls that write an argument: the positions written.
LIBRARY_REFERENCES = {"swap": [(2, 2, {0, 1})], "getline": [(2, 3, {1})], "exchange": [(2, 2, {0})]}
_references = None


def reference_parameters():
    """For each function or lambda name of the program's sources, its
    signatures that have parameters that are non-const references: (fewest
    arguments, most arguments, the positions of those parameters)."""
    global _references
    if _references is not None:
        return _references
    refs = defaultdict(list)
    refs.update({name: list(s) for name, s in LIBRARY_REFERENCES.items()})
    for _, text in sources():
        heads = [(m.group(1), m.end() - 1) for m in LAMBDA.finditer(text)]
        for m in re.finditer(r"([^\W\d]\w*)\s*\(", text):
            before = text[max(0, m.start() - 80):m.start()]
            word = re.search(r"([^\W\d]\w*)\s*(?:[*&]\s*)*(?:[\w]+::)*$", before)
            if m.group(1) in CONTROL_WORDS or not re.search(r"(?:[\w>]\s+|[*&]\s*|::)$", before):
                continue
            if word and word.group(1) in CONTROL_WORDS:
                continue
            heads.append((m.group(1), m.end() - 1))
        for name, open_ in heads:
            close = skip_brackets(text, open_)
            if not re.match(r"\s*(?:(?:const|noexcept|override|mutable|final)\s*)*(?:->[^{;]*)?[{;:=]",
                            text[close:]):
                continue
            params = [p for p in split_arguments(text[open_ + 1:close - 1]) if p.strip()]
            positions, fewest = set(), 0
            for i, p in enumerate(params):
                parts = re.split(r"(?<![=!<>])=(?!=)", p)
                if len(parts) == 1 and p.strip() != "...":
                    fewest = i + 1
                t = PARAMETER.fullmatch(parts[0])
                if t and not re.search(r"\bconst\b", t.group(1)):
                    positions.add(i)
            if positions:
                most = 10 ** 6 if any(p.strip().endswith("...") for p in params) else len(params)
                refs[name].append((fewest, most, positions))
    _references = refs
    return refs


FIELD_EXPRESSION = re.compile(r"\s*(?:(?:f|form|this)\s*(?:\.|->)\s*)?([^\W\d]\w*)")


def arguments_in(text, owned):
    """(line, field) of every field in `owned`, or element or member of one,
    handed as an argument to a parameter that is a non-const reference
    (`diagramskala(hi, lo, h, momskala, momnoll)` with `double& skala,
    double& noll`): the callee may write it, so the call counts as a write."""
    refs = reference_parameters()
    found = []
    for m in re.finditer(r"([^\W\d]\w*)\s*\(", text):
        if m.group(1) not in refs:
            continue
        prefix = re.search(r"(\w+)\s*(?:\.|->)\s*$", text[max(0, m.start() - 40):m.start()])
        if prefix and prefix.group(1) not in REFS:
            continue
        close = skip_brackets(text, m.end() - 1)
        args = split_arguments(text[m.end():close - 1])
        n = len(args) if any(a.strip() for a in args) else 0
        written = set()
        for fewest, most, positions in refs[m.group(1)]:
            if fewest <= n <= most:
                written |= positions
        offset = m.end()
        for i, arg in enumerate(args):
            if i in written:
                a = FIELD_EXPRESSION.match(arg)
                if a and a.group(1) in owned:
                    k = a.end()
                    while True:
                        k = skip_brackets(arg, len(arg) - len(arg[k:].lstrip()))
                        member = re.match(r"\s*\.\s*\w+", arg[k:])
                        if not member:
                            break
                        k += member.end()
                    if not arg[k:].strip():
                        found.append((text.count("\n", 0, offset) + 1, a.group(1)))
            offset += len(arg) + 1
    return found


def uses_in(text, owned):
    """(line, field, written) of every use of a field in `owned` in a
    stripped text: unqualified or through `f.` / `form.` / `this->`."""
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
        found.append((text.count("\n", 0, start) + 1, name, is_write(text, start, m.end())))
    return found


def writes_in(text, owned):
    """(line, field) of every write of a field in `owned` in a stripped text."""
    return [(line, name) for line, name, written in uses_in(text, owned) if written]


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


KNOWN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "boundaries-known.txt")
TESTS = os.path.join(ROOT, "..", "tests")
CONTROLS = os.path.join(ROOT, "shell", "controls.inc")
CONTROL_LINE = re.compile(r"^ui::\w+\s+([^\W\d]\w*)\{controls\b[^\n]*?;(?:\s*//\s*(\S+))?[ \t]*$", re.M)
SETTERS = {"setValue", "setText", "setChecked", "setVisible", "setEnabled", "setListIndex"}
# Sources of another window, whose controls of the same names are its own.
OTHER_WINDOWS = {"help/form3.cpp", "help/form3.h"}


def sources(root=ROOT):
    """(path under root, text without comments and literals) of every source."""
    for d, _, files in sorted(os.walk(root)):
        for name in sorted(files):
            if name.endswith((".cpp", ".h", ".inc")):
                path = os.path.join(d, name)
                yield (os.path.relpath(path, root).replace(os.sep, "/"),
                       strip(open(path, encoding="utf-8").read()))


def known_lists():
    """The lists of scripts/boundaries-known.txt: section -> {entry: count}.
    An entry is a line without its comment; a line of [control-setters]
    ends with the number of places, which the entry leaves out (the other
    lists count 1)."""
    lists, section = defaultdict(dict), None
    if os.path.isfile(KNOWN):
        for line in open(KNOWN, encoding="utf-8"):
            line = line.split("#")[0].strip()
            if line.startswith("[") and line.endswith("]"):
                section = line[1:-1]
            elif line and section:
                words = line.split()
                count = 1
                if section == COUNTED and words[-1].isdigit():
                    count = int(words.pop())
                lists[section][" ".join(words)] = count
    return lists


COUNTED = "control-setters"


def write_only(owner, known):
    """The fields some source writes and none reads (a field's initializer
    in its state.h is neither). A read in src/app/, which shows the window
    from the fields (`form_.huvudsynlig`), counts too."""
    written, read = set(), set()
    for rel, text in sources():
        if rel.endswith("/state.h"):
            continue
        if owner_of(rel, known) is None:
            if rel.startswith("app/"):
                read.update(m.group(1) for m in re.finditer(r"\bform_?\s*(?:\.|->)\s*([^\W\d]\w*)", text)
                            if m.group(1) in owner)
            continue
        for _, name, is_written in uses_in(text, owner):
            (written if is_written else read).add(name)
    return sorted(written - read)


def control_owners():
    """The folder that owns each control: the last word of its line in
    controls.inc (None where the line names none)."""
    text = open(CONTROLS, encoding="utf-8").read()
    return {m.group(1): m.group(2) for m in CONTROL_LINE.finditer(text)}


def control_setters(known, ctl_owner):
    """(path, line, folder, control) of every call that sets a control's
    value, text, tick, visibility or enabled state."""
    found = []
    call = re.compile(r"(?:\b(\w+)\s*(?:\.|->)\s*)?\b([^\W\d]\w*)\s*\.\s*(\w+)\s*\(")
    for rel, text in sources():
        mine = owner_of(rel, known)
        if mine is None or rel in OTHER_WINDOWS:
            continue
        for m in call.finditer(text):
            if m.group(3) in SETTERS and m.group(2) in ctl_owner and (m.group(1) is None or m.group(1) in REFS):
                found.append((rel, text.count("\n", 0, m.start()) + 1, mine, m.group(2)))
    return found


def one_file_procedures(known):
    """(folder, procedure, source) of each procedure a procs.inc declares that
    one source alone names, among the program's and the tests' sources."""
    declared = {}
    for f in known:
        procs = os.path.join(ROOT, f, "procs.inc")
        if os.path.isfile(procs):
            for name in declared_procedures(procs):
                declared[name] = f
    users = defaultdict(set)
    for root, tag in ((ROOT, "src/"), (TESTS, "tests/")):
        for rel, text in sources(root):
            if rel.endswith("procs.inc") and tag == "src/":
                continue
            for m in re.finditer(r"[^\W\d]\w*", text):
                if m.group(0) in declared:
                    users[m.group(0)].add(tag + rel)
    return sorted((declared[n], n, next(iter(users[n]))) for n in declared if len(users[n]) == 1)


def field_writers(known, owner):
    """The folders that write each field, as the check sees a write: an
    assignment or a changing call, a handle, a non-const reference argument;
    in every source but the state.h files, whose initializers write nothing."""
    writers = defaultdict(set)
    for rel, text in sources():
        mine = owner_of(rel, known)
        if mine is None or rel.endswith("/state.h"):
            continue
        for _, field in all_writes_in(text, owner):
            writers[field].add(mine)
    return writers


def foreign_fields(writers, owner):
    """{field: folder} of the fields that one folder alone writes, and it is
    not the folder that owns them."""
    return {x: next(iter(w)) for x, w in writers.items() if len(w) == 1 and owner[x] not in w}


def crossing_setters(known, ctl_owner):
    """{(folder, control): [(path, line)]} of the control setters from a
    folder that does not own the control."""
    pairs = defaultdict(list)
    for rel, line, mine, ctl in control_setters(known, ctl_owner):
        theirs = ctl_owner.get(ctl)
        if theirs is not None and theirs != mine:
            pairs[(mine, ctl)].append((rel, line))
    return pairs


def figures(known, owner, ctl_owner, writers):
    """The four counts the boundaries are measured by."""
    setters = control_setters(known, ctl_owner)
    crossing = crossing_setters(known, ctl_owner)
    print(f"fields written but never read: {len(write_only(owner, known))}")
    print(f"fields written only by another folder: {len(foreign_fields(writers, owner))}")
    print(f"control setters from another folder: {sum(len(v) for v in crossing.values())} of {len(setters)} "
          f"({len(crossing)} pairs of a folder and a control, "
          f"{len({(f, ctl_owner[c]) for f, c in crossing})} folder pairs)")
    print(f"procedures of a procs.inc named in one source only: {len(one_file_procedures(known))}")


def owned_rules(known, owner, writers):
    """The offences against the rules that the known lists keep for the code
    written before them: a field written and never read, a field written
    only by another folder, a control set by a folder that does not own it,
    a procedure of a procs.inc that one source alone uses. Returns
    (offences, stale known entries); a stale entry is a line whose case is
    gone, or a count of places above the places found."""
    lists = known_lists()
    offences, stale = [], []
    found = set(write_only(owner, known))
    for name in sorted(found - set(lists["write-only"])):
        offences.append(f"src/{owner[name]}/state.h: `{name}` is written and never read; "
                        f"delete it, or read it where it is meant to act")
    stale += [("write-only", x, 0) for x in sorted(set(lists["write-only"]) - found)]

    foreign = foreign_fields(writers, owner)
    for name in sorted(set(foreign) - set(lists["written-by-another-folder"])):
        offences.append(f"src/{owner[name]}/state.h: `{name}` is written only by {foreign[name]}; move its "
                        f"declaration into src/{foreign[name]}/state.h, or let a procedure of "
                        f"{owner[name]} write it")
    stale += [("written-by-another-folder", x, 0)
              for x in sorted(set(lists["written-by-another-folder"]) - set(foreign))]

    ctl_owner = control_owners()
    text = open(CONTROLS, encoding="utf-8").read()
    for m in re.finditer(r"^ui::\w+\s+(\w+)\{controls\b.*$", text, re.M):
        if ctl_owner.get(m.group(1)) not in known:
            offences.append(f"src/shell/controls.inc: `{m.group(1)}` names no owning folder at the "
                            f"end of its line")
    crossing = crossing_setters(known, ctl_owner)
    allowed = lists[COUNTED]
    for (mine, ctl), places in sorted(crossing.items()):
        k = allowed.get(f"{mine} {ctl}", 0)
        if len(places) > k:
            theirs = ctl_owner[ctl]
            for rel, line in places:
                offences.append(f"src/{rel}:{line}: {mine} sets the control `{ctl}` of {theirs} "
                                f"(places: {len(places)}, known: {k}); call a procedure of {theirs} instead")
    for pair, k in sorted(allowed.items()):
        mine, _, ctl = pair.rpartition(" ")
        n = len(crossing.get((mine, ctl), []))
        if n < k:
            stale.append((COUNTED, pair, n))

    ones = {n: (f, src) for f, n, src in one_file_procedures(known)}
    for name in sorted(set(ones) - set(lists["one-file-procedures"])):
        f, src = ones[name]
        offences.append(f"src/{f}/procs.inc: `{name}` is used in {src} alone; make it a free "
                        f"function in that file's anonymous namespace")
    stale += [("one-file-procedures", x, 0) for x in sorted(set(lists["one-file-procedures"]) - set(ones))]
    return offences, stale


def prune(stale):
    """Takes the known lines that no longer hold out of the known file, and
    lowers each count of places to the places found."""
    gone = {(section, entry): n for section, entry, n in stale}
    out, section = [], None
    for line in open(KNOWN, encoding="utf-8"):
        entry, hash_, comment = line.partition("#")
        entry = entry.strip()
        if entry.startswith("[") and entry.endswith("]"):
            section = entry[1:-1]
        elif entry:
            words = entry.split()
            if section == COUNTED and words[-1].isdigit():
                words.pop()
            n = gone.get((section, " ".join(words)))
            if n == 0:
                continue
            if n is not None:
                line = f"{' '.join(words)} {n}" + (f"  #{comment}" if hash_ else "\n")
        out.append(line)
    with open(KNOWN, "w", encoding="utf-8") as f:
        f.writelines(out)


# The user's loads, which no calculation writes (see the docstring).
USER_LOADS = {"trapl", "ntrap", "ntrapg1", "ntrapg2", "parabl", "npara", "plastl", "nplast", "nplastg1",
              "nplastg2", "pmoml", "npmom", "pm1grp", "pl2grp", "krokl", "nkrok", "normkr1", "normkr2",
              "nrader1", "nrader2", "nrader5", "egentyngd", "negegen"}
CALCULATION = ("run", "analysis")


def user_load_writes(owner):
    """Each write of a user's load from the calculation's folders."""
    found = []
    fields = {f for f in USER_LOADS if owner.get(f) == "loads"}
    for rel, text in sources():
        if rel.split("/")[0] not in CALCULATION:
            continue
        for line, field in writes_in(text, fields):
            found.append(f"src/{rel}:{line}: the calculation writes `{field}`, a load the user typed: build the "
                         f"case as a value (lastfallet) instead")
    return found


def main():
    known = folders()
    owner = owners()
    declared = declarations()

    offences = []
    needed = defaultdict(set)
    for rel, text in sources():
        mine = owner_of(rel, known)
        if mine is None:
            continue
        for line, field in all_writes_in(text, owner):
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
    writers = field_writers(known, owner)
    if "--figures" in sys.argv:
        figures(known, owner, control_owners(), writers)
        return 0
    if "--owners" in sys.argv:
        for field, folder in sorted(foreign_fields(writers, owner).items()):
            print(f"`{field}` of {owner[field]} is written only by {folder}")
        return 0

    for f in known:
        for other in sorted(declared[f] - needed[f]):
            if other not in known:
                offences.append(f"src/{f}/state.h: declares {other}, which is no folder with a state.h")
            else:
                offences.append(f"src/{f}/state.h: declares {other}, whose state it no longer writes")
    misplaced = misplaced_procedures(known)
    owned, stale = owned_rules(known, owner, writers)
    offences += owned
    offences += user_load_writes(owner)
    for o in offences + misplaced:
        print(o)
    if "--prune" in sys.argv:
        prune(stale)
        stale = []
    for section, entry, n in stale:
        if n:
            print(f"scripts/boundaries-known.txt: [{section}] {entry} has {n} places now; lower its "
                  f"count to {n} (scripts/boundaries.py --prune)")
        else:
            print(f"scripts/boundaries-known.txt: [{section}] {entry} holds no more; take the line out "
                  f"(scripts/boundaries.py --prune)")
    if misplaced:
        print(f"boundaries: {len(misplaced)} procedures declared in one folder and defined in another; "
              f"declare each in the procs.inc of the folder whose source defines it")
    if offences or stale:
        print(f"boundaries: {len(offences)} undeclared or new, {len(stale)} known lines stale; call a "
              f"procedure of the folder instead, or declare the writes: scripts/boundaries.py --write "
              f"updates the '// Writes the state of:' line of each state.h; --prune mends the known lines")
        return 1
    if misplaced:
        return 1
    total = sum(len(v) for v in declared.values())
    print(f"boundaries: {len(known)} folders, {total} declared writes into other folders, all kept; "
          f"every procedure defined in the folder that declares it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
