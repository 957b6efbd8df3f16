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
  the row's folder (unqualified names are members of Form1), and the
  folders in its last cell must be those on the `// Writes the state of:`
  line of the folder's state.h ("none" for none, "-" for a folder
  without a state.h);
- a walked path (a numbered list under "Two paths through the code"):
  each procedure it names must be called, or named as a handler, by one
  it named before it, in its own body or in a helper of the same file that
  body calls, or through a procedure of a source the path names alone
  (`model/redigera.cpp`: the editing pattern a command runs through),
  unless the words before it say who calls it instead ("Qt calls", "Qt
  then calls": the event loop) or that it set the handler the path goes on
  with ("set by"); each field after "writes" must be written
  by the procedure named last before that word, in its own body or in such
  a helper (as scripts/boundaries.py sees a write).

Paths of build output (build/, build-*/) and of the user's machine are not
checked.

    scripts/docrefs.py [root]
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import boundaries  # noqa: E402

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
    # Every form below names it: most sources are passed over at once.
    if parts[-1] not in src:
        return False
    last = re.escape(parts[-1])
    if len(parts) > 1:
        # Defined out of its class, or inline in the class's own body.
        if re.search(r"\b" + re.escape(parts[-2]) + r"::" + last + r"\s*\(", src):
            return True
        body = re.search(r"\b(?:class|struct)\s+" + re.escape(parts[-2]) + r"\b[^;{]*\{", src)
        return bool(body) and re.search(r"\b" + last + r"\b", src[body.end():]) is not None
    return re.search(r"^[ \t]*(?:template\s*<[^>]*>\s*)?(?:\[\[\w+\]\]\s*)?(?:[\w:<>,&*]+[ \t]+)+[&*]?" + last +
                     r"\s*\(", src, re.M) is not None


# ---- walked paths ----

PATHS = "## Two paths through the code"
# Words before a procedure of a walked path that name who calls it instead of
# the procedures before it: Qt's event loop, or the set-up that filled the
# handler the path goes on with.
ENTRY = re.compile(r"(?:Qt (?:then )?calls|set by)\s*$")
WRITES = re.compile(r"\bwrites\s*$")
KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof", "noexcept"}
_stripped = {}


def stripped(rel):
    if rel not in _stripped:
        _stripped[rel] = boundaries.strip(text(rel))
    return _stripped[rel]


def walked_paths(doc_text):
    """(line, steps) of each numbered list of the paths section; a step is
    (line, its text on one line)."""
    paths, steps, inside, current = [], [], False, None
    for n, row in enumerate(doc_text.splitlines(), 1):
        if row.startswith("## "):
            inside = row.strip() == PATHS
            continue
        if not inside:
            continue
        m = re.match(r"^(\d+)\. (.*)$", row)
        if m:
            if m.group(1) == "1" and steps:
                paths.append(steps)
                steps = []
            current = [n, m.group(2)]
            steps.append(current)
        elif current is not None and row.startswith("   ") and row.strip():
            current[1] += " " + row.strip()
        else:
            current = None
    if steps:
        paths.append(steps)
    return [(p[0][0], [(line, t) for line, t in p]) for p in paths]


def procedure_token(token):
    """(file or None, qualified name) when a token of a path names a procedure."""
    step = re.match(r"^([\w./-]+\.(?:cpp|h|inc)):([\w:]+)$", token)
    if step:
        rel = step.group(1) if step.group(1).startswith(TOP) else "src/" + step.group(1)
        return rel, step.group(2)
    if QUALIFIED.match(token) and (token.split("::")[-1][:1].islower() or "_" in token):
        return None, token
    if re.match(r"^[^\W\d]\w*$", token) and member_source(token):
        return None, "Form1::" + token
    return None


def member_source(name):
    """The source that defines Form1::name out of the class, or None."""
    pattern = re.compile(r"\bForm1::" + re.escape(name) + r"\s*\(")
    return next((rel for rel in SOURCES if pattern.search(text(rel))), None)


def skip_balanced(t, i):
    """Past the bracket that opens at t[i] and its partner."""
    close = {"(": ")", "{": "}", "[": "]"}[t[i]]
    depth = 0
    for j in range(i, len(t)):
        if t[j] == t[i]:
            depth += 1
        elif t[j] == close:
            depth -= 1
            if depth == 0:
                return j + 1
    return len(t)


def body_after(t, i):
    """The body of a definition whose parameter list opens at t[i], or None
    for a declaration or a call."""
    j = skip_balanced(t, i)
    while j < len(t):
        c = t[j]
        if c.isspace():
            j += 1
        elif c == "{":
            return t[j:skip_balanced(t, j)]
        elif c == ":" and t[j:j + 2] != "::":
            # A constructor's initializers: name(...) or name{...}, ...
            j += 1
            while True:
                m = re.match(r"\s*[\w:]+(?:<[^<>]*>)?\s*", t[j:])
                j += m.end() if m else 0
                if j < len(t) and t[j] in "({":
                    j = skip_balanced(t, j)
                m = re.match(r"\s*,", t[j:])
                if not m:
                    break
                j += m.end()
        else:
            m = re.match(r"->\s*[\w:<>,&* ]+?(?=\s*\{)|[\w:]+|&&?|\[\[[^\]]*\]\]", t[j:])
            if not m:
                return None
            j += m.end()
    return None


_definitions = {}


def definitions(rel):
    """Each procedure defined in a source, by its last name: its bodies."""
    if rel in _definitions:
        return _definitions[rel]
    found = _definitions[rel] = {}
    t = stripped(rel)
    for m in re.finditer(r"(?m)^[ \t]*(?:[\w:<>,&*~]+[ \t]+)*[&*]?(?:\w+::)*([^\W\d]\w*)\s*\(", t):
        if m.group(1) in KEYWORDS:
            continue
        body = body_after(t, m.end() - 1)
        if body is not None:
            found.setdefault(m.group(1), []).append(body)
    return found


def body(rel, name):
    """The body of procedure `name` (qualified or not) in a source, with the
    bodies of the helpers of that source it calls, and their helpers."""
    parts = name.split("::")
    t = stripped(rel)
    own = None
    if len(parts) > 1:
        for m in re.finditer(r"\b" + re.escape(parts[-2]) + r"::" + re.escape(parts[-1]) + r"\s*\(", t):
            own = body_after(t, m.end() - 1)
            if own is not None:
                break
        if own is None:
            # Defined inline in its class.
            cls = re.search(r"\b(?:class|struct)\s+" + re.escape(parts[-2]) + r"\b[^;{]*\{", t)
            if cls:
                inner = t[cls.end() - 1:skip_balanced(t, cls.end() - 1)]
                for m in re.finditer(r"\b" + re.escape(parts[-1]) + r"\s*\(", inner):
                    own = body_after(inner, m.end() - 1)
                    if own is not None:
                        break
    if own is None:
        own = "\n".join(definitions(rel).get(parts[-1], [])) or None
    if own is None:
        return None
    helpers, seen, todo, out = definitions(rel), {parts[-1]}, [own], []
    while todo:
        b = todo.pop()
        out.append(b)
        for n in set(re.findall(r"[^\W\d]\w*", b)) - seen:
            if n in helpers:
                seen.add(n)
                todo += helpers[n]
    return "\n".join(out)


def source_of(name, near):
    """The source that defines a procedure named without its file: `near`
    (the file of the step before) when it does, else any."""
    full = name if "::" in name else "Form1::" + name
    for rel in ([near] if near else []) + SOURCES:
        if os.path.isfile(os.path.join(ROOT, rel)) and defines(text(rel), full):
            return rel
    return None


def check_path(steps, doc, first, errors):
    owner = owners()
    callers = []  # (name, body) of the procedures named so far
    between = []  # the sources the path names alone, which it runs through
    near = None
    for line, step in steps:
        last = None
        for m in re.finditer(r"`([^`]+)`", step):
            before = step[:m.start()]
            if WRITES.search(before) or re.search(r"\bwrites `[^`]+`(?:(?:,| and) `[^`]+`)*(?:,| and)\s*$", before):
                check_write(m.group(1), last, owner, doc, line, errors)
                continue
            if re.match(r"^[\w./-]+\.cpp$", m.group(1)) and os.path.isfile(os.path.join(ROOT, "src", m.group(1))):
                between.append("src/" + m.group(1))
                continue
            proc = procedure_token(m.group(1))
            if proc is None:
                continue
            rel, name = proc
            rel = rel or source_of(name, near)
            if rel is None:
                continue  # reported by the check of the names
            near = rel
            own = body(rel, name)
            if callers and not ENTRY.search(before) and not called(name.split("::")[-1], callers, between):
                errors.append(f"{doc}:{line}: no procedure the path named before calls {name} "
                              f"(before it: {', '.join(n for n, _ in callers[-3:])})")
            callers.append((name, own or ""))
            last = (name, own or "")
    return errors


def called(short, callers, between):
    """Whether a procedure named before calls `short`, directly or through a
    procedure of a source the path named alone (`model/redigera.cpp`)."""
    def names(b):
        return re.search(r"\b" + re.escape(short) + r"\b", b) is not None
    if any(names(b) for _, b in callers):
        return True
    for rel in between:
        for proc, bodies in definitions(rel).items():
            if any(names(b) for b in bodies) and \
                    any(re.search(r"\b" + re.escape(proc) + r"\b", b) for _, b in callers):
                return True
    return False


_owners = {}


def owners():
    if not _owners:
        _owners.update(boundaries.owners(os.path.join(ROOT, "src")))
    return _owners


def check_write(field, last, owner, doc, line, errors):
    if field not in owner:
        errors.append(f"{doc}:{line}: `{field}` after \"writes\" is no field of a state.h")
    elif last is None:
        errors.append(f"{doc}:{line}: \"writes `{field}`\" follows no procedure of the step")
    elif not any(f == field for _, f in boundaries.writes_in(last[1], {field: owner[field]})):
        errors.append(f"{doc}:{line}: {last[0]} does not write `{field}`")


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
    declared = boundaries.declarations(os.path.join(ROOT, "src")).get(folder[len("src/"):].rstrip("/"))
    written = ", ".join(sorted(declared)) or "none" if declared is not None else "-"
    if cells[3].replace("`", "") != written:
        errors.append(f"{doc}:{line}: the state {folder} writes is \"{written}\" (its state.h), not \"{cells[3]}\"")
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
            if len(cells) == 4:
                check_table_row(cells, doc, n, errors)
                continue
            for token in re.findall(r"`([^`\n]+)`", row):
                check_token(token, doc, n, errors)
        for first_line, steps in walked_paths(text(doc)):
            check_path(steps, doc, first_line, errors)
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
