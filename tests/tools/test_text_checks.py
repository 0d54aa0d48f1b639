import unittest
from pathlib import PurePath

from text_checks import (
    Vocabulary,
    code_routine_names,
    faults_in,
    listed_lines,
    names_for_two,
    names_twice,
    names_within_bodies,
    test_constants,
    test_names,
    test_routine_names,
)

NAMES = Vocabulary.of(
    [
        "FIELD(s16, y, 0x30) NESTED(Vector, position, 0x2C) constexpr Int v0{2}, s0{16};",
        "constexpr Cell<u8> area{0x800BF870}; constexpr Table<s16> speeds{0x80140000};",
    ]
)


class TextChecks(unittest.TestCase):
    def judge(self, wrong, right, form="{}", path="overlays/stage-a/kind-table-objects/door.cpp"):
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

    def test_comments_speak_of_the_code_not_of_the_texts(self):
        self.judge(
            ["// stage B's texts: the rest value", "// where the texts give it no role", "/// as its text calls it"]
            + ["// the card overlay's text says so", "/* whose texts name none */", "// no text names it"],
            ["// stage B: the rest value", "// where its role is not known", "// draws a text in a window"]
            + ["// the text of entry 6", "int texts = 0;", "// the texts, windows and images of a screen"],
            form="{}\n",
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

    def test_no_jump_lands_past_a_marker(self):
        # The two-variant object's set-up: the hopping path went on at start_running, past the marker of the block
        # that the sequence set-up's call returns to.
        driver = (
            "hopping: BLOCK(0x80110010, 4); CALL(hop(self), 0x80110020, 2); goto start_running;\n"
            "sequence: BLOCK(0x80110028, 2); CALL(set_up(self), 0x80110030, {}\n"
            "start_running: { const u8 next = self->state() + 1; self->state() = next; }\ngoto leave;"
        )
        self.judge(
            [driver.replace("{}", "8);"), driver.replace("{}", "\n     8);")],
            [driver.replace("{}", "0x80110030); start_running: BLOCK(0x80110030, 8);").replace("start_running: {", "{")],
            form="Answer f() { ROUTINE(0x80110000, 4) { if (near) goto sequence; {} leave: BLOCK(0x80110050, 1); } }",
        )
        self.judge(
            ["BLOCK(0x80110010, 2); next: self->y() = 1;", "JOIN(0x80110010, 4); next: CALL(turn(), 0x80110020, 1);"]
            + ["RUN(0x80110010, 0x80110018, step()); next: self->y() = 1;", "CASE(0x80110010, 2) { next: self->y() = 1; }"]
            + ["if (far) { BLOCK(0x80110010, 2); CALL(turn(), 0x80110018, 3); } next: self->y() = 1;"],
            ["next: BLOCK(0x80110010, 2); self->y() = 1;", "BLOCK(0x80110010, 2); next: JOIN(0x80110018, 1);"]
            + ["BLOCK(0x80110010, 2); next: v0 = 1; out: JOIN(0x80110018, 1);", "JOIN(0x80110010, 2); next: goto out;"]
            + ["RUN(0x80110010, 0x80110018, step()); next: if (!passed()) goto out; JOIN(0x8011001C, 1);"]
            + ["BLOCK(0x80110010, 2); next: RUN(0x80110018, 0x80110020, step());"]
            + ["CALL(turn(), 0x80110010, 2); self->y() = 1; next: self->y() = 2;"],
            form="Answer f() { ROUTINE(0x80110000, 4) { if (near) { goto next; } {} out: BLOCK(0x80110030, 1); } }",
        )
        # Sets that run on into a marker are the work of a call's back block or of a case's head, which a jump enters
        # at its start (the two-kind actor's scene, the selected object's last case); before a goto, or behind a
        # plain block, the jumping block may hold them in its delay slot.
        self.judge(
            ["CALL(turn(), 0x80110010, 1); next: v0 = 2; out: JOIN(0x80110014, 4);"]
            + ["JUMP(cases[i]) CASE(0x80110010, 3) { next: a1 = 4; } END_JUMP out: JOIN(0x8011001C, 2);"],
            ["BLOCK(0x80110010, 1); next: v0 = 0; out: JOIN(0x80110014, 4);", "CALL(turn(), 0x80110010, 2); next: v0 = 1; goto out;"]
            + ["CALL(turn(), 0x80110010); next: BLOCK(0x80110010, 1); v0 = 2; out: JOIN(0x80110014, 4);"],
            form="Answer f() { ROUTINE(0x80110000, 4) { if (near) goto next; {} } }",
        )
        # A RUN right after the label is a marker only where its section opens with one: work above it runs in the
        # block of whoever comes to the RUN.
        self.judge(
            ["if (!held) return done(false);", "self->y() = 1;"],
            ["", "constexpr Int n{v1};"],
            form="Answer step() { SECTION(0x80110018) { {} BLOCK(0x80110018, 2); return done(); } }\n"
            "Answer f() { ROUTINE(0x80110000, 4) { if (near) goto next; BLOCK(0x80110010, 2);\n"
            "next: RUN(0x80110018, 0x80110018, step()); } }",
        )
        self.judge(  # a goto after a call whose block is marked further on runs only on a resume, at that marker
            ["CALL(turn(), 0x80110010, 2); goto next;"],
            ["CALL(turn(), 0x80110010); goto next;", "return ret(); goto next;"],
            form="Answer f() { ROUTINE(0x80110000, 4) { {} CASE(0x80110010, 2) { next: self->y() = 1; } } }",
        )

    def test_includes_point_one_way(self):
        form = '#include "{}"'
        self.judge(["overlays/stage-b/door.h", "host/module.h"], ["overlays/stage-a/door.h", "game/game.h"], form)
        self.judge(["game/game.h"], ["runtime/context.h"], form, "runtime/values.h")
        self.judge(["runtime/values.h"], ["runtime/callbacks.h"], form, "host/module.cpp")


class NamesTwice(unittest.TestCase):
    AREA = {"game/progress.h": "inline constexpr Cell<u8> area{0x800BF870};\n"}

    def faults(self, tree):
        texts = {PurePath(path): text for path, text in tree.items()}
        return [(str(path), line, key) for path, line, _, key in names_twice(texts)]

    def judge(self, wrong, right):
        for tree in wrong + right:
            with self.subTest(tree):
                self.assertEqual(bool(self.faults(tree)), tree in wrong, self.faults(tree))

    def test_a_global_has_one_name(self):
        self.assertEqual(
            self.faults(self.AREA | {"overlays/stage-b/exits/door.h": "constexpr Cell<s8> door_area{0x800BF870};"}),
            [("game/progress.h", 1, "game/progress.h area 800BF870"),
             ("overlays/stage-b/exits/door.h", 1, "overlays/stage-b/exits/door.h door_area 800BF870")],
        )
        self.judge(
            [
                self.AREA | {"overlays/stage-b/exits/door.h": "constexpr Cell<u8> door_area = area;"},
                self.AREA | {"overlays/stage-b/exits/door.h": "void f() { constexpr Cell<u16> both{area.address}; }"},
                self.AREA | {"game/stage_b.h": "inline constexpr Cell<u8> x{0x800BF870}, y = at<u8>(area.address);"},
                {"game/a.h": "constexpr Routine step{0x80040D68};", "overlays/stage-z/a.cpp": "constexpr Routine go{0x80040D68};"},
            ],
            [
                self.AREA | {"overlays/stage-b/exits/door.h": "constexpr Ptr<DoorView> door{area.address};"},
                self.AREA | {"overlays/stage-b/exits/door.h": "constexpr Cell<Ptr<Door>> door_ptr{area.address};"},
                self.AREA | {"overlays/stage-b/exits/door.h": "constexpr Routine open = area;  // a telling name"},
                {"game/draw.h": "constexpr Cell<u32> seed{0x1F800080};", "game/contact.h": "constexpr Cell<u32> x{0x1F800080};"},
            ],
        )

    def test_each_overlay_has_its_own_addresses(self):
        step = "constexpr Routine step{0x80122104};"
        self.judge(
            [
                {"overlays/stage-b/a/a.cpp": step, "overlays/stage-b/c/c.cpp": "constexpr Routine sink{0x80122104};"},
                {"game/stage-b/routines.h": step, "overlays/stage-b/c/c.cpp": "constexpr Routine sink{0x80122104};"},
                {"overlays/stage-h/a/a.cpp": "constexpr Routine stage_j_step{0x80122104};",
                 "overlays/stage-j/c/c.cpp": "constexpr Routine sink{0x80122104};"},
            ],
            [
                {"overlays/stage-b/a/a.cpp": step, "overlays/stage-e/c/c.cpp": "constexpr Routine sink{0x80122104};"},
                {"game/stage-b/routines.h": step, "game/stage-e/routines.h": "constexpr Routine sink{0x80122104};"},
                {"overlays/stage-h/a/a.cpp": step, "overlays/stage-h/c/c.cpp": "constexpr Routine stage_j_sink{0x80122104};"},
                {"flow/a.cpp": step, "flow/variant/c.cpp": "constexpr Routine sink{0x80122104};"},
            ],
        )

    def test_users_of_one_cell_stand_side_by_side_in_game(self):
        beside = "// stage B keeps a count here, stage E a flag\nconstexpr Cell<u8> count{0x800BF880};\nconstexpr Cell<u8> flag{0x800BF880};\n"
        commented = "constexpr Cell<u8> word{0x800BF880};\nconstexpr Cell<u8> count{0x800BF880};  // stage B\n"
        self.judge(
            [
                {"overlays/stage-b/a/a.h": beside},
                {"game/progress.h": beside.replace("count{0x800BF880};\n", "count{0x800BF880};\nconstexpr int other = 1;\n")},
                {"game/progress.h": beside.split("\n", 1)[1]},
                {"game/progress.h": beside, "game/items.h": "constexpr Cell<u8> third{0x800BF880};"},
            ],
            [{"game/progress.h": beside}, {"game/progress.h": commented}, {"game/progress.h": beside.replace("\nconstexpr Cell<u8> f", "\n// e\nconstexpr Cell<u8> f")}],
        )

    def test_a_record_offset_has_one_name(self):
        base = "struct Camera : Record {\n    FIELD(s16, roll, 0x0C)\n    FIELD(u32, word, 0x10)\n};\n"
        actor = {"game/actor.h": "struct Actor : Record {\n    FIELD(s16, timer, 0x40)\n};\n"}
        self.judge(
            [
                {"game/camera.h": base, "game/springy.h": "struct Spring : Camera {\n    FIELD(s16, swing, 0x0C)\n};"},
                {"game/camera.h": base, "overlays/stage-d/a/a.cpp": "struct P : Camera {};\nstruct Q : P { FIELD(u16, swing, 0xC) };"},
                {"game/camera.h": base.replace("0x10)", "0x10)\n    FIELD(s32, signed_word, 0x10)")},
                {"game/camera.h": base.replace("0x10)", "0x10)\n    FIELD(s32, signed_word,\n          0x10)")},
                {"game/camera.h": base.replace("0x10)", "0x10)\n    FIELD(s16, step, 0x0E)\n    FIELD(s16, turn, 0x0C)")},
                {"overlays/stage-z/a/a.h": "struct Phase : Actor { FIELD(u16, wait, 0x40) };",
                 "overlays/stage-z/a/b.cpp": "struct Glide : Phase { FIELD(u16, glide_time, 0x40) };"},
                {"game/camera.h": base, "overlays/stage-z/a/a.cpp": "using Base = Camera;\nstruct Glide : Base { FIELD(s16, turn, 0x0C) };"},
            ],
            [
                {"game/camera.h": base, "game/springy.h": "struct Spring : Camera {\n    FIELD(s16, roll, 0x0C)\n};"},
                {"game/camera.h": base.replace("0x10)", "0x10)\n    FIELD(u16, half, 0x10)\n    NESTED(Vector, spin, 0x0C)")},
                {"game/camera.h": base.replace("0x0C)", "0x0C)  // its users:\n    FIELD(s16, swing, 0x0C)  // the spring's")},
                # a name spread over two lines by its long comment stands beside the next one
                {"game/camera.h": base.replace("0x0C)", "0x0C)  // its users:\n    FIELD(s16, swing,\n          0x0C)  // the spring's\n    FIELD(s16, sway, 0x0C)  // the rope's")},
                {"game/camera.h": base.replace("0x10)", "0x10)\n    FIELD(s16, step, 0x0E)\n    FIELD(s16, turn, 0x0C)  // while it turns")},
                actor | {"overlays/stage-a/a/a.cpp": "struct Spark : Actor { FIELD(u16, time_left, 0x40) };"},
                actor | {"overlays/stage-a/a/a.cpp": "struct A : Actor { FIELD(u16, t, 0x40) };\nstruct B : Actor { FIELD(u16, u, 0x40) };"},
                {"game/part.h": base.replace("Camera", "Part"), "overlays/stage-d/a/a.cpp": "struct Link : Part { FIELD(s16, turn, 0x0C) };"},
                {"overlays/stage-a/a/a.cpp": "struct Camera : Record { FIELD(s16, tilt, 0x0C) };", "game/camera.h": base},
            ],
        )


    def test_a_field_hides_no_base_field_of_its_name(self):
        # A field of one name reads its own offset wherever the derived record is read: the base's, of that name,
        # at another offset, is lost to its readers
        actor = {"game/actor.h": "struct Actor : Record {\n    FIELD(s16, timer, 0x40)\n    FIELD(u8, selector, 0x2A)\n};\n"}
        self.judge(
            [
                actor | {"overlays/stage-a/a/a.cpp": "struct Spark : Actor { FIELD(u16, timer, 0x42) };"},
                actor | {"game/main_actor.h": "struct MainActor : Actor {\n    FIELD(u8, selector, 0x164)  // a reaction\n};"},
                actor | {"overlays/stage-z/a/a.h": "struct Phase : Actor { FIELD(u16, wait, 0x44) };",
                         "overlays/stage-z/a/b.cpp": "struct Glide : Phase { FIELD(u16, timer, 0x50) };"},
                # the formatter spreads a declaration with a long comment over two lines, the base's or the field's
                {"game/actor.h": "struct Actor : Record {\n    FIELD(u8, flag_byte,\n          0x2B)  // a long comment\n};\n",
                 "overlays/stage-b/a/a.cpp": "struct Catcher : Actor { FIELD(u8, flag_byte, 0x5F) };"},
                actor | {"overlays/stage-b/a/a.cpp": "struct Catcher : Actor {\n    FIELD(s16,\n          timer,\n          0x42)\n};"},
            ],
            [
                actor | {"overlays/stage-a/a/a.cpp": "struct Spark : Actor { FIELD(u16, timer, 0x40) };"},
                actor | {"overlays/stage-a/a/a.cpp": "struct Spark : Actor { FIELD(u16, time_left, 0x42) };"},
                actor | {"overlays/stage-a/a/a.cpp": "struct Spark : Record { FIELD(u16, timer, 0x42) };"},
            ],
        )
        tree = actor | {"overlays/stage-a/a/a.cpp": "struct Spark : Actor { FIELD(u16, timer, 0x42) };"}
        texts = {PurePath(path): text for path, text in tree.items()}
        met = set()
        self.assertEqual(names_twice(texts, {"overlays/stage-a/a/a.cpp timer +0x42"}, met), [])
        self.assertEqual(met, {"overlays/stage-a/a/a.cpp timer +0x42"})


class RoutineNames(unittest.TestCase):
    """A routine's address takes the name of its body, in every folder of its overlay."""

    BODY = "Answer test_contact() { ROUTINE(0x80134C5C, 6) {} }\nBODY(stage_d, func_80134C5C, stage_d::surface::test_contact());\n"

    def faults(self, tree, listed=frozenset(), met=None):
        texts = {PurePath(path): text for path, text in tree.items()}
        return [(str(path), line) for path, line, _, _ in names_twice(texts, listed, met)]

    def test_a_caller_names_the_routine_as_its_body_does(self):
        body = {"overlays/stage-d/surface/tests.cpp": self.BODY}
        self.assertEqual(
            self.faults(body | {"overlays/stage-d/passes/chain.cpp": "constexpr Routine meet_chain_surface{0x80134C5C};"}),
            [("overlays/stage-d/passes/chain.cpp", 1), ("overlays/stage-d/surface/tests.cpp", 2)],
        )
        wrong = [
            {"game/stage-d/routines.h": "inline constexpr Routine meet_surface{0x80134C5C};"},
            {"overlays/stage-e/passes/a.cpp": "BODY(stage_d, func_80134C5C, stage_e::chain_contact());"},
            {"overlays/stage-e/passes/a.cpp": "constexpr Routine meet_slope{0x8010CA24};",
             "overlays/stage-e/anchors/b.cpp": "BODY(stage_e, func_8010CA24, stage_e_anchors::meet_sloped_surface());"},
        ]
        wrong += [  # a caller outside the body's file takes its name as it stands, with no word added or dropped
            {"overlays/stage-d/passes/chain.cpp": "constexpr Routine test_contact_routine{0x80134C5C};"},
            {"overlays/stage-d/passes/chain.cpp": "constexpr Routine run_test_contact{0x80134C5C};"},
            {"overlays/stage-d/surface/surface.h": "inline constexpr Routine test_surface_contact{0x80134C5C};"},
        ]
        right = [
            {"overlays/stage-d/passes/chain.cpp": "constexpr Routine test_contact{0x80134C5C};"},
            {"overlays/stage-d/surface/surface.h": "inline constexpr Routine test_contact{0x80134C5C};"},
            {"overlays/stage-e/passes/chain.cpp": "constexpr Routine meet_chain_surface{0x80134C5C};"},
            {"overlays/stage-d/passes/chain.cpp": "BODY(stage_e, func_80134C5C, stage_e::meet_chain_surface());"},
        ]
        for tree in wrong + right:
            with self.subTest(tree):
                self.assertEqual(bool(self.faults(body | tree)), tree in wrong, self.faults(body | tree))

    def test_the_bodys_own_file_may_add_the_words_of_an_address(self):
        own = self.BODY.replace("Answer", "constexpr Routine NAME{0x80134C5C};\nAnswer")
        for name in ("run_test_contact", "test_contact_routine", "test_surface_contact"):
            with self.subTest(name):
                self.assertEqual(self.faults({"overlays/stage-d/surface/tests.cpp": own.replace("NAME", name)}), [])
        self.assertTrue(self.faults({"overlays/stage-d/surface/tests.cpp": own.replace("NAME", "meet_contact")}))

    def test_a_header_that_the_bodys_file_includes_may_keep_the_plain_name(self):
        # C++ forbids a function and a constant of one name in one scope: where the body's file sees the header that
        # its callers read, the body carries the address word
        body = '#include "{}"\nAnswer test_contact_body() {{ ROUTINE(0x80134C5C, 6) {{}} }}\n'
        body += "BODY(stage_d, func_80134C5C, stage_d::surface::test_contact_body());\n"
        header = "inline constexpr Routine {}{{0x80134C5C}};\n"
        folder = {"overlays/stage-d/surface/surface.h": '#include "overlays/stage-d/surface/steps.h"\n',
                  "overlays/stage-d/surface/steps.h": '#include "game/stage-d/routines.h"\n'}
        elsewhere = {"game/stage-d/contacts.h": '#include "game/stage-d/routines.h"\n'}
        rows = [  # (what the body's file includes, the header's name, more files, a second name)
            ("game/stage-d/routines.h", "test_contact", {}, False),
            ("overlays/stage-d/surface/surface.h", "test_contact", folder, False),
            ("overlays/stage-d/surface/steps.h", "run_test_contact", folder, False),
            ("game/stage-d/routines.h", "test_contact",
             {"overlays/stage-d/passes/chain.cpp": "constexpr Routine test_contact{0x80134C5C};"}, False),
            ("game/stage-d/other.h", "test_contact", {}, True),
            ("game/stage-d/contacts.h", "test_contact", elsewhere, True),
            ("game/stage-d/routines.h", "contact_test", {}, True),
            ("game/stage-d/routines.h", "test_surface_contact", {}, True),
            ("game/stage-d/routines.h", "test_contact",
             {"overlays/stage-d/passes/chain.cpp": "constexpr Routine test_contact_routine{0x80134C5C};"}, True),
        ]
        for included, name, more, second in rows:
            tree = {"overlays/stage-d/surface/tests.cpp": body.format(included),
                    "game/stage-d/routines.h": header.format(name)} | more
            with self.subTest(included=included, name=name, more=more):
                self.assertEqual(bool(self.faults(tree)), second, self.faults(tree))

    def test_a_twin_takes_the_plain_name_that_its_body_cannot(self):
        # the body's file sees its plain name at one address, and so the body carries the address word at every one
        body = '#include "overlays/stage-a/senses/senses.h"\nAnswer must_turn_body() { ROUTINE(0x801352CC, 6) {} }\n'
        body += "BODY(stage_a, func_801352CC, must_turn_body());\nBODY(stage_a, func_80137898, must_turn_body());\n"
        tree = {"overlays/stage-a/senses/senses.cpp": body,
                "overlays/stage-a/senses/senses.h": "inline constexpr Routine must_turn{0x801352CC};\n"}
        for name, second in [("must_turn", False), ("must_turn_body", False), ("run_must_turn", True), ("may_turn", True)]:
            caller = {"overlays/stage-a/group/group.h": f"inline constexpr Routine {name}{{0x80137898}};\n"}
            with self.subTest(name):
                self.assertEqual(bool(self.faults(tree | caller)), second, self.faults(tree | caller))
        unseen = tree | {"overlays/stage-a/senses/senses.h": "inline constexpr Routine may_turn{0x801352CC};\n"}
        unseen |= {"overlays/stage-a/group/group.h": "inline constexpr Routine must_turn{0x80137898};\n"}
        self.assertTrue(self.faults(unseen))  # nothing that the body's file sees forces the word
        own = body.replace('#include "overlays/stage-a/senses/senses.h"', "constexpr Routine must_turn{0x801352CC};")
        own = {"overlays/stage-a/senses/senses.cpp": own, "overlays/stage-a/group/group.h": unseen["overlays/stage-a/group/group.h"]}
        self.assertFalse(self.faults(own))  # the body's file declares the plain name for its own callers

    def test_resident_bodies_share_one_space(self):
        body = {"resident/stops.cpp": "BODY(resident, func_8006A2F8, slow_to_stop());"}
        self.assertTrue(self.faults(body | {"overlays/stage-q/a/a.cpp": "constexpr Routine resident_8006A2F8{0x8006A2F8};"}))
        self.assertFalse(self.faults(body | {"overlays/stage-q/a/a.cpp": "constexpr Routine slow_to_stop{0x8006A2F8};"}))
        listed = "inline constexpr psx::Routine\n    resident_8006A000{{0x8006A000}},\n    {}{{0x8006A2F8}};  // (actor)\n"
        self.assertTrue(self.faults(body | {"game/resident.h": listed.format("resident_8006A2F8")}))
        self.assertFalse(self.faults(body | {"game/resident.h": listed.format("slow_to_stop")}))

    def test_a_twins_stage_calls_it_by_its_bodys_name(self):
        body = {"overlays/stage-h/actor/run.cpp": "Answer aim_and_run(int t) { ROUTINE(0x8010F48C, 6) {} }\n"
                "BODY(stage_h, func_8010F48C, stage_h::actor::aim_and_run(1));\n"
                "BODY(stage_j, func_8010CEE4, stage_h::actor::aim_and_run(2));{}\n"}
        rush = {"game/stage-j/routines.h": "inline constexpr Routine rush_state{0x8010CEE4};"}
        named = {path: text.replace("{}", "  // stage J calls it rush_state") for path, text in body.items()}
        body = {path: text.replace("{}", "") for path, text in body.items()}
        self.assertEqual(self.faults(body | {"game/stage-j/routines.h": "inline constexpr Routine aim_and_run{0x8010CEE4};"}), [])
        self.assertEqual(self.faults(named | rush), [("game/stage-j/routines.h", 1), ("overlays/stage-h/actor/run.cpp", 3)])
        self.assertEqual(self.faults(named), [("overlays/stage-h/actor/run.cpp", 3)])  # nothing of stage J calls it so
        for tree in [body | rush, body | {"overlays/stage-h/b/b.cpp": "constexpr Routine rush_state{0x8010F48C};"}]:
            with self.subTest(tree):
                self.assertTrue(self.faults(tree))

    def test_a_body_names_its_twins_but_not_a_family_of_routines(self):
        twins = {"overlays/stage-a/contacts/place.cpp": "BODY(stage_a, func_8010A670, place<respond>());\n"
                 "BODY(stage_q, func_801091CC, place<respond>());\n"}
        self.assertTrue(self.faults(twins | {"overlays/stage-q/frame/step.cpp": "constexpr Routine strike_post{0x801091CC};"}))
        self.assertFalse(self.faults(twins | {"overlays/stage-q/frame/step.cpp": "constexpr Routine place{0x801091CC};"}))
        family = {"overlays/stage-b/faces/lists.cpp": "BODY(stage_b, func_8013F418, draw_list<0x2B0>(triangle));\n"
                  "BODY(stage_b, func_8013F6E4, draw_list<0x374>(quad));\n"}
        callers = {"overlays/stage-b/faces/block.cpp": "constexpr Routine draw_triangles{0x8013F418}, draw_quads{0x8013F6E4};"}
        self.assertEqual(self.faults(family | callers), [])
        given = {"resident/bios.cpp": "BODY(resident, func_800808C0, call_bios(table_b, file_seek));\n"
                 "BODY(resident, func_800808D0, call_bios(table_b,\n    file_read));\n"}
        callers = {"game/resident.h": "inline constexpr Routine resident_bios_file_seek{0x800808C0}, resident_800808D0{0x800808D0};"}
        self.assertEqual(self.faults(given | callers), [])
        copies = {"overlays/stage-a/senses/senses.cpp": "BODY(stage_a, func_801352CC, must_turn());\n"
                  "BODY(stage_a, func_80137898, must_turn());\n"}
        self.assertTrue(self.faults(copies | {"overlays/stage-a/group/group.h": "constexpr Routine may_turn{0x80137898};"}))

    def test_a_stage_namespace_in_a_shared_header_is_that_stages(self):
        body = {"overlays/stage-f/timer/timer.cpp": "BODY(stage_f, func_8010D6A8, stage_f::timer::time_effect());\n"
                "BODY(stage_g, func_8010AEC4, stage_f::timer::time_effect());\n"}
        header = "namespace stage_f {\n}\nnamespace stage_g {\ninline constexpr Routine {}{0x8010AEC4};\n}\n"
        self.assertTrue(self.faults(body | {"game/actors.h": header.replace("{}", "step_timer", 1)}))
        self.assertFalse(self.faults(body | {"game/actors.h": header.replace("{}", "time_effect", 1)}))

    def test_a_listed_address_waits_for_the_sweep(self):
        tree = {"overlays/stage-d/surface/tests.cpp": self.BODY, "overlays/stage-d/passes/chain.cpp": "constexpr Routine meet{0x80134C5C};"}
        listed = listed_lines("# left for the sweep\n\nstage-d  80134C5C meet test_contact\nstage-d 80134DE8 a b\n")
        met = set()
        self.assertEqual(self.faults(tree, listed, met), [])
        self.assertEqual({listed[line] for line in met}, {3})


class TestConstants(unittest.TestCase):
    """A test names a routine's address as the code does, and a resident routine that the code doesn't name by its
    address."""

    CODE = {
        "overlays/stage-d/surface/tests.cpp": RoutineNames.BODY,
        "game/resident.h": "inline constexpr psx::Routine\n    resident_80045CAC{0x80045CAC},\n    resident_sin{0x80083E80};\n",
        "game/stage-d/routines.h": "inline constexpr Routine probe = resident_80045CAC;\n",
        "game/progress.h": "inline constexpr Cell<u8> area{0x800BF870};\n",
    }
    TEST = 'constexpr Address {};\nTEST(Surface, Meets) {{ play({{"{}", 0x80134C5C}}, {{{{"row", {{}}, {{}}, {{}}}}}}); }}\n'

    def faults(self, tests, listed=frozenset(), met=None):
        texts = {PurePath(path): text for path, text in self.CODE.items()}
        routines = {}
        names_twice(texts, routines=routines)
        tests = {PurePath(path): text for path, text in tests.items()}
        return [(str(path), line) for path, line, _, _ in test_constants(tests, routines, listed, met)]

    def test_a_constant_takes_the_name_of_its_routine(self):
        here = "tests/overlays/stage-d/surface/tests_test.cpp"
        rows = [  # (file, constant, modules that it plays, wrong)
            (here, "test_contact = 0x80134C5C", "stage-d", False),
            (here, "contact = 0x80134C5C", "stage-d", True),
            (here, "contact{0x80134C5C}", "stage-d-01 resident-03", True),
            ("tests/overlays/stage-h/cone/cone_test.cpp", "contact = 0x80134C5C", "stage-h", False),
            ("tests/overlays/stage-h/cone/cone_test.cpp", "contact = 0x80134C5C", "stage-d-02", True),
            (here, "sine = 0x80083E80", "stage-d", True),
            (here, "resident_sin = 0x80083E80, probe = 0x80045CAC", "stage-d", False),
            (here, "resident_80045CAC = 0x80045CAC, self = 0x80110000, area = 0x800BF870", "stage-d", False),
            (here, "back = 0x80134C70", "stage-d", False),
            ("tests/host/routines_test.cpp", "sine = 0x80083E80", "stage-d", False),
        ]
        for path, constant, modules, wrong in rows:
            with self.subTest(path=path, constant=constant, modules=modules):
                faults = self.faults({path: self.TEST.format(constant, modules)})
                self.assertEqual(faults, [(path, 1)] if wrong else [])

    def test_a_word_or_a_plain_const_is_a_constant_too_but_a_loop_names_nothing(self):
        path = "tests/overlays/stage-d/surface/tests_test.cpp"
        rows = [  # (declaration, wrong)
            ("constexpr Word contact = 0x80134C5C;", True),
            ("const Address contact = 0x80134C5C;", True),
            ("const Word test_contact = 0x80134C5C;", False),
            ("for (const Address start : {test_contact, Address{0x80134C5C}}) {}", False),
        ]
        for declaration, wrong in rows:
            with self.subTest(declaration):
                faults = self.faults({path: f'{declaration}\nvoid f() {{ play({{"stage-d"}}); }}\n'})
                self.assertEqual(bool(faults), wrong, faults)

    def test_a_resident_routine_that_the_code_leaves_unnamed_goes_by_its_address(self):
        path = "tests/overlays/stage-d/surface/tests_test.cpp"
        rows = [  # (constant, its use, wrong)
            ("step = 0x80073328", "machine.answer(step, 1);", True),
            ("step = 0x80073328", "play({.ignore = {resident_sin, step}});", True),
            ("step = 0x80073328", "rows = {{step, runs}};", True),
            ("resident_80073328 = 0x80073328", "machine.answer(resident_80073328, 1);", False),
            ("main_actor = 0x800E7E80", "given = {{main_actor, 1}};", False),
        ]
        for constant, use, wrong in rows:
            with self.subTest(constant=constant, use=use):
                faults = self.faults({path: f"constexpr Address {constant};\nvoid f() {{ {use} }}\n"})
                self.assertEqual(bool(faults), wrong, faults)

    def test_a_listed_constant_waits_for_the_sweep(self):
        path = "tests/overlays/stage-d/surface/tests_test.cpp"
        listed = listed_lines(f"{path} contact 80134C5C\n{path} other 80134C5C\n")
        met = set()
        self.assertEqual(self.faults({path: self.TEST.format("contact = 0x80134C5C", "stage-d")}, listed, met), [])
        self.assertEqual(met, {f"{path} contact 80134C5C"})


class TestRoutineNames(unittest.TestCase):
    """A reader's list of the plain constants at a routine's address, in any overlay, that the code names otherwise."""

    def test_a_constant_at_a_body_of_any_overlay_is_listed_unless_it_takes_a_codes_name(self):
        code = {
            "overlays/stage-h/empty/empty.cpp": "BODY(stage_f, func_80125DC8, stage_h::empty::answer_zero());\n",
            "game/stage-d/routines.h": "inline constexpr Routine meet_slope{0x8010CA24};\n",
        }
        routines = {}
        names_twice({PurePath(path): text for path, text in code.items()}, routines=routines)
        here = "tests/overlays/stage-f/steps/steps_test.cpp"
        rows = [  # (file, declaration, listed)
            (here, "constexpr Address answer_no = 0x80125DC8;", True),
            (here, "constexpr Word skip = 0, meet{0x8010CA24};", True),
            (here, "constexpr u32 answer_zero = 0x80125DC8, meet_slope = 0x8010CA24;", False),
            (here, "constexpr Address answer_no = 0x80125DC8 + 4;", False),
            (here, "constexpr Address row = 0x80125DD0;", False),
            (here, "for (const Address start : {run, Address{0x80125DC8}}) {}", False),
            ("overlays/stage-f/steps/zone.cpp", "constexpr Address answer_no = 0x80125DC8;", True),
            ("tests/host/routines_test.cpp", "constexpr Address answer_no = 0x80125DC8;", False),
        ]
        for path, declaration, listed in rows:
            with self.subTest(path=path, declaration=declaration):
                found = test_routine_names({PurePath(path): f"// first\n{declaration}\n"}, routines)
                self.assertEqual([(str(where), line) for where, line, _ in found], [(path, 2)] if listed else [])
        found = test_routine_names({PurePath(here): "constexpr Address answer_no = 0x80125DC8;"}, routines)
        self.assertIn("stage-f answer_zero", found[0][2])


class CodeRoutineNames(unittest.TestCase):
    """The code names a routine's address of its own overlay by the body's name; another overlay's table at it
    passes."""

    CODE = {
        "overlays/stage-h/empty/empty.cpp": "BODY(stage_f, func_80125DC8, stage_h::empty::answer_zero());\n",
        "overlays/stage-f/zone/zone.cpp": "Answer test_zone() {}\nBODY(stage_f, func_80125D00, test_zone());\n",
        "overlays/stage-f/wait/wait.cpp": "Answer count_down_body() {}\nBODY(stage_f, func_80130C88, count_down_body());\n",
    }

    def test_a_second_name_fails_unless_it_is_the_bodys_with_an_address_word_or_another_overlays(self):
        routines = {}
        names_twice({PurePath(path): text for path, text in self.CODE.items()}, routines=routines)
        rows = [  # (file, declaration, fails)
            ("overlays/stage-f/zone/zone.cpp", "constexpr Address answer_no = 0x80125DC8;", True),
            ("overlays/stage-f/zone/zone.cpp", "constexpr u32 skip = 0, zone_entry{0x80125D00};", True),
            ("game/stage-f/zone.h", "inline constexpr Address answer_no = 0x80125DC8;", True),
            ("overlays/stage-f/zone/zone.cpp", "constexpr Address answer_zero = 0x80125DC8;", False),
            ("overlays/stage-f/zone/zone.cpp", "constexpr Address test_zone_routine = 0x80125D00;", False),
            ("overlays/stage-f/wait/wait.cpp", "constexpr Address count_down = 0x80130C88;", False),
            ("overlays/stage-b/table/table.cpp", "constexpr Address row_table = 0x80125DC8;", False),
            ("overlays/stage-f/zone/zone.cpp", "for (const Address start : {Address{0x80125DC8}}) {}", False),
        ]
        for path, declaration, fails in rows:
            with self.subTest(path=path, declaration=declaration):
                found = code_routine_names({PurePath(path): f"// first\n{declaration}\n"}, routines)
                self.assertEqual([(str(where), line) for where, line, _, _ in found], [(path, 2)] if fails else [])
        # a table of stage B's that builds a body for stage F too is stage F's
        shared = "BODY(stage_f, func_80125D00, test_zone());\nconstexpr Address row_table = 0x80125DC8;\n"
        self.assertEqual(len(code_routine_names({PurePath("overlays/stage-b/table/table.cpp"): shared}, routines)), 1)

    def test_a_listed_line_passes_and_is_met(self):
        routines, met = {}, set()
        names_twice({PurePath(path): text for path, text in self.CODE.items()}, routines=routines)
        key = "overlays/stage-f/zone/zone.cpp answer_no 80125DC8"
        texts = {PurePath("overlays/stage-f/zone/zone.cpp"): "constexpr Address answer_no = 0x80125DC8;\n"}
        self.assertEqual(code_routine_names(texts, routines, {key: 1}, met), [])
        self.assertEqual(met, {key})
        self.assertIn("answer_zero", code_routine_names(texts, routines)[0][2])


class NamesWithinBodies(unittest.TestCase):
    """One body reads a cell under one name, and hands that name to the shared helpers it calls."""

    CELLS = (
        "#pragma once\ninline constexpr Cell<s32> wedge_depth{0x800A3F90};\n"
        "inline constexpr Cell<s32> view_cone_range{0x800A3F90};  // stage G\n"
        "inline constexpr Cell<s16> view_pitch{0x1F8000F0};\n"
    )
    FIXED = "inline s32 setback(s32 tilt) { return mul(tilt, wedge_depth) >> 4; }\n"
    PASSED = "inline s32 setback(s32 tilt, Cell<s32> depth) { return mul(tilt, depth) >> 4; }\n"
    BODY = '#include "game/step.h"\nAnswer list_cells() {\n    {}\n    view_cone_range = 16000;\n}\n'

    def faults(self, helper, call, extra=None):
        tree = {"game/cells.h": self.CELLS, "game/wedge.h": '#include "game/cells.h"\n' + helper}
        tree["overlays/stage-g/cells/cone.cpp"] = '#include "game/wedge.h"\n' + self.BODY.replace("{}", call)
        texts = {PurePath(path): text for path, text in (tree | (extra or {})).items()}
        return [(str(path), line, message) for path, line, message, _ in names_within_bodies(texts)]

    def test_a_helper_reads_the_cell_under_another_name(self):
        self.assertEqual(
            self.faults(self.FIXED, "s0 = setback(s1);"),
            [("overlays/stage-g/cells/cone.cpp", 3, "list_cells reads 800A3F90 as view_cone_range here and wedge_depth "
              "in setback (game/wedge.h:2): give it one name")],
        )
        wrong = [
            (self.FIXED, "s0 = step(s1);", {"game/step.h": '#include "game/wedge.h"\ninline s32 step(s32 t) { return setback(t); }'}),
            ("", "s0 = wedge_depth;", None),
        ]
        right = [
            (self.PASSED, "s0 = setback(s1, view_cone_range);", None),
            (self.FIXED, "s0 = view_pitch;", None),
            (self.FIXED, "s0 = 1;", None),
            (self.FIXED.replace("setback", "other"), "s0 = setback(s1);", None),  # no such helper in what it includes
        ]
        for helper, call, extra in wrong + right:
            with self.subTest(call=call, helper=helper):
                faults = self.faults(helper, call, extra)
                self.assertEqual(bool(faults), (helper, call, extra) in wrong, faults)

    def test_a_helper_that_mixes_is_its_own_fault(self):
        mixed = "inline s32 both() { return wedge_depth + view_cone_range; }\n"
        self.assertEqual([fault[:2] for fault in self.faults(mixed, "s0 = both();")], [("game/wedge.h", 2), ("overlays/stage-g/cells/cone.cpp", 3)])
        only_through = {"overlays/stage-g/cells/cone.cpp": '#include "game/wedge.h"\nAnswer list_cells() { s0 = both(); }\n'}
        self.assertEqual([fault[:2] for fault in self.faults(mixed, "", only_through)], [("game/wedge.h", 2)])


class NamesForTwo(unittest.TestCase):
    A = {"game/stage-a/routines.h": "#pragma once\ninline constexpr Routine touch_linked_solid{0x8010B598};\n"}
    WRAPPER = "inline Call attach_part(Ptr<Actor> owner, s32 model) {\n    constexpr Routine attach{0x801268D8};\n    return attach(owner, model);\n}\n"

    def faults(self, tree):
        texts = {PurePath(path): text for path, text in tree.items()}
        return [(str(path), line, message) for path, line, message, _ in names_for_two(texts)]

    def test_a_name_at_one_scope_stands_for_one_address(self):
        message = (
            "touch_linked_solid stands for 8010B598 (game/stage-a/routines.h:2) and 80112188 (game/stage-d/routines.h:3): "
            "give each its own name"
        )
        self.assertEqual(
            self.faults(self.A | {"game/stage-d/routines.h": "\n\ninline constexpr Routine touch_linked_solid{0x80112188};"}),
            [("game/stage-a/routines.h", 2, message), ("game/stage-d/routines.h", 3, message)],
        )

    def test_what_shares_a_scope(self):
        def stage(letter, text):
            return {f"game/stage-{letter}/routines.h": text}

        wrong = [
            self.A | stage("d", "inline constexpr Cell<u8> flag{0x800BF880}, touch_linked_solid{0x80112188};"),
            self.A | {"overlays/stage-d/a/a.cpp": "constexpr Routine touch_linked_solid{0x80112188};"},
            stage("j", "namespace stage_j {\nconstexpr Routine meet{0x801097FC};\n}")
            | stage("k", "namespace stage_j { namespace inner {} constexpr Routine meet{0x80109808}; }"),
            stage("j", "namespace stage_j::walk { constexpr Routine meet{0x801097FC}; }")
            | stage("k", "namespace stage_j { namespace walk { constexpr Routine meet{0x80109808}; } }"),
            stage("a", "constexpr Routine probe = resident_80045CAC;") | stage("b", "constexpr Routine probe = resident_800492B0;"),
            stage("a", "constexpr Address table = 0x801486EC;") | stage("b", "constexpr Address table = 0x80148790;"),
            stage("a", "constexpr Cell<u32> seed{0x1F800010};") | stage("b", "constexpr Cell<u32> seed{0x1F800020};"),
            stage("a", self.WRAPPER) | stage("b", self.WRAPPER.replace("801268D8", "80126000")),
            self.A | stage("d", "inline constexpr psx::Routine\n    probe{0x80112000},\n    touch_linked_solid{0x80112188};"),
        ]
        right = [
            self.A | stage("d", "namespace stage_d {\ninline constexpr Routine touch_linked_solid{0x80112188};\n}"),
            self.A | {"overlays/stage-d/a/a.cpp": "namespace {\nconstexpr Routine touch_linked_solid{0x80112188};\n}"},
            self.A | {"overlays/stage-d/a/a.cpp": "static constexpr Routine touch_linked_solid{0x80112188};"},
            self.A | {"overlays/stage-a/a/a.cpp": "constexpr Routine touch_linked_solid{0x8010B598};"},
            self.A | stage("d", "struct Solid : Record {\n    static constexpr Routine touch_linked_solid{0x80112188};\n};"),
            self.A | stage("d", "inline void touch() {\n    constexpr Routine touch_linked_solid{0x80112188};\n}"),
            self.A | {"tests/stage-d/a_test.cpp": "constexpr Routine touch_linked_solid{0x80112188};"},
            {"game/resident.h": "constexpr Routine resident_80045CAC{0x80045CAC};"}
            | stage("a", "constexpr Routine probe = resident_80045CAC;")
            | stage("b", "constexpr Routine probe{0x80045CAC};"),
            stage("a", self.WRAPPER) | stage("b", self.WRAPPER.replace("s32 model", "Ptr<Part> part")),
            stage("a", self.WRAPPER) | stage("b", "namespace stage_b {\n" + self.WRAPPER.replace("801268D8", "80126000") + "}"),
        ]
        for tree in wrong + right:
            with self.subTest(tree):
                self.assertEqual(bool(self.faults(tree)), tree in wrong, self.faults(tree))


class TestNames(unittest.TestCase):
    """A test's name for a raw offset of a record shares a word with the names that the code gives the cell."""

    CODE = {
        "game/actor.h": "struct Actor : Record {\n    FIELD(u8, main_state, 0x04)\n    FIELD(u8, contact_mark, 0x2B)\n"
        "    FIELD(u8, hit_byte, 0x2B)  // stage A's sparks, where no routine of theirs reads it so\n"
        "    FIELD(s16, wait_time, 0x40)  // stage G's sentries: the wait, which\n"
        "                                 // stage G's sentries count down\n"
        "    FIELD(s16, idle_time, 0x42)\n    // stage B's hoppers: the hop count\n    FIELD(u8, hop_count, 0x09)\n"
        "    FIELD(s16, half_4C, 0x4C)\n    FIELD(s16, tilt, 0x52)\n    FIELD(u32, word_74, 0x74)\n"
        "    FIELD(s16, half_86, 0x86)\n    FIELD(u8, sentry_mark,\n          0x2C)  // stage G's sentries: the mark\n"
        "    FIELD(u8, step, 0x07)\n    FIELD(u8, rest_flag, 0x0A)\n    FIELD(u8, settle_count, 0x0A)\n"
        "    FIELD(u8, shade, 0x0B)\n    FIELD(u8, tint, 0x0C)  // its colour\n    // stage M's glows: the shine\n"
        "    FIELD(u8, shine, 0x0C)\n    FIELD(u8, glint, 0x0D)  // bright, and on its second line\n"
        "                            // stage G's sentries: the glint\n    FIELD(u8, byte_0D, 0x0D)\n};\nstruct PathActor : Actor {\n    FIELD(s16, half_6E, 0x6E)\n};\n"
        "struct Glimmer : Actor {\n    FIELD(u8, byte_0E, 0x0E)\n    FIELD(u8, byte_0F, 0x0F)\n};\n",
        # a second record of the folder's name, in another of its files
        "overlays/stage-a/spark/tail.cpp": "struct Spark : Actor {\n    FIELD(u8, ember_count, 0x0F)\n};\n",
        # another record of the same name, which an alias beside it names
        "game/path_actor.h": '#include "game/actor.h"\nnamespace stage_a {\nstruct PathActor : Actor {\n'
        "    FIELD(s16, lean, 0x6E)\n};\nusing PathFollower = PathActor;\n}\n",
        "game/settle.h": '#include "game/actor.h"\ninline void settle(Ref<Actor> self) { self->settle_count() = 0; }\n',
        "game/main_actor.h": '#include "game/actor.h"\nstruct MainActor : Actor {\n    FIELD(s16, slope_input, 0x142)\n};\n',
        "overlays/stage-a/spark/spark.h": '#include "game/actor.h"\n#include "game/vector.h"\nstruct Spark : Actor {\n'
        "    FIELD(s16, fall_speed, 0x4A)\n    NESTED(Vector, spin, 0x50)\n    TABLE(s16, path_point, 0x60)\n"
        "    FIELD(s16, rise_speed,\n          0x4C)\n    TABLE(Ptr<Actor>, held_actor, 0x70)\n"
        "    ARRAY(Vector, corner_point, 0x80)\n    FIELD(u8, fuse, 0x07)\n    FIELD(u8, glow, 0x0B)  // stage M's copy: the shine\n"
        "};\nstruct Glimmer : ::Glimmer {\n    FIELD(u8, glimmer_step, 0x0E)\n};\n",
        "overlays/stage-a/spark/spark.cpp": '#include "overlays/stage-a/spark/spark.h"\n#include "game/main_actor.h"\n'
        '#include "game/path_actor.h"\n#include "game/settle.h"\nconstexpr Ref<PathFollower> path{a1};\n'
        "Answer spark() { self->contact_mark() = 1; self->spin()->y() = self->tilt(); step(self); settle(self);\n"
        "    self->rest_flag() = 1; }\n",
        "game/vector.h": "struct Vector : Record {\n    static constexpr u32 size = 4;\n    FIELD(s16, x, 0)\n"
        "    FIELD(s16, y, 2)\n};\n",
    }
    TEST = (
        "constexpr Record self = record(0), other{0x80120000}, main_actor{0x800E7E80};\n"
        "constexpr Record spark = self;\nconstexpr Place {};\n"
    )

    def test_a_name_that_shares_no_word_with_the_codes_is_listed(self):
        rows = [  # (constant, listed)
            ("flag = self.u8(0x2B)", "flag (+0x2B, u8) vs FIELD names contact_mark"),
            ("marks = self.u8(0x2B)", None),  # a plural of the code's word
            ("hit = self.u8(0x2B)", "hit (+0x2B, u8) vs FIELD names contact_mark"),  # the name that the code reads
            ("vfall = self.s16(0x4A)", None),  # the code's word within
            ("corner = self.s16(0x60)", "corner (+0x60, s16) vs FIELD names path_point"),
            ("corner = self.s16(0x64)", None),  # a table's later entry, which may lie past its end
            ("life = spark.u8(4)", "life (+0x4, u8) vs FIELD names main_state"),
            ("speed = self.s16(0x4A)", None),
            ("drop = self.s16(0x4A)", "drop (+0x4A, s16) vs FIELD names fall_speed"),
            ("turn = self.s16(0x52)", "turn (+0x52, s16) vs FIELD names spin_y, tilt"),
            ("spin = self.s16(0x52)", None),  # the code reads it by the way to it, `spin()->y()`, beside `tilt`
            ("rise = self.s16(0x4C)", None),  # a field written over two lines
            ("flag = self.u8(0x2C)", None),  # whose role's comment is on its second line
            ("grip = self.u32(0x70)", "grip (+0x70, u32) vs FIELD names held_actor"),  # a table of pointers
            ("held = self.u32(0x74)", None),  # its later entry
            ("bend = self.s16(0x82)", "bend (+0x82, s16) vs FIELD names corner_point_y"),  # a row of records
            ("corner_y = self.s16(0x86)", None),  # its later entry
            ("lean = main_actor.s16(0x142)", "lean (+0x142, s16) vs FIELD names slope_input"),
            ("input = main_actor.s16(0x142)", None),
            ("byte_2B = self.u8(0x2B)", None),  # neutral names
            ("trigger_2B = self.u8(0x2B)", None),
            ("v = self.s16(0x4A)", None),
            ("flag = self.u16(0x2A)", None),  # no cell of that width there
            ("timer = self.s16(0x40)", None),  # another stage's roles, beside the name or above it
            ("flag = self.u8(9)", None),
            ("drift = self.s16(0x42)", "drift (+0x42, s16) vs FIELD names idle_time"),
            ("flag = other.u8(0x2B)", None),  # a record the test doesn't make
            ("flag = mem.u8(0x800BF82B)", None),
            ("lean = self.s16(0x6E)", None),  # the record that the alias beside it names, not game/actor.h's
            ("tilt_rate = self.s16(0x6E)", "tilt_rate (+0x6E, s16) vs FIELD names lean"),
            ("count = self.u8(0xA)", None),  # the name that a helper the folder calls reads
            ("pause = self.u8(0xA)", "pause (+0xA, u8) vs FIELD names rest_flag"),  # a helper's name only silences
            ("fuse = self.u8(7)", None),  # `step(self)` calls a routine: it reads no cell
            ("timer = self.u8(7)", "timer (+0x7, u8) vs FIELD names fuse, step"),
            ("glow = self.u8(0xB)", None),  # the folder's own record, whatever stage its comment names
            ("dim = self.u8(0xB)", "dim (+0xB, u8) vs FIELD names glow, shade"),
            ("tint_value = self.u8(0xC)", None),  # the comment below it, out of its column, is the next member's
            ("hue = self.u8(0xC)", "hue (+0xC, u8) vs FIELD names tint"),
            ("flash = self.u8(0xD)", "flash (+0xD, u8) vs FIELD names byte_0D"),  # its second line, in its column
            ("glimmer_step = self.u8(0xE)", None),  # a record whose base is the global one of its name
            ("fade = self.u8(0xE)", "fade (+0xE, u8) vs FIELD names byte_0E, glimmer_step"),
            ("ember_count = self.u8(0xF)", None),  # the record that the folder's second file declares
            ("coal = self.u8(0xF)", "coal (+0xF, u8) vs FIELD names byte_0F, ember_count"),
        ]
        for constant, listed in rows:
            with self.subTest(constant):
                here = "tests/overlays/stage-a/spark/spark_test.cpp"
                tree = self.CODE | {here: self.TEST.replace("{}", constant)}
                found = test_names({PurePath(path): text for path, text in tree.items()})
                self.assertEqual(found, [(PurePath(here), 3, listed)] if listed else [])
