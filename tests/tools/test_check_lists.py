import tempfile
import unittest
from pathlib import Path

from check_lists import check
from module_list import ListError

HEAD = "MODULE(0x80108000)\n"
BODY = "EXPORT(a, func_80100000)\n"
CUT = "CUT(a, func_80100000, func_80100040)\n"
STUB = "STUB(a, func_80100000, func_80100010)\n"
OWN = "OWN(a, func_80100000)\n"


class ListsAgree(unittest.TestCase):
    def findings(self, shared=None, **lists):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "groups").mkdir()
        if shared is not None:
            (folder / "shared-code.txt").write_text(shared)
        for name, text in lists.items():
            path = folder / (f"{name.replace('_', '-')}.def" if name != "group" else "groups/shared.def")
            path.write_text(text if name == "group" else HEAD + text)
        findings, _ = check(folder)
        return sorted((kind, count) for kind, count, _ in findings)

    def test_a_holder_lacking_a_cut_or_stub_of_another_holder(self):
        cases = {
            "a cut": ({"m_01": BODY + CUT, "m_02": BODY}, [("lacks a cut", 1)]),
            "stubs": ({"m_01": BODY + STUB + "STUB(a, func_80100000, func_80100020)\n", "m_02": BODY},
                      [("lacks a stub", 2)]),
            "a cut, from a module that holds only another cut": (
                {"m_01": CUT, "m_02": "CUT(a, func_80100000, func_80100080)\n"}, [("lacks a cut", 1)] * 2),
            "each module of its own overlay": ({"m_01": BODY + CUT, "n_01": BODY}, []),
            "a stub of a module that holds no body": ({"m_01": BODY + CUT, "m_02": STUB}, [("lacks a stub", 1)]),
            "the same lines through a group": ({"group": BODY + CUT, "m_01": '#include "groups/shared.def"\n',
                                                "m_02": '#include "groups/shared.def"\n'}, []),
        }
        for name, (lists, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(self.findings(**lists), expected)

    def test_own_marks_a_deliberate_gap_and_no_other(self):
        cases = {
            "marked by its holder": ({"m_01": BODY + CUT + STUB + OWN, "m_02": BODY, "m_03": BODY}, []),
            "in a module that holds no body": ({"m_01": BODY + CUT, "m_02": STUB + OWN}, []),
            "another holder of the same stub unmarked": (
                {"m_01": BODY + STUB + OWN, "m_02": BODY, "m_03": BODY + STUB}, [("lacks a stub", 1)]),
            "the lacking module marked instead": ({"m_01": BODY + CUT, "m_02": BODY + OWN},
                                                  [("lacks a cut", 1), ("needless OWN", 1)]),
            "another routine's gap": ({"m_01": BODY + CUT + "EXPORT(a, func_80100100)\nOWN(a, func_80100100)\n",
                                       "m_02": BODY + "EXPORT(a, func_80100100)\n"},
                                      [("lacks a cut", 1), ("needless OWN", 1)]),
            "held by all": ({"m_01": BODY + CUT + OWN, "m_02": BODY + CUT}, [("needless OWN", 1)]),
        }
        for name, (lists, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(self.findings(**lists), expected)

    def test_one_address_one_body_in_an_overlay(self):
        cases = {
            "another routine": ({"m_01": "EXPORT(a, func_80100040)\n", "m_02": BODY + CUT}, [("another body", 1)]),
            "another overlay's routine": ({"m_01": "EXPORT(b, func_80100000)\n", "m_02": BODY},
                                          [("another body", 1)]),
            "a cut against a stub": ({"m_01": BODY + CUT, "m_02": BODY + "STUB(a, func_80100000, func_80100040)\n"},
                                     [("another body", 1)]),
            "another limit": ({"m_01": BODY, "m_02": "EXPORT(a, func_80100000, .limit = 0x80100080)\n"},
                              [("another body", 1)]),
            "another start of a stub's stretch": (
                {"m_01": BODY + STUB, "m_02": BODY + "STUB(a, func_80100000, func_80100010, .first = 0x80100008)\n"},
                [("another body", 1)]),
            "another absorbed join": ({"m_01": BODY, "m_02": "EXPORT(a, func_80100000, .absorbs = {0x80100020, 2})\n"},
                                      [("another body", 1)]),
            "a limit that a marked cut sets": ({"m_01": BODY + CUT + OWN, "m_02": BODY}, []),
            "a limit at another routine's body": (
                {"m_01": BODY, "m_02": "EXPORT(a, func_80100000, .limit = 0x80100080)\nEXPORT(a, func_80100080)\n"},
                []),
            "other overlays": ({"m_01": BODY, "n_01": "EXPORT(a, func_80100000, .limit = 0x80100080)\n"}, []),
        }
        for name, (lists, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(self.findings(**lists), expected)

    def test_modules_that_share_code_hold_it_or_say_why(self):
        shared = "# a comment\nthe kind: a::func_80100000 a::func_80100100 = m-01 m-02\n"
        both = BODY + "EXPORT(a, func_80100100)\n"
        lacks = "LACKS(a, func_80100100)  // another body stands there\n"
        cases = {
            "held by all": ({"m_01": both, "m_02": both}, []),
            "a routine lacking": ({"m_01": both, "m_02": BODY}, [("lacks shared code", 1)]),
            "all lacking in one": ({"m_01": both, "m_02": ""}, [("lacks shared code", 1)] * 2),
            "a cut holds it too": ({"m_01": both, "m_02": CUT + OWN + "EXPORT(a, func_80100100)\n"}, []),
            "the lack explained": ({"m_01": both, "m_02": BODY + lacks}, []),
            "an explanation of nothing": ({"m_01": both, "m_02": both + lacks}, [("needless LACKS", 1)]),
            "held outside the line": ({"m_01": both, "m_02": both, "m_03": BODY}, [("holds unshared code", 1)]),
            "held in another overlay": ({"m_01": both, "m_02": both, "n_01": BODY}, []),
            "a module that has no list": ({"m_01": both}, [("unknown module", 1)]),
        }
        for name, (lists, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(self.findings(shared, **lists), expected)

    def test_what_the_lists_and_the_shared_code_must_say(self):
        cases = {
            "a LACKS line without its reason": ("", {"m_01": "LACKS(a, func_80100000)\n"}),
            "a line without its modules": ("the kind: a::func_80100000\n", {"m_01": BODY}),
            "modules of two overlays": ("the kind: a::func_80100000 = m-01 n-01\n", {"m_01": BODY, "n_01": BODY}),
        }
        for name, (shared, lists) in cases.items():
            with self.subTest(name), self.assertRaises(ListError):
                self.findings(shared, **lists)


if __name__ == "__main__":
    unittest.main()
