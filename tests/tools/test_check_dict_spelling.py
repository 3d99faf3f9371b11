"""Tests of tools/check_dict_spelling.py: a small dictionary tree with one
planted misspelling fails with its file, line and word; the same tree spelt
right passes, including the shapes hunspell cannot judge alone (a particle
as a preposition frame's head, a verb made with -하다 from a loanword)."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHECKER = ROOT / "tools" / "check_dict_spelling.py"

GOOD = {
    "nn/00001-00002.dic": '// ranks 1-2\n"file"\n% CONCRETE\n( 파일 <서류철> )\n'
                          '# file name : 파일 이름\n"message"\n( 메시지 )\n',
    "vb/00001-00002.dic": '"scroll"\nvt ( 스크롤하다 )\n"send"\nvt ( 보내다 )\n'
                          '# send A to B : [(OBJ A/을) (ADJUNCT B/에게) 보내다<VERB>]\n',
    "prp/prepositions.dic": '"from"\nVERB\n** 에게서 (~) (HUMAN)\n# from time to time : 가끔\n',
}


def run(files, exceptions=""):
    with tempfile.TemporaryDirectory() as top:
        for rel, text in files.items():
            path = os.path.join(top, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        accepted = os.path.join(top, "exceptions.txt")
        with open(accepted, "w", encoding="utf-8") as f:
            f.write(exceptions)
        r = subprocess.run([sys.executable, str(CHECKER), top, "--exceptions", accepted],
                           capture_output=True, text=True)
        return r.returncode, r.stdout.replace(top + os.sep, "")


def spoil(rel, old, new):
    files = dict(GOOD)
    assert old in files[rel], (rel, old)
    files[rel] = files[rel].replace(old, new, 1)
    return files


@unittest.skipIf(shutil.which("hunspell") is None, "hunspell is not installed (tools/setup.sh)")
class SpellingTest(unittest.TestCase):
    def test_correct_tree_passes(self):
        code, out = run(GOOD)
        self.assertEqual((code, out), (0, ""))

    def test_misspellings_fail_with_file_line_and_word(self):
        # One planted misspelling of each kind; each is reported on its own.
        plants = [
            ("nn/00001-00002.dic", "( 메시지 )", "( 컨텐츠 )", "nn/00001-00002.dic:7: 컨텐츠"),
            ("nn/00001-00002.dic", "파일 이름", "파일 일흠", "nn/00001-00002.dic:5: 일흠"),
            ("vb/00001-00002.dic", "보내다<VERB>", "보네다<VERB>", "vb/00001-00002.dic:5: 보네다"),
            ("vb/00001-00002.dic", "B/에게", "B/애게", "vb/00001-00002.dic:5: 애게"),
            ("vb/00001-00002.dic", "스크롤하다", "스크럴하다", "vb/00001-00002.dic:2: 스크럴하다"),
            ("prp/prepositions.dic", "에게서", "에개서", "prp/prepositions.dic:3: 에개서"),
        ]
        files = dict(GOOD)
        for rel, old, new, _ in plants:
            self.assertIn(old, files[rel])
            files[rel] = files[rel].replace(old, new, 1)
        code, out = run(files)
        self.assertEqual(code, 1)
        self.assertEqual(sorted(out.splitlines()), sorted(p[3] for p in plants))

    def test_particle_passes_only_where_it_stands_as_one(self):
        # 에게서 is right as a frame head, but not as a word of its own.
        code, out = run(spoil("nn/00001-00002.dic", "( 메시지 )", "( 에게서 )"))
        self.assertEqual((code, out.strip()), (1, "nn/00001-00002.dic:7: 에게서"))

    def test_comments_are_not_checked_and_exceptions_pass(self):
        files = spoil("nn/00001-00002.dic", "// ranks 1-2", "// 컨텐츠 ranks 1-2")
        self.assertEqual(run(files), (0, ""))
        files = spoil("nn/00001-00002.dic", "( 메시지 )", "( 요크 )")
        self.assertEqual(run(files, "# accepted\n요크  York: loanword spelling\n"), (0, ""))


if __name__ == "__main__":
    unittest.main()
