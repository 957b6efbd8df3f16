#!/usr/bin/env python3
"""Checks that the project's files explain the program in its own words.

A comment or a document says what the program does and why. It does not
explain the code by another program it would have come from (that program
named, or its runtime, its toolkit, a translation of it), nor by a document
kept outside the project or the numbered sections of one. This script reads
every file of the project (those git knows, or the tree without build
folders) and fails on a line with such a word, printing the file, the line and
the words.

The words are few and precise, so that plain English and Swedish pass: "old"
alone (its old value, an old project file, gamla04), "supported", "report",
"specified", "part of the span". A phrase broken over two comment lines is
found as well. Before it reads the project the script checks its own table of
cases, so a pattern that starts to catch plain text fails here first.

    scripts/wording.py [root]
"""
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
SELF = os.path.abspath(__file__)

# Blanks, line ends and the comment marks of a wrapped comment between words.
GAP = r"(?:\s|//|#|\*)+"

PATTERNS = [
    (re.compile(r"\b(?:old|original|earlier|previous|former)" + GAP +
                r"(?:program|runtime|toolkit|application|implementation|code" + GAP + r"base|codebase|solver|"
                r"file" + GAP + r"system|behaviou?r)s?\b", re.I), "explains by another program"),
    (re.compile(r"\bport(?:ed|ing)?\b", re.I), "speaks of a port"),
    (re.compile(r"\b(?:legacy|predecessors?|emulat\w*|mimic\w*|faithful\w*|bug-for-bug)\b", re.I),
     "speaks of a predecessor"),
    (re.compile(r"\bvisual" + GAP + r"basic\b", re.I), "names a product"),
    (re.compile(r"\bVBA?\d?\b"), "names a product"),
    (re.compile(r"\bvb(?:::|[A-Z]\w*)|\bnamespace\s+vb\b|\bQBColor\b"), "names a product"),
    (re.compile(r"\bspec(?:ification)?s?\b", re.I), "names an outside document"),
    (re.compile(r"\bParts?\s+\d+\.\d+|\bpiece-\d+|\boverview\.md\b"), "names an outside document"),
    # A comment that opens with step numbers ("// 9, 10.", "// 3. Gross
    # area", "// 6. - 8.", "// 3., 4. The", "// 1 to 13:", "// Step 5.7:")
    # numbers the code by a text kept elsewhere.
    (re.compile(r"(?m)^[ \t]*//[ \t]*(?:\d{1,2}[a-z]?(?:\.?(?:[ \t]*,[ \t]*|[ \t]+(?:to|and)[ \t]+|[ \t]*[-\u2013][ \t]*)"
                r"\d{1,2}[a-z]?)*\.(?:[ \t]+(?=[A-Z\"'])|[ \t]*$)|Steps?[ \t]+\d|"
                r"\d{1,2}[a-z]?\.?(?:[ \t]+to[ \t]+|[ \t]*[-\u2013][ \t]*)\d{1,2}[a-z]?\.?:)"), "numbers steps of an outside text"),
]

# (text, whether it must be caught). The texts to be caught are joined from
# pieces, so that this file does not hold the phrases it forbids.
CASES = [
    ("// as the " + "old" + " program wrote them", True),
    ("// Opening a menu is its click, as in the " + "old\n// tool" + "kit.", True),
    ("# what stands in for the " + "Old Run" + "time", True),
    ("Its procedures are " + "por" + "ted one to one", True),
    ("A helper the " + "por" + "t adds", True),
    ("the " + "leg" + "acy layout", True),
    ("as described in " + "Pa" + "rt 8.104", True),
    ("see " + "piece" + "-05 and " + "overview" + ".md", True),
    ("as the " + "sp" + "ec says", True),
    ("the " + "VB" + "6 constant", True),
    ("in " + "Visual" + " Basic", True),
    ("vb::Val(text)", True),
    ("MsgBox(t, vbOKOnly)", True),
    ("namespace vb {", True),
    ("QBColor(2)", True),
    ("double va = 0, vb = 0;", False),
    ("exactly as the " + "original" + " program", True),
    ("a target keeps its old value", False),
    ("read from an old project file", False),
    ("With `gamla04` the old reinforcement grades", False),
    ('the folder "oldverifik" of an earlier version', False),
    ("simply supported; reported; import; portrait; export", False),
    ("threshold, bold, holding, folder", False),
    ("the part of a spacing that the load covers; Parts of the value rows", False),
    ("the special sorting; specialsortering; as specified", False),
    ("rt::mbOKOnly | rt::mbCritical", False),
    ("the old first support, the old end", False),
    ("the original load, kept as typed", False),
    ("    // 9, 10.\n", True),
    ("    // 3. Gross area and the weight of one point spacing.", True),
    ("// 15 to 17. The strong-axis modulus", True),
    ("    // 6. - 8.\n", True),
    ("    // 3., 4. The crack ratio", True),
    ("// 2.\u2013 4. Both ends", True),
    ("    // 1 to 13: the point spacing", True),
    ("    double storlek = 0;          // 0: unchanged", False),
    ("// 0: the typed beam and its loads stay as they were.", False),
    ("    // 0..npmom-1, group 1 from -1 down", False),
    ("// Step 5.7: lateral-torsional buckling.", True),
    ("    // 0.99, the factor of the flange", False),
    ("// 2 of 16 mm per edge in the given grade", False),
    ("    // 1.15 * 12 / (2 * 5) = 1.38 kN at one end", False),
    ("// 32 steps: every second point; eight steps 0.5625 .. 1", False),
    ("x = 1;  // 5. is not a comment line of its own", False),
]


def findings(text):
    """(line number, phrase, reason) for each word of the text that is caught."""
    out = []
    for pattern, reason in PATTERNS:
        for m in pattern.finditer(text):
            out.append((text.count("\n", 0, m.start()) + 1, re.sub(GAP, " ", m.group(0)), reason))
    return sorted(out)


def self_check():
    wrong = [(t, want) for t, want in CASES if bool(findings(t)) != want]
    for t, want in wrong:
        print(f"wording.py: the case {t!r} is {'missed' if want else 'caught'}")
    return not wrong


def project_files():
    """The project's files relative to ROOT: git's list when it has one, else the tree."""
    try:
        out = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                             cwd=ROOT, capture_output=True, check=True).stdout
        names = [n.decode("utf-8", "replace") for n in out.split(b"\0") if n]
        if names:
            return sorted(n for n in names if os.path.isfile(os.path.join(ROOT, n)))
    except (OSError, subprocess.CalledProcessError):
        pass
    names = []
    for d, dirs, files in os.walk(ROOT):
        rel = os.path.relpath(d, ROOT)
        dirs[:] = [x for x in dirs if x != ".git" and not (rel == "." and x.startswith("build"))]
        names += [os.path.normpath(os.path.join(rel, f)) for f in files]
    return sorted(names)


def main():
    if not self_check():
        return 1
    bad = 0
    for name in project_files():
        path = os.path.join(ROOT, name)
        if os.path.abspath(path) == SELF:
            continue
        with open(path, "rb") as fh:
            data = fh.read()
        if b"\0" in data:
            continue
        for line, phrase, reason in findings(data.decode("utf-8", "replace")):
            print(f"{name}:{line}: \"{phrase}\" {reason}")
            bad += 1
    if bad:
        print(f"{bad} place(s): say what the program does and why, in its own words.")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
