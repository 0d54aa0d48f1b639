#!/usr/bin/env python3
"""Turns a module's list into the module's source and its table of exports. docs/modules.md describes the lists."""
import argparse
import hashlib
import re
import sys
from collections import defaultdict
from dataclasses import dataclass, field
from functools import cache
from pathlib import Path

NO_LIMIT = 0xFFFFFFFF
KINDS = {"EXPORT": "body", "CUT": "cut", "STUB": "stub"}

NUMBER = r"(?:0[xX][0-9A-Fa-f]+|0|[1-9]\d*)"
INCLUDE = re.compile(r'#include\s*"([^"]+)"')
MODULE = re.compile(rf"MODULE\(\s*({NUMBER})\s*(?:,\s*\.id\s*=\s*({NUMBER})\s*)?\)")
ITEM = re.compile(r"(EXPORT|CUT|STUB)\(\s*(\w+)\s*,\s*func_([0-9A-F]{8})\s*(?:,\s*func_([0-9A-F]{8})\s*)?(.*)\)")
OWN = re.compile(r"OWN\(\s*(\w+)\s*,\s*func_([0-9A-F]{8})\s*\)")
LACKS = re.compile(r"LACKS\(\s*(\w+)\s*,\s*func_([0-9A-F]{8})\s*\)")
PAIR = rf"\{{\s*({NUMBER})\s*,\s*({NUMBER})\s*\}}"
OPTION = re.compile(
    rf",\s*\.(?:(first|limit)\s*=\s*({NUMBER})|absorbs\s*=\s*{PAIR}"
    rf"|ranges\s*=\s*\{{((?:\s*{PAIR}\s*,)*\s*{PAIR})\s*\}})\s*"
)
RANGE = re.compile(PAIR)


class ListError(Exception):
    pass


@dataclass
class Identity:
    """A MODULE line."""

    region: int
    id: int | None
    place: str = field(compare=False)


@dataclass
class Item:
    """An EXPORT, CUT or STUB line."""

    kind: str
    overlay: str
    origin: int
    entry: int
    options: dict
    place: str = field(compare=False)

    @property
    def routine(self):
        return f"{self.overlay}::func_{self.origin:08X}"


@dataclass
class Own:
    """An OWN line: the module's cuts and stubs of a routine are its own, which its other holders need not hold."""

    overlay: str
    origin: int
    place: str = field(compare=False)

    @property
    def routine(self):
        return f"{self.overlay}::func_{self.origin:08X}"


@dataclass
class Lacks:
    """A LACKS line: the module holds no body of a routine of the code that it shares, for the reason on the line."""

    overlay: str
    origin: int
    place: str = field(compare=False)

    @property
    def routine(self):
        return f"{self.overlay}::func_{self.origin:08X}"


@dataclass
class View:
    """A body or an alias body, with all that its lines leave out filled in."""

    item: Item  # of an alias body, its lowest entry
    body: int  # the address that it is named for
    first: int
    limit: int
    absorbs: tuple
    gaps: tuple = ()  # (first, limit) of each stretch between its ranges that it leaves out
    secondary_entries: list = field(default_factory=list)


@dataclass
class Module:
    name: str
    region: int
    id: int
    items: list  # in address order
    files: list  # the list and all that it includes
    own: dict = field(default_factory=dict)  # routine: the place of its OWN line
    lacks: dict = field(default_factory=dict)  # routine: the place of its LACKS line


def parse_item(match, place):
    word, overlay, origin, entry, rest = match.groups()
    if (word == "EXPORT") != (entry is None):
        raise ListError(f"{place}: expected {word}(overlay, routine{'' if word == 'EXPORT' else ', name'})")
    options = {}
    while rest:
        option = OPTION.match(rest)
        if not option:
            raise ListError(
                f"{place}: expected .first = A, .limit = A, .absorbs = {{A, N}} or .ranges = {{{{A, B}}, ...}} at '{rest}'"
            )
        name, value, at, count, ranges = option.groups()[:5]
        if (ranges or "gaps" in options) and {"first", "limit"} & options.keys():
            raise ListError(f"{place}: .ranges says the whole stretch, so it takes no .first or .limit")
        if ranges:
            options |= ranges_option(ranges, place)
        else:
            options[name or "absorbs"] = int(value, 0) if name else (int(at, 0), int(count, 0))
        rest = rest[option.end() :]
    return Item(KINDS[word], overlay, int(origin, 16), int(entry or origin, 16), options, place)


def ranges_option(text, place):
    """A stretch of several ranges: its first address, its limit and the gaps between the ranges."""
    ranges = [(int(first, 0), int(limit, 0)) for first, limit in RANGE.findall(text)]
    for (first, limit), following in zip(ranges, ranges[1:] + [None]):
        if first >= limit or (following and limit >= following[0]):
            raise ListError(f"{place}: .ranges must ascend, each non-empty and apart from the next")
    gaps = tuple((limit, following[0]) for (_, limit), following in zip(ranges, ranges[1:]))
    return {"first": ranges[0][0], "limit": ranges[-1][1], "gaps": gaps}


