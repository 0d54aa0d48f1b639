#!/usr/bin/env python3
"""Lists the exports whose loads come in another order in two builds of the modules: tools/compare_loads.py

One sweep runs both folders of modules on the same state, so two builds of a body part only where the compiler chose
the order of its loads: two guest loads in one expression. By default the GCC build's modules are held against the
Clang build's (build/modules and build/clang/modules, with build/tests/sweep). For each export that differs it prints
where its loads first part. tests/sweep/load_orders.txt lists the exports that may differ, each with its reason.
"""
import argparse
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ALLOWED = ROOT / "tests" / "sweep" / "load_orders.txt"
ROUTINE_FOLDERS = ("flow", "resident", "overlays", "game")
BODY = re.compile(r"^\s*BODY\(\s*(\w+)\s*,\s*(func_[0-9A-F]{8})\b", re.M)
ORDER = re.compile(r"^load-order (\S+) (func_[0-9A-F]{8}) ([0-9A-F]+)$", re.M)
SWEPT = re.compile(r"^swept \d+ exports", re.M)


class SweepError(Exception):
    pass


def sweep(command, modules, *flags):
    """The sweep's output for one folder of modules. Its own findings are not judged here."""
    step = subprocess.run(
        [command, "--gtest_filter=Sweep.*", f"--modules={modules}", *flags],
        stdout=subprocess.PIPE,
        stderr=subprocess.STDOUT,
        text=True,
    )
    if not SWEPT.search(step.stdout):
        raise SweepError(f"the sweep of {modules} did not finish:\n{step.stdout[-3000:]}")
    return step.stdout


def read_orders(output):
    """Module and export to the hash of its loads."""
    return {(module, export): digest for module, export, digest in ORDER.findall(output)}


def read_runs(output, module, export):
    """The loads of each run of one export, a list of words for each: "[block]", then "w80400010" and the like."""
    prefix = f"loads {module} {export} "
    return [line[len(prefix) :] for line in output.splitlines() if line.startswith(prefix)]


def first_parting(ones, others):
    """Where two lists of runs first part: a line that names the run, the block and both loads."""
    for one, other in zip(ones, others):
        if one == other:
            continue
        start, _, one_loads = one.partition(": ")
        other_start, _, other_loads = other.partition(": ")
        if start != other_start:
            return f"the runs part: {start}, {other_start}"
        mine, theirs = one_loads.split() + ["nothing"], other_loads.split() + ["nothing"]
        block, head, count = "?", 0, 0
        for at, (load, other_load) in enumerate(zip(mine, theirs)):
            if load != other_load:
                break
            if load.startswith("["):
                block, head = load[1:-1], at + 1
            else:
                count += 1

        def stretch(loads):
            """The block's loads up to the parting and a few beyond it, as far as the block goes."""
            shown = loads[head : at + 4]
            ending = next((i for i, load in enumerate(shown) if load.startswith("[")), len(shown))
            return " ".join(shown[:ending])

        return (
            f"{start}, after {count} loads, in block {block}: {mine[at]} in the first build, {theirs[at]} in the"
            f" other ({stretch(mine)}; {stretch(theirs)})"
        )
    if len(ones) != len(others):
        return f"one has {len(ones)} runs, the other {len(others)}"
    return "the runs agree when swept alone"


def routine_of(modules, module, export):
    """The overlay that a module's list names for an export, and the routine's own entry, from NAME.exports."""
    path = Path(modules) / f"{module}.exports"
    for line in path.read_text().splitlines()[1:]:
        words = line.split("\t")
        if f"func_{words[0]}" == export:
            return words[2], f"func_{words[3]}"
    return "?", export


def sources_of_bodies():
    """(overlay, export) to the source that holds its BODY line."""
    found = {}
    for folder in ROUTINE_FOLDERS:
        for path in sorted((ROOT / folder).rglob("*.cpp")):
            for overlay, export in BODY.findall(path.read_text()):
                found.setdefault((overlay, export), path.relative_to(ROOT))
    return found


def read_allowed(path):
    """(overlay, export) to why it may differ. Raises ValueError at a line without a reason."""
    allowed = {}
    if not path.exists():
        return allowed
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        words = line.split(None, 2)
        if len(words) < 3 or not words[1].startswith("func_"):
            raise ValueError(f"{path.name}:{number}: want an overlay, an export and a reason")
        allowed[(words[0], words[1])] = words[2]
    return allowed


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sweep", default=ROOT / "build" / "tests" / "sweep")
    parser.add_argument("--modules", default=ROOT / "build" / "modules")
    parser.add_argument("--other", default=ROOT / "build" / "clang" / "modules")
    parser.add_argument("--all", action="store_true", help="also print the exports that the list lets differ")
    arguments = parser.parse_args()
    folders = (arguments.modules, arguments.other)
    try:
        allowed = read_allowed(ALLOWED)
        one, other = (read_orders(sweep(arguments.sweep, folder, "--load-order")) for folder in folders)
    except (SweepError, ValueError) as error:
        sys.exit(str(error))
    if one.keys() != other.keys():
        sys.exit(f"the two builds hold other exports: {sorted(one.keys() ^ other.keys())[:5]}")

    differing = sorted(key for key in one if one[key] != other[key])

    def parting(key):
        module, export = key
        entry = int(export[5:], 16)
        flags = ("--loads", f"--module={module}", f"--from={entry:08X}", f"--to={entry + 4:08X}")
        runs = [read_runs(sweep(arguments.sweep, folder, *flags), module, export) for folder in folders]
        return first_parting(*runs)

    bodies = sources_of_bodies()
    routines = {key: routine_of(arguments.modules, *key) for key in differing}
    overlays = {key: routines[key][0] for key in differing}
    shown = [key for key in differing if arguments.all or (overlays[key], key[1]) not in allowed]
    with ThreadPoolExecutor(4) as pool:
        partings = dict(zip(shown, pool.map(parting, shown)))
    for key in shown:
        module, export = key
        source = bodies.get(routines[key], "?")
        print(f"{module} {export} ({source}): {partings[key]}")

    stale = sorted(set(allowed) - {(overlays[key], key[1]) for key in differing})
    for overlay, export in stale:
        print(f"{ALLOWED.name} lets {overlay} {export} differ, and it no longer does: take the line out")
    # A stale line is named but fails nothing: a mend of one body should not wait on a build with the other compiler.
    failing = len([key for key in differing if (overlays[key], key[1]) not in allowed])
    print(f"loads: {len(one)} exports, {len(differing)} in another order, {failing} of them not allowed")
    sys.exit(1 if failing else 0)


if __name__ == "__main__":
    main()
