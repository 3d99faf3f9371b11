"""Tests of tools/check_tables.py: each case spoils a copy of data/ in one
way and expects the named file, line and message in the report."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DATA = ROOT / "data"
CHECKER = ROOT / "tools" / "check_tables.py"


def edit(rel, old, new, count=1):
    def apply(root):
        path = os.path.join(root, rel)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        assert old in text, (rel, old)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace(old, new, count))
    return apply


def append(rel, text):
    def apply(root):
        with open(os.path.join(root, rel), "a", encoding="utf-8") as f:
            f.write(text)
    return apply


def remove(rel):
    return lambda root: os.remove(os.path.join(root, rel))


CASES = [
    ("cnj-stray-blank-line", edit("mirvo-data/dic.cnj", '$: ,\n\n', '$: ,\n\n\n'),
     "mirvo-data/dic.cnj:4: expected the name line of entry 1"),
    ("cnj-swapped-entries", edit("mirvo-data/dic.cnj", '"tho"', '"thou"'),
     'entry 51 is "thou"; expected "tho"'),
    ("cnj-missing-default", edit("mirvo-data/dic.cnj", '"also"\n$: 또한\n', '"also"\n'),
     'entry "also" has no "$" default line'),
    ("cnj-bad-token", edit("mirvo-data/dic.cnj", "*(VP VP): 고", "*(VP VB): 고"),
     "unknown condition token"),
    ("aux-swallowed-header", edit("auxverb/data/auxmean.dic", "(없/adj);\n\n$probability",
                                  "(없/adj);\n$probability"),
     '"$probability" directly after an entry'),
    ("aux-bad-tag", edit("auxverb/data/auxmean.dic", "(수/noun)", "(수/nown)"),
     'unknown morpheme tag "nown"'),
    ("aux-short-row", edit("auxverb/data/auxmean.dic", "#etc\n", "#etc\n$possibility\n"),
     "the 16 modality and meaning sections"),
    ("wclass-shifted-offset", edit("auxverb/data/wclass.dic", "ever\n", "ever\nnever\n"),
     'wclass.idx:2: block 1 is'),
    ("stative-count", append("auxverb/data/n_stative.verb", "jog\n"),
     "149 lines; the table holds exactly 148"),
    ("prp-unknown-prep", edit("prep/pinfo/default.prp", '"about"', '"abut"'),
     'unknown preposition "abut"'),
    ("prp-pair-order", edit("prep/pinfo/default.prp", "* n r ", "* r n "),
     'letter pair "rn" ends the loading here'),
    ("prp-line-before-prep", edit("prep/pinfo/default.prp", '"aboard"', '* n n 의\n"aboard"'),
     "default.prp:1: line before the first preposition line"),
    ("rul-without-wildcard", append("prep/pinfo/at.rul", "look(v) at picture(n) (을)\n"),
     'a rule needs exactly one of its two words to be "__"'),
    ("ue-word-without-codes", edit("prep/pinfo/at.ue", "arrive(v) at station(n)", "arrive(v) at london(n)"),
     'prep/pinfo/at.ue:1: "london(n)" has no codes in hier.nn'),
    ("ue-shortened-stem", remove("prep/pinfo/thruout.ue"),
     "prep/pinfo/thruout.ue: cannot read"),
    ("manifest-encoding", edit("manifest.txt", "mirvo-data/dic.cnj              letters  scramble",
                               "mirvo-data/dic.cnj              letters"),
     'mirvo-data/dic.cnj must be "letters scramble"'),
]


def run(data):
    return subprocess.run([sys.executable, str(CHECKER), "--data", str(data)],
                          capture_output=True, text=True)


class CheckTablesTest(unittest.TestCase):
    def test_committed_data_passes(self):
        result = run(DATA)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_faults_are_reported(self):
        with tempfile.TemporaryDirectory() as tmp:
            for name, spoil, expect in CASES:
                with self.subTest(name):
                    copy = os.path.join(tmp, name, "data")
                    shutil.copytree(DATA, copy)
                    spoil(copy)
                    result = run(copy)
                    self.assertEqual(result.returncode, 1, result.stdout)
                    self.assertIn(expect, result.stdout)


if __name__ == "__main__":
    unittest.main()
