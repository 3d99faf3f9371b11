#!/usr/bin/env python3
"""Checks the hierarchies, the proper-noun dictionary and the stative verbs.

The engine bisects "hier.nn", "hier.vb" and "prop.dic" by byte offset and
never matches their first line, so each must begin with a line that is no
word and hold its keys in strictly ascending byte order. Codes are dotted
decimal numbers; classes are the twelve the engine knows; lines fit the
readers' buffers. "s_hier.vb" fills 45 slots with lines of at most 1,023
characters. Every fault is printed as FILE:LINE: reason; exit status 1.

usage: check_hier_prop.py [DATA_DIR]   (default data/)
"""
import os
import re
import sys

CODE = re.compile(r"^[0-9]+(\.[0-9]+)*$")
CLASSES = {"HUMAN", "ANIMAL", "MALE", "FEMALE", "CITY", "NATION", "MOUNT", "RIVER", "GEONAME", "ORGNZ", "EVENT",
           "BUILDING"}
HIER_LINE_MAX = 4095
PROP_LINE_MAX = 1023
STATIVE_MAX = 45
STATIVE_LINE_MAX = 1023


def lines_of(path):
    with open(path, "rb") as f:
        data = f.read()
    if data and not data.endswith(b"\n"):
        yield len(data.split(b"\n")), None, "the last line has no newline"
    for number, raw in enumerate(data.split(b"\n")[:-1] if data.endswith(b"\n") else data.split(b"\n"), 1):
        try:
            yield number, raw.decode("ascii"), None
        except UnicodeDecodeError:
            yield number, None, "is not plain ASCII"


def check_sorted_file(path, max_line, check_rest):
    faults, previous = [], None
    for number, line, problem in lines_of(path):
        if problem:
            faults.append(f"{path}:{number}: {problem}")
            continue
        if len(line) > max_line:
            faults.append(f"{path}:{number}: is {len(line)} characters long, more than {max_line}")
        if number == 1:
            if line[:1].isalnum():
                faults.append(f"{path}:1: the first line is never matched, so it must be no word")
            continue
        key = re.split(r"[ :]", line, 1)[0]
        if not key:
            faults.append(f"{path}:{number}: has no key")
            continue
        if previous is not None and key.encode() <= previous.encode():
            faults.append(f"{path}:{number}: key '{key}' is not after '{previous}' in byte order")
        previous = key
        faults.extend(f"{path}:{number}: {why}" for why in check_rest(key, line[len(key):]))
    return faults


def hier_rest(key, rest):
    codes = rest.split()
    if not codes:
        yield f"'{key}' has no code"
    for code in codes:
        if not CODE.match(code):
            yield f"'{code}' is no dotted code"


def prop_rest(key, rest):
    if not "A" <= key[0] <= "Z":
        yield f"'{key}' does not begin with an upper-case letter, so no lookup reaches it"
    if not rest.startswith(" : "):
        yield "the name must be followed by ' : '"
        return
    names = rest[3:].split()
    if not names:
        yield f"'{key}' has no class"
    for name in names:
        if name not in CLASSES:
            yield f"'{name}' is no class ({', '.join(sorted(CLASSES))})"


def check_stative(path):
    faults = []
    count = 0
    for number, line, problem in lines_of(path):
        count = number
        if problem:
            faults.append(f"{path}:{number}: {problem}")
            continue
        if len(line) > STATIVE_LINE_MAX:
            faults.append(f"{path}:{number}: is {len(line)} characters long, more than {STATIVE_LINE_MAX}")
        words = line.split()
        if len(words) < 2:
            faults.append(f"{path}:{number}: needs a verb and its codes")
        for code in words[1:]:
            if not CODE.match(code):
                faults.append(f"{path}:{number}: '{code}' is no dotted code")
    if count > STATIVE_MAX:
        faults.append(f"{path}:{count}: the file has {count} lines; the engine has {STATIVE_MAX} slots")
    return faults


def check(data_dir):
    faults = []
    for name in ("hier.nn", "hier.vb"):
        faults += check_sorted_file(os.path.join(data_dir, "mirvo-data", name), HIER_LINE_MAX, hier_rest)
    faults += check_sorted_file(os.path.join(data_dir, "mirvo-data", "prop.dic"), PROP_LINE_MAX, prop_rest)
    faults += check_stative(os.path.join(data_dir, "auxverb", "data", "s_hier.vb"))
    return faults


def main(argv):
    data_dir = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
    faults = check(data_dir)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
