import tempfile
import unittest
from pathlib import Path

from compare_loads import first_parting, read_allowed, read_runs


class LoadsPart(unittest.TestCase):
    def test_where_two_lists_of_runs_first_part(self):
        same = "from the entry: [80100000] w80400010 h80400014"
        cases = {
            "another load": (
                [same, "from 80100020: [80100020] b80400003 [80100040] h80400014 w80400010"],
                [same, "from 80100020: [80100020] b80400003 [80100040] w80400010 h80400014"],
                "from 80100020, after 1 loads, in block 80100040: h80400014 in the first build, w80400010 in the other"
                " (h80400014 w80400010 nothing; w80400010 h80400014 nothing)",
            ),
            "a load more": (
                ["from the entry: [80100000] w80400010"],
                ["from the entry: [80100000] w80400010 b80400003"],
                "from the entry, after 1 loads, in block 80100000: nothing in the first build, b80400003 in the other"
                " (w80400010 nothing; w80400010 b80400003 nothing)",
            ),
            "another start": ([same], ["from 80100020: [80100020]"], "the runs part: from the entry, from 80100020"),
            "a run more": ([same], [same, same], "one has 1 runs, the other 2"),
        }
        for name, (ones, others, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(first_parting(ones, others), expected)

    def test_the_runs_of_one_export(self):
        output = (
            "loads stage-e-01 func_80100000 from the entry: [80100000] w80400010\n"
            "loads stage-e-01 func_80100100 from the entry: [80100100] w80400014\n"
            "loads stage-e-01 func_80100000 from 80100020: [80100020]\n"
        )
        self.assertEqual(
            read_runs(output, "stage-e-01", "func_80100000"),
            ["from the entry: [80100000] w80400010", "from 80100020: [80100020]"],
        )

    def test_the_list_of_allowed_exports_wants_a_reason(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        path = folder / "list.txt"
        path.write_text("# a comment\n\nstage_e func_80100000 its order is not known\n")
        self.assertEqual(read_allowed(path), {("stage_e", "func_80100000"): "its order is not known"})
        path.write_text("stage_e func_80100000\n")
        with self.assertRaises(ValueError):
            read_allowed(path)
