#!/usr/bin/env python3
"""Builds the tag-count list "lpf.lst" and its index "lpf.idx".

The counts come from the lexicon of Debian's liblingua-en-tagger-perl
(words.yml: about 44,000 word forms, each with the number of times it carried
each part-of-speech tag in the Penn Treebank).  Provenance
and licence: data/third_party/lingua-en-tagger.md.  The adjectives of
tools/lpf/added_adjectives.txt, which the lexicon lacks, get "JJ 1" (see that
file for why), and the counts of tools/lpf/software_uses.txt are added to
those of their words (see that file for why).

    apt-get install -y liblingua-en-tagger-perl
    python3 tools/gen_lpf.py            # writes data/mirvo-data/lpf.lst
                                        # and data/lex/load/lpf.idx, then checks them

"lpf.lst": one line per word form, sorted by the bytes of the word (the order
of strcmp, which the lookup's binary search uses):

    word  TAG  count  TAG  count ...  total

Fields are separated by exactly two blanks (the reader starts each field two
characters after the blank that ends the previous one), the tags run from the
highest count down (ties by tag text), and the total, the sum of the counts,
ends the line.  Word forms keep their case ("The" and "the" have lines of
their own); see lookup_forms for the lines added for capitalised words.

"lpf.idx": a line with the number of entries, then "word offset" for every
INDEX_STEP-th line of "lpf.lst" and for its last line (the lookup refuses a
word beyond the last entry), offsets in bytes, in the order of the list.
"""

import argparse
import os
import re
import sys

import check_lpf

SOURCE = "/usr/share/perl5/Lingua/EN/Tagger/words.yml"
ADDED_ADJECTIVES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lpf", "added_adjectives.txt")
SOFTWARE_USES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lpf", "software_uses.txt")

# The lexicon's tag set is the Penn Treebank's with its punctuation tags and a
# few others renamed.  The reader knows the tags of the Penn tag set in their
# original form (proper nouns "NP"/"NPS", pronouns "PP"/"PP$"), so:
TAG_MAP = {
    # nouns (reading class 1)
    "nn": "NN", "nns": "NNS",
    "nnp": "NP",        # proper noun; "NNP" would not be known as a noun
    "nnps": "NPS",      # plural proper noun
    "fw": "FW",         # foreign word
    "pos": "POS",       # possessive ending 's and '
    "sym": "SYM",       # symbol: *, =, @
    # verbs (class 2)
    "vb": "VB", "vbd": "VBD", "vbg": "VBG", "vbn": "VBN", "vbp": "VBP",
    "vbz": "VBZ",
    "md": "MD",         # modal: can, 'll
    # adjectives (class 3)
    "jj": "JJ", "jjr": "JJR", "jjs": "JJS",
    "pdt": "PDT",       # predeterminer: all, half, such
    "prps": "PP$",      # possessive pronoun: his, their
    # adverbs (class 4)
    "rb": "RB", "rbr": "RBR", "rbs": "RBS",
    "rp": "RP",         # particle: up, off
    "ex": "EX",         # existential there
    "uh": "UH",         # interjection
    # pronouns (class 5)
    "prp": "PP",        # personal pronoun: it, them
    "wp": "WP",         # who, what
    "wps": "WP$",       # whose
    # conjunction, "to", number, preposition, determiners
    "cc": "CC",
    "to": "TO",
    "cd": "CD",
    "in": "IN",         # preposition or subordinating conjunction
    "det": "DT",        # the lexicon writes "DET" for the determiner tag
    "wdt": "WDT",       # which, that as relative determiner
    # no reading class of their own
    "wrb": "WRB",       # when, how
    "ls": "LS",         # list item mark
    # punctuation: renamed in the lexicon, written here as Penn does
    "pp": ".",          # sentence end: . ! ?
    "ppc": ",",
    "pps": ":",         # colon, semicolon, dash, ellipsis
    "ppl": "``",        # opening quote
    "ppr": "''",        # closing quote
    "lrb": "(",
    "rrb": ")",
    "ppd": "$",         # currency sign: $, US$, C$
}

