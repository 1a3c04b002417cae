#!/usr/bin/python3
"""No function of src/ or platform/ has a body over 80 lines, and none of the document class's
files (src/model/document/SheetDocument*) one over 5: the document forwards each operation to the
part that owns its state.

Run: CheckFunctionLength.py <project root>. A body's length is the number of lines between its
opening and its closing brace; lambdas and local classes count as part of the function that holds
them, and so do the lines inside the braces of a constructor's initializer list (a lambda or a
braced argument there). It fails naming the file, line, function and length of every longer body, and every allowed
exception below that no longer occurs (so that the lists only shrink).
"""
import re
import sys
from pathlib import Path

LIMIT = 80
FOLDERS = ("src", "platform")

# Bodies still to be split, as "file: function" under the project root.
EXCEPTIONS = set()

DOCUMENT_LIMIT = 5
DOCUMENT_FILES = "src/model/document/SheetDocument*"

# Document bodies still to be moved to the parts they work on, as "file: function".
DOCUMENT_EXCEPTIONS = set()

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
RAW_STRING = re.compile(r'(?:u8|u|U|L)?R"([^(\s\\]{0,16})\(')


def blank(text):
    """The text with comments, string and character literals and preprocessor lines made spaces,
    newlines kept, so that braces and parentheses are the code's own and lines still count."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            j = i
            while j < n and text[j] != "\n":
                j = j + 2 if text[j] == "\\" and j + 1 < n else j + 1
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
            continue
        if c == "\n":
            line_start = True
            out.append(c)
            i += 1
            continue
        if not c.isspace():
            line_start = False
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
            continue
        raw = RAW_STRING.match(text, i)
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            end = text.find(")" + raw.group(1) + '"', raw.end())
            j = n if end < 0 else end + len(raw.group(1)) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
            continue
        if c == "'" and is_digit_separator(text, i):
            out.append(c)
            i += 1
            continue
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * (j - i - 2) + c if j - i >= 2 else c)
            i = j
            continue
        out.append(c)
        i += 1
    return "".join(out)


def is_digit_separator(text, at):
    """Whether the quote at `at` separates digits of a number (1'000'000) rather than opening a
    character literal."""
    j = at
    while j > 0 and (text[j - 1].isalnum() or text[j - 1] in "_.'"):
        j -= 1
    return j < at and text[j].isdigit()


def strip_templates(header):
    """The header without a leading template<...> clause and attributes."""
    header = re.sub(r"\[\[.*?\]\]", " ", header).strip()
    while header.startswith("template"):
        depth, i = 0, len("template")
        while i < len(header):
            if header[i] == "<":
                depth += 1
            elif header[i] == ">":
                depth -= 1
                if depth == 0:
                    break
            i += 1
        header = header[i + 1:].strip()
    return header


def top_level(header):
    """The header with everything inside parentheses and braces removed."""
    depth, kept = 0, []
    for c in header:
        if c in "({":
            depth += 1
            if depth == 1:
                kept.append(c)
        elif c in ")}":
            depth -= 1
            if depth == 0:
                kept.append(c)
        elif depth == 0:
            kept.append(c)
    return "".join(kept)


def opens_header_part(header):
    """Whether a brace after this header belongs to the header rather than opening a body: it
    stands inside parentheses (a default argument, an argument or a lambda in a constructor's
    initializer list) or right after a name in an initializer list (a member's x_{a})."""
    depth = 0
    for c in header:
        depth += c == "("
        depth -= c == ")"
    if depth > 0:
        return True
    head = strip_templates(" ".join(header[macro_calls_end(header):].split()))
    if IDENTIFIER.match(head) and IDENTIFIER.match(head).group() in ("class", "struct", "union", "enum"):
        return False
    initializers = re.search(r"\)[^:]*(?<!:):(?!:)", top_level(head))
    return bool(initializers) and bool(head) and (head[-1].isalnum() or head[-1] in "_>")


MACRO_CALL = re.compile(r"\s*[A-Z][A-Z0-9_]*\s*\(")


def macro_calls_end(header):
    """Where the header starts after the macro calls before it (NAME(...) with no semicolon
    after it, as in a table of entries made by a macro)."""
    start = 0
    while (call := MACRO_CALL.match(header, start)):
        depth, i = 1, call.end()
        while i < len(header) and depth:
            depth += {"(": 1, ")": -1}.get(header[i], 0)
            i += 1
        if depth or "(" not in header[i:]:
            break
        start = i
    return start


def classify(header):
    """What a brace opened at namespace or class scope begins: "function", "scope" (a namespace
    or class, which may hold functions) or "other" (an enumeration or an initializer)."""
    header = strip_templates(" ".join(header.split()))
    words = IDENTIFIER.findall(header)
    first = next((w for w in words if w not in ("typedef", "inline", "export", "static")), "")
    if first in ("namespace", "extern"):
        return "scope"
    if first in ("class", "struct", "union"):
        return "scope"
    if first == "enum":
        return "other"
    outer = re.sub(r"operator\s*(?:\(\)|[^\sA-Za-z_(]+)", "operator", top_level(header))
    if "=" in outer or "(" not in outer:
        return "other"
    return "function"


def function_name(header):
    """The qualified name before the first parameter list of a function header."""
    header = strip_templates(" ".join(header.split()))
    depth, i = 0, 0
    while i < len(header):
        c = header[i]
        if c == "<":
            depth += 1
        elif c == ">" and depth > 0:
            depth -= 1
        elif c == "(" and depth == 0 and not header[:i].rstrip().endswith("operator"):
            break
        i += 1
    head = header[:i].rstrip()
    name = re.search(r"((?:[A-Za-z_][A-Za-z_0-9]*(?:<[^()]*?>)?\s*::\s*)*~?(?:operator\s*\S+|"
                     r"operator\s*\(\)|[A-Za-z_][A-Za-z_0-9]*))$", head)
    return re.sub(r"\s+", "", name.group(1)) if name else head


def long_functions(path, limit=None):
    """(line, name, length) of every function body in the file over the limit (LIMIT unless
    given)."""
    limit = LIMIT if limit is None else limit
    code = blank(path.read_text(encoding="utf-8", errors="replace"))
    found = []
    stack = []  # (kind, line of the brace, header, lines inside the header's own braces)
    header_start = 0
    header_parts = []  # (where, lines inside) of the braces in the header being read
    line = 1
    for i, c in enumerate(code):
        if c == "\n":
            line += 1
        elif c == "{":
            if stack and stack[-1][0] != "scope":
                stack.append(("inner", line, "", 0))
                continue
            header = code[header_start:i]
            if opens_header_part(header):
                stack.append(("part", line, "", i))
                continue
            start = header_start + macro_calls_end(header)
            header_lines = sum(inside for where, inside in header_parts if where >= start)
            stack.append((classify(code[start:i]), line, code[start:i], header_lines))
            header_start = i + 1
        elif c == "}":
            if not stack:
                continue
            kind, opened, header, extra = stack.pop()
            if kind == "part":
                if not stack or stack[-1][0] == "scope":
                    header_parts.append((extra, max(line - opened - 1, 0)))
                continue
            length = line - opened - 1 + extra
            if kind == "function" and length > limit:
                found.append((opened, function_name(header), length))
            if not stack or stack[-1][0] == "scope":
                header_start = i + 1
                header_parts = []
        elif c == ";" and (not stack or stack[-1][0] == "scope"):
            header_start = i + 1
            header_parts = []
        elif c == ":" and (not stack or stack[-1][0] == "scope"):
            # Access specifiers end a header too ("public:" before a member function).
            if re.search(r"\b(public|private|protected)\s*$", code[header_start:i]):
                header_start = i + 1
    return found


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    faults, seen = [], set()
    files = sorted(f for folder in FOLDERS for f in (root / folder).rglob("*")
                   if f.suffix in (".h", ".hpp", ".cpp", ".cc", ".inl"))
    if not files:
        print(f"no source files under {root}: give the project root", file=sys.stderr)
        return 2
    document_files = set(root.glob(DOCUMENT_FILES))
    for path in files:
        relative = path.relative_to(root).as_posix()
        document = path in document_files
        limit, exceptions = (DOCUMENT_LIMIT, DOCUMENT_EXCEPTIONS) if document else (LIMIT, EXCEPTIONS)
        advice = ("forward it to the part that owns its state" if document
                  else "split it into named steps")
        for line, name, length in long_functions(path, limit):
            key = f"{relative}: {name}"
            if key in exceptions:
                seen.add(key)
                continue
            faults.append(f"{relative}:{line}: {name} is {length} lines long (at most {limit}): {advice}")
    for listed, limit, name in ((EXCEPTIONS, LIMIT, "EXCEPTIONS"),
                                (DOCUMENT_EXCEPTIONS, DOCUMENT_LIMIT, "DOCUMENT_EXCEPTIONS")):
        for key in sorted(listed - seen):
            faults.append(f"'{key}' is no longer over {limit} lines: take it off {name} of"
                          " tests/CheckFunctionLength.py")
    if faults:
        print("Functions over the length limit:\n" + "\n".join(faults), file=sys.stderr)
        return 1
    print(f"No function body of the {len(files)} files under {', '.join(FOLDERS)} is over {LIMIT} lines,"
          f" none of {DOCUMENT_FILES} over {DOCUMENT_LIMIT}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
