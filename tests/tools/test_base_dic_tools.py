"""Tests of the base-dictionary tools: the generator's reading of the word
lists' accented spellings (tools/gen_base_dic.py) and the check that every
word of the hand lists has its line (tools/check_base_dic.py)."""

import contextlib
import io
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import check_base_dic  # noqa: E402
import gen_base_dic  # noqa: E402

MIRVO = ROOT / "data" / "mirvo-data"
GENERAL = ROOT / "tools" / "base_dic" / "general_words.txt"


class UnaccentedTest(unittest.TestCase):
    def test_plain_twin_or_none(self):
        cases = [
            ("café", "cafe"),
            ("fiancée", "fiancee"),
            ("Düsseldorf", "Dusseldorf"),
            ("jalapeño", "jalapeno"),
            ("plain", "plain"),
            # no plain twin: the word would lose a letter
            ("smørrebrød", None),
            ("Ærø", None),
        ]
        for word, plain in cases:
            with self.subTest(word):
                self.assertEqual(gen_base_dic.unaccented(word), plain)


class AccentedWordListTest(unittest.TestCase):
    """read_word_list over small lists written like the SCOWL files (UTF-8)."""

    LISTS = {
        "english-words.10": "café\nnaïve\nhouse\n",
        "english-words.50": "détente\nsmørrebrød\nsoupçon's\n",
        "english-words.70": "naive\ndetente\n",
    }

    def read(self):
        with tempfile.TemporaryDirectory() as d:
            for name, text in self.LISTS.items():
                Path(d, name).write_text(text, encoding="utf-8")
            saved = gen_base_dic.SCOWL
            gen_base_dic.SCOWL = d
            try:
                return gen_base_dic.read_word_list()
            finally:
                gen_base_dic.SCOWL = saved

    def test_levels(self):
        words = self.read()
        cases = [
            ("cafe", 10),      # only accented: counts under the plain spelling
            ("naive", 70),     # the lists hold the plain spelling: its own level
            ("detente", 70),
            ("house", 10),
        ]
        for word, level in cases:
            with self.subTest(word):
                self.assertEqual(words.get(word), level)

    def test_left_out(self):
        words = self.read()
        for word in ("café", "naïve", "smrrebrd", "smørrebrød", "soupcon", "soupcon's"):
            with self.subTest(word):
                self.assertNotIn(word, words)


class HandListLineTest(unittest.TestCase):
    """check_base_dic over a copy of the committed base dictionary."""

    def check(self, old=None, new=None):
        with tempfile.TemporaryDirectory() as d:
            for name in ("base.dic", "d_prep.dic", "d_conj.dic"):
                shutil.copy(MIRVO / name, Path(d, name))
            idx = ROOT / "data" / "lex" / "load" / "base.idx"
            dic = Path(d, "base.dic")
            if old is not None:
                text = dic.read_text(encoding="ascii")
                self.assertIn("\n" + old + "\n", text)
                # same length, so the index still points at every line
                self.assertEqual(len(old), len(new))
                dic.write_text(text.replace("\n" + old + "\n", "\n" + new + "\n", 1), encoding="ascii")
            err = io.StringIO()
            with contextlib.redirect_stderr(err), contextlib.redirect_stdout(io.StringIO()):
                code = check_base_dic.check(str(dic), str(idx))
            return code, err.getvalue()

    def test_committed_copy_passes(self):
        self.assertEqual(self.check(), (0, ""))

    def test_changed_readings_name_the_hand_list_line(self):
        line = GENERAL.read_text(encoding="ascii").splitlines().index("hoodie,1") + 1
        code, err = self.check("hoodie,1", "hoodie,3")
        self.assertEqual(code, 1)
        self.assertIn("general_words.txt:%d: 'hoodie' has no line 'hoodie,1'" % line, err)


if __name__ == "__main__":
    unittest.main()
