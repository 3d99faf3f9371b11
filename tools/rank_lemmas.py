#!/usr/bin/env python3
"""Ranks English lemmas for the authors of the English-Korean dictionaries.

    python3 tools/rank_lemmas.py [--top N] [--out FILE] [--extend] [--wordnet CNTLIST]
        (default: the top 15,000 into tools/dict/lemma_rank.tsv)

With --extend the ranks already in FILE are kept as they are (the bands of
the dictionaries are named by them) and the lemmas of a fresh ranking that
FILE lacks are appended after them, best first, until FILE holds N lemmas.

With --wordnet the sense tag counts of WordNet ("cntlist.rev" of the Debian
package wordnet-base, summed over a lemma's senses) are a third share of the
score: many words of ordinary prose (derive, admire, poem, insect) have no
count in "lpf.lst" and none in the software texts of the corpus, and only
these counts rank them. Each line then ends in a seventh column, the tag
count, on the kept lines as well.

A lemma's score is the mean of two shares: its share of the word tokens of
the English column of the measuring corpus (software messages and help
pages, the register we translate), and its share of the tag counts of
"lpf.lst" (general written English). Each corpus token counts for the lemma
of its first reading in "base.dic" (the readings come most frequent first);
each tag count of "lpf.lst" counts for the lemma of the reading whose part of
speech the tag names, so "left" as VBD counts for "leave" and as JJ for
"left". Words that "base.dic" does not know (names, file names) are left out; a
plural that "base.dic" lists as a noun of its own counts for its singular.

Only counts are taken from the corpus; none of its text is written out.

Output (TSV, one line per lemma, best first): rank, lemma, score (parts per
million), corpus tokens, lpf counts, and the categories the lemma takes as
its own readings in "base.dic" (noun verb adj adv pron conj prep det; "det"
words go to the adjective dictionary), most frequent first.
"""

import argparse
import collections
import csv
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BASE_DIC = os.path.join(ROOT, "data", "mirvo-data", "base.dic")
LPF_LST = os.path.join(ROOT, "data", "mirvo-data", "lpf.lst")
CORPUS = "/work/shared/corpus/en_ko_dev.tsv"
DEFAULT_OUT = os.path.join(ROOT, "tools", "dict", "lemma_rank.tsv")

POS_NAMES = {"1": "noun", "2": "verb", "3": "adj", "4": "adv",
             "5": "pron", "6": "conj", "7": "prep", "8": "det"}

# Penn tags of "lpf.lst" -> the part-of-speech digit of "base.dic".
TAG_POS = [("NN", "1"), ("NP", "1"), ("VB", "2"), ("MD", "2"), ("JJ", "3"),
           ("RB", "4"), ("WRB", "4"), ("PRP", "5"), ("PP", "5"), ("WP", "5"),
           ("EX", "5"), ("CC", "6"), ("IN", "7"), ("TO", "7"), ("DT", "8"),
           ("PDT", "8"), ("WDT", "8"), ("CD", "3")]

WORD = re.compile(r"[A-Za-z]+(?:[-'][A-Za-z]+)*")


def tag_pos(tag):
    """The part-of-speech digit of a Penn tag, or None."""
    best = None
    for prefix, pos in TAG_POS:
        if tag.startswith(prefix) and (best is None or len(prefix) > len(best[0])):
            best = (prefix, pos)
    return best[1] if best else None


def read_base_dic(path):
    """word -> [(pos digit, lemma)] in the order of the line."""
    readings = {}
    with open(path, encoding="ascii") as f:
        for line in f:
            key, _, rest = line.rstrip("\n").partition(",")
            out = []
            for reading in rest.split(";"):
                if not reading:
                    continue
                fields = reading.split(":")
                lemma = key
                for field in fields[1:]:
                    if field.startswith("L"):
                        lemma = field[1:]
                out.append((fields[0][:1], lemma))
            readings[key] = out
    return readings


def own_categories(word, readings):
    """The categories of the word's readings that have the word as lemma."""
    seen = []
    for pos, lemma in readings.get(word, []):
        name = POS_NAMES.get(pos)
        if lemma == word and name and name not in seen:
            seen.append(name)
    return seen


