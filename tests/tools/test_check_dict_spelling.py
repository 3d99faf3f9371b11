"""Tests of tools/check_dict_spelling.py: a small dictionary tree with one
planted misspelling fails with its file, line and word; the same tree spelt
right passes, including the shapes hunspell cannot judge alone (a particle
as a preposition frame's head, a verb made with -하다 from a loanword, the
regular derivations and glued postpositions), while a misspelling hidden
under such a shape still fails."""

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


HUNSPELL_MISSING = unittest.skipIf(shutil.which("hunspell") is None, "hunspell is not installed (tools/setup.sh)")


@HUNSPELL_MISSING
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


# Words made regularly from a word the dictionary knows (or from an
# exception, here 캡션), in the shapes the Korean dictionary lacks, and a
# misspelling of each kind next to them that must still fail.
DERIVED = '"caption"\nvt ( 캡션을 달다 )\n"hide"\nvt ( 숨기다 )\n'
DERIVED_OK = [
    "ar ( 테스트된 <숨겨진, 비활성화된> )",          # adnominal -ㄴ of -되다, -지다
    "ar ( 금전적인 <헌법상의, 자유주의적이다> )",    # -적, -상, then 인, 의, 이다
    "( 분기별로 <사전순으로, 어디에서나> )",          # suffix, then a glued postposition
    "( 진행률 <회전율, 공화당원, 공급업체> )",        # -률/-율 by shape, person and body suffixes
    "vt ( 재설정하다 <고통받다> )",                   # 재-, -받다
]
DERIVED_BAD = [
    ("( 진행율 )", "진행율"),          # -율 after a consonant
    ("( 회전률 )", "회전률"),          # -률 after ㄴ
    ("vt ( 캡션를 달다 )", "캡션를"),   # object particle in the shape after a vowel
    ("ar ( 데스트된 )", "데스트된"),    # misspelt noun under a regular ending
    ("( 세션 )", "세션"),              # a noun in ㄴ is no adnominal form (세셔다)
]


@HUNSPELL_MISSING
class DerivedWordsTest(unittest.TestCase):
    EXCEPTIONS = "캡션  caption: loanword spelling\n"

    def test_regular_derivations_pass(self):
        text = DERIVED + "".join('"w%d"\n%s\n' % (i, line) for i, line in enumerate(DERIVED_OK))
        self.assertEqual(run({"nn/00001-00002.dic": text}, self.EXCEPTIONS), (0, ""))

    def test_misspellings_under_derivations_fail(self):
        text = DERIVED + "".join('"w%d"\n%s\n' % (i, line) for i, (line, _) in enumerate(DERIVED_BAD))
        code, out = run({"nn/00001-00002.dic": text}, self.EXCEPTIONS)
        first = DERIVED.count("\n") + 2
        expected = ["nn/00001-00002.dic:%d: %s" % (first + 2 * i, word)
                    for i, (_, word) in enumerate(DERIVED_BAD)]
        self.assertEqual((code, out.splitlines()), (1, expected))


if __name__ == "__main__":
    unittest.main()
