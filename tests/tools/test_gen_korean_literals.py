"""The literal generator: letters standing alone are accepted only when the
engine composes them back into the same text."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
SCRIPT = os.path.join(ROOT, "tools", "gen_korean_literals.py")
HEADER = os.path.join(ROOT, "engine", "core", "korean_code.h")


def generate(text, encoding="letters", lines=None):
    with tempfile.TemporaryDirectory() as d:
        table = os.path.join(d, "t.txt")
        with open(table, "w", encoding="utf-8") as f:
            f.write(lines if lines is not None else "kX\t%s\t%s\n" % (encoding, text))
        out = os.path.join(d, "t.h")
        run = subprocess.run([sys.executable, SCRIPT, table, HEADER, out], capture_output=True, text=True)
        body = open(out, encoding="utf-8").read() if run.returncode == 0 else ""
        return run.returncode, body, run.stderr


class LettersStandingAlone(unittest.TestCase):
    def test_accepted(self):
        for text, letters in [("ㅂ니다", "HCnDa"), ("ㄴ", "C"), ("ㄹ수", "FJk"), ("ㄳ", "AJ"), ("ㅘ", "ia"),
                              ("다ㅏ", "Daa"), ("값", "AaHJ")]:
            with self.subTest(text=text):
                code, body, _ = generate(text)
                self.assertEqual(code, 0)
                self.assertIn('"\\x0e""%s\\x0f"""' % letters, body)

    def test_refused_when_they_run_together(self):
        for text, back in [("가ㄴ", "간"), ("하ㅂ니다", "합니다"), ("ㄱㅏ", "가")]:
            with self.subTest(text=text):
                code, _, err = generate(text)
                self.assertNotEqual(code, 0)
                self.assertIn("t.txt:1:", err)
                self.assertIn(repr(back), err)

    def test_other_characters_refused(self):
        code, _, err = generate("가·나")
        self.assertNotEqual(code, 0)
        self.assertIn("neither ASCII nor a Hangul letter or syllable", err)


class TableRows(unittest.TestCase):
    def test_rows_become_one_array_after_the_literals(self):
        code, body, err = generate(None, lines="kT[]\tletters\t이\t도\nkA\tletters\t가\nkT[]\tletters\tx\ty\n")
        self.assertEqual(code, 0, err)
        self.assertLess(body.index("kA[]"), body.index("kT[][2]"))
        self.assertIn('{"\\x0e""Ln\\x0f""", "\\x0e""Di\\x0f"""},', body)
        self.assertIn('{"x", "y"},', body)

    def test_rows_of_different_widths_refused(self):
        code, _, err = generate(None, lines="kT[]\tletters\t이\t도\nkT[]\tletters\t이\n")
        self.assertNotEqual(code, 0)
        self.assertIn("t.txt:2:", err)


if __name__ == "__main__":
    unittest.main()
