import unittest
from pathlib import PurePath

from text_checks import Vocabulary, faults_in

NAMES = Vocabulary.of(
    [
        "FIELD(s16, y, 0x30) NESTED(Vector, position, 0x2C) constexpr Int v0{2}, s0{16};",
        "constexpr Cell<u8> area{0x800BF870}; constexpr Table<s16> speeds{0x80140000};",
    ]
)


class TextChecks(unittest.TestCase):
    def judge(self, wrong, right, form="{}", path="overlays/stage-a/doors/door.cpp"):
        for text in wrong + right:
            with self.subTest(text):
                faults = faults_in(PurePath(path), form.replace("{}", text), NAMES)
                self.assertEqual(len(faults), int(text in wrong), faults)

    def test_only_constants_stand_above_the_first_marker(self):
        self.judge(
            ["const int speed = 4;", "constexpr Int n{s1}; frame.open();", "if (fast) { speed = 2; }"],
            ["", "constexpr Frame frame{24, 16, ra};  // a; b\n", "constexpr auto f = [] { int i = 0; return i; };"],
            form="int before;\nAnswer step() { {} SECTION(0) { int after; } }",
        )

    def test_auto_holds_no_cell(self):
        self.judge(
            ["old = self->y()", "old = parts[i + 1]->position()->y()", "old = area", "old = s0", "old = speeds[i]"]
            + ["old = at<u32>(base + 4)", "n = 1, old = self->y()"],
            ["old = 1 + self->y()", "old = self->position()", "old = s16(self->y())", "old = area + 1"],
            form="void f() { const auto {}; }",
        )

    def test_products_are_ordered(self):
        self.judge(
            ["x = mul(a, b) + mul(c, d)", "x = (mul(a, b) >> 12) - (mul(c, d) >> 12)", "f(mul(a, b), mul(c, d))"],
            ["x = mul(mul(a, b), c)", "s32 x = mul(a, b), y = mul(c, d)", "x = {mul(a, b), mul(c, d)}"]
            + ["x = near ? mul(a, b) : mul(c, d)", "if (mul(a, b) > 0) turn(mul(c, d))"],
            form="void f() { {}; }",
        )

    def test_an_arm_that_is_an_if_has_braces(self):
        self.judge(["if (near) turn();"], ["{ if (near) turn(); }", "turn();"], form="SELECT(state) WHEN(f(1)) {}")

    def test_includes_point_one_way(self):
        form = '#include "{}"'
        self.judge(["overlays/stage-b/door.h", "host/module.h"], ["overlays/stage-a/door.h", "game/game.h"], form)
        self.judge(["game/game.h"], ["runtime/context.h"], form, "runtime/values.h")
        self.judge(["runtime/values.h"], ["runtime/callbacks.h"], form, "host/module.cpp")