@cache
def lines_of(path):
    """What one file says: an Item, an Identity, or the name and the place of an include, for each line."""
    lines = []
    for number, text in enumerate(path.read_text().splitlines(), 1):
        text, _, comment = text.partition("//")
        text, place = text.strip(), f"{path}:{number}"
        if match := ITEM.fullmatch(text):
            lines.append(parse_item(match, place))
        elif match := OWN.fullmatch(text):
            lines.append(Own(match[1], int(match[2], 16), place))
        elif match := LACKS.fullmatch(text):
            if not comment.strip():
                raise ListError(f"{place}: a LACKS line says why in a comment after it")
            lines.append(Lacks(match[1], int(match[2], 16), place))
        elif match := MODULE.fullmatch(text):
            lines.append(Identity(int(match[1], 0), int(match[2], 0) if match[2] else None, place))
        elif match := INCLUDE.fullmatch(text):
            lines.append((match[1], place))
        elif text:
            raise ListError(f"{place}: cannot read '{text}'")
    return lines


def expand(path, root, files):
    """The lines of a file with those of its includes, each file taken once."""
    if path in files:
        return
    files.append(path)
    for line in lines_of(path):
        if not isinstance(line, tuple):
            yield line
            continue
        name, place = line
        included = next((folder / name for folder in (root, path.parent) if (folder / name).is_file()), None)
        if not included:
            raise ListError(f"{place}: there is no list {name}")
        yield from expand(included.resolve(), root, files)


def read_module(path, routines=None):
    """Reads a list. Given a set of `routines`, keeps only the lines that name one of them."""

    def wanted(item):
        return routines is None or item.routine in routines

    path = path.resolve()
    identity, items, files, own, lacks = None, {}, [], {}, {}
    for line in expand(path, path.parent, files):
        if isinstance(line, Own):
            if wanted(line):
                own.setdefault(line.routine, line.place)
        elif isinstance(line, Lacks):
            lacks.setdefault(line.routine, line.place)
        elif isinstance(line, Identity):
            identity = identity or line
            if line != identity:
                raise ListError(f"{line.place}: MODULE conflicts with {identity.place}")
        elif (earlier := items.setdefault(line.entry, line)) != line and (wanted(line) or wanted(earlier)):
            raise ListError(f"{line.place}: func_{line.entry:08X} conflicts with {earlier.place}")
    if not identity:
        raise ListError(f"{path}:1: the list has no MODULE line")
    default_id = int.from_bytes(hashlib.sha256(path.stem.encode()).digest()[:8], "big")
    kept = [items[entry] for entry in sorted(items) if wanted(items[entry])]
    module_id = default_id if identity.id is None else identity.id
    return Module(path.stem, identity.region, module_id, kept, files, own, lacks)


def make_view(items, body, first, limit):
    """The view of a body's line, or of all the stubs of an alias body, given the stretch that it holds by default."""
    options, places = {"first": first, "limit": limit, "absorbs": (0, 0), "gaps": ()}, {}
    for item in items:
        for name, value in item.options.items():
            if name in places and value != options[name]:
                raise ListError(f"{item.place}: .{name} conflicts with {places[name]}, a stub of the same alias body")
            options[name], places[name] = value, item.place
    view = View(items[0], body, **options)
    for item in items:
        if not view.first <= item.entry < view.limit or any(a <= item.entry < b for a, b in view.gaps):
            raise ListError(f"{item.place}: func_{item.entry:08X} lies outside {stretch_of(view)}")
    return view


def stretch_of(view):
    edges = [view.first, *(edge for gap in view.gaps for edge in gap), view.limit]
    return ",".join(f"{first:08X}..{limit:08X}" for first, limit in zip(edges[::2], edges[1::2]))


def views_of(module):
    """The module's bodies and its alias bodies, each in address order."""
    by_routine = defaultdict(list)
    for item in module.items:
        by_routine[item.routine].append(item)
    bodies, aliases = {}, {}
    for items in by_routine.values():
        starts = [item.entry for item in items if item.kind != "stub"]

        def next_start(address):
            return min((start for start in starts if start > address), default=NO_LIMIT)

        own, stubs = {}, defaultdict(list)
        for item in items:
            if item.kind == "stub":
                stubs[max((start for start in starts if start < item.entry), default=item.origin)].append(item)
            else:
                own[item.entry] = make_view([item], item.entry, item.entry, next_start(item.entry))
        for address, group in stubs.items():
            body = own.get(address)
            stretch = (body.first, body.limit) if body else (address, next_start(group[0].entry))
            if address in aliases:
                raise ListError(f"{group[0].place}: its alias body conflicts with {aliases[address].item.place}")
            aliases[address] = make_view(group, address, *stretch)
            aliases[address].secondary_entries = [stub.entry for stub in group]
            if body:
                body.secondary_entries = aliases[address].secondary_entries
        bodies |= own
    return [bodies[address] for address in sorted(bodies)], [aliases[address] for address in sorted(aliases)]


