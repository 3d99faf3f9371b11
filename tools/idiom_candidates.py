#!/usr/bin/env python3
"""Lists the multiword expressions of WordNet 3.0 that idiom authors start from.

A candidate is a multiword lemma of a verb, adverb, adjective or noun sense
(WordNet writes its words with '_') whose every word is in the SCOWL word lists
up to size 50 (common English), whose sense is counted in the tagged corpus of
WordNet (cntlist.rev), and which the word analysis does not already join into
one word (the units of d_verb.dic, d_prep.dic and d_conj.dic). Each line:
the expression (blanks between its words), its part of speech, and the
tagged-sense count of its most frequent sense, most frequent first.

Sources: Debian packages wordnet-base and scowl (see data/third_party/).
usage: python3 tools/idiom_candidates.py [OUT]   (default tools/idioms/candidates.tsv)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from gen_base_dic import read_word_list, WORDNET  # noqa: E402  the same SCOWL reading as the base dictionary

REPO = os.path.dirname(HERE)
JOINED_LISTS = [os.path.join(REPO, "data", "mirvo-data", name) for name in ("d_verb.dic", "d_prep.dic", "d_conj.dic")]
POS = {"verb": "v", "adv": "r", "adj": "a", "noun": "n"}
MAX_SIZE = 50


def sense_counts():
    """sense key lemma%pos -> highest tagged count of its senses."""
    counts = {}
    with open(os.path.join(WORDNET, "cntlist.rev"), encoding="latin-1") as f:
        for line in f:
            key, _, count = line.split()
            lemma, rest = key.split("%", 1)
            pos = {"1": "n", "2": "v", "3": "a", "4": "r", "5": "a"}[rest[0]]
            counts[(lemma, pos)] = max(counts.get((lemma, pos), 0), int(count))
    return counts


def joined_units():
    units = set()
    for path in JOINED_LISTS:
        with open(path, encoding="latin-1") as f:
            for line in f:
                line = line.strip()
                if line and not line.startswith("#"):
                    units.add(line.split()[0].lower())
    return units


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.join(HERE, "idioms", "candidates.tsv")
    words = read_word_list()
    counts = sense_counts()
    units = joined_units()
    rows = []
    for name, pos in POS.items():
        with open(os.path.join(WORDNET, "index." + name), encoding="latin-1") as f:
            for line in f:
                if line.startswith("  "):
                    continue
                lemma = line.split()[0]
                if "_" not in lemma or lemma in units:
                    continue
                parts = lemma.split("_")
                if not all(words.get(w, 999) <= MAX_SIZE for w in parts):
                    continue
                count = counts.get((lemma, pos), 0)
                if count > 0:
                    rows.append((count, lemma.replace("_", " "), name))
    rows.sort(key=lambda r: (-r[0], r[1]))
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write("# expression\tpart of speech\ttagged count (tools/idiom_candidates.py)\n")
        for count, expression, name in rows:
            f.write("%s\t%s\t%d\n" % (expression, name, count))
    print("%d candidates" % len(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