def singular(lemma, pos, readings):
    """A plural noun that base.dic lists as a word of its own ("values",
    "contents") counts for its singular when that is a noun too: the engine
    reads the plural as a form of the singular as well."""
    if pos != "1" or not lemma.endswith("s"):
        return lemma
    stems = [lemma[:-1]]
    if lemma.endswith("es"):
        stems.append(lemma[:-2])
    if lemma.endswith("ies"):
        stems.append(lemma[:-3] + "y")
    for stem in stems:
        if any(p == "1" and lem == stem for p, lem in readings.get(stem, [])):
            return stem
    return lemma


def lookup(word, readings):
    """The base.dic key of a corpus word: as written, else lower-cased."""
    if word in readings:
        return word
    lower = word.lower()
    return lower if lower in readings else None


def corpus_english(path):
    """The English column of each line of the measuring corpus (the first line
    is its header); only counts are ever taken from it."""
    with open(path, encoding="utf-8", newline="") as f:
        rows = csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE)
        next(rows, None)
        for row in rows:
            if row:
                yield row[0]


def count_corpus(path, readings):
    counts = collections.Counter()
    for english in corpus_english(path):
        text = english.replace("n't", " not").replace("can not", "can not")
        for token in WORD.findall(text):
            key = lookup(token, readings)
            if key is None or not readings[key]:
                continue
            pos, lemma = readings[key][0]
            counts[singular(lemma, pos, readings)] += 1
    return counts


def count_lpf(path, readings):
    counts = collections.Counter()
    with open(path, encoding="ascii") as f:
        for line in f:
            fields = line.rstrip("\n").split("  ")
            word, pairs = fields[0], fields[1:-1]
            key = lookup(word, readings)
            if key is None:
                continue
            for i in range(0, len(pairs) - 1, 2):
                pos, n = tag_pos(pairs[i]), int(pairs[i + 1])
                lemma = next((lem for p, lem in readings[key] if p == pos), None)
                if lemma is not None:
                    counts[singular(lemma, pos, readings)] += n
    return counts


def count_wordnet(path, readings):
    """Sense tag counts of WordNet's cntlist.rev ("lemma%sense_key number
    count"), summed per lemma that base.dic knows; collocations (with "_")
    are left out."""
    counts = collections.Counter()
    with open(path, encoding="ascii") as f:
        for line in f:
            fields = line.split()
            if len(fields) != 3:
                continue
            lemma = fields[0].split("%")[0]
            if "_" in lemma:
                continue
            key = lookup(lemma, readings)
            if key is not None:
                counts[key] += int(fields[2])
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--top", type=int, default=15000)
    parser.add_argument("--out", default=DEFAULT_OUT)
    parser.add_argument("--extend", action="store_true")
    parser.add_argument("--wordnet")
    args = parser.parse_args()
    readings = read_base_dic(BASE_DIC)
    corpus = count_corpus(CORPUS, readings)
    lpf = count_lpf(LPF_LST, readings)
    wordnet = count_wordnet(args.wordnet, readings) if args.wordnet else collections.Counter()
    shares = [(corpus, sum(corpus.values()) or 1), (lpf, sum(lpf.values()) or 1)]
    if args.wordnet:
        shares.append((wordnet, sum(wordnet.values()) or 1))
    scores = {}
    for lemma in set(corpus) | set(lpf) | set(wordnet):
        if lemma not in readings or not re.match(r"[A-Za-z]", lemma):
            continue
        scores[lemma] = sum(counts[lemma] / total for counts, total in shares) / len(shares)
    ranked = sorted(scores, key=lambda w: (-scores[w], w))
    kept = []
    if args.extend and os.path.exists(args.out):
        with open(args.out, encoding="ascii") as f:
            kept = [line.rstrip("\n").split("\t")[:6] for line in f if not line.startswith("#")]
    known = {fields[1] for fields in kept}
    ranked = [w for w in ranked if w not in known][:max(0, args.top - len(kept))]
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with open(args.out, "w", encoding="ascii") as out:
        out.write("# rank\tlemma\tscore_ppm\tcorpus\tlpf\tcategories%s\n" % ("\twordnet" if args.wordnet else ""))
        rows = kept + [[str(rank), lemma, "%.1f" % (scores[lemma] * 1e6), str(corpus[lemma]), str(lpf[lemma]),
                        " ".join(own_categories(lemma, readings))]
                       for rank, lemma in enumerate(ranked, len(kept) + 1)]
        for fields in rows:
            if args.wordnet:
                fields = fields + [str(wordnet[fields[1]])]
            out.write("\t".join(fields) + "\n")
    print("%s: %d lemmas" % (args.out, len(kept) + len(ranked)), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