def literal(address):
    return f"0x{address:08X}"


def initialiser(view):
    item, (at, count) = view.item, view.absorbs
    entries = f"entries_{view.body:08X}, {len(view.secondary_entries)}" if item.kind == "stub" else "nullptr, 0"
    gaps = f"gaps_{item.kind}_{view.body:08X}, {len(view.gaps)}" if view.gaps else "nullptr, 0"
    return (
        f"{{{literal(item.entry)}, {item.routine}, {literal(item.origin)}, {literal(view.first)}, "
        f"{literal(view.limit)}, {{{literal(at)}, {count}}}, {entries}, {gaps}}}"
    )


def gaps_of(view):
    """The table of a view's gaps, which its initialiser names; nothing for a view without gaps."""
    if not view.gaps:
        return []
    ranges = ", ".join(f"{{{literal(first)}, {literal(limit)}}}" for first, limit in view.gaps)
    return [f"constexpr psx::Gap gaps_{view.item.kind}_{view.body:08X}[] = {{{ranges}}};"]


def source_of(module, bodies, aliases):
    lines = [f"// Made from {module.name}.def. Region {literal(module.region)}.", '#include "runtime/module.h"', ""]
    for overlay, origin in sorted({(item.overlay, item.origin) for item in module.items}):
        lines.append(f"namespace {overlay} {{ psx::Answer func_{origin:08X}(); }}")
    lines += ["", f"OVERLAY_EXPORT u64 overlay_pair_id() {{ return 0x{module.id:016X}; }}", ""]
    for alias in aliases:
        name = f"{alias.body:08X}"
        lines += gaps_of(alias)
        lines += [
            f"constexpr psx::Address entries_{name}[] = {{{', '.join(map(literal, alias.secondary_entries))}}};",
            f"constexpr psx::View alias_{name}{initialiser(alias)};",
            f"static u64 psx_alias_body_{name}(psx_context* ctx, psx::Address entry) {{",
            f"    return psx::run_alias_body(ctx, alias_{name}, entry);",
            "}",
        ]
        for entry in alias.secondary_entries:
            lines += [
                f"OVERLAY_EXPORT u64 func_{entry:08X}(psx_context* ctx) {{",
                f"    psx::report_entry({literal(entry)});",
                f"    return psx_alias_body_{name}(ctx, {literal(entry)});",
                "}",
            ]
        lines.append("")
    for body in bodies:
        lines += gaps_of(body)
    lines.append("constinit const psx::View psx::module_bodies[] = {")
    lines += [f"    {initialiser(body)}," for body in bodies] or ["    {},"]
    lines += ["};", f"constinit const u32 psx::module_body_count = {len(bodies)};", ""]
    for index, body in enumerate(bodies):
        lines.append(
            f"OVERLAY_EXPORT u64 func_{body.body:08X}(psx_context* ctx) "
            f"{{ return psx::run_body(ctx, psx::module_bodies[{index}]); }}"
        )
    return "\n".join(lines) + "\n"


def exports_of(bodies, aliases):
    views = {body.body: body for body in bodies} | {e: alias for alias in aliases for e in alias.secondary_entries}
    lines = ["entry\tkind\toverlay\torigin\tfirst\tlimit\tsecondary\tgaps"]
    for entry, view in sorted(views.items()):
        item, secondary = view.item, ",".join(f"{e:08X}" for e in view.secondary_entries) or "-"
        gaps = ",".join(f"{first:08X}-{limit:08X}" for first, limit in view.gaps) or "-"
        lines.append(
            f"{entry:08X}\t{item.kind}\t{item.overlay}\t{item.origin:08X}\t{view.first:08X}\t{view.limit:08X}"
            f"\t{secondary}\t{gaps}"
        )
    return "\n".join(lines) + "\n"


def update(path, text):
    """Writes a file unless it holds that text already, so that nothing is rebuilt in vain."""
    if not path.exists() or path.read_text() != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("list", type=Path)
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--exports", type=Path, required=True)
    parser.add_argument("--depfile", type=Path)
    parser.add_argument("--only", type=Path, help="a file that names the routines to keep, as overlay::func_XXXXXXXX")
    args = parser.parse_args()
    try:
        module = read_module(args.list, set(args.only.read_text().split()) if args.only else None)
        bodies, aliases = views_of(module)
    except ListError as error:
        sys.exit(str(error))
    update(args.source, source_of(module, bodies, aliases))
    update(args.exports, exports_of(bodies, aliases))
    if args.depfile:
        target, *files = (str(path).replace(" ", "\\ ") for path in [args.source, *module.files])
        update(args.depfile, f"{target}: {' '.join(files)}\n")


if __name__ == "__main__":
    main()
