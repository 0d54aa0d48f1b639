"""Secondary entries of the module lists that lie inside a passing switch tree.

A `pass_` section passes the blocks that the value would pass from the tree's top, and the SELECT after it routes by
the value. The host may enter at any secondary entry with whatever registers it has, and from there the console goes
on by the branches. So a STUB or CUT whose address lies inside the RUN of a `pass_` section can take a case that the
console never takes from there; the `choose_` forms of the same blocks follow the branches.

The trees are found in the routine's own file by their addresses, and through the sections that the routine RUNs, in
any file that it sees and under any name: a section written at its own addresses or at 0 (moved to where the RUN puts
it), a one-line wrapper of a tree, and the sections that those RUN in turn.
"""
import re
import sys
from pathlib import Path

ROUTINE_FOLDERS = ("flow", "resident", "overlays")
SHARED_FOLDERS = ("game",)
ENTRY = re.compile(r"^\s*(?:STUB|CUT)\(\s*(\w+)\s*,\s*func_([0-9A-F]{8})\s*,\s*func_([0-9A-F]{8})", re.M)
BODY = re.compile(r"^\s*BODY\(\s*(\w+)\s*,\s*func_([0-9A-F]{8})\s*,\s*(.*?)\);[ \t]*(?://[^\n]*)?$", re.M | re.S)
PASS_RUN = re.compile(r"\bRUN\(\s*0x([0-9A-F]{8})\s*,\s*0x([0-9A-F]{8})\s*,\s*(?:section::)?(pass_\w+)\(")
ROUTINE = re.compile(r"\bROUTINE\(\s*0x([0-9A-F]{8})")
CALLEE = re.compile(r"(\w+)\s*(?:<[^()]*>)?\s*\(")
ANY_RUN = re.compile(
    r"\bRUN\(\s*(0x[0-9A-Fa-f]+|\d+)\s*,\s*(0x[0-9A-Fa-f]+|\d+)\s*,\s*(?:\w+::)*(\w+)\s*(?:<[^()]*>)?\s*\("
)
SECTION = re.compile(r"\bSECTION\(\s*(0x[0-9A-Fa-f]+|\d+)\s*\)")
INCLUDE = re.compile(r'^#include "(.+)"', re.M)
RETURNED = re.compile(r"\breturn\s+(?:\w+::)*(\w+)\s*\(")


def definition(texts, name):
    """The text of the routine function `name` in `texts` (path: text), and its path and first offset."""
    pattern = re.compile(
        r"^(?:(?:inline|static|constexpr)\s+)*(?:psx::)?Answer\s+" + re.escape(name) + r"\s*\([^;{]*\)\s*(?:const\s*)?\{",
        re.M,
    )
    for path, text in texts.items():
        if match := pattern.search(text):
            line_end = text.find("\n", match.end())
            line = text[match.start() : line_end]
            if line.rstrip().endswith("}"):
                return path, match.start(), line
            end = text.find("\n}", match.end())
            return path, match.start(), text[match.start() : end if end >= 0 else len(text)]
    return None


def routine_of(texts, expression, depth=0):
    """The path and the address of the ROUTINE that a BODY's expression runs, following one-line wrappers, and the
    offset and the text of the function that holds it."""
    callee = CALLEE.search(expression)
    found = callee and definition(texts, callee.group(1))
    if not found:
        return None
    path, offset, body = found
    if routine := ROUTINE.search(body):
        return path, int(routine.group(1), 16), offset, body
    if depth < 4 and (returned := RETURNED.search(body)):
        return routine_of(texts, returned.group(1) + "(", depth + 1)
    return None


def passing_trees(text, base):
    """The passing trees of the routine at `base`: (first, last, form, line), up to the next ROUTINE in the text."""
    bases = sorted(int(address, 16) for address in ROUTINE.findall(text))
    end = next((address for address in bases if address > base), 1 << 32)
    return [
        (int(first, 16), int(last, 16), form, text.count("\n", 0, match.start()) + 1)
        for match in PASS_RUN.finditer(text)
        for first, last, form in [match.groups()]
        if base <= int(first, 16) < end
    ]


