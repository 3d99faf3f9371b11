"""Tests of tools/check_kgen_dic.py: a small set of six dictionaries passes;
each case spoils one line and expects the file, line and reason."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHECKER = ROOT / "tools" / "check_kgen_dic.py"

GOOD = {
    "kgen.nn": "CD\nTV\n공부 D:{=하/VERB,=되/VERB}\n",
    "kgen.pn": "그녀 F:{+HUMAN}\n",
    "kgen.vb": "결정하 IT:YEOI P:에_의해,결정되 FR:{[(NP/이) NP{+HUMAN}/을 =]}\n돕 IT:BI\n먹 P:에게,=히\n",
    "kgen.pst": "에_대해\n을\n",
    "kgen.adj": "깨끗하 IT:YEOI D:{깨끗이/ADV}\n",
    "kgen.adv": "아마 M:S F:{+SADV}\n",
}

CASES = [
    # Korean sorts after ASCII in the working form, whatever the stored bytes say.
    ("korean-before-latin", "kgen.nn", "공부\nTV\n", 2, "does not come after the key of line 1"),
    ("same-key-twice", "kgen.vb", "돕 IT:BI\n돕 IT:DI\n", 2, "does not come after"),
    ("unknown-class", "kgen.vb", "돕 IT:BX\n", 1, "IT:BX is no known class"),
    ("no-feature", "kgen.pn", "그녀 F:{+HUMAN,VERB}\n", 1, "'VERB' is no feature of 500 to 612"),
    ("negative-too-long", "kgen.vb", "있 N:" + "없" * 22 + "\n", 1, "N is longer than 63 bytes"),
    ("key-grows-in-passive", "kgen.vb", "강" * 20 + " P:에게,=" + "히" * 6 + "\n", 1, "a value of P is empty or longer"),
    ("key-not-one-token", "kgen.nn", "e메일\n", 1, "is not one token"),
    ("frame-without-end", "kgen.vb", "돕 FR:{[NP/을 =}\n", 1, "a frame ends with '= ]'"),
    ("line-too-long", "kgen.adv", "아마 " + "X " * 1100 + "\n", 1, "reaches 2047 bytes"),
]


def run(files):
    with tempfile.TemporaryDirectory() as d:
        for name, text in files.items():
            Path(d, name).write_text(text, encoding="utf-8")
        out = subprocess.run([sys.executable, str(CHECKER), d, "--no-counts"], capture_output=True, text=True)
        return out.returncode, out.stdout.replace(d + os.sep, "")


class CheckKgenDicTest(unittest.TestCase):
    def test_good_files_pass(self):
        self.assertEqual(run(GOOD), (0, ""))

    def test_faults_name_file_and_line(self):
        for case_id, name, text, line, why in CASES:
            with self.subTest(case_id):
                code, out = run(dict(GOOD, **{name: text}))
                self.assertEqual(code, 1)
                self.assertIn("%s:%d: " % (name, line), out)
                self.assertIn(why, out)


if __name__ == "__main__":
    unittest.main()