INDEX_STEP = 16  # lines of lpf.lst per index entry: a lookup reads at most 17

# Keys such as "*NUM*" and "*LRB*" stand for classes of tokens in the
# lexicon's own tagger, not for word forms.
PLACEHOLDER = re.compile(r"^\*[A-Z]+\*$")
ENTRY = re.compile(r'^("(?:[^"\\]|\\.)*"|[^" :{}]+): \{ (.*) \}\s*$')
PAIR = re.compile(r"^([a-z$]+): ([0-9]+)$")


def read_lexicon(path):
    """Returns [(word, {lexicon tag: count})] in file order; stops with the
    file and line of the first line it cannot read."""
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if number == 1 and line.startswith("---"):
                continue
            m = ENTRY.match(line)
            if not m:
                sys.exit(f"{path}:{number}: not a word entry: {line.rstrip()!r}")
            word = m.group(1)
            if word.startswith('"'):
                if "\\" in word:
                    sys.exit(f"{path}:{number}: escaped characters in a word are not handled")
                word = word[1:-1]
            counts = {}
            for part in m.group(2).split(", "):
                p = PAIR.match(part)
                if not p:
                    sys.exit(f"{path}:{number}: bad tag count {part!r}")
                counts[p.group(1)] = counts.get(p.group(1), 0) + int(p.group(2))
            entries.append((word, counts))
    return entries


def map_tags(path, word, counts):
    """Penn tag counts of one word, highest count first (ties by tag text)."""
    mapped = {}
    for tag, count in counts.items():
        if tag not in TAG_MAP:
            sys.exit(f"{path}: word {word!r}: unknown tag {tag!r}")
        mapped[TAG_MAP[tag]] = mapped.get(TAG_MAP[tag], 0) + count
    return sorted(mapped.items(), key=lambda tc: (-tc[1], tc[0]))


def skip_reason(word, line):
    """Why the reader could not take this word's line, or None."""
    if PLACEHOLDER.match(word):
        return "token-class placeholder"
    if not word.isascii() or any(c <= " " or c == "\x7f" for c in word):
        return "blank, control or non-ASCII character"
    if len(word) > check_lpf.MAX_KEY:
        return f"word longer than {check_lpf.MAX_KEY} characters"
    if len(line) > check_lpf.MAX_LIST_LINE:
        return f"line longer than {check_lpf.MAX_LIST_LINE} characters"
    return None


def lookup_forms(path, entries):
    """{word: Penn tag counts} for every key the engine may look up.

    The engine writes every word "I" as "i" before looking it up, so the
    counts of "I" are added to those of "i".  It looks up every other word
    that starts with a capital with that letter in lower case ("African" in
    mid-sentence as "african"), so a capitalised form whose lower-cased twin
    the lexicon lacks answers under that twin too, with its own counts."""
    forms = {}
    for word, counts in entries:
        if word in forms:
            sys.exit(f"{path}: word {word!r} appears twice")
        forms[word] = map_tags(path, word, counts)
    if "I" in forms:
        merged = dict(forms.get("i", []))
        for tag, count in forms["I"]:
            merged[tag] = merged.get(tag, 0) + count
        forms["i"] = sorted(merged.items(), key=lambda tc: (-tc[1], tc[0]))
    twins = {}
    for word, tags in forms.items():
        if word[0].isascii() and word[0].isupper():
            twin = word[0].lower() + word[1:]
            if twin not in forms:
                twins[twin] = tags
    forms.update(twins)
    return forms, len(twins)