def is_tree(texts, name):
    """Whether the section `name` is a passing tree: a `pass_` form, or a one-line wrapper of one."""
    if name.startswith("pass_"):
        return True
    found = definition(texts, name)
    returned = found and not SECTION.search(found[2]) and RETURNED.search(found[2])
    return bool(returned) and returned.group(1).startswith("pass_")


def trees_run_by(texts, path, offset, body, shift, depth=0, names=()):
    """The passing trees that the text `body` (at `offset` in the file `path`) RUNs, itself or through the sections
    that it RUNs: (first, last, form, path, offset of the RUN), at the addresses of the routine's own code, to which
    `shift` moves the body's own addresses."""
    found = []
    for match in ANY_RUN.finditer(body):
        first, last, name = int(match.group(1), 0) + shift, int(match.group(2), 0) + shift, match.group(3)
        if is_tree(texts, name):
            found.append((first, last, name, path, offset + match.start()))
            continue
        section = definition(texts, name)
        top = section and SECTION.search(section[2])
        if top and depth < 6 and name not in names:
            where, at, text = section
            found += trees_run_by(texts, where, at, text, first - int(top.group(1), 0), depth + 1, (*names, name))
    return found


def visible(texts, folders, path):
    """The texts that the file at `path` sees: itself first, then its folder, then what it includes."""
    seen = {path: texts[path]}
    seen.update(folders.get(path.parent, {}))
    pending = list(INCLUDE.findall(texts[path]))
    while pending:
        header = Path(pending.pop())
        if header not in seen and header in texts:
            seen[header] = texts[header]
            pending += INCLUDE.findall(texts[header])
    return seen


def entry_faults(root, sources=None):
    """One fault for each secondary entry inside a passing tree, at the tree's RUN line; only in `sources` if given."""
    texts = {
        path.relative_to(root): path.read_text()
        for folder in ROUTINE_FOLDERS + SHARED_FOLDERS
        if (root / folder).is_dir()
        for pattern in ("*.cpp", "*.h")
        for path in (root / folder).rglob(pattern)
    }
    by_folder = {}
    for path, text in texts.items():
        if path.suffix == ".cpp":
            by_folder.setdefault(path.parent, {})[path] = text
    bodies = {}
    for path, text in texts.items():
        for overlay, address, expression in BODY.findall(text):
            bodies.setdefault((overlay, int(address, 16)), (path, expression))
    faults, seen, runs, sight = [], set(), {}, {}
    for module_list in sorted((root / "modules").rglob("*.def")):
        for overlay, body, entry in ENTRY.findall(module_list.read_text()):
            body, entry = int(body, 16), int(entry, 16)
            if (overlay, body) not in bodies:
                continue
            path, expression = bodies[(overlay, body)]
            if path not in sight:
                sight[path] = visible(texts, by_folder, path)
            routine = routine_of(sight[path], expression)
            if not routine:
                continue
            code, base, offset, function = routine
            at = entry - (body - base)  # where the routine's own code has it, for a copy at another address
            if code not in sight:
                sight[code] = visible(texts, by_folder, code)
            if (code, base) not in runs:
                runs[code, base] = [
                    (first, last, form, where, texts[where].count("\n", 0, start) + 1)
                    for first, last, form, where, start in trees_run_by(sight[code], code, offset, function, 0)
                ]
            trees = [(first, last, form, code, line) for first, last, form, line in passing_trees(texts[code], base)]
            for first, last, form, where, line in trees + runs[code, base]:
                key = (where, line, overlay, entry)
                if first <= at <= last and key not in seen and (sources is None or where in sources):
                    seen.add(key)
                    faults.append(
                        f"{where}:{line}: {overlay} func_{entry:08X} ({module_list.relative_to(root)}) enters inside"
                        f" this {form} tree, which routes by the value; take the choose form of its blocks"
                    )
    return faults


if __name__ == "__main__":
    found = entry_faults(Path(__file__).resolve().parent.parent)
    print(*found, sep="\n")
    sys.exit(1 if found else 0)
