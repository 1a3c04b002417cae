#!/usr/bin/python3
"""No class of src/model has more than 60 methods of its own.

Run: CheckClassSize.py <project root>. The methods of a class are the member functions its
definition in a header declares or defines: constructors, operators and each overload count,
destructors do not (every class has one); a nested class is a class of its own. The document class,
a facade over the model's parts, and the interfaces (I followed by a capital), whose operations are
fixed by the interface they implement, are left out. It fails naming the file, line, class and
count of every larger class.
"""
import re
import sys
from pathlib import Path

from CheckFunctionLength import blank, strip_templates

LIMIT = 60
FOLDER = "src/model"
EXEMPT = {"SheetDocument"}
INTERFACE = re.compile(r"I[A-Z]\w*$")

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
CLASS_HEAD = re.compile(r"(?:class|struct)\s+(?:alignas\s*\([^)]*\)\s*)?([A-Za-z_]\w*)")
OPERATOR = re.compile(r"\boperator\s*(?:\(\s*\)|new\b|delete\b|[A-Za-z_][\w:<>\s]*?(?=\()|[^\sA-Za-z_(]+)")
ACCESS = re.compile(r"\b(?:public|private|protected)\s*:(?!:)")
# Words before a parenthesis that name no function.
NOT_NAMES = {"decltype", "alignas", "noexcept", "requires", "sizeof", "static_assert", "void", "bool", "char",
             "int", "long", "short", "unsigned", "signed", "float", "double", "auto"}


def function_name(declaration):
    """The name of the member function a declaration at class scope declares, or None when it
    declares none (a data member, a type, a friend, a using or static_assert declaration)."""
    text = strip_templates(" ".join(declaration.split()))
    words = IDENTIFIER.findall(text)
    if not words or words[0] in ("friend", "using", "typedef", "static_assert", "enum", "class", "struct",
                                 "union", "namespace"):
        return None
    text = OPERATOR.sub("operator@", text)
    depth = 0
    for at, c in enumerate(text):
        if c == "<":
            depth += 1
        elif c == ">" and depth > 0:
            depth -= 1
        elif depth == 0 and c in "={":
            return None
        elif depth == 0 and c == "(":
            name = re.search(r"(~?[A-Za-z_]\w*|operator@)\s*$", text[:at])
            if not name or name.group(1) in NOT_NAMES:
                return None
            return name.group(1)
    return None


def classes(path):
    """(line, qualified name, method count) of every class a header defines."""
    code = blank(path.read_text(encoding="utf-8", errors="replace"))
    found = []
    # One entry per open brace: (kind, class name or None, line, methods); kind is "class", "scope"
    # (a namespace or linkage block) or "other" (a function body, an enumeration, an initializer).
    stack = []
    start = 0
    line = 1

    def at_class_scope():
        return stack and stack[-1][0] == "class"

    def count(declaration):
        name = function_name(declaration)
        if name and not name.startswith("~"):
            stack[-1][3].append(name)

    parens = 0  # open parentheses of the declaration being read: braces in them are no scope
    for i, c in enumerate(code):
        if c == "\n":
            line += 1
        if stack and stack[-1][0] == "other" and c not in "{}":
            continue
        if c in "()" and not (stack and stack[-1][0] == "other"):
            parens += 1 if c == "(" else -1
            continue
        if parens > 0:
            continue
        if c == "{":
            if stack and stack[-1][0] == "other":
                stack.append(("other", None, line, None))
                continue
            header = strip_templates(" ".join(code[start:i].split()))
            head = CLASS_HEAD.match(header)
            if head and "(" not in header.split(":")[0]:
                outer = [entry[1] for entry in stack if entry[0] == "class"]
                stack.append(("class", "::".join(outer + [head.group(1)]), line, []))
            elif re.match(r"(?:namespace|extern)\b", header):
                stack.append(("scope", None, line, None))
            else:
                if at_class_scope():
                    count(header)
                stack.append(("other", None, line, None))
            start = i + 1
        elif c == "}":
            if not stack:
                continue
            kind, name, opened, methods = stack.pop()
            if kind == "class":
                found.append((opened, name, len(methods)))
            if not stack or stack[-1][0] != "other":
                start = i + 1
        elif c == ";":
            if at_class_scope():
                count(code[start:i])
            start = i + 1
        elif c == ":" and at_class_scope() and ACCESS.search(code[start:i + 1]):
            start = i + 1
    return found


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    headers = sorted((root / FOLDER).rglob("*.h"))
    if not headers:
        print(f"no headers under {root / FOLDER}: give the project root", file=sys.stderr)
        return 2
    faults = []
    for path in headers:
        for line, name, methods in classes(path):
            own = name.rsplit("::", 1)[-1]
            if methods > LIMIT and own not in EXEMPT and not INTERFACE.match(own):
                faults.append(f"{path.relative_to(root).as_posix()}:{line}: {name} has {methods} methods (at most"
                              f" {LIMIT}): split it into classes that own their parts")
    if faults:
        print("Classes over the method limit:\n" + "\n".join(faults), file=sys.stderr)
        return 1
    print(f"No class of the {len(headers)} headers under {FOLDER} has more than {LIMIT} methods")
    return 0


if __name__ == "__main__":
    sys.exit(main())
