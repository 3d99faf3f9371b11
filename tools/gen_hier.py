#!/usr/bin/env python3
"""Generates the semantic hierarchies "hier.nn" and "hier.vb" from WordNet 3.0.

Every synset gets one dotted code per path from a top synset down to it: a top
synset of the part of speech is numbered among the tops, and every other
synset among the children of each of its parents (its hypernyms and, for
nouns, its instance hypernyms), children in the order of their synset
offsets, from 1. A lemma's line holds the codes of all its senses, in the
order of WordNet's sense numbers (the most frequent sense first), each code
once. Two words are close when their codes share a long prefix.

Line layout: the key (WordNet's lemma, blanks written as '_', case kept),
then its codes, separated by single blanks; lines in byte order of the keys,
after a first line that is no word (the engine's search never matches the
first line). A line is kept under kMaxLine characters: codes past that are
left out (the count is printed).

Source: Debian package wordnet-base (/usr/share/wordnet). usage:
    python3 tools/gen_hier.py [OUT_DIR]    (default data/mirvo-data)
"""
import os
import sys
from collections import defaultdict

WORDNET = "/usr/share/wordnet"
MAX_LINE = 4095  # longest line the engine's hierarchy search reads whole
# Words that the engine looks up in the noun hierarchy by name: "who" and
# "what" become "person" and "thing", and a proper noun with classes is
# looked up under the class word of its classes.
REQUIRED_NOUNS = ["person", "thing", "human", "male", "animal", "organization", "game", "building",
                  "mount", "river", "city", "nation", "geographical_area"]


def fail(message):
    sys.exit("gen_hier: " + message)


def read_synsets(pos_file, pos_letter):
    """offset -> (lemmas in order, parent offsets) for one data file."""
    path = os.path.join(WORDNET, pos_file)
    if not os.path.exists(path):
        fail("missing %s (apt-get install wordnet-base)" % path)
    synsets = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith("  "):
                continue  # the licence header
            fields = line.split(" | ")[0].split()
            offset = fields[0]
            count = int(fields[3], 16)
            lemmas = []
            at = 4
            for _ in range(count):
                lemma = fields[at]
                if pos_letter == "a" and "(" in lemma:
                    lemma = lemma[:lemma.index("(")]
                lemmas.append(lemma)
                at += 2
            pointers = int(fields[at])
            at += 1
            parents = []
            for _ in range(pointers):
                symbol, target, target_pos = fields[at], fields[at + 1], fields[at + 2]
                at += 4
                if symbol in ("@", "@i") and target_pos == pos_letter:
                    parents.append(target)
            synsets[offset] = (lemmas, parents)
    return synsets


def sense_order(index_file):
    """lemma (lower case) -> synset offsets in sense order."""
    order = {}
    with open(os.path.join(WORDNET, index_file), encoding="latin-1") as f:
        for line in f:
            if line.startswith("  "):
                continue
            fields = line.split()
            lemma, synset_count = fields[0], int(fields[2])
            order[lemma] = fields[-synset_count:]
    return order


def synset_codes(synsets):
    """offset -> list of dotted codes, one per path from a top synset."""
    children = defaultdict(list)
    tops = []
    for offset, (_, parents) in synsets.items():
        if parents:
            for p in parents:
                children[p].append(offset)
        else:
            tops.append(offset)
    codes = defaultdict(list)
    # Depth-first from every top; a synset reached by several paths gets a code per path.
    stack = [(top, str(i + 1)) for i, top in reversed(list(enumerate(sorted(tops))))]
    while stack:
        offset, code = stack.pop()
        codes[offset].append(code)
        kids = sorted(children[offset])
        for i in range(len(kids) - 1, -1, -1):
            stack.append((kids[i], code + "." + str(i + 1)))
    return codes


def lemma_lines(synsets, codes, order):
    """key -> codes of all its senses in sense order, each once."""
    # Every written form of a lemma (case kept) with the synsets it names.
    forms = defaultdict(set)
    for offset, (lemmas, _) in synsets.items():
        for lemma in lemmas:
            forms[lemma].add(offset)
    lines = {}
    dropped = 0
    for form, offsets in forms.items():
        ranked = [o for o in order.get(form.lower(), []) if o in offsets]
        ranked += sorted(offsets - set(ranked))
        seen, line_codes, length = set(), [], len(form)
        for o in ranked:
            for c in codes[o]:
                if c in seen:
                    continue
                if length + 1 + len(c) > MAX_LINE:
                    dropped += 1
                    continue
                seen.add(c)
                line_codes.append(c)
                length += 1 + len(c)
        lines[form] = line_codes
    return lines, dropped


def write(path, first_line, lines):
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(first_line + "\n")
        for key in sorted(lines, key=lambda k: k.encode()):
            f.write(key + " " + " ".join(lines[key]) + "\n")


def main(argv):
    out_dir = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                         "data", "mirvo-data")
    for pos_file, index_file, letter, name in (("data.noun", "index.noun", "n", "hier.nn"),
                                                ("data.verb", "index.verb", "v", "hier.vb")):
        synsets = read_synsets(pos_file, letter)
        codes = synset_codes(synsets)
        lines, dropped = lemma_lines(synsets, codes, sense_order(index_file))
        if name == "hier.nn":
            missing = [w for w in REQUIRED_NOUNS if w not in lines]
            if missing:
                fail("the noun hierarchy lacks the keys the engine needs: " + ", ".join(missing))
        for key in lines:
            if not key.isascii() or " " in key:
                fail("key %r is not one ASCII word" % key)
        write(os.path.join(out_dir, name), "! %s: WordNet 3.0 %s hierarchy (this line is never matched)"
              % (name, "noun" if letter == "n" else "verb"), lines)
        total = sum(len(c) for c in lines.values())
        print("%s: %d keys, %d codes, %d codes left out of over-long lines" % (name, len(lines), total, dropped))
        if name == "hier.vb":
            write_stative(lines)
    return 0


STATIVE_MAX = 45         # slots of the stative-verb lists
STATIVE_LINE_MAX = 1023  # longest line of "s_hier.vb" the loader reads whole


def write_stative(verb_lines):
    """data/auxverb/data/s_hier.vb: each verb of tools/hier/stative_verbs.txt with its hier.vb codes."""
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "hier", "stative_verbs.txt"), encoding="utf-8") as f:
        verbs = [line.strip() for line in f if line.strip() and not line.startswith("#")]
    if len(verbs) > STATIVE_MAX:
        fail("stative_verbs.txt lists %d verbs; the engine has %d slots" % (len(verbs), STATIVE_MAX))
    out = os.path.join(here, "..", "data", "auxverb", "data", "s_hier.vb")
    with open(out, "w", encoding="ascii", newline="\n") as f:
        for verb in verbs:
            if verb not in verb_lines:
                fail("the stative verb %r has no line in hier.vb" % verb)
            line = verb
            for code in verb_lines[verb]:
                if len(line) + 1 + len(code) > STATIVE_LINE_MAX:
                    break  # the loader reads lines of at most 1,023 characters
                line += " " + code
            f.write(line + "\n")
    print("s_hier.vb: %d verbs" % len(verbs))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
