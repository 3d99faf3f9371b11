#!/usr/bin/env python3
"""Dictionary coverage of a corpus, and whether its meanings are the ones translators use.

    python3 tools/dict_coverage.py [CORPUS_TSV] [DICT_DIR]

CORPUS_TSV defaults to /work/shared/corpus/en_ko_dev.tsv (English in the first
column, Korean in the second; the first line is a header), DICT_DIR to
data/dict. A token is a run of letters (with inner apostrophes or hyphens);
its lemmas are the token, its lower-case form, the token without a possessive
or contracted ending ('s, n't, 're, 'll, 've, 'd, 'm), the lemmas that
data/mirvo-data/base.dic gives any of them, and the regular inflections taken
off (-s, -es, -ies, -ed, -d, -ing, -er, -est, with a doubled final consonant
or a dropped "e" restored). The token counts as covered when one of its lemmas
is the key of an entry in a category folder of DICT_DIR, of the conjunction
dictionary (data/mirvo-data/dic.cnj, "cnj") or is a modal verb of base.dic,
which the modal meanings of data/auxverb/data/auxmean.dic render ("modal").

Prints the share overall and per category, the 200 most frequent lemmas
without an entry, and, for every lemma with a noun, verb, adjective or adverb
entry that occurs in at least 20 corpus lines, the share of those lines whose
Korean holds one of its meanings (blanks ignored; a predicate's meaning also
without its final 다 and a 하다 verb also without 하다). The 100 lemmas with
the lowest share come last: a rough signal, for a reviewer, of meanings that
translators do not use. This is a report, not a test.
"""

import collections
import csv
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TOKEN = re.compile(r"[A-Za-z]+(?:['-][A-Za-z]+)*")
HEAD = re.compile(r'\s*"([^"]+)"\s*$')
MEANING_LINE = re.compile(r"^(?:(vt|vi|ap|ar)\s+)?\(\s*(.*?)\s*\)\s*$")
CONTRACTION = re.compile(r"(?:'s|n't|'re|'ll|'ve|'d|'m)$", re.IGNORECASE)
MEANING_CATEGORIES = ("nn", "vb", "adj", "adv")
MIN_LINES = 20      # lines a lemma must occur in before its meanings are judged
WORST = 100         # lemmas listed with the lowest share of lines using a meaning
MISSING = 200       # most frequent lemmas without an entry that are listed


def read_entries(top):
    """category -> {head key: [Korean meanings of its plain meaning lines]}."""
    entries = collections.defaultdict(dict)
    for cat in sorted(os.listdir(top)):
        folder = os.path.join(top, cat)
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".dic"):
                continue
            key = None
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                for line in f:
                    m = HEAD.match(line)
                    if m:
                        key = m.group(1)
                        entries[cat].setdefault(key, [])
                        continue
                    m = MEANING_LINE.match(line.strip())
                    if key is not None and m and m.group(2) != "NIL":
                        entries[cat][key].extend(meanings_of(m.group(2), m.group(1)))
    return entries


def meanings_of(text, kind):
    """The meanings of "first <second, third>", each with the shorter forms a
    Korean sentence shows of a predicate (the stem, a 하다 verb's noun)."""
    first, _, rest = text.partition("<")
    words = [first.strip()] + [w.strip() for w in rest.rstrip(">").split(",") if w.strip()]
    out = []
    for w in words:
        out.append(w)
        if kind in ("vt", "vi", "ap") and w.endswith("다") and len(w) > 1:
            out.append(w[:-1])
            if w.endswith("하다") and len(w) > 2:
                out.append(w[:-2])
        elif kind == "ar":
            for ending in ("된", "한", "인"):
                if w.endswith(ending) and len(w) > 2:
                    out.append(w[:-1])
    return [w for w in out if w]


def read_keys(top):
    """category -> set of head keys."""
    return {cat: set(keys) for cat, keys in read_entries(top).items()}


def read_conjunctions(path):
    """The head keys of the conjunction dictionary."""
    with open(path, encoding="utf-8") as f:
        return {m.group(1) for m in map(HEAD.match, f) if m}


def read_modals(path):
    """Words that base.dic reads as modal verbs (type 1), and their lemmas."""
    modals = set()
    with open(path, encoding="ascii", errors="replace") as f:
        for line in f:
            word, _, readings = line.rstrip("\n").partition(",")
            for reading in readings.split(";"):
                fields = reading.split(":")
                if fields[0] == "2" and "T1" in fields[1:]:
                    modals.add(word)
    return modals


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


