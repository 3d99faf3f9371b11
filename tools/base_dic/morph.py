"""The engine's view of base.dic: line parsing and the inflection rules, written once in Python so that the generator can ask
"would the engine find this form?" (the index search is in
tools/index_search.py).

The rules here must stay in step with the engine's inflection analysis: the
generator writes an explicit reading only for the forms that these rules
cannot derive.
"""

VOWELS = set("aeiouy")

# Reading fields and their letters in base.dic.
INT_FIELDS = {"C": "case", "F": "form", "I": "info", "N": "number",
              "P": "person", "T": "type"}
TEXT_FIELDS = {"A": "others", "B": "subcat"}
ONE_DIGIT = set("CNPT")  # the engine reads one digit for these letters


def new_reading(pos, lemma=""):
    return {"pos": pos, "lemma": lemma, "form": 0, "type": 0, "number": 0,
            "case": 0, "person": 0, "info": 0, "others": "", "subcat": ""}


def parse_readings(text):
    """Splits the text after the first comma into reading dicts.

    Raises ValueError naming the fault when the text breaks the layout.
    """
    readings = []
    for part in text.split(";"):
        part = part.lstrip(" ")
        if not part:
            raise ValueError("empty reading")
        pos_char, rest = part[0], part[1:]
        if not "1" <= pos_char <= "9":
            raise ValueError("bad part-of-speech character %r" % pos_char)
        r = new_reading(ord(pos_char) - ord("0"))
        if rest and not rest.startswith(":"):
            raise ValueError("text after the part of speech: %r" % rest)
        for field in rest.split(":")[1:]:
            if not field:
                raise ValueError("empty field")
            letter, value = field[0], field[1:]
            if letter in INT_FIELDS:
                if not value.isdigit():
                    raise ValueError("field %s needs digits: %r" % (letter, value))
                if letter in ONE_DIGIT and len(value) != 1:
                    raise ValueError("field %s holds one digit: %r" % (letter, value))
                r[INT_FIELDS[letter]] = int(value)
            elif letter in TEXT_FIELDS:
                if not value or value != value.strip(" ") or \
                        any(c not in "0123456789 " for c in value) or "  " in value:
                    raise ValueError("field %s must be numbers between single blanks: %r"
                                     % (letter, value))
                r[TEXT_FIELDS[letter]] = value
            elif letter == "L":
                if not value.isalpha() or not value.isascii():
                    raise ValueError("lemma must be letters: %r" % value)
                r["lemma"] = value
            else:
                raise ValueError("unknown field letter %r" % letter)
        readings.append(r)
    return readings


def format_reading(r):
    out = [str(r["pos"])]
    if r["lemma"]:
        out.append(":L" + r["lemma"])
    for letter, name in (("T", "type"), ("F", "form"), ("N", "number"), ("C", "case"),
                         ("P", "person"), ("I", "info")):
        if r[name]:
            out.append(":%s%d" % (letter, r[name]))
    if r["others"]:
        out.append(":A" + r["others"])
    if r["subcat"]:
        out.append(":B" + r["subcat"])
    return "".join(out)


# ---- inflection rules -------------------------------------------------------

def ends_with(word, suffix):
    return len(word) > len(suffix) and word.endswith(suffix)


def ends_sibilant(w):
    return w[-1:] in ("s", "S", "x", "X", "z", "Z") or w[-2:] in ("sh", "SH", "ch", "CH")


def ends_consonant_y(w):
    return len(w) >= 3 and w[-1] == "y" and w[-2] not in VOWELS


def ends_consonant_e(w):
    return len(w) >= 3 and w[-1] == "e" and w[-2] not in VOWELS


def syllable_count(w):
    n, inside = 0, False
    for ch in w:
        if ch in VOWELS:
            if not inside:
                n += 1
            inside = True
        else:
            inside = False
    if ends_consonant_e(w) and n >= 2:
        n -= 1
    return n


def er_est_allowed(stem, info):
    n = syllable_count(stem)
    if n == 1:
        return True
    if n >= 3 and not (stem[:1] == "u" or stem[1:2] == "n"):
        return False
    if stem.endswith("ly"):
        return False
    if ends_consonant_y(stem):
        return True
    if any(stem.endswith(e) for e in ("er", "ow", "le", "ture", "some")):
        return True
    return info % 2 == 1


def doubling_allowed(stem, info):
    if stem[-1:] in set("cfhjqvwxz"):
        return False
    if len(stem) < 3:
        return False
    a, b, c = stem[-3], stem[-2], stem[-1]
    if a in VOWELS or b not in VOWELS or c in VOWELS:
        return False
    if syllable_count(stem) == 1:
        return True
    return info % 2 == 1


def has_doubled_consonant(s):
    return len(s) >= 2 and s[-1] == s[-2] and s[-1] not in VOWELS and s[-1] in "bdgklmnprt"


def check_stem(stem, info, kind):
    n = len(stem)
    if kind in (1, 4):
        return n >= 2 and not ends_sibilant(stem)
    if kind in (2, 5):
        return n >= 2 and ends_sibilant(stem)
    if kind == 3:
        return n >= 2 and ends_consonant_y(stem)
    if kind == 9:
        return er_est_allowed(stem, info)
    if kind == 10:
        return doubling_allowed(stem, info)
    if kind == 11:
        return not doubling_allowed(stem, info) and not ends_consonant_y(stem)
    if kind == 12:
        return ends_consonant_y(stem)
    return True


def blocks_inflection(info):
    return info >= 128 or (64 <= info <= 127 and info & 32)


def blocks_verb_s(info):
    return info >= 128


