"""Tests of tools/check_dict.py: each case writes a small dictionary tree
with one fault and expects the file, line and reason in the report; a sound
tree passes."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHECKER = ROOT / "tools" / "check_dict.py"

GOOD = {
    "nn/00001-00002.dic": '// ranks 1-2\n"file"\n% CONCRETE\n( 파일 <서류철> )\n'
                          '# file name : 파일 이름\n"page"\n% CONCRETE\n( 페이지 )\n',
    "vb/00001-00002.dic": '"apply"\nvt ( 적용하다 )\n* 지원하다 (job 일자리)\nvi ( 적용되다 )\n'
                          '# apply A to B : [(OBJ A/을) (ADJUNCT B/에) 적용하다<VERB>]\n'
                          '"bury"\nvt ( 묻다{+IRRINF} <매장하다> )\n',
    "adj/00001-00002.dic": '"new"\nar ( 새 )\nap ( 새롭다 )\n* 신규 (user 사용자)\n"the"\nar ( 그 )\n',
    "adv/00001-00002.dic": '"much"\n( 많이 )\n* 훨씬 (better more)\n* 훨씬 (~ {+COMPR,-SUPER})\n',
    "prp/prepositions.dic": '"in"\nNOUN\n* 의 (~) (~)\nVERB\n** 에 (~) (TIME)\n# in addition : 게다가\n',
    "nco/terms-001.dic": '"bug"\n% NONE\n( 버그 )\n',
}


def run(files):
    with tempfile.TemporaryDirectory() as top:
        for rel, text in files.items():
            path = os.path.join(top, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        r = subprocess.run([sys.executable, str(CHECKER), top], capture_output=True, text=True)
        return r.returncode, r.stdout.replace(top + os.sep, "")


def spoil(rel, old, new):
    files = dict(GOOD)
    assert old in files[rel], (rel, old)
    files[rel] = files[rel].replace(old, new, 1)
    return files


CASES = [
    ("unsorted-keys", spoil("nn/00001-00002.dic", '"page"', '"apple"'),
     'nn/00001-00002.dic:6: "apple" is not after "file"'),
    ("six-items", spoil("nn/00001-00002.dic", "파일 이름", "1) 가 2) 나 3) 다 4) 라 5) 마 6) 바"),
     "nn/00001-00002.dic:5: 6 items on a '#' line; at most 5"),
    ("long-pair-head", spoil("vb/00001-00002.dic", "]\n", "]\n* 적용하다\n* ABCDEFGHIJKLMNOPQRST (x 가)\n"),
     "pair line head 'ABCDEFGHIJKLMNOPQRST' longer than 19"),
    ("eleven-sub-meanings", spoil("vb/00001-00002.dic", "]\n", "]\n" + "* 적용하다\n" * 11),
     "vb/00001-00002.dic:16: more than 10 sub-meanings"),
    ("33-groups", spoil("vb/00001-00002.dic", "(job 일자리)", " ".join(["(job 일)"] * 33)),
     "vb/00001-00002.dic:3: 33 groups; at most 32"),
    ("long-logical-line", spoil("nn/00001-00002.dic", "# file name : 파일 이름",
                                "# file name : 파일 이름\n" + "가나다라 " * 200),
     "nn/00001-00002.dic:5: logical line longer than 1023"),
    ("verb-not-citation", spoil("vb/00001-00002.dic", "vt ( 적용하다 )", "vt ( 적용 )"),
     "is not in its citation form"),
    ("meaning-feature-unknown", spoil("vb/00001-00002.dic", "묻다{+IRRINF}", "묻다{+IRREGULAR}"),
     "vb/00001-00002.dic:7: bad feature '+IRREGULAR'"),
    ("meaning-feature-hides-citation", spoil("vb/00001-00002.dic", "묻다{+IRRINF}", "묻{+IRRINF}"),
     "vb/00001-00002.dic:7: meaning '묻' is not in its citation form"),
    ("bad-mode-line", spoil("vb/00001-00002.dic", "vi ( 적용되다 )", "vx ( 적용되다 )"),
     "unknown mode line 'vx'"),
    ("unknown-indicator", spoil("nn/00001-00002.dic", "% CONCRETE", "% ORGANISATION"),
     "nn/00001-00002.dic:3: unknown indicator 'ORGANISATION'"),
    ("none-in-general-dictionary", spoil("nn/00001-00002.dic", "% CONCRETE", "% NONE"),
     "nn/00001-00002.dic:3: NONE stands alone, and only in a field dictionary"),
    ("none-beside-a-feature", spoil("nco/terms-001.dic", "% NONE", "% NONE CONCRETE"),
     "nco/terms-001.dic:2: NONE stands alone"),
    ("noun-without-meaning", spoil("nn/00001-00002.dic", "( 페이지 )\n", ""),
     'nn/00001-00002.dic:6: "page" has no ( meaning ) line'),
    ("duplicate-key-across-files", dict(GOOD, **{"nn/00003-00004.dic": '"file"\n( 파일 )\n'}),
     'nn/00003-00004.dic:1: "file" is already an entry at'),
    ("english-after-korean", spoil("vb/00001-00002.dic", "(job 일자리)", "(job 일자리 position)"),
     "English word after the Korean"),
    ("slash-slash-inside", spoil("nn/00001-00002.dic", "( 페이지 )", "( 페이지 // 쪽 )"),
     '"//" inside a line'),
    ("prep-without-sense", spoil("prp/prepositions.dic", "# in addition : 게다가\n", ""),
     "has no '#' sense"),
    ("prep-one-group", spoil("prp/prepositions.dic", "** 에 (~) (TIME)", "** 에 (~)"),
     "exactly two non-empty groups"),
    ("bad-fword-role", spoil("vb/00001-00002.dic", "(ADJUNCT B/에)", "(TOWARD B/에)"),
     "unknown role 'TOWARD'"),
    ("unbalanced-fword", spoil("vb/00001-00002.dic", "적용하다<VERB>]", "적용하다<VERB>"),
     "fword"),
    ("hanja", spoil("nn/00001-00002.dic", "( 파일 <서류철> )", "( 파일 <書類> )"),
     "neither ASCII nor a Hangul syllable"),
    ("refused-function-word", spoil("vb/00001-00002.dic", "(ADJUNCT B/에)", "(ADJUNCT B/다)"),
     "refuses the function word"),
    ("adverb-notation-with-blank", spoil("adv/00001-00002.dic", "{+COMPR,-SUPER}", "{+COMPR, -SUPER}"),
     "adv/00001-00002.dic:4: a ~ in an adverb frame is followed by one notation without blanks"),
    ("adverb-tilde-without-notation", spoil("adv/00001-00002.dic", "(~ {+COMPR,-SUPER})", "(more ~)"),
     "adv/00001-00002.dic:4: a ~ in an adverb frame is followed by one notation"),
    ("adverb-unknown-feature", spoil("adv/00001-00002.dic", "+COMPR,", "+COMPARATIVE,"),
     "adv/00001-00002.dic:4: bad feature '+COMPARATIVE'"),
    ("adverb-notation-without-tilde", spoil("adv/00001-00002.dic", "(~ {+COMPR,-SUPER})", "({+COMPR})"),
     "feature notation '{+COMPR}' without the ~ before it"),
    ("sense-without-colon", spoil("nn/00001-00002.dic", "# file name : 파일 이름", "# file name 파일 이름"),
     "'#' line without ':'"),
]


class CheckDictTest(unittest.TestCase):
    def test_sound_tree_passes(self):
        code, out = run(GOOD)
        self.assertEqual(out, "")
        self.assertEqual(code, 0)

    def test_faults_are_reported_with_file_and_line(self):
        for name, files, expect in CASES:
            with self.subTest(name):
                code, out = run(files)
                self.assertEqual(code, 1, out)
                self.assertIn(expect, out)

    def test_committed_sources_pass(self):
        r = subprocess.run([sys.executable, str(CHECKER)], capture_output=True, text=True)
        self.assertEqual(r.stdout, "")
        self.assertEqual(r.returncode, 0)


if __name__ == "__main__":
    unittest.main()
