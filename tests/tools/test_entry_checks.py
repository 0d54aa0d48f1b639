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


# A step at its own addresses that a second routine runs 0x400 further on, a tree under another name, and a tree in a
# step of game/ written at 0; the routines are reached through a template and a BODY over two lines. The entries 0x80110078 and 0x80110478 lie past the trees, and 0x80110200 in a choose form.
STEPS = """#include "game/shared_step.h"
Answer first_step() {
    SECTION(0x80110048) {
        state = self->state();
        RUN(0x80110048, 0x80110074, section::pass_tree_of_four(state));
        return done();
    }
}
Answer state_tree(Int state) { return section::pass_tree_of_four(state); }
Answer third_step() { SECTION(0) { RUN(0x10, 0x3C, state_tree(v1)); return done(); } }
Answer first() {
    ROUTINE(0x80110000, 18) {
        RUN(0x80110048, 0x8011007C, first_step());
    }
}
Answer second() {
    ROUTINE(0x80110400, 18) {
        RUN(0x80110448, 0x8011047C, first_step());
        RUN(0x80110600, 0x8011063C, third_step());
        RUN(0x80110700, 0x80110730, shared_step());
    }
}
Answer third() {
    ROUTINE(0x80110200, 4) {
        RUN(0x801101F0, 0x8011021C, section::choose_tree<section::tree_of_four>(state));
    }
}

template <int n>
Answer first_of() { return first(); }

BODY(stage_x, func_80110000, first_of<1>());
BODY(stage_x, func_80110400,
     second());  // a BODY over two lines, with a comment
BODY(stage_x, func_80110200, third());
"""

SHARED_STEP = """inline Answer shared_step() {
    SECTION(0) {
        RUN(0x00, 0x24, section::pass_merged_tree_of_four(v1));
        return done();
    }
}
"""

STEPS_LIST = """STUB(stage_x, func_80110000, func_80110050)
STUB(stage_x, func_80110000, func_80110078, .first = 0x80110078)
STUB(stage_x, func_80110400, func_80110458)
STUB(stage_x, func_80110400, func_80110478)
STUB(stage_x, func_80110400, func_80110610)
STUB(stage_x, func_80110400, func_80110718)
STUB(stage_x, func_80110200, func_80110200)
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

    def test_trees_in_the_sections_that_the_routine_runs(self):
        (self.root / "game").mkdir()
        (self.root / "game" / "shared_step.h").write_text(SHARED_STEP)
        (self.root / "overlays" / "stage-x" / "steps").mkdir()
        (self.root / "overlays" / "stage-x" / "steps" / "steps.cpp").write_text(STEPS)
        (self.root / "modules" / "stage-x-02.def").write_text(STEPS_LIST)
        faults = [fault.split(" (")[0] for fault in entry_faults(self.root)]
        self.assertEqual(
            [fault for fault in faults if "steps" in fault or "shared_step" in fault],
            [
                "overlays/stage-x/steps/steps.cpp:5: stage_x func_80110050",
                "overlays/stage-x/steps/steps.cpp:5: stage_x func_80110458",
                "overlays/stage-x/steps/steps.cpp:10: stage_x func_80110610",
                "game/shared_step.h:3: stage_x func_80110718",
            ],
        )

    def test_only_in_the_sources_asked_for(self):
        self.assertEqual(entry_faults(self.root, {Path("overlays/stage-x/other.cpp")}), [])


if __name__ == "__main__":
    unittest.main()
