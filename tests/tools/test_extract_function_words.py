"""Tests of tools/extract_function_words.py on a small data tree: each source
gives its function words with the kind that decides their host, and a line
that cannot be read is reported with its file and line."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "tools" / "extract_function_words.py"

DATA = {
    "prep/pinfo/default.prp": '"about"\n$ v\n* n n 에 대한\n* v v 는 것에 대해\n',
    "prep/pinfo/about.rul": "book(n) about history(n) (에 관한)\n",
    "prep/pinfo/about.ue": "talk(v) about eat(v) (기 전에)\n",
    "mirvo-data/dic.cnj": '"and"\n*(VP VP): 고\n*(NP NP): 과\n$: 그리고\n\n"after"\n$: 은 후에\n',
    "mirvo-data/kgen.adv": "그리고\n",
    "auxverb/data/auxmean.dic": "#epistemic\n$possibility\n0. (었/prefinal)(을지/finalending)(도/post)( /blank)(모르/verb);\n",
    "kgen/load/kgen.cxv": '"돕"\nALWAYS set-particle "을(POST)" * .\n',
    "kgen/load/kgen.cxn": '"no thing"\nALWAYS add-morphemes "지(FE)" " (BLANK)" "않(VERB)" "겠(PF)" to * .\n',
    "kgen/load/kgen.r3": 'KR_Postposition:\n  IF node * relation POSS THEN set-particle "의(POST)" * .\n',
    "kgen/load/kgen.r4": 'KR_Modality:\n  IF node * has FUTURE THEN add-morphemes "을(FE)" " (BLANK)" "것(NOUN)" "이(COPULA)" to * ;\n'
    '  IF node * has NEG THEN add-morphemes "지(FE)" " (BLANK)" "말(AUXVERB)" "으시(PF)" to * .\n',
}


def run(data):
    with tempfile.TemporaryDirectory() as d:
        for name, text in data.items():
            path = Path(d, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        p = subprocess.run([sys.executable, str(SCRIPT), d], capture_output=True, text=True)
        return p.returncode, p.stdout.splitlines(), p.stderr.replace(d + "/", "")


class ExtractFunctionWordsTest(unittest.TestCase):
    def test_each_source_and_kind(self):
        code, lines, err = run(DATA)
        self.assertEqual((code, err), (0, ""))
        cases = [
            ("noun-pair", "post\t에 대한"),
            ("verb-pair", "fe\t는 것에 대해"),
            ("rule-noun-object", "post\t에 관한"),
            ("usage-verb-object", "fe\t기 전에"),
            ("clause-connective", "fe\t고"),
            ("noun-connective", "post\t과"),
            ("default-connective", "fe\t은 후에"),
            ("tense", "pf\t었"),
            ("modal-ending", "fe\t을지"),
            ("modal-particle", "post\t도"),
            ("expression-particle", "post\t을"),
            ("expression-ending", "fe\t지"),
            ("expression-prefinal", "pf\t겠"),
            ("node-rule-particle", "post\t의"),
            ("node-rule-ending", "fe\t을"),
            ("node-rule-prefinal", "pf\t으시"),
        ]
        for case_id, line in cases:
            with self.subTest(case_id):
                self.assertIn(line, lines)
        # An adverb is a word of its own; a stem and a blank are no function words.
        # So are the auxiliary and the copula that a node rule adds.
        for line in ("fe\t그리고", "fe\t모르", "post\t ", "post\t않", "fe\t않", "fe\t말", "fe\t이", "post\t이"):
            self.assertNotIn(line, lines)
        self.assertEqual(lines, sorted(set(lines)))

    def test_unreadable_lines(self):
        cases = [
            ("usage-without-text", "prep/pinfo/about.ue", "talk(v) about eat(v)\n", "prep/pinfo/about.ue:1:"),
            ("pair-without-text", "prep/pinfo/default.prp", '"about"\n* n\n', "prep/pinfo/default.prp:2:"),
            ("unknown-tag", "kgen/load/kgen.cxv", '"돕"\nALWAYS set-particle "을(XYZ)" * .\n',
             "kgen/load/kgen.cxv:2: unknown tag 'XYZ'"),
        ]
        for case_id, name, text, where in cases:
            with self.subTest(case_id):
                code, _, err = run(dict(DATA, **{name: text}))
                self.assertEqual(code, 1)
                self.assertIn(where, err)


if __name__ == "__main__":
    unittest.main()
