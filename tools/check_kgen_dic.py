#!/usr/bin/env python3
"""Checks the six Korean generation dictionaries against what the engine's
lookup needs and what the generator is meant to give.

usage: check_kgen_dic.py [DIR]   (DIR defaults to data/mirvo-data)

- every line reads as an entry: the key one token, the fields well-formed;
- the keys strictly ascend in their working form, the order the lookup
  bisects in (ASCII keys first);
- every field fits its record field: key 63 bytes of the working form, IT 45,
  M 7, N and each P/P2 string 63 after "=" is replaced by the key, a frame's
  particle 15; no stored line reaches 2,047 bytes;
- IT values are known classes, F names features of 500 to 612, D tags known
  categories;
- the number of stems per class and of the derived forms are those of the
  generator's run on hunspell-ko 0.7.92 (a change there is a change of data
  that must be looked at, and the figures below updated with it).
Faults are reported as FILE:LINE: reason; the exit code is 1 when there is one.
"""
import collections
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import check_dict  # noqa: E402
import gen_kgen_dic  # noqa: E402

NAMES = ["kgen.nn", "kgen.pn", "kgen.vb", "kgen.pst", "kgen.adj", "kgen.adv"]
CLASSES = {"YEOI", "BI", "SI", "DI", "HI", "REUI", "REOI", "UI", "R", "EUI", "KEORAI", "NEORAI"}
FRAME_CLASSES = {"NP", "N", "P", "VP", "V", "A"}
FWORD_SIZE = 16

# Stems of verbs and adjectives together, per class (hunspell-ko 0.7.92).
EXPECTED_CLASSES = {"YEOI": 7320, "R": 238, "BI": 378, "SI": 31, "DI": 21, "HI": 67, "REUI": 100, "REOI": 6,
                    "UI": 1, "EUI": 90, "KEORAI": 68, "NEORAI": 56}
EXPECTED_DERIVED = {("kgen.nn", "=하/VERB"): 4459, ("kgen.nn", "=하/ADJ"): 653, ("kgen.nn", "=되/VERB"): 1811}
EXPECTED_LINES = {"kgen.vb": 10867, "kgen.adj": 2955, "kgen.nn": 33173, "kgen.adv": 2835, "kgen.pn": 121,
                  "kgen.pst": 76}


def tokens(line):
    """The tokens of a line as the engine's next_entry_token reads them."""
    out, at = [], 0
    while at < len(line):
        c = line[at]
        if c in " \t":
            at += 1
        elif c in ",/:<>[]{}":
            out.append(c)
            at += 1
        elif "A" <= c <= "Z":
            end = at
            while end < len(line) and (line[end].isascii() and (line[end].isupper() or line[end].isdigit()
                                                                  or line[end] == "_")):
                end += 1
            out.append(line[at:end])
            at = end
        elif ord(c) >= 0x80 or c == "=":
            end = at
            while end < len(line) and (ord(line[end]) >= 0x80 or line[end] in "=_"):
                end += 1
            out.append(line[at:end].replace("_", " "))
            at = end
        else:
            out.append(c)
            at += 1
    return out