def add_adjectives(path, forms):
    """Adds "JJ 1" for every word of the hand list at path, which the
    lexicon must lack (a word it holds keeps its own counts)."""
    added = 0
    with open(path, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            word = line.strip()
            if not word or word.startswith("#"):
                continue
            if word in forms:
                sys.exit(f"{path}:{number}: the lexicon already holds {word!r}")
            forms[word] = [("JJ", 1)]
            added += 1
    return added


def add_uses(path, forms):
    """Adds the tag counts of each line "word  TAG  count ..." of the hand
    list at path to the word's counts (a word the lexicon lacks gets a line
    of them alone); returns the number of words."""
    added = 0
    with open(path, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            text = line.rstrip("\n")
            if not text.strip() or text.startswith("#"):
                continue
            fields = text.split("  ")
            if len(fields) < 3 or len(fields) % 2 == 0:
                sys.exit(f"{path}:{number}: not a word with tag and count pairs: {text!r}")
            word = fields[0]
            merged = dict(forms.get(word, []))
            for tag, count in zip(fields[1::2], fields[2::2]):
                if tag not in check_lpf.KNOWN_TAGS or not count.isdigit() or int(count) == 0:
                    sys.exit(f"{path}:{number}: bad tag or count {tag!r} {count!r}")
                merged[tag] = merged.get(tag, 0) + int(count)
            forms[word] = sorted(merged.items(), key=lambda tc: (-tc[1], tc[0]))
            added += 1
    return added


def build_lines(forms):
    """Returns ({word: line}, {reason: [words]})."""
    lines, skipped = {}, {}
    for word, tags in forms.items():
        total = sum(c for _, c in tags)
        fields = [word] + [f for tc in tags for f in (tc[0], str(tc[1]))] + [str(total)]
        line = "  ".join(fields) + "\n"
        reason = skip_reason(word, line)
        if reason:
            skipped.setdefault(reason, []).append(word)
        else:
            lines[word] = line
    return lines, skipped


def write_files(lines, lst_path, idx_path):
    words = sorted(lines, key=lambda w: w.encode("ascii"))
    entries, offset = [], 0
    for i, word in enumerate(words):
        if i % INDEX_STEP == 0 or i == len(words) - 1:
            entries.append(f"{word} {offset}\n")
        offset += len(lines[word])
    for path in (lst_path, idx_path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(lst_path, "w", encoding="ascii", newline="\n") as f:
        f.writelines(lines[w] for w in words)
    with open(idx_path, "w", encoding="ascii", newline="\n") as f:
        f.write(f"{len(entries)}\n")
        f.writelines(entries)
    return len(words), len(entries)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--source", default=SOURCE, help="the lexicon words.yml")
    ap.add_argument("--data", default=os.path.join(here, "..", "data"),
                    help="the data source folder to write into")
    args = ap.parse_args()
    lst_path = os.path.relpath(os.path.join(args.data, "mirvo-data", "lpf.lst"))
    idx_path = os.path.relpath(os.path.join(args.data, "lex", "load", "lpf.idx"))

    entries = read_lexicon(args.source)
    forms, n_twins = lookup_forms(args.source, entries)
    n_added = add_adjectives(ADDED_ADJECTIVES, forms)
    n_uses = add_uses(SOFTWARE_USES, forms)
    lines, skipped = build_lines(forms)
    n_lines, n_index = write_files(lines, lst_path, idx_path)
    print(f"{args.source}: {len(entries)} word forms")
    print(f"  {n_twins} lower-cased twins of capitalised forms added; \"i\" holds the counts of \"I\"")
    print(f"  {n_added} adjectives added from {os.path.relpath(ADDED_ADJECTIVES)}")
    print(f"  {n_uses} words given the counts of {os.path.relpath(SOFTWARE_USES)}")
    for reason, words in sorted(skipped.items()):
        print(f"  skipped {len(words)} ({reason}): {' '.join(words)}")
    print(f"{lst_path}: {n_lines} lines")
    print(f"{idx_path}: {n_index} entries")
    return check_lpf.check(lst_path, idx_path)


if __name__ == "__main__":
    sys.exit(main())