def judged_lemma(token, base, meanings):
    """The one lemma whose meanings a line is judged by: the word itself, else
    a lemma base.dic gives it, else a regular stem (which can be a false one)."""
    forms = [token, token.lower()]
    forms += [CONTRACTION.sub("", f) for f in forms]
    for f in forms:
        if meanings.get(f):
            return f
    for f in forms:
        for lemma in sorted(base.get(f, ())):
            if meanings.get(lemma):
                return lemma
    for f in forms:
        for stem in sorted(regular_stems(f), key=len, reverse=True):
            if meanings.get(stem):
                return stem
    return None


def lemmas_of(token, base):
    forms = {token, token.lower()}
    for f in list(forms):
        bare = CONTRACTION.sub("", f)
        if bare and bare != f:
            forms.add(bare)
    lemmas = set(forms)
    for f in forms:
        lemmas |= base.get(f, set())
        lemmas |= regular_stems(f)
    return lemmas


def squeeze(text):
    return re.sub(r"\s+", "", text)


def main(argv):
    corpus = argv[1] if len(argv) > 1 else "/work/shared/corpus/en_ko_dev.tsv"
    top = argv[2] if len(argv) > 2 else os.path.join(ROOT, "data", "dict")
    entries = read_entries(top)
    keys = {cat: set(k) for cat, k in entries.items()}
    keys["cnj"] = {k.replace("_", " ") for k in read_conjunctions(
        os.path.join(ROOT, "data", "mirvo-data", "dic.cnj"))}
    base_path = os.path.join(ROOT, "data", "mirvo-data", "base.dic")
    keys["modal"] = read_modals(base_path)
    every = set().union(*keys.values())
    base = read_base_lemmas(base_path)
    meanings = collections.defaultdict(set)   # lemma -> squeezed meanings
    for cat in MEANING_CATEGORIES:
        for key, ms in entries.get(cat, {}).items():
            meanings[key].update(squeeze(m) for m in ms)
    total, covered = 0, 0
    per_cat = collections.Counter()
    missing = collections.Counter()
    lines_with = collections.Counter()   # lemma -> corpus lines it occurs in
    lines_using = collections.Counter()  # lemma -> of those, lines whose Korean holds a meaning
    with open(corpus, encoding="utf-8", newline="") as f:
        rows = csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE)
        next(rows, None)
        for row in rows:
            if not row:
                continue
            korean = squeeze(row[1]) if len(row) > 1 else ""
            seen = set()
            for token in TOKEN.findall(row[0]):
                total += 1
                lemmas = lemmas_of(token, base)
                if lemmas & every:
                    covered += 1
                    for cat, k in keys.items():
                        if lemmas & k:
                            per_cat[cat] += 1
                    lemma = judged_lemma(token, base, meanings)
                    if lemma is not None:
                        seen.add(lemma)
                else:
                    missing[CONTRACTION.sub("", token.lower())] += 1
            for lemma in seen:
                lines_with[lemma] += 1
                if any(m in korean for m in meanings[lemma]):
                    lines_using[lemma] += 1
    if total == 0:
        print("no English word tokens in %s" % corpus)
        return 1
    print("English word tokens: %d; with a dictionary entry: %d (%.1f%%)" % (total, covered, 100.0 * covered / total))
    for cat in sorted(per_cat):
        print("  %-5s %6d (%.1f%%)" % (cat, per_cat[cat], 100.0 * per_cat[cat] / total))
    print("the %d most frequent without an entry:" % MISSING)
    print("  " + ", ".join("%s %d" % m for m in missing.most_common(MISSING)))
    judged = [(lines_using[l] / n, n, l) for l, n in lines_with.items() if n >= MIN_LINES]
    judged.sort(key=lambda x: (x[0], -x[1], x[2]))
    print("lemmas in %d lines or more whose meanings the Korean uses least (share of lines, lines):" % MIN_LINES)
    for share, n, lemma in judged[:WORST]:
        first = next(iter(sorted(meanings[lemma], key=len, reverse=True)), "")
        print("  %-20s %5.1f%% %5d  %s" % (lemma, 100.0 * share, n, first))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