class Checker:
    def __init__(self):
        self.letters = gen_kgen_dic.Letters()
        self.symbols = check_dict.read_symbols()
        self.faults = []

    def size(self, text):
        return len(self.letters.working(text))

    def fault(self, where, why):
        self.faults.append("%s: %s" % (where, why))

    def features(self, where, toks, at):
        """Reads "{" [sign] NAME {"," [sign] NAME} "}" from toks[at]; returns the index after it."""
        if at >= len(toks) or toks[at] != "{":
            self.fault(where, "a feature list needs '{'")
            return len(toks)
        at += 1
        while at < len(toks) and toks[at] != "}":
            if toks[at] in (",", "+", "-"):
                at += 1
                continue
            code = self.symbols.get(toks[at].upper(), 0)
            if not 500 <= code <= 612:
                self.fault(where, "'%s' is no feature of 500 to 612" % toks[at])
            at += 1
        if at >= len(toks):
            self.fault(where, "a feature list has no closing '}'")
        return at + 1

    def check_line(self, where, line, key_order, counts, name):
        if len(self.letters.stored(line)) + 1 >= gen_kgen_dic.LINE_MAX:
            self.fault(where, "the line reaches %d bytes in the letter code" % gen_kgen_dic.LINE_MAX)
        toks = tokens(line)
        if not toks:
            self.fault(where, "empty line")
            return None
        key = toks[0]
        if not line.startswith(key.replace(" ", "_")) or line[len(key):len(key) + 1] not in ("", " "):
            self.fault(where, "the key '%s' is not one token" % line.split(" ")[0])
        if self.size(key) >= gen_kgen_dic.KEY_SIZE:
            self.fault(where, "the key is longer than %d bytes" % (gen_kgen_dic.KEY_SIZE - 1))
        at = 1
        while at < len(toks):
            field = toks[at]
            if at + 1 >= len(toks) or toks[at + 1] != ":":
                at += 1
                continue
            at += 2
            if field in ("IT", "M", "N"):
                value = toks[at] if at < len(toks) else ""
                at += 1
                if field == "IT":
                    if value not in CLASSES:
                        self.fault(where, "IT:%s is no known class" % value)
                    counts["IT", value] += 1
                elif field == "M" and len(value) >= gen_kgen_dic.M_SIZE:
                    self.fault(where, "M is longer than %d bytes" % (gen_kgen_dic.M_SIZE - 1))
                elif field == "N" and self.size(value.replace("=", key)) >= gen_kgen_dic.STRING_SIZE:
                    self.fault(where, "N is longer than %d bytes" % (gen_kgen_dic.STRING_SIZE - 1))
            elif field in ("P", "P2"):
                values = [toks[at] if at < len(toks) else "", toks[at + 2] if at + 2 < len(toks) else ""]
                if at + 1 >= len(toks) or toks[at + 1] != ",":
                    self.fault(where, "%s needs two values" % field)
                for v in values:
                    if not v or self.size(v.replace("=", key)) >= gen_kgen_dic.STRING_SIZE:
                        self.fault(where, "a value of %s is empty or longer than %d bytes"
                                   % (field, gen_kgen_dic.STRING_SIZE - 1))
                counts[field] += 1
                at += 3
            elif field == "F":
                at = self.features(where, toks, at)
            elif field == "D":
                at = self.derived(where, toks, at, counts, name)
            elif field == "FR":
                at = self.frames(where, toks, at)
        if key_order is not None and self.letters.working(key) <= key_order[0]:
            self.fault(where, "the key does not come after the key of line %d in the working form" % key_order[1])
        return self.letters.working(key)

    def derived(self, where, toks, at, counts, name):
        if at >= len(toks) or toks[at] != "{":
            self.fault(where, "D needs '{'")
            return len(toks)
        at += 1
        while at < len(toks) and toks[at] != "}":
            if toks[at] == ",":
                at += 1
                continue
            if at + 2 >= len(toks) or toks[at + 1] != "/":
                self.fault(where, "a D item needs '/' and a tag")
                return len(toks)
            form, tag = toks[at], toks[at + 2]
            if not self.symbols.get(tag.upper()):
                self.fault(where, "D names the unknown tag '%s'" % tag)
            counts["D", form if form.startswith("=") else "", tag] += 1
            counts[name, form + "/" + tag] += 1
            at += 3
        return at + 1

    def frames(self, where, toks, at):
        if at >= len(toks) or toks[at] != "{":
            self.fault(where, "FR needs '{'")
            return len(toks)
        at += 1
        while at < len(toks) and toks[at] != "}":
            if toks[at] == ",":
                at += 1
                continue
            if toks[at] != "[":
                self.fault(where, "a frame begins with '['")
                return len(toks)
            at += 1
            while at < len(toks) and toks[at] != "=":
                optional = toks[at] == "("
                at += optional
                if at >= len(toks) or toks[at] not in FRAME_CLASSES:
                    self.fault(where, "a frame element needs a class (NP, N, P, VP, V, A)")
                    return len(toks)
                at += 1
                if at < len(toks) and toks[at] == "{":
                    at = self.features(where, toks, at)
                if at + 1 >= len(toks) or toks[at] != "/":
                    self.fault(where, "a frame element needs '/' and its particle")
                    return len(toks)
                if self.size(toks[at + 1]) >= FWORD_SIZE:
                    self.fault(where, "a frame particle is longer than %d bytes" % (FWORD_SIZE - 1))
                at += 2
                if optional:
                    if at >= len(toks) or toks[at] != ")":
                        self.fault(where, "an optional element needs ')'")
                        return len(toks)
                    at += 1
            if at + 1 >= len(toks) or toks[at + 1] != "]":
                self.fault(where, "a frame ends with '= ]'")
                return len(toks)
            at += 2
        return at + 1

    def check_file(self, path, counts):
        name = os.path.basename(path)
        previous = None
        lines = 0
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n")
                lines += 1
                key = self.check_line("%s:%d" % (path, number), line, previous, counts, name)
                if key is not None:
                    previous = (key, number)
        counts["lines", name] = lines


def main(argv):
    directory = argv[1] if len(argv) > 1 else os.path.join(ROOT, "data", "mirvo-data")
    checker = Checker()
    counts = collections.Counter()
    for name in NAMES:
        path = os.path.join(directory, name)
        if not os.path.exists(path):
            checker.fault(path, "missing")
            continue
        checker.check_file(path, counts)
    if len(argv) <= 2 or argv[2] != "--no-counts":
        for cls, expected in sorted(EXPECTED_CLASSES.items()):
            if counts["IT", cls] != expected:
                checker.fault(directory, "%d stems of class %s, expected %d" % (counts["IT", cls], cls, expected))
        for (name, item), expected in sorted(EXPECTED_DERIVED.items()):
            if counts[name, item] != expected:
                checker.fault(directory, "%d nouns with D %s, expected %d" % (counts[name, item], item, expected))
        for name, expected in sorted(EXPECTED_LINES.items()):
            if counts["lines", name] != expected:
                checker.fault(directory, "%s has %d lines, expected %d" % (name, counts["lines", name], expected))
    for fault in checker.faults:
        print(fault)
    return 1 if checker.faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
