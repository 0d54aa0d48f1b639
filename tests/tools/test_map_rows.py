import tempfile
import unittest
from pathlib import Path

from map_rows import map_faults, put_in_order

MAP = """# Map

## Stage A

| Folder | Holds |
|---|---|
| `doors/` | the doors |
| `bells/`, `bell-ropes/` | the bells and their ropes |
| `tested-only/` | the tests of a copy |
| `gone/` | a folder that a rename took away |
| `doors/` | the doors again |

All under `overlays/stage-a/`.
"""


class MapRows(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        for folder in ("overlays/stage-a/doors", "overlays/stage-a/bells", "overlays/stage-a/bell-ropes",
                       "overlays/stage-a/unlisted", "overlays/stage-b/anything", "tests/overlays/stage-a/tested-only"):
            (self.root / folder).mkdir(parents=True)
        (self.root / "docs").mkdir()

    def faults(self, text):
        (self.root / "docs" / "map.md").write_text(text)
        return map_faults(self.root)

    def test_every_folder_has_one_row_and_every_row_a_folder(self):
        faults = self.faults(MAP)
        self.assertIn("docs/map.md:10: no folder overlays/stage-a/gone/ nor tests/overlays/stage-a/gone/", faults)
        self.assertIn("docs/map.md: overlays/stage-a/unlisted/ has no row", faults)
        self.assertIn("docs/map.md:7: doors/ has two rows", faults)
        self.assertIn("docs/map.md: overlays/stage-b/ has no table", faults)
        self.assertFalse([fault for fault in faults if "tested-only/ nor" in fault or "bell-ropes" in fault], faults)

    def test_rows_stand_in_order_of_their_first_folder(self):
        faults = self.faults(MAP)
        self.assertIn("docs/map.md:8: bells/ stands after doors/; run tools/map_rows.py --fix", faults)
        ordered = put_in_order(MAP)
        rows = [line.split("`")[1] for line in ordered.splitlines() if line.startswith("| `")]
        self.assertEqual(rows, ["bells/", "doors/", "doors/", "gone/", "tested-only/"])
        self.assertFalse([fault for fault in self.faults(ordered) if "stands after" in fault])


if __name__ == "__main__":
    unittest.main()
