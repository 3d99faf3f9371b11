"""The hierarchy and proper-noun checker passes good files and names each fault."""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "check_hier_prop.py")
GOOD = {
    "mirvo-data/hier.nn": "! first\nbook 1.2.3 1.4\nthing 1\n",
    "mirvo-data/hier.vb": "! first\nread 2.1\n",
    "mirvo-data/prop.dic": "! first\nNew_York : CITY GEONAME\nSeoul : CITY GEONAME\n",
    "auxverb/data/s_hier.vb": "be 1 2.3\nhave 4\n",
}


def run(files):
    root = tempfile.mkdtemp()
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
    return subprocess.run([sys.executable, TOOL, root], capture_output=True, text=True)


class CheckHierPropTest(unittest.TestCase):
    def test_good_files_pass(self):
        result = run(GOOD)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_the_committed_data_passes(self):
        result = subprocess.run([sys.executable, TOOL], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout[:2000])

    def test_faults(self):
        cases = [
            ("unsorted", "mirvo-data/hier.nn", "! first\nthing 1\nbook 2\n", "hier.nn:3:", "byte order"),
            ("duplicate", "mirvo-data/prop.dic", "! f\nSeoul : CITY\nSeoul : GEONAME\n", "prop.dic:3:", "byte order"),
            ("word first", "mirvo-data/hier.vb", "read 2.1\n", "hier.vb:1:", "never matched"),
            ("bad code", "mirvo-data/hier.nn", "! f\nbook 1..2\n", "hier.nn:2:", "no dotted code"),
            ("unknown class", "mirvo-data/prop.dic", "! f\nSeoul : TOWN\n", "prop.dic:2:", "is no class"),
            ("lower case", "mirvo-data/prop.dic", "! f\nseoul : CITY\n", "prop.dic:2:", "upper-case"),
            ("46 stative", "auxverb/data/s_hier.vb", "be 1\n" * 46, "s_hier.vb:46:", "45 slots"),
            ("long stative", "auxverb/data/s_hier.vb", "be " + "1 " * 600 + "\n", "s_hier.vb:1:", "more than 1023"),
        ]
        for name, path, text, where, why in cases:
            with self.subTest(name):
                files = dict(GOOD)
                files[path] = text
                result = run(files)
                self.assertEqual(result.returncode, 1)
                self.assertIn(where, result.stdout)
                self.assertIn(why, result.stdout)


if __name__ == "__main__":
    unittest.main()
