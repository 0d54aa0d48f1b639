#!/usr/bin/env python3
"""Checks that the modules of one overlay agree on what they hold. docs/modules.md describes the lists.

A module that holds a body of a routine holds all the cuts and stubs of that routine that another module of the
overlay holds, unless that module's list marks them with OWN. No two modules of one overlay export an address with
different bodies: another routine, kind, origin or stretch. Each module named for code in SHARED holds a body of every
routine of it, unless its list says why in a LACKS line, and no other module of that overlay holds one.
"""
import argparse
import re
import sys
from collections import defaultdict
from dataclasses import fields
from pathlib import Path

from module_list import NO_LIMIT, ListError, read_module, views_of

# What a body's stretch holds by default follows from the routine's other bodies in the module, or from another
# routine's body that its limit names; where those differ, the first check has said so already.
STRETCH = {"first", "limit", "absorbs", "gaps"}
NOT_COMPARED = {"item", "body", "secondary_entries"}

# The code that the build descriptions share whole among modules of an overlay, beside the lists.
SHARED = "shared-code.txt"
ROUTINE = re.compile(r"(\w+)::func_([0-9A-F]{8})")


def overlay_named(name):
    """stage-b-07 is a module of the overlay stage-b; card-file is an overlay of its own."""
    return re.sub(r"-\d\d$", "", name)


def overlay_of(module):
    return overlay_named(module.name)


def starts_of(module):
    """For each routine, the entries of its bodies in the module."""
    starts = defaultdict(set)
    for item in module.items:
        if item.kind != "stub":
            starts[item.routine].add(item.entry)
    return starts


def bodies_of(module):
    """For each exported address: its kind, the view that serves it, and the neighbours its stretch follows from."""
    bodies, aliases = views_of(module)
    starts = starts_of(module)

    def next_start(routine, address):
        return min((start for start in starts[routine] if start > address), default=NO_LIMIT)

    entries = {view.body: view.item.routine for view in bodies}

    def neighbour(view):
        # A limit at the entry of another routine's body in this module follows from that body, as one at a cut does.
        if entries.get(view.limit, view.item.routine) != view.item.routine:
            return "before", view.limit
        return next_start(view.item.routine, view.body)

    served = {view.body: (view.item.kind, view, neighbour(view)) for view in bodies}
    for alias in aliases:
        neighbours = alias.body, next_start(alias.item.routine, alias.body)
        served |= {entry: ("stub", alias, neighbours) for entry in alias.secondary_entries}
    return served


def facts_of(kind, view, with_stretch):
    facts = {"routine": view.item.routine, "kind": kind}
    for option in fields(view):
        if option.name not in NOT_COMPARED and (with_stretch or option.name not in STRETCH):
            facts[option.name] = getattr(view, option.name)
    return facts


def shown(value):
    if isinstance(value, int):
        return f"{value:08X}"
    if isinstance(value, tuple):
        return "{" + ", ".join(f"0x{part:X}" if part > 9 else str(part) for part in value) + "}"
    return str(value)


def missing_entries(modules):
    """Cuts and stubs that some module of an overlay holds and another holder of the routine doesn't."""
    holders, entries, own = defaultdict(set), defaultdict(lambda: defaultdict(set)), defaultdict(set)
    kinds = {}
    for module in modules:
        overlay = overlay_of(module)
        for routine in starts_of(module):
            holders[overlay, routine].add(module.name)
        for item in module.items:
            if item.kind != "body":
                entries[overlay, item.routine][item.entry].add(module.name)
                kinds[overlay, item.routine, item.entry] = item.kind
        for routine in module.own:
            own[overlay, routine].add(module.name)
    findings, needed = [], set()
    for (overlay, routine), by_entry in sorted(entries.items()):
        lacking = defaultdict(list)
        for entry, names in sorted(by_entry.items()):
            for name in sorted(holders[overlay, routine] - names):
                needed |= {(holder, routine) for holder in names}
                if not names <= own[overlay, routine]:
                    lacking[name, kinds[overlay, routine, entry]].append((entry, names))
        for (name, kind), missed in sorted(lacking.items()):
            held_by = sorted(set().union(*(names for _, names in missed)))
            findings.append(
                (
                    f"lacks a {kind}",
                    len(missed),
                    f"{name} holds {routine} without its {kind}s {', '.join(f'{e:08X}' for e, _ in missed)}"
                    f" (held by {', '.join(held_by)})",
                )
            )
    for module in modules:
        for routine, place in sorted(module.own.items()):
            if (module.name, routine) not in needed:
                findings.append(("needless OWN", 1, f"{place}: every holder of {routine} holds these cuts and stubs"))
    return findings


