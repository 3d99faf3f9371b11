"""The floor check passes on a downward tree and names every upward include."""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "check_floors.py")
PROJECT = os.path.join(os.path.dirname(__file__), "..", "..")


def run(root):
    return subprocess.run([sys.executable, TOOL, root], capture_output=True, text=True)


class CheckFloorsTest(unittest.TestCase):
    def make_tree(self, files):
        root = tempfile.mkdtemp()
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        return root

    def test_the_project_passes(self):
        result = run(PROJECT)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_downward_and_same_floor_includes_pass(self):
        root = self.make_tree({
            "engine/core/text.h": "#pragma once\n",
            "engine/lexicon/lexicon.h": '#include "engine/core/text.h"\n#include "engine/lexicon/other.h"\n',
            "engine/driver/engine.cpp": '#include "engine/lexicon/lexicon.h"\n#include <cstdio>\n',
        })
        result = run(root)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual(result.stdout, "")

    def test_faults_are_named_with_file_and_line(self):
        cases = [
            ("upward", "engine/core/config.cpp", '#include "engine/core/config.h"\n#include "engine/transfer/transfer.h"\n',
             "engine/core/config.cpp:2:", "floor core may include only"),
            ("tools", "engine/lexicon/a.cpp", '#include "tools/vorlam/data_build.h"\n',
             "engine/lexicon/a.cpp:1:", "never includes from tools/"),
            ("unknown floor", "engine/parser/b.cpp", '#include "engine/misc/x.h"\n',
             "engine/parser/b.cpp:1:", "on no floor"),
            ("file on no floor", "engine/stray.cpp", "int x;\n", "engine/stray.cpp:1:", "stands on no floor"),
        ]
        for name, path, text, where, why in cases:
            with self.subTest(name):
                result = run(self.make_tree({path: text}))
                self.assertEqual(result.returncode, 1)
                self.assertIn(where, result.stdout)
                self.assertIn(why, result.stdout)


if __name__ == "__main__":
    unittest.main()
