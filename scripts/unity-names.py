#!/usr/bin/env python3
"""Checks that no two sources of one unity unit keep a helper of one name.

The sources of a folder, or of the folders that VELTRUM_UNITS in
CMakeLists.txt puts together, compile as one unit: what each keeps to
itself (a function, type, alias or constant in its anonymous namespace, a
`static` function or variable, a constant at file scope) shares one scope
with the others. Two such helpers of one name either fail to compile or,
where their parameters differ, become overloads, and a call of one source
may silently take the other's helper. This script lists every name that two
sources of one unit define so, and fails when there is one; give the newer
or less used helper a name that says what it is for (docs/ARCHITECTURE.md,
"Building fast").

    scripts/unity-names.py [root]
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)

_NOT_CODE = re.compile(r"//[^\n]*|/\*.*?(?:\*/|\Z)|\"(?:\\.|[^\"\\])*(?:\"|\Z)|'(?:\\.|[^'\\])*(?:'|\Z)", re.S)
_PREPROCESSOR = re.compile(r"^[ \t]*#[^\n]*(?:\\\n[^\n]*)*", re.M)


def strip(text):
    """The code alone: comments, literals and preprocessor lines blanked."""
    text = _NOT_CODE.sub(lambda m: " " if m.group(0).startswith(("/", '"', "'")) else m.group(0), text)
    return _PREPROCESSOR.sub(" ", text)


def units(root):
    """Folder key (src_loads, tests_run ...) -> the unit it compiles in."""
    text = (root / "CMakeLists.txt").read_text()
    block = re.search(r"set\(VELTRUM_UNITS(.*?)\)", text, re.S)
    unit_of = {}
    for group in re.findall(r'"([^"]*)"', block.group(1) if block else ""):
        folders = group.split()
        for folder in folders:
            unit_of[folder] = folders[0]
    return unit_of


TYPE_HEAD = re.compile(r"^(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[[^\]]*\]\]\s*)?([^\W\d]\w*)")
ALIAS_HEAD = re.compile(r"^using\s+([^\W\d]\w*)\s*=")
# A macro used at file scope (TEST(...) { ... }, BENCHMARK(...);) declares
# nothing of its own name.
MACRO_USE = re.compile(r"[A-Z][A-Z0-9_]*\s*\(")
# A name that each file gives its own overload on purpose: the printer of
# a test's parameter, found by its argument's type.
CUSTOMISATION_POINTS = {"PrintTo"}
IDENT_BEFORE = re.compile(r"([^\W\d]\w*)\s*(?:\[[^\]]*\]\s*)*$")


def depth0(head, chars):
    """The positions of the characters `chars` outside (), <> and []."""
    level = 0
    for i, c in enumerate(head):
        if level == 0 and c in chars:
            yield i, c
        if c in "([<":
            level += 1
        elif c in ")]>":
            level = max(level - 1, 0)


def declared_name(head):
    """The name a declaration or definition at namespace scope introduces,
    or None (a member's definition, an operator, a using-directive)."""
    head = re.sub(r"^template\s*<.*?>\s*(?=[\w\[])", "", head.strip(), flags=re.S)
    head = re.sub(r"\[\[[^\]]*\]\]", " ", head).strip()
    if not head or head.startswith(("using namespace", "namespace", "extern", "friend", "static_assert")):
        return None
    m = TYPE_HEAD.match(head)
    if m:
        # A member type's definition (struct Form1::Rad) is no name of the file's.
        return None if head[m.end():].lstrip().startswith("::") else m.group(1)
    m = ALIAS_HEAD.match(head)
    if m:
        return m.group(1)
    if head.startswith("using"):
        return None
    first = next(depth0(head, "=("), None)
    before = head[: first[0]] if first else head
    m = IDENT_BEFORE.search(before)
    if not m:
        return None
    name = m.group(1)
    start = m.start(1)
    if name == "operator" or re.search(r"(?:::|\boperator\s*)$", before[:start]) or "operator" in before:
        return None
    if name in ("const", "noexcept", "override", "final"):
        return None
    return name


def local_names(text):
    """The names a source keeps to itself, each with the declaration that
    introduces it: what its anonymous namespaces declare at their own level,
    and the static or constant items and the types and aliases at file
    scope. A macro's use (TEST, BENCHMARK) introduces none."""
    code = strip(text)
    names = {}
    i, n = 0, len(code)

    def skip_braces(j):
        level = 0
        while j < n:
            if code[j] == "{":
                level += 1
            elif code[j] == "}":
                level -= 1
                if level == 0:
                    return j + 1
            j += 1
        return n

    def scan(j, end, anonymous):
        head_start = j
        while j < end:
            c = code[j]
            if c == "}" and anonymous:
                return j + 1
            if c not in "{;":
                j += 1
                continue
            head = code[head_start:j].strip()
            if c == "{" and re.match(r"^(?:inline\s+)?namespace\b", head):
                inner_anonymous = re.fullmatch(r"(?:inline\s+)?namespace", head) is not None
                if inner_anonymous:
                    j = scan(j + 1, end, True)
                else:
                    # A named namespace inside an anonymous one is the
                    # file's own name too.
                    m = re.match(r"^(?:inline\s+)?namespace\s+([^\W\d]\w*)$", head)
                    if anonymous and m:
                        names.setdefault(m.group(1), head)
                    j = skip_braces(j)
                head_start = j
                continue
            if c == "{":
                # A body or an initializer: a type's ends at its ";".
                is_init = any(ch == "=" for _, ch in depth0(head, "="))
                j = skip_braces(j)
                if TYPE_HEAD.match(head) or is_init:
                    while j < end and code[j] != ";":
                        if code[j] == "{":
                            j = skip_braces(j)
                        else:
                            j += 1
                    j += 1
            else:
                j += 1
            keeps = anonymous or re.match(r"^(?:static|constexpr|const)\b", head) or TYPE_HEAD.match(head) \
                or ALIAS_HEAD.match(head)
            if keeps and not re.match(r"^extern\b", head):
                name = declared_name(head)
                if name and not MACRO_USE.match(head):
                    names.setdefault(name, " ".join(head.split()))
            head_start = j
        return j

    scan(i, n, False)
    return names


def sources(root):
    for top in ("src", "tests", "bench", "fuzz"):
        for path in sorted((root / top).rglob("*.cpp")):
            yield path


def clashes(root=ROOT):
    unit_of = units(root)
    by_unit = {}
    for path in sources(root):
        rel = path.relative_to(root)
        folder = "_".join(rel.parent.parts)
        unit = unit_of.get(folder, folder)
        for name, head in local_names(path.read_text(errors="replace")).items():
            by_unit.setdefault(unit, {}).setdefault(name, []).append((str(rel), head))
    found = []
    for unit, names in sorted(by_unit.items()):
        for name, defs in sorted(names.items()):
            if len(defs) < 2 or name in CUSTOMISATION_POINTS:
                continue
            # One alias written alike in several files names one type.
            heads = {head for _, head in defs}
            if len(heads) == 1 and ALIAS_HEAD.match(next(iter(heads))):
                continue
            found.append((unit, name, [f for f, _ in defs]))
    return found


def main():
    found = clashes()
    for unit, name, files in found:
        print(f"unit {unit}: {name} is kept to itself by {', '.join(files)}")
    if found:
        print("unity-names: give each helper a name of its own (docs/ARCHITECTURE.md, \"Building fast\")")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