def different_bodies(modules):
    """Addresses that two modules of one overlay serve with different bodies."""
    served = defaultdict(dict)
    for module in modules:
        for entry, body in bodies_of(module).items():
            served[overlay_of(module), entry][module.name] = body
    findings = []
    for (overlay, entry), by_module in sorted(served.items()):
        first, *others = sorted(by_module)
        for name in others:
            (kind_a, a, near_a), (kind_b, b, near_b) = by_module[first], by_module[name]
            facts_a, facts_b = facts_of(kind_a, a, near_a == near_b), facts_of(kind_b, b, near_a == near_b)
            if differ := [key for key in facts_a if facts_a[key] != facts_b[key]]:
                what = "; ".join(f"{key} {shown(facts_a[key])} against {shown(facts_b[key])}" for key in differ)
                findings.append(("another body", 1, f"{first} and {name} export {entry:08X} with another {what}"))
    return findings


def read_shared(path):
    """Each line of the file: what the code is, its routines and the modules that share it, as (what, routines,
    modules, place)."""
    shared = []
    if not path.is_file():
        return shared
    for number, text in enumerate(path.read_text().splitlines(), 1):
        text, place = text.partition("#")[0].strip(), f"{path}:{number}"
        if not text:
            continue
        what, colon, rest = text.partition(":")
        routines, equals, names = rest.partition("=")
        routines, names = routines.split(), names.split()
        if not (colon and equals and routines and names) or not all(ROUTINE.fullmatch(r) for r in routines):
            raise ListError(f"{place}: expected 'what: overlay::func_XXXXXXXX ... = module ...'")
        overlays = {overlay_named(name) for name in names}
        if len(overlays) != 1:
            raise ListError(f"{place}: the modules of one line belong to one overlay")
        shared.append((what.strip(), routines, names, place))
    return shared


def unshared_code(modules, shared):
    """Modules that share code by the build descriptions and lack a routine of it, or hold one without sharing it."""
    by_name = {module.name: module for module in modules}
    findings, excused = [], set()
    for what, routines, names, place in shared:
        for name in names:
            if name not in by_name:
                findings.append(("unknown module", 1, f"{place}: there is no list {name}"))
        overlay = overlay_named(names[0])
        for module in modules:
            held = starts_of(module)
            for routine in routines:
                if module.name in names and routine not in held:
                    if routine in module.lacks:
                        excused.add((module.name, routine))
                    else:
                        findings.append(
                            ("lacks shared code", 1, f"{module.name} shares the {what} ({place}) but lacks {routine}")
                        )
                elif module.name not in names and routine in held and overlay_of(module) == overlay:
                    findings.append(
                        ("holds unshared code", 1, f"{module.name} holds {routine} of the {what} ({place}) unshared")
                    )
    for module in modules:
        for routine, place in sorted(module.lacks.items()):
            if (module.name, routine) not in excused:
                findings.append(("needless LACKS", 1, f"{place}: {module.name} need not hold {routine}"))
    return findings


def check(folder):
    modules = [read_module(path) for path in sorted(folder.glob("*.def"))]
    shared = read_shared(folder / SHARED)
    return missing_entries(modules) + different_bodies(modules) + unshared_code(modules, shared), len(modules)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", type=Path, help="the folder of the lists")
    args = parser.parse_args()
    try:
        findings, count = check(args.folder)
    except ListError as error:
        sys.exit(str(error))
    totals = defaultdict(int)
    for kind, number, line in findings:
        print(line)
        totals[kind] += number
    summary = ", ".join(f"{number} {kind}" for kind, number in sorted(totals.items())) or "no findings"
    print(f"{summary} in {count} lists")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
