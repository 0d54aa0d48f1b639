#!/usr/bin/env python3
"""Checks what the built modules in a folder export, import and run when they are loaded."""
import argparse
import ctypes
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

INTERFACE = {"overlay_abi", "overlay_init", "overlay_pair_id", "overlay_flush_cycles"}
# The compiler calls these of its own accord.
C_FUNCTIONS = {"memcpy", "memmove", "memset", "memcmp", "__stack_chk_fail"}
WINDOWS_LIBRARIES = {"kernel32.dll", "msvcrt.dll"}


def output_of(*command):
    return subprocess.run(command, stdout=subprocess.PIPE, text=True, check=True).stdout


def inspect_elf(path, objdump):
    """The module's exports, and what it needs that it should not."""
    dump = output_of(objdump, "-p", "-T", path)
    symbols = re.findall(r"^[0-9a-f]{16} .{7} (\S+)\t.* (\S+)$", dump, re.M)
    needs = {name for section, name in symbols if section == "*UND*"} - C_FUNCTIONS
    needs |= set(re.findall(r"^ +NEEDED +(?!libc\.so|ld-linux)(\S+)", dump, re.M))
    if re.search(r"^ +(INIT|FINI)(_ARRAY)? ", dump, re.M):
        needs.add("an initialiser")
    return {name for section, name in symbols if section != "*UND*"}, needs


def inspect_dll(path, objdump):
    dump = output_of(objdump, "-p", "-t", path)
    names = dump.partition("[Ordinal/Name Pointer] Table\n")[2].partition("\n\n")[0]
    needs = {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)} - WINDOWS_LIBRARIES
    if "_GLOBAL__sub_I" in dump:
        needs.add("an initialiser")
    return set(re.findall(r"\] (\w+)$", names, re.M)), needs


def faults_of(path, objdump):
    exported, needs = (inspect_dll if path.suffix == ".dll" else inspect_elf)(path, objdump)
    rows = path.with_suffix(".exports").read_text().splitlines()[1:]
    listed = INTERFACE | {"func_" + row.split("\t")[0] for row in rows}
    findings = {"exports": exported - listed, "does not export": listed - exported, "needs": needs}
    return [f"{path.name} {verb} {', '.join(sorted(names))}" for verb, names in findings.items() if names]


def shared_identifiers(paths):
    owners = {}
    for path in paths:
        pair_id = ctypes.CDLL(str(path.resolve())).overlay_pair_id
        pair_id.restype = ctypes.c_uint64
        if (owner := owners.setdefault(pair_id(), path)) != path:
            yield f"{path.name} has the identifier of {owner.name}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("--objdump", default="objdump")
    args = parser.parse_args()
    modules = sorted(path for path in args.folder.iterdir() if path.suffix in (".so", ".dll"))
    if not modules:
        sys.exit(f"no modules in {args.folder}")
    with ThreadPoolExecutor() as pool:
        faults = [fault for found in pool.map(lambda path: faults_of(path, args.objdump), modules) for fault in found]
    faults = faults or list(shared_identifiers(path for path in modules if path.suffix == ".so"))
    print(*faults, f"{len(faults)} faults in {len(modules)} modules", sep="\n")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
