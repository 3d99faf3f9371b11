#!/usr/bin/env python3
"""Checks that the engine's floors include only downward.

The engine stands in floors, bottom to top: core, lexicon, parser, grammar,
transfer, generation, generation_rules, driver. A file under engine/FLOOR/ may
include "engine/F/..." only for F at or below FLOOR, and never "shell/..." or
"tools/..." (they stand above the engine). Every offending include is printed
as FILE:LINE: reason; the exit status is 1 when there is one.

usage: check_floors.py [ROOT]   (ROOT defaults to the project root)
"""
import os
import re
import sys

FLOORS = ["core", "lexicon", "parser", "grammar", "transfer", "generation", "generation_rules", "driver"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def check_file(root, rel_path, floor):
    """Yields the faults of one file under engine/<floor>/."""
    rank = FLOORS.index(floor)
    with open(os.path.join(root, rel_path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(1)
            parts = target.split("/")
            if parts[0] in ("shell", "tools"):
                yield f"{rel_path}:{number}: includes \"{target}\": the engine never includes from {parts[0]}/"
            elif parts[0] == "engine":
                other = parts[1] if len(parts) > 2 else ""
                if other not in FLOORS:
                    yield f"{rel_path}:{number}: includes \"{target}\", which is on no floor of the engine"
                elif FLOORS.index(other) > rank:
                    yield (f"{rel_path}:{number}: includes \"{target}\": floor {floor} may include only "
                           f"from itself and the floors below it ({', '.join(FLOORS[:rank + 1])})")


def check_tree(root):
    faults = []
    engine = os.path.join(root, "engine")
    for dirpath, _, files in sorted(os.walk(engine)):
        rel_dir = os.path.relpath(dirpath, root)
        parts = rel_dir.split(os.sep)
        for name in sorted(files):
            if not name.endswith((".h", ".cpp", ".hpp", ".cc")):
                continue
            rel_path = os.path.join(rel_dir, name)
            if len(parts) < 2 or parts[1] not in FLOORS:
                faults.append(f"{rel_path}:1: stands on no floor of the engine ({', '.join(FLOORS)})")
                continue
            faults.extend(check_file(root, rel_path, parts[1]))
    return faults


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = check_tree(root)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
