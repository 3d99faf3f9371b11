"""Tests of tools/check_pretran.py: every fault is named with its file and line."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import check_pretran  # noqa: E402


def faults_of(text):
    return check_pretran.check_text("t.dic", text)[0]


class CheckPretranTest(unittest.TestCase):
    def test_sound_file(self):
        text = "# comment : not an entry\ncontact us : 문의하기\nwelcome! : 환영합니다!\n"
        self.assertEqual(check_pretran.check_text("t.dic", text), ([], 2))

    def test_rejected_lines(self):
        long_value = "가" * 32  # 64 bytes in KS C 5601
        cases = [
            ("no-separator", "home 홈\n", "t.dic:1: no \" : \""),
            ("colon-without-blanks", "home:홈\n", "t.dic:1: no \" : \""),
            ("empty-line", "home : 홈\n\n", "t.dic:2: empty line"),
            ("empty-value", "home : \n", "t.dic:1: empty translation"),
            ("blank-value", "home :  \n", "t.dic:1: empty translation"),
            ("upper-case", "Home : 홈\n", "t.dic:1: phrase must be lower case"),
            ("period", "all rights reserved. : 모든 권리 보유.\n", "t.dic:1: phrase must not hold '.'"),
            ("key-too-long", "a" * 32 + " : 홈\n", "t.dic:1: phrase is longer than 31 bytes"),
            ("too-many-words", "a b c d e f g h i j : 홈\n", "t.dic:1: phrase has more than 9 words"),
            ("value-too-long", "home : %s\n" % long_value, "t.dic:1: translation takes 64 bytes"),
            ("value-fits", "home : %s\n" % long_value[:-1], None),
            ("not-ksc", "home : 똠방각하\n", "t.dic:1: translation holds"),
            ("question-inside", "why? not : 왜\n", "t.dic:1: '?' and '!' may only end"),
            ("bracket", "home (new) : 홈\n", "t.dic:1: phrase holds ( )"),
            ("dash", "home - page : 홈\n", "t.dic:1: phrase holds a dash"),
            ("double-blank", "home  page : 홈페이지\n", "t.dic:1: phrase has leading"),
            ("tab", "home\t: 홈\n", "t.dic:1: carriage return or tab"),
            ("crlf", "home : 홈\r\n", "t.dic:1: carriage return or tab"),
            ("no-final-newline", "home : 홈\nback : 뒤로", "t.dic:2: last line has no line end"),
            ("duplicate", "home : 홈\nback : 뒤로\nhome : 처음\n", "t.dic:3: phrase 'home' already given on line 1"),
        ]
        for name, text, expect in cases:
            with self.subTest(name):
                faults = faults_of(text)
                if expect is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertTrue(any(f.startswith(expect) for f in faults), faults)

    def test_value_may_hold_colon(self):
        # Only the first ':' divides; the translation runs to the line end.
        self.assertEqual(check_pretran.split_entry("note : 참고: 주의"), ("note", "참고: 주의"))


if __name__ == "__main__":
    unittest.main()
