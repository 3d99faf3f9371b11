#!/usr/bin/env python3
"""Checks the word lists of the word analysis: abbr.dic, d_prep.dic, d_conj.dic
and d_verb.dic under data/mirvo-data.

The engine reads these files through the scrambled reader:
  abbr.dic     byte by byte: "key expansion" a line; a line that begins with
               "&" ends the list and a "&" inside a line ends that line.
  d_*.dic      line by line into a 32-byte buffer; the last character (the
               newline) is dropped and the rest compared exactly with words
               joined by "_". A line longer than 30 characters would come in
               pieces and never match; a last line without a newline is lost.
The word analysis tries two-word units in d_prep.dic, then d_conj.dic, then
three-word units in d_conj.dic, so a two-word unit that begins a three-word
unit hides it.

Every fault is printed as "file:line: message"; the exit code is 1 when there
is one. Usage: python3 tools/check_lexdata.py [DATA_DIR]
"""

import os
import re
import sys

LISTS = ("abbr.dic", "d_prep.dic", "d_conj.dic", "d_verb.dic")
MIN_ENTRIES = {"abbr.dic": 50, "d_prep.dic": 80, "d_conj.dic": 30, "d_verb.dic": 1000}
WORD_COUNTS = {"d_prep.dic": (2,), "d_conj.dic": (2, 3), "d_verb.dic": (2,)}
MAX_UNIT = 30          # characters of a d_ line; with its newline it fills 31 of the 32 bytes
MAX_EXPANSION = 1023   # characters of an expansion that the contraction pass keeps
UNIT = re.compile(r"[a-z]+(_[a-z]+)+")
KEY = re.compile(r"[A-Za-z'.]+")          # a word the splitter leaves whole
EXPANSION_WORD = re.compile(r"[A-Za-z'.]+")


class Report:
    def __init__(self):
        self.faults = 0

    def fault(self, path, line, message):
        self.faults += 1
        where = f"{path}:{line}" if line else path
        print(f"{where}: {message}", file=sys.stderr)


def read_manifest(data_dir, report):
    """Returns {relative path: (line number, encoding, [options])}."""
    path = os.path.join(data_dir, "manifest.txt")
    entries = {}
    try:
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                fields = line.split()
                if fields and not line.startswith("#"):
                    entries[fields[0]] = (number, fields[1] if len(fields) > 1 else "", fields[2:])
    except OSError as error:
        report.fault(path, 0, f"cannot read: {error.strerror}")
    return entries


def comment_prefix(name, manifest, manifest_path, report):
    """Checks the manifest line of a list and returns its comment prefix or None."""
    entry = manifest.get(f"mirvo-data/{name}")
    if entry is None:
        report.fault(manifest_path, 0, f"no line for mirvo-data/{name}")
        return None
    number, encoding, options = entry
    if encoding != "ascii":
        report.fault(manifest_path, number, f"mirvo-data/{name}: encoding must be ascii, not {encoding!r}")
    if "scramble" not in options:
        report.fault(manifest_path, number, f"mirvo-data/{name}: the engine reads it scrambled; option scramble missing")
    if "sort" in options:
        report.fault(manifest_path, number, f"mirvo-data/{name}: read from the start, never searched; option sort is wrong")
    prefixes = [o[len("comment="):] for o in options if o.startswith("comment=")]
    return prefixes[0] if prefixes else None


