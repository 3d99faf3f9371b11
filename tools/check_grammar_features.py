#!/usr/bin/env python3
"""Counts the words that carry each word-class mark the grammar's tests read,
and fails when one is carried by no word.

A test that requires a mark no word carries never passes, and one that
refuses it passes every word: either way its rule is dead or blind. The marks
come from the readings of base.dic (the F, T and A fields, see
data/README.md) and from the '%' lines of the English-Korean noun
dictionaries (the first sense's indicator features).

Usage: check_grammar_features.py [DATA_DIR]  (default: the repository's data/)
Prints one line "MARK COUNT" per mark; exit status 1 when a count is 0.
"""

import glob
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "base_dic"))
import morph  # noqa: E402

NOUN, VERB, ADJ, ADV, PRON, CONJ = 1, 2, 3, 4, 5, 6
VERB_FORMS = {32: "INFFORM", 16: "PRESPFORM", 8: "PRESFORM", 4: "SGPRES3", 2: "PASTFORM", 1: "PASTPFORM"}
VERB_TYPES = {1: "MODAL", 2: "BEVERB"}
NOUN_FEATURES = ("TIME", "UNIT", "ANIMAL")


def reading_marks(reading):
    """The marks one base.dic reading gives its word."""
    pos, form, kind = reading["pos"], reading["form"], reading["type"]
    marks = set()
    if pos == VERB:
        marks.update(name for bit, name in VERB_FORMS.items() if form & bit)
        if kind in VERB_TYPES:
            marks.add(VERB_TYPES[kind])
        if "14" in reading["others"].split():
            marks.add("PATTERN14")
    elif pos in (ADJ, ADV):
        if form & 1:
            marks.add("COMPR")
        if form & 2:
            marks.add("SUPER")
        if kind >= 4:
            marks.add("QUESFLAG")
        if pos == ADJ and kind % 4 == 1:
            marks.add("RESTRIC")
        if pos == ADJ and kind % 4 == 2:
            marks.add("PREDIC")
        if pos == ADV and kind % 4 == 1:
            marks.add("ADV1")
    elif pos == PRON:
        if form & 1:
            marks.add("POSSESIVE")
        if kind in (2, 3):
            marks.add("RELP")
        if kind in (1, 3):
            marks.add("QUESFLAG")
    elif pos == CONJ and kind == 2:
        marks.add("CCONJ")
    return marks


def count_marks(data_dir):
    counts = {}
    names = list(VERB_FORMS.values()) + list(VERB_TYPES.values()) + [
        "PATTERN14", "COMPR", "SUPER", "QUESFLAG", "RESTRIC", "PREDIC", "ADV1", "POSSESIVE", "RELP", "CCONJ"]
    for name in names + list(NOUN_FEATURES):
        counts[name] = 0
    with open(os.path.join(data_dir, "mirvo-data", "base.dic"), encoding="ascii", errors="replace") as f:
        for line in f:
            word, _, body = line.rstrip("\n").partition(",")
            marks = set()
            for reading in morph.parse_readings(body):
                marks |= reading_marks(reading)
            for mark in marks:
                counts[mark] += 1
    for path in sorted(glob.glob(os.path.join(data_dir, "dict", "nn", "*.dic"))):
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("%"):
                    for feature in line[1:].split():
                        if feature in counts:
                            counts[feature] += 1
    return counts


def main():
    data_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(HERE), "data")
    try:
        counts = count_marks(data_dir)
    except OSError as e:
        print("%s: %s" % (e.filename, e.strerror), file=sys.stderr)
        return 2
    for name, count in counts.items():
        print("%s %d" % (name, count))
    missing = [name for name, count in counts.items() if count == 0]
    if missing:
        print("no word carries %s" % ", ".join(missing), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
