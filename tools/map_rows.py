"""The rows of docs/map.md against the overlay folders: one row for each folder, the rows in order."""
import re
import sys
from pathlib import Path

ROW = re.compile(r"^\| (`[^|]+/`) \|")
FOLDER = re.compile(r"`([^`]+)/`")
UNDER = re.compile(r"^All under `(overlays/[^`]+)/`")


def tables(lines):
    """Each overlay's table: the folder that it is under, and its rows as (index, line, folders)."""
    rows = []
    for index, line in enumerate(lines):
        if line.startswith("## "):
            rows = []
        elif match := ROW.match(line):
            rows.append((index, line, FOLDER.findall(match.group(1))))
        elif match := UNDER.match(line):
            yield match.group(1), rows
            rows = []


def map_faults(root, name="docs/map.md"):
    """Rows without a folder, folders without a row, folders with two rows and rows out of order."""
    faults, seen = [], set()
    for under, rows in tables((root / name).read_text().splitlines()):
        seen.add(under)
        folders = {path.name for path in (root / under).iterdir() if path.is_dir()}
        tested = {path.name for path in (root / "tests" / under).glob("*") if path.is_dir()}
        named = [folder for _, _, row in rows for folder in row]
        for index, _, row in rows:
            for folder in row:
                if folder not in folders | tested:
                    faults.append(f"{name}:{index + 1}: no folder {under}/{folder}/ nor tests/{under}/{folder}/")
                if named.count(folder) > 1:
                    faults.append(f"{name}:{index + 1}: {folder}/ has two rows")
        faults += [f"{name}: {under}/{folder}/ has no row" for folder in sorted(folders - set(named))]
        for (index, _, row), (_, _, before) in zip(rows[1:], rows):
            if row[0] < before[0]:
                faults.append(f"{name}:{index + 1}: {row[0]}/ stands after {before[0]}/; run tools/map_rows.py --fix")
    faults += [
        f"{name}: {overlay.relative_to(root)}/ has no table"
        for overlay in sorted(path for path in (root / "overlays").iterdir() if path.is_dir())
        if str(overlay.relative_to(root)) not in seen
    ]
    return faults


def put_in_order(text):
    """The text with each overlay table's rows sorted by their first folder."""
    lines = text.splitlines()
    for _, rows in list(tables(lines)):
        for (index, _, _), (_, line, _) in zip(rows, sorted(rows, key=lambda row: row[2][0])):
            lines[index] = line
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    root = Path(__file__).resolve().parent.parent
    if "--fix" in sys.argv[1:]:
        path = root / "docs" / "map.md"
        path.write_text(put_in_order(path.read_text()))
    faults = map_faults(root)
    print(*faults, sep="\n")
    sys.exit(1 if faults else 0)
