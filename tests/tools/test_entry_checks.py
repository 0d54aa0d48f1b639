import tempfile
import unittest
from pathlib import Path

from entry_checks import entry_faults

# A driver whose tree the host may enter at 0x80100034, 0x80100038 or 0x80100048, and a copy of it 0x100 further on
# that runs the same code through a wrapper.
DRIVER = """Answer drive() {
    ROUTINE(0x80100000, 12) {
        state = self->state();
        RUN(0x80100030, 0x8010005C, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(0) goto set_up;
    }
}
Answer other() {
    ROUTINE(0x80100200, 4) {
        RUN(0x80100210, 0x8010023C, section::choose_tree<section::tree_of_four>(state));
    }
}
Answer moved_copy() { return drive(); }

}  // namespace

BODY(stage_x, func_80100000, drive());
BODY(stage_x, func_80100100, moved_copy());
BODY(stage_x, func_80100200, other());
"""

LIST = """OWN(stage_x, func_80100000)
STUB(stage_x, func_80100000, func_80100030)
STUB(stage_x, func_80100000, func_80100048)
STUB(stage_x, func_80100000, func_80100060, .first = 0x80100060)
CUT(stage_x, func_80100100, func_80100138)
STUB(stage_x, func_80100200, func_80100220)
"""


class EntryChecks(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        (self.root / "overlays" / "stage-x" / "driver").mkdir(parents=True)
        (self.root / "modules").mkdir()
        (self.root / "overlays" / "stage-x" / "driver" / "driver.cpp").write_text(DRIVER)
        (self.root / "modules" / "stage-x-01.def").write_text(LIST)

    def test_entries_inside_a_passing_tree_of_the_routine_or_of_a_copy(self):
        faults = entry_faults(self.root)
        self.assertEqual(
            [fault.split(" (")[0] for fault in faults],
            [
                "overlays/stage-x/driver/driver.cpp:4: stage_x func_80100030",
                "overlays/stage-x/driver/driver.cpp:4: stage_x func_80100048",
                "overlays/stage-x/driver/driver.cpp:4: stage_x func_80100138",
            ],
        )
        self.assertIn("(modules/stage-x-01.def) enters inside this pass_tree_of_four tree", faults[0])

    def test_only_in_the_sources_asked_for(self):
        self.assertEqual(entry_faults(self.root, {Path("overlays/stage-x/other.cpp")}), [])


if __name__ == "__main__":
    unittest.main()
