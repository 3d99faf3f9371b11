#!/usr/bin/env python3
"""Share of English word tokens whose lemma has an English-Korean dictionary entry.

    python3 tools/dict_coverage.py [CORPUS_TSV] [DICT_DIR]

CORPUS_TSV defaults to /work/shared/corpus/en_ko_dev.tsv (English in the first
column; the first line is a header), DICT_DIR to data/dict. A token is a run
of letters (with inner apostrophes or hyphens); its lemmas are the token, its
lower-case form, the lemmas that data/mirvo-data/base.dic gives either, and
the regular inflections taken off (-s, -es, -ies, -ed, -d, -ing, -er, -est,
with a doubled final consonant or a dropped "e" restored). The token counts as
covered when one of its lemmas is the key of an entry in any category.
Prints the share overall and per category, and the most frequent uncovered lemmas.
"""

import collections
import csv
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TOKEN = re.compile(r"[A-Za-z]+(?:['-][A-Za-z]+)*")
HEAD = re.compile(r'\s*"([^"]+)"\s*$')


def read_keys(top):
    """category -> set of head keys."""
    keys = collections.defaultdict(set)
    for cat in sorted(os.listdir(top)):
        folder = os.path.join(top, cat)
        if not os.path.isdir(folder):
            continue
        for name in os.listdir(folder):
            if name.endswith(".dic"):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    for line in f:
                        m = HEAD.match(line)
                        if m:
                            keys[cat].add(m.group(1))
    return keys


def read_base_lemmas(path):
    """word -> lemmas named by its readings in base.dic."""
    lemmas = collections.defaultdict(set)
    with open(path, encoding="ascii", errors="replace") as f:
        for line in f:
            word, _, readings = line.rstrip("\n").partition(",")
            for field in re.findall(r":L([^:;]+)", readings):
                lemmas[word].add(field)
    return lemmas


def regular_stems(w):
    out = set()
    rules = [("ies", "y"), ("es", ""), ("s", ""), ("ied", "y"), ("ed", ""), ("ed", "e"), ("d", ""),
             ("ing", ""), ("ing", "e"), ("er", ""), ("er", "e"), ("est", ""), ("est", "e"), ("ier", "y"),
             ("iest", "y")]
    for suffix, repl in rules:
        if w.endswith(suffix) and len(w) > len(suffix) + 1:
            stem = w[: -len(suffix)] + repl
            out.add(stem)
            if repl == "" and len(stem) > 2 and stem[-1] == stem[-2]:
                out.add(stem[:-1])  # stopped -> stop
    return out


def lemmas_of(token, base):
    forms = {token, token.lower()}
    lemmas = set(forms)
    for f in forms:
        lemmas |= base.get(f, set())
        lemmas |= regular_stems(f)
    return lemmas


def main(argv):
    corpus = argv[1] if len(argv) > 1 else "/work/shared/corpus/en_ko_dev.tsv"
    top = argv[2] if len(argv) > 2 else os.path.join(ROOT, "data", "dict")
    keys = read_keys(top)
    every = set().union(*keys.values()) if keys else set()
    base = read_base_lemmas(os.path.join(ROOT, "data", "mirvo-data", "base.dic"))
    total, covered = 0, 0
    per_cat = collections.Counter()
    missing = collections.Counter()
    with open(corpus, encoding="utf-8", newline="") as f:
        rows = csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE)
        next(rows, None)
        for row in rows:
            if not row:
                continue
            for token in TOKEN.findall(row[0]):
                total += 1
                lemmas = lemmas_of(token, base)
                if lemmas & every:
                    covered += 1
                    for cat, k in keys.items():
                        if lemmas & k:
                            per_cat[cat] += 1
                else:
                    missing[token.lower()] += 1
    if total == 0:
        print("no English word tokens in %s" % corpus)
        return 1
    print("English word tokens: %d; with a dictionary entry: %d (%.1f%%)" % (total, covered, 100.0 * covered / total))
    for cat in sorted(per_cat):
        print("  %-4s %6d (%.1f%%)" % (cat, per_cat[cat], 100.0 * per_cat[cat] / total))
    print("most frequent without an entry: " + ", ".join("%s %d" % m for m in missing.most_common(15)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