def read_entries(path, prefix, report):
    """Returns [(line number, text)] of the lines the data build keeps."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as error:
        report.fault(path, 0, f"cannot read: {error.strerror}")
        return []
    if not data:
        report.fault(path, 0, "empty file")
        return []
    if not data.endswith(b"\n"):
        report.fault(path, data.count(b"\n") + 1, "last line has no newline; the reader would lose it")
    entries = []
    for number, raw in enumerate(data.split(b"\n")[:-1] if data.endswith(b"\n") else data.split(b"\n"), 1):
        try:
            line = raw.decode("ascii")
        except UnicodeDecodeError:
            report.fault(path, number, "not plain ASCII")
            continue
        if prefix and line.startswith(prefix):
            continue
        if "\r" in line or "\t" in line:
            report.fault(path, number, "carriage return or tab")
        elif not line.strip():
            report.fault(path, number, "blank line")
        elif line != line.strip():
            report.fault(path, number, "leading or trailing blank")
        else:
            entries.append((number, line))
    return entries


def check_abbr(path, entries, report):
    keys = {}
    no_apostrophe = 0
    for number, line in entries:
        if "&" in line:
            report.fault(path, number, "\"&\" ends the list or the line for the reader")
            continue
        key, _, expansion = line.partition(" ")
        if not expansion:
            report.fault(path, number, f"key {key!r} has no expansion")
            continue
        if not KEY.fullmatch(key):
            report.fault(path, number, f"key {key!r} is not one word of letters, apostrophes and periods")
        if "  " in expansion:
            report.fault(path, number, "more than one blank between words")
        if len(expansion) > MAX_EXPANSION:
            report.fault(path, number, f"expansion longer than {MAX_EXPANSION} characters")
        for word in expansion.split(" "):
            if not EXPANSION_WORD.fullmatch(word):
                report.fault(path, number, f"expansion word {word!r} is not letters, apostrophes and periods")
        if key in keys:
            report.fault(path, number, f"key {key!r} already on line {keys[key]}")
        else:
            keys[key] = number
        if "'" not in key:
            no_apostrophe += 1
    return len(keys), no_apostrophe


def check_units(name, path, entries, report):
    """Returns {unit: line number} of the well-formed lines."""
    units = {}
    for number, line in entries:
        if not UNIT.fullmatch(line):
            report.fault(path, number, f"{line!r} is not lower-case words joined by \"_\"")
            continue
        words = line.count("_") + 1
        if words not in WORD_COUNTS[name]:
            allowed = " or ".join(str(n) for n in WORD_COUNTS[name])
            report.fault(path, number, f"{line!r} has {words} words; this list is tried with {allowed}")
        if len(line) > MAX_UNIT:
            report.fault(path, number, f"{line!r} is longer than {MAX_UNIT} characters; the 32-byte reader cannot match it")
        if line in units:
            report.fault(path, number, f"{line!r} already on line {units[line]}")
        else:
            units[line] = number
    return units


def check_across(lists, paths, report):
    """Units listed twice across files, and three-word units hidden by two-word ones."""
    seen = {}
    for name in ("d_prep.dic", "d_conj.dic", "d_verb.dic"):
        for unit, number in lists[name].items():
            if unit in seen:
                other, other_line = seen[unit]
                report.fault(paths[name], number, f"{unit!r} is also in {other} line {other_line}")
            else:
                seen[unit] = (name, number)
    two_word = {u: n for name in ("d_prep.dic", "d_conj.dic")
                for u, n in lists[name].items() if u.count("_") == 1}
    for unit, number in lists["d_conj.dic"].items():
        head = "_".join(unit.split("_")[:2])
        if unit.count("_") == 2 and head in two_word:
            report.fault(paths["d_conj.dic"], number,
                         f"{unit!r} can never be joined: the two-word unit {head!r} is tried first")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data_dir = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data"))
    report = Report()
    manifest = read_manifest(data_dir, report)
    manifest_path = os.path.join(data_dir, "manifest.txt")
    paths = {name: os.path.join(data_dir, "mirvo-data", name) for name in LISTS}
    counts = {}
    lists = {}
    for name in LISTS:
        prefix = comment_prefix(name, manifest, manifest_path, report)
        entries = read_entries(paths[name], prefix, report)
        if name == "abbr.dic":
            counts[name], dormant = check_abbr(paths[name], entries, report)
        else:
            lists[name] = check_units(name, paths[name], entries, report)
            counts[name] = len(lists[name])
        if counts[name] < MIN_ENTRIES[name]:
            report.fault(paths[name], 0, f"{counts[name]} entries; at least {MIN_ENTRIES[name]} expected")
    check_across(lists, paths, report)

    verbs = {u.split("_")[1] for u in lists["d_verb.dic"]}
    print(f"abbr.dic: {counts['abbr.dic']} entries ({dormant} without an apostrophe)")
    print(f"d_prep.dic: {counts['d_prep.dic']} units")
    three = sum(1 for u in lists["d_conj.dic"] if u.count("_") == 2)
    print(f"d_conj.dic: {counts['d_conj.dic']} units ({three} of three words)")
    print(f"d_verb.dic: {counts['d_verb.dic']} units over {len(verbs)} particles")
    if report.faults:
        print(f"check_lexdata: {report.faults} fault(s)", file=sys.stderr)
        return 1
    print("check_lexdata: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
