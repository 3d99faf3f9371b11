#!/usr/bin/env python3
"""Ranks the phrasal verbs of d_verb.dic for the authors of the verb dictionary.

    python3 tools/rank_phrasal_verbs.py [--top N] [--missing]

The word analysis joins a verb form and the particle after it into one word
when d_verb.dic lists the pair ("gave_up"), so every such verb needs an entry
of its own under its base form ("give_up"). A phrasal verb's score is the mean
of two shares, as tools/rank_lemmas.py makes them for single words: its share
of the joined pairs in the English column of the measuring corpus (the
register we translate), and its share of WordNet's tagged-sense counts
(cntlist.rev, general English; lpf.lst counts single words only). Only counts
are taken from the corpus; none of its text is written out.

Prints one line per phrasal verb, best first: rank, key, score (parts per
million), corpus pairs, WordNet count, and "entry" when a file of data/dict/vb
already has the key (with --missing only those without one).
"""

import argparse
import collections
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import rank_lemmas  # noqa: E402  (the corpus reader of the single-word ranking)
D_VERB = os.path.join(ROOT, "data", "mirvo-data", "d_verb.dic")
BASE_DIC = os.path.join(ROOT, "data", "mirvo-data", "base.dic")
VB_DIR = os.path.join(ROOT, "data", "dict", "vb")
CORPUS = "/work/shared/corpus/en_ko_dev.tsv"
CNTLIST = "/usr/share/wordnet/cntlist.rev"
WORD = re.compile(r"[A-Za-z]+(?:'[A-Za-z]+)?")
HEAD = re.compile(r'\s*"([^"]+)"\s*$')


def read_verb_lemmas(path):
    """verb form -> its verb lemmas in base.dic (a form without L is its own lemma)."""
    lemmas = collections.defaultdict(list)
    with open(path, encoding="ascii", errors="replace") as f:
        for line in f:
            word, _, readings = line.rstrip("\n").partition(",")
            for reading in readings.split(";"):
                if reading.startswith("2"):
                    m = re.search(r":L([^:]+)", reading)
                    lemmas[word].append(m.group(1) if m else word)
    return lemmas


def regular_bases(verb):
    """The base forms a regular inflected form can come from ("stopped" -> "stop")."""
    out = []
    for suffix, endings in (("ies", ("y",)), ("ied", ("y",)), ("es", ("", "e")), ("s", ("",)),
                            ("ed", ("", "e")), ("d", ("",)), ("ing", ("", "e"))):
        if verb.endswith(suffix) and len(verb) > len(suffix) + 1:
            stem = verb[:-len(suffix)]
            out += [stem + e for e in endings]
            if len(stem) > 2 and stem[-1] == stem[-2]:
                out.append(stem[:-1])  # a doubled final consonant
    return out


def read_joined_forms(path, lemmas):
    """joined form as written -> base key ("gave_up" -> "give_up")."""
    with open(path, encoding="ascii") as f:
        forms = [line.strip() for line in f if line.strip() and not line.startswith("#")]
    listed = set(forms)
    keys = {}
    for form in forms:
        verb, _, particle = form.partition("_")
        for lemma in lemmas.get(verb, []) + regular_bases(verb) + [verb]:
            if lemma + "_" + particle in listed:
                keys[form] = lemma + "_" + particle
                break
    return keys


def count_corpus(path, keys):
    counts = collections.Counter()
    for english in rank_lemmas.corpus_english(path):
        words = [w.lower() for w in WORD.findall(english)]
        for a, b in zip(words, words[1:]):
            key = keys.get(a + "_" + b)
            if key is not None:
                counts[key] += 1
    return counts


def count_wordnet(path, wanted):
    counts = collections.Counter()
    if not os.path.exists(path):
        return counts
    with open(path, encoding="ascii", errors="replace") as f:
        for line in f:
            fields = line.split()
            if len(fields) < 3 or "%2:" not in fields[0]:
                continue
            lemma = fields[0].split("%")[0].lower()
            if lemma in wanted:
                counts[lemma] += int(fields[2])
    return counts


def entry_keys(folder):
    keys = set()
    for name in os.listdir(folder):
        if name.endswith(".dic"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                for line in f:
                    m = HEAD.match(line)
                    if m:
                        keys.add(m.group(1))
    return keys


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--top", type=int, default=500)
    parser.add_argument("--missing", action="store_true")
    args = parser.parse_args()
    keys = read_joined_forms(D_VERB, read_verb_lemmas(BASE_DIC))
    bases = set(keys.values())
    corpus = count_corpus(CORPUS, keys)
    wordnet = count_wordnet(CNTLIST, bases)
    corpus_total = sum(corpus.values()) or 1
    wordnet_total = sum(wordnet.values()) or 1
    score = {k: 0.5 * corpus[k] / corpus_total + 0.5 * wordnet[k] / wordnet_total for k in bases}
    have = entry_keys(VB_DIR)
    ranked = sorted(bases, key=lambda k: (-score[k], k))[:args.top]
    for rank, key in enumerate(ranked, 1):
        if args.missing and key in have:
            continue
        print("%d\t%s\t%.1f\t%d\t%d\t%s" % (rank, key, 1e6 * score[key], corpus[key], wordnet[key],
                                            "entry" if key in have else ""))


if __name__ == "__main__":
    main()