class Analyser:
    """The inflection analysis over a dictionary {key: [reading, ...]}."""

    def __init__(self, lines):
        self.lines = lines

    def lookup(self, s):
        return self.lines.get(s, [])

    def select(self, s, pos):
        for r in self.lookup(s):
            if r["pos"] == pos:
                return r
        return None

    @staticmethod
    def make(r, lemma, **fields):
        m = dict(r)
        m["lemma"] = lemma
        m["subcat"] = ""
        m.update(fields)
        return m

    def base_form(self, word):
        out = []
        for r in self.lookup(word):
            m = dict(r)
            if not m["lemma"]:
                m["lemma"] = word
            if m["pos"] == 2 and m["form"] == 0:
                m["form"] = 40
            out.append(m)
        return out

    def noun_plural(self, word):
        if not ends_with(word, "s"):
            return None
        s = word[:-1]
        r = self.select(s, 1)
        if r and not blocks_inflection(r["info"]) and check_stem(s, r["info"], 1):
            return self.make(r, s, number=2)
        if ends_with(s, "e"):
            s2 = s[:-1]
            if self.lookup(s2):
                r = self.select(s2, 1)
                if r and not blocks_inflection(r["info"]) and check_stem(s2, r["info"], 2):
                    return self.make(r, s2, number=2)
            elif ends_with(s2, "i"):
                s3 = s2[:-1] + "y"
                r = self.select(s3, 1)
                if r and not blocks_inflection(r["info"]) and check_stem(s3, r["info"], 3):
                    return self.make(r, s3, number=2)
        return None

    def lookup_stem(self, s):
        out = self.base_form(s)
        p = self.noun_plural(s)
        if p:
            out.append(p)
        return out

    def possessive(self, word, suffix, kind):
        if not ends_with(word, suffix):
            return None
        s = word[:-len(suffix)]
        found = self.lookup_stem(s)
        if not found:
            r = new_reading(1, s)
            r.update(form=1, type=256)
            return r
        for pos in (1, 5):
            for r in found:
                if r["pos"] == pos:
                    if kind and not check_stem(s, r["info"], kind):
                        return None
                    return self.make(r, s, form=1)
        return None

    def verb_s(self, word):
        if not ends_with(word, "s"):
            return None
        s = word[:-1]
        r = self.select(s, 2)
        if r and not blocks_verb_s(r["info"]):
            return self.make(r, s, form=4, number=1)
        if ends_with(s, "e"):
            s2 = s[:-1]
            if self.lookup(s2) and any(s2.endswith(e) for e in ("s", "x", "sh", "ch", "th")):
                r = self.select(s2, 2)
                if r:
                    return self.make(r, s2, form=4, number=1)
            elif ends_with(s2, "i"):
                s3 = s2[:-1] + "y"
                r = self.select(s3, 2)
                if r and not blocks_verb_s(r["info"]):
                    return self.make(r, s3, form=4, number=1)
        return None

    def past_ed(self, word):
        if not ends_with(word, "ed"):
            return None
        s = word[:-1]
        r = self.select(s, 2)
        if r:
            return self.make(r, s, form=3)
        s = word[:-2]
        r = self.select(s, 2)
        if r and check_stem(s, r["info"], 11):
            return self.make(r, s, form=3, number=3)
        if ends_with(s, "i"):
            s2 = s[:-1] + "y"
            r = self.select(s2, 2)
            if r and check_stem(s2, r["info"], 12):
                return self.make(r, s2, form=3, number=3)
        elif has_doubled_consonant(s):
            s2 = s[:-1]
            r = self.select(s2, 2)
            if r and check_stem(s2, r["info"], 10):
                return self.make(r, s2, form=3, number=3)
        return None

    def ing(self, word):
        if not ends_with(word, "ing"):
            return None
        s = word[:-3] + "e"
        r = self.select(s, 2)
        if r:
            return self.make(r, s, form=16)
        s = word[:-3]
        r = self.select(s, 2)
        if r:
            return self.make(r, s, form=16)
        if has_doubled_consonant(s):
            s2 = s[:-1]
            r = self.select(s2, 2)
            if r and check_stem(s2, r["info"], 10):
                return self.make(r, s2, form=16)
        return None

    def compare(self, word, ending, pos, form):
        if not ends_with(word, ending):
            return None
        s = word[:-len(ending)]
        cands = [s + "e", s]
        if ends_with(s, "i"):
            cands.append(s[:-1] + "y")
        for c in cands:
            r = self.select(c, pos)
            if r and not blocks_inflection(r["info"]) and check_stem(c, r["info"], 9):
                return self.make(r, c, form=form)
        return None

    def ly_adverb(self, word):
        if not ends_with(word, "ly"):
            return None
        s = word[:-2]
        cands = [s + "e", s]
        if ends_with(s, "i"):
            cands.append(s[:-1] + "y")
        for i, c in enumerate(cands):
            r = self.select(c, 3)
            if not r or blocks_inflection(r["info"]):
                continue
            if i == 0 and r["info"] & 2:
                continue
            return self.make(r, c, pos=4, type=3)
        return None

    def analyse(self, word):
        out = self.base_form(word)
        for rule in (self.noun_plural,
                     lambda w: self.possessive(w, "'s", 0),
                     lambda w: self.possessive(w, "'", 5),
                     self.verb_s, self.past_ed, self.ing,
                     lambda w: self.compare(w, "er", 3, 1),
                     lambda w: self.compare(w, "er", 4, 1),
                     lambda w: self.compare(w, "est", 3, 2),
                     lambda w: self.compare(w, "est", 4, 2)):
            r = rule(word)
            if r:
                out.append(r)
        if not any(r["pos"] == 4 for r in out):
            r = self.ly_adverb(word)
            if r:
                out.append(r)
        return out
