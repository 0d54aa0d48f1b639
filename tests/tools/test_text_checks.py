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

    def test_a_join_lies_where_the_block_before_it_ends(self):
        self.judge(
            ["BLOCK(0x80110010, 3); JOIN(0x80110020, 2);", "ROUTINE(0x80110000, 4) { JOIN(0x80110014, 2); }"]
            + ["CALL(turn(), 0x80110010, 2); JOIN(0x8011001C, 1);"],
            ["BLOCK(0x80110010, 4); JOIN(0x80110020, 2);", "CALL(turn(), 0x80110010, 4); JOIN(0x80110020, 1);"]
            + ["BLOCK(tail, 2); JOIN(0x80110028, 1);", "BLOCK(later, 4); JOIN(0x80110020, 1);"]
            + ["RUN(0x80110010, 0x8011001C, step()); JOIN(0x80110030, 1);"],
            form="constexpr Address tail = 0x80110020;\nAnswer f() { ROUTINE(0x80110000, 4) { {} } }",
        )

    def test_a_join_follows_no_test_that_falls_through(self):
        self.judge(
            ["if (near) goto out; JOIN(0x80110010, 2);", "if (f(a) < 0) goto out;\nnext:\n  JOIN(0x80110010, 2);"]
            + ["if (!near) goto out; back: again: JOIN(0x80110010, 2);"]
            + ["if (!passed() && near) goto out; JOIN(0x80110010, 2);"],
            ["if (near) goto out; BLOCK(0x80110010, 2);", "if (near) { goto out; } JOIN(0x80110010, 2);"]
            + ["if (near) turn(); JOIN(0x80110010, 2);"]
            + ["RUN(0x80110004, 0x80110008, step()); if (!passed()) goto out; JOIN(0x80110010, 2);"]
            + ["if (passed()) goto out; JOIN(0x80110010, 2);"],
            form="Answer f() { ROUTINE(0x80110000, 4) { {} out: BLOCK(0x80110020, 1); } }",
        )

    def test_a_block_that_runs_into_a_call_ends_at_its_return(self):
        self.judge(
            ["BLOCK(0x80110010, 3); CALL(turn(self), 0x80110020, 1);", "BLOCK(0x80110010, 2); s1 = 4; CALL(turn(), 0x80110020);"],
            ["BLOCK(0x80110010, 4); CALL(turn(self), 0x80110020, 1);", "BLOCK(0x80110010, 2); if (near) CALL(turn(), 0x80110020);"]
            + ["BLOCK(0x80110010, 2); CALL(turn(near ? 1 : 2), 0x80110020);", "BLOCK(0x80110010, 2); CALL(turn(pick()), 0x80110020);"]
            + ["BLOCK(0x80110010, 2); ease(); CALL(turn(), 0x80110020);", "if (near) { BLOCK(0x80110010, 2); } CALL(turn(), 0x80110020);"],
            form="Answer f() { ROUTINE(0x80110000, 4) { {} } }",
        )

    def test_includes_point_one_way(self):
        form = '#include "{}"'
        self.judge(["overlays/stage-b/door.h", "host/module.h"], ["overlays/stage-a/door.h", "game/game.h"], form)
        self.judge(["game/game.h"], ["runtime/context.h"], form, "runtime/values.h")
        self.judge(["runtime/values.h"], ["runtime/callbacks.h"], form, "host/module.cpp")
