#!/usr/bin/env python3
"""Lists the Korean function words that the data can ask synthesis for.

    python3 tools/extract_function_words.py [DATA_DIR]

DATA_DIR defaults to data/. Prints one line per distinct function word,
"KIND<tab>TEXT", sorted: KIND is "post" for a particle that follows a noun,
"fe" for an ending that follows a predicate stem, "pf" for a prefinal
ending (a tense or the honorific). The texts are in their stored shape (the
shape after a consonant), as the data writes them; a text may hold blanks
(에 대한, 기 전에). The sources:

- prep/pinfo/default.prp: the text of each letter pair; a pair whose object
  is a verb (second letter v) gives an ending, any other a particle;
- prep/pinfo/*.rul and *.ue: the text in parentheses at the end of a line,
  by the letter of its object likewise;
- mirvo-data/dic.cnj: the connective of each conjunction; a condition on
  noun phrases gives a particle, any other an ending; a text that is an
  adverb of kgen.adv (그리고, 또한) is a word of its own and is left out;
- auxverb/data/auxmean.dic: every morpheme tagged finalending, prefinal or
  post;
- kgen/load/kgen.cxv and kgen.cxn, and the node rule groups of kgen.r3 and
  kgen.r4: the function words that their rules attach ("set-particle" and
  "add-morphemes" strings, a tag in parentheses giving the kind).

A source line that cannot be read is reported as FILE:LINE: reason on
standard error, and the exit status is 1.
"""

import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HANGUL = re.compile("[\uac00-\ud7a3]")
KINDS = {"finalending": "fe", "prefinal": "pf", "post": "post", "fe": "fe", "pf": "pf"}
# Tags of the words and blanks that an expression writes beside its endings
# (것 NOUN, 있 ADJ, 하 VERB, the auxiliary 않 of -지 않-, the copula 이 of
# -(으)ㄹ 것이-): no function words, so not extracted.
CONTENT_TAGS = {"blank", "noun", "pron", "verb", "adj", "adv", "auxverb", "copula"}


class Extraction:
    def __init__(self):
        self.words = set()
        self.errors = []

    def add(self, kind, text):
        text = " ".join(text.split())
        if HANGUL.search(text):
            self.words.add((kind, text))

    def fault(self, path, number, why):
        self.errors.append("%s:%d: %s" % (path, number, why))


def lines_of(path):
    with open(path, encoding="utf-8") as f:
        return list(enumerate(f.read().splitlines(), 1))


def kind_of_object(letter):
    return "fe" if letter == "v" else "post"


def read_default_prp(path, out):
    for number, line in lines_of(path):
        if not line.startswith("*"):
            continue
        parts = line.split(None, 3)
        if len(parts) < 4 or len(parts[2]) != 1:
            out.fault(path, number, "a letter-pair line needs '* H O TEXT'")
            continue
        out.add(kind_of_object(parts[2]), parts[3])


def read_usage(path, out):
    for number, line in lines_of(path):
        if not line.strip() or line.startswith("#"):
            continue
        m = re.match(r"\s*\S+\s+\S+\s+\S*\((\w)\)\s*\((.*)\)\s*$", line)
        if m is None:
            out.fault(path, number, "a usage line needs 'head(l) preposition object(l) (text)'")
            continue
        out.add(kind_of_object(m.group(1)), m.group(2))


def adverbs(data):
    path = os.path.join(data, "mirvo-data", "kgen.adv")
    if not os.path.exists(path):
        return set()
    return {line.split()[0].replace("_", " ") for _, line in lines_of(path) if line.strip()}


def read_conjunctions(path, out, known_adverbs):
    for number, line in lines_of(path):
        m = re.match(r"\s*([*$])(\([^:]*\))?\s*:\s*(.*)$", line)
        if m is None:
            continue
        text = m.group(3).strip()
        if text in known_adverbs or text.split(" ")[0] in known_adverbs:
            continue
        condition = m.group(2) or ""
        out.add("post" if condition.startswith("(NP") else "fe", text)


def read_modal_meanings(path, out):
    for number, line in lines_of(path):
        if not re.match(r"\d+\.", line):
            continue
        for form, tag in re.findall(r"\(([^()/]*)/(\w+)\)", line):
            if tag in KINDS:
                out.add(KINDS[tag], form)


def read_expressions(path, out):
    for number, line in lines_of(path):
        for words in re.findall(r"(?:set-particle|add-morphemes)\s+((?:\"[^\"]*\"\s*)+)", line):
            for text in re.findall(r"\"([^\"]*)\"", words):
                m = re.match(r"(.*)\((\w+)\)$", text)
                if m is None:
                    out.add("post", text)
                elif m.group(2).lower() in KINDS:
                    out.add(KINDS[m.group(2).lower()], m.group(1))
                elif m.group(2).lower() in CONTENT_TAGS:
                    continue
                else:
                    out.fault(path, number, "unknown tag '%s'" % m.group(2))


def extract(data):
    out = Extraction()
    pinfo = os.path.join(data, "prep", "pinfo")
    read_default_prp(os.path.join(pinfo, "default.prp"), out)
    for path in sorted(glob.glob(os.path.join(pinfo, "*.rul")) + glob.glob(os.path.join(pinfo, "*.ue"))):
        read_usage(path, out)
    read_conjunctions(os.path.join(data, "mirvo-data", "dic.cnj"), out, adverbs(data))
    read_modal_meanings(os.path.join(data, "auxverb", "data", "auxmean.dic"), out)
    for name in ("kgen.cxv", "kgen.cxn", "kgen.r3", "kgen.r4"):
        read_expressions(os.path.join(data, "kgen", "load", name), out)
    return out


def main(argv):
    data = argv[1] if len(argv) > 1 else os.path.join(ROOT, "data")
    out = extract(data)
    for e in out.errors:
        print(e, file=sys.stderr)
    for kind, text in sorted(out.words):
        print("%s\t%s" % (kind, text))
    return 1 if out.errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
