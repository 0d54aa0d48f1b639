import tempfile
import unittest
from pathlib import Path

from module_list import ListError, exports_of, read_module, views_of

HEAD = "MODULE(0x80108000)\n"


class ModuleList(unittest.TestCase):
    def read(self, text, group="", routines=None, name="sample"):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "groups").mkdir()
        (folder / "groups/shared.def").write_text(group)
        (folder / f"{name}.def").write_text(text)
        return read_module(folder / f"{name}.def", routines)

    def rows(self, text, **options):
        table = exports_of(*views_of(self.read(HEAD + text, **options)))
        return [row.replace("\t", " ") for row in table.splitlines()[1:]]

    def test_stretches_and_alias_bodies_follow_from_the_neighbours(self):
        text = """
            STUB(a, func_80100000, func_80100050)
            CUT(a, func_80100000, func_80100040)  // in any order
            EXPORT(a, func_80100000)
            STUB(a, func_80100000, func_80100020)
            STUB(a, func_80100000, func_80100010)
            EXPORT(a, func_80100100)"""
        self.assertEqual(
            self.rows(text),
            [
                "80100000 body a 80100000 80100000 80100040 80100010,80100020 -",
                "80100010 stub a 80100000 80100000 80100040 80100010,80100020 -",
                "80100020 stub a 80100000 80100000 80100040 80100010,80100020 -",
                "80100040 cut a 80100000 80100040 FFFFFFFF 80100050 -",
                "80100050 stub a 80100000 80100040 FFFFFFFF 80100050 -",
                "80100100 body a 80100100 80100100 FFFFFFFF - -",
            ],
        )

    def test_options_override_and_an_alias_body_inherits_its_bodys_stretch(self):
        text = """
            EXPORT(a, func_80100000, .limit = 0x80100030, .absorbs = {0x80100020, 3})
            STUB(a, func_80100000, func_80100010)
            STUB(a, func_80100000, func_80100018, .first = 0x80100008)"""
        [body], [alias] = views_of(self.read(HEAD + text))
        self.assertEqual((body.first, body.limit, body.absorbs), (0x80100000, 0x80100030, (0x80100020, 3)))
        self.assertEqual((alias.body, alias.first, alias.limit), (0x80100000, 0x80100008, 0x80100030))

    def test_a_stretch_of_several_ranges_has_gaps_between_them(self):
        ranges = ".ranges = {{0x80100010, 0x80100018}, {0x8010001C, 0x80100024}, {0x80100030, 0x80100040}}"
        text = f"EXPORT(a, func_80100000)\nSTUB(a, func_80100000, func_80100010, {ranges})"
        self.assertEqual(
            self.rows(text)[1],
            "80100010 stub a 80100000 80100010 80100040 80100010 80100018-8010001C,80100024-80100030",
        )

    def test_cuts_and_stubs_need_no_export(self):
        self.assertEqual(
            self.rows("STUB(a, func_80100000, func_80100010)\nCUT(a, func_80100000, func_80100040)"),
            ["80100010 stub a 80100000 80100000 80100040 80100010 -", "80100040 cut a 80100000 80100040 FFFFFFFF - -"],
        )

    def test_what_a_merge_doubles_counts_once(self):
        text = HEAD + '#include "groups/shared.def"\nEXPORT(a, func_80100000)\n' * 2
        self.assertEqual(len(self.rows(text, group="EXPORT(a,  func_80100000)\nEXPORT(a, func_80100100)")), 2)

    def test_a_focus_keeps_only_the_lines_of_its_routines(self):
        text = "EXPORT(a, func_80100000)\nCUT(a, func_80100000, func_80100040)\nEXPORT(a, func_80100100)"
        self.assertEqual([row[:8] for row in self.rows(text, routines={"a::func_80100000"})], ["80100000", "80100040"])

    def test_the_identifier_follows_the_name_unless_given(self):
        self.assertEqual(self.read(HEAD).id, self.read(HEAD + "EXPORT(a, func_80100000)").id)
        self.assertNotEqual(self.read(HEAD).id, self.read(HEAD, name="other").id)
        self.assertEqual(self.read("MODULE(0x80108000, .id = 0xFEDCBA9876543210)").id, 0xFEDCBA9876543210)

    def test_errors_name_their_lines(self):
        stub = "STUB(a, func_80100000, func_801000{0}, .limit = 0x801001{0})\n"
        cases = {
            "": "no MODULE",
            HEAD + "MODULE(0x80106000)": r"def:2: MODULE conflicts with .*def:1",
            HEAD + 'EXPORT(b, func_80100000)\n#include "groups/shared.def"': r"shared.def:1: .* with .*sample.def:2",
            HEAD + '#include "groups/absent.def"': "def:2: there is no list",
            HEAD + "EXPORT(a, func_8010000)": "def:2: cannot read",
            HEAD + "CUT(a, func_80100000)": "def:2: expected CUT",
            HEAD + "EXPORT(a, func_80100000, .last = 4)": "def:2: expected .first",
            HEAD + "EXPORT(a, func_80100000, .limit = 0x80100000)": "def:2: .* lies outside",
            HEAD + stub.format(10) + stub.format(20): "def:3: .limit conflicts",
            HEAD + "EXPORT(a, func_80100000, .ranges = {{0x80100000, 0x80100010}, {0x80100010, 0x80100020}})": (
                "def:2: .ranges must ascend"
            ),
            HEAD + "EXPORT(a, func_80100000, .limit = 4, .ranges = {{0x80100000, 0x80100010}})": "def:2: .* no .first",
            HEAD + "STUB(a, func_80100000, func_80100014, .ranges = {{0x80100000, 0x80100010}, {0x80100018, 0x8010001C}})": (
                "def:2: .* lies outside 80100000..80100010,80100018..8010001C"
            ),
        }
        for text, message in cases.items():
            with self.subTest(text), self.assertRaisesRegex(ListError, message):
                views_of(self.read(text, group="EXPORT(a, func_80100000)"))
