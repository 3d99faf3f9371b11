#!/usr/bin/env python3
"""Builds the English base dictionary and its index.

    data/mirvo-data/base.dic   one line per word: WORD,READING;READING...
    data/lex/load/base.idx     count line, then "WORD OFFSET" for sampled lines

Sources (Debian packages, needed only to run this script):
  wordnet-base  lemmas, parts of speech, sense counts, verb frames, adjective
                position markers and the irregular-form lists *.exc
  scowl         word lists by frequency; a WordNet lemma is kept only when the
                lists up to size 70 hold it
and the hand-written files beside this script in tools/base_dic/:
  closed_class.txt     pronouns, determiners, prepositions, conjunctions,
                       auxiliaries, modals; they replace WordNet's readings
  software_words.txt   words of software texts that WordNet lacks (double-click,
                       read-only), written like the closed classes
  general_words.txt    words of general and subject texts that WordNet or the
                       lists up to size 70 lack (hoodie, malware, sievert) and
                       the plurals that English uses alone (jeans, trousers)
  plain_plurals.txt    plurals that WordNet lists as nouns of their own but that
                       texts use as the plural of their singular (values)
  borrowed_plurals.txt nouns whose regular plural texts use as the irregular
                       plural of another noun ("leaves": leaf, not leave)
  irregular_verbs.txt  past and participle of the irregular verbs
  verb_patterns.txt    pattern bits that WordNet's frames do not give
The multiword units of data/mirvo-data/d_prep.dic and d_conj.dic, which the
word analysis joins with "_" before it looks them up, get lines too.

Every inflected form that the engine's inflection rules cannot derive gets a
reading of its own with its lemma (went -> go, children -> child, ...).

Usage: tools/gen_base_dic.py [--check-only]
"""

import collections
import os
import re
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "base_dic"))
import morph  # noqa: E402
import check_base_dic  # noqa: E402

REPO = os.path.dirname(HERE)
WORDNET = "/usr/share/wordnet"
SCOWL = "/usr/share/dict/scowl"
SCOWL_SIZES = (10, 20, 35, 40, 50, 55, 60, 70)
SCOWL_LISTS = ("english-words", "american-words", "british-words",
               "english-upper", "american-upper", "british-upper")
D_PREP = os.path.join(REPO, "data", "mirvo-data", "d_prep.dic")
D_CONJ = os.path.join(REPO, "data", "mirvo-data", "d_conj.dic")
OUT_DIC = os.path.join(REPO, "data", "mirvo-data", "base.dic")
OUT_IDX = os.path.join(REPO, "data", "lex", "load", "base.idx")
INDEX_STEP = 16          # every 16th line of base.dic is an index entry
RARE_LEVEL = 100         # the rank of a word that no list holds

WN_POS = {"n": 1, "v": 2, "a": 3, "s": 3, "r": 4}
POS_FILES = {"noun": 1, "verb": 2, "adj": 3, "adv": 4}
KEY_CHARS = re.compile(r"^[A-Za-z][A-Za-z'.-]*$")

# Prefixes that keep the irregular forms of the verb they are put before.
VERB_PREFIXES = {"out", "over", "under", "up", "re", "mis", "fore", "with", "un",
                 "down", "off", "by", "in", "back", "inter", "pre"}

# Frames of WordNet that put a noun phrase after the verb.
OBJECT_FRAMES = {5, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 24, 25, 30, 31}
CLAUSE_FRAMES = {26, 28, 29}

# Units of time whose plurals WordNet also lists as lemmas of their own
# ("hours" as working hours, "days" as an era). Counted ("three hours") they
# are the unit's plural, which carries its number and its time sense; the own
# lemma, equally likely to the tagger, would hide both.
TIME_UNITS = ("second", "minute", "hour", "day", "week", "month", "year", "decade", "century")


def fail(msg):
    sys.exit("gen_base_dic: " + msg)


# ---- sources ----------------------------------------------------------------

def unaccented(word):
    """word with the accents of its letters dropped ("cafe" for "café"), or
    None when a letter has no plain twin."""
    plain = unicodedata.normalize("NFKD", word).encode("ascii", "ignore").decode("ascii")
    return plain if len(plain) == len(word) else None


def read_word_list():
    """word -> the smallest list size (the most common level) that holds it.

    The lists spell some loanwords only with their accents ("café",
    "fiancé", "détente"), while WordNet and English texts spell them
    plain; such a word counts under its plain spelling, unless the lists
    hold that spelling as well (then its own level stands).
    """
    words, accented = {}, {}
    for name in SCOWL_LISTS:
        for size in SCOWL_SIZES:
            path = os.path.join(SCOWL, "%s.%d" % (name, size))
            if not os.path.exists(path):
                continue
            with open(path, encoding="utf-8") as f:
                for line in f:
                    w = line.strip()
                    if not w or w.endswith("'s"):
                        continue
                    table = words
                    if not w.isascii():
                        w, table = unaccented(w), accented
                        if w is None:
                            continue
                    table[w] = min(size, table.get(w, size))
    if not words:
        fail("no SCOWL word lists under %s (apt-get install scowl)" % SCOWL)
    for w, size in accented.items():
        words.setdefault(w, size)
    return words


def read_wordnet():
    """Returns surface form -> {pos: sense info} from the data files."""
    forms = collections.defaultdict(dict)
    for fname, pos in POS_FILES.items():
        path = os.path.join(WORDNET, "data." + fname)
        if not os.path.exists(path):
            fail("missing %s (apt-get install wordnet-base)" % path)
        with open(path, encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                read_synset(line.split(" | ")[0].split(), pos, forms)
    return forms


def read_synset(f, pos, forms):
    wcnt = int(f[3], 16)
    words = []
    for i in range(wcnt):
        w = f[4 + 2 * i]
        marker = ""
        m = re.match(r"^(.*)\((a|p|ip)\)$", w)
        if m:
            w, marker = m.group(1), m.group(2)
        words.append((w, marker))
    k = 4 + 2 * wcnt
    k += 1 + 4 * int(f[k])           # pointers
    frames = collections.defaultdict(set)
    if pos == 2 and k < len(f):
        for i in range(int(f[k])):
            fnum, wnum = int(f[k + 2 + 3 * i]), int(f[k + 3 + 3 * i], 16)
            frames[wnum].add(fnum)
    for idx, (w, marker) in enumerate(words, 1):
        e = forms[w].setdefault(pos, {"synsets": 0, "frames": set(), "markers": []})
        e["synsets"] += 1
        e["frames"] |= frames[0] | frames[idx]
        e["markers"].append(marker)


def read_sense_counts():
    """lemma (lower case) -> {pos: tagged sense count} from the index files."""
    counts = collections.defaultdict(dict)
    for fname, pos in POS_FILES.items():
        with open(os.path.join(WORDNET, "index." + fname), encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                p = line.split()
                pcnt = int(p[3])
                counts[p[0]][pos] = int(p[5 + pcnt])
    return counts


def read_exceptions():
    """(pos, base) -> set of forms, from the *.exc lists."""
    exc = collections.defaultdict(set)
    for fname, pos in POS_FILES.items():
        with open(os.path.join(WORDNET, fname + ".exc"), encoding="latin-1") as f:
            for line in f:
                p = line.split()
                for base in p[1:]:
                    exc[(pos, base)].add(p[0])
    return exc


def hand_list(name):
    """Yields (path, line number, line) for the lines of a hand-written list
    in tools/base_dic/ that are neither blank nor comments."""
    path = os.path.join(HERE, "base_dic", name)
    with open(path, encoding="ascii") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.strip() and not line.startswith("#"):
                yield path, n, line


def read_closed_class():
    """The hand-written lines of the closed classes, the software words and
    the general words: each gives all the readings of its key."""
    entries = {}
    lines = list(hand_list("closed_class.txt")) + list(hand_list("software_words.txt")) + \
        list(hand_list("general_words.txt"))
    for path, n, line in lines:
        extra = set()
        m = re.match(r"^(\S+)\s+\+(all|[1-4]+)$", line)
        if m:
            line = m.group(1)
            extra = {1, 2, 3, 4} if m.group(2) == "all" else {int(c) for c in m.group(2)}
        key, sep, text = line.partition(",")
        if not sep or not key or " " in key:
            fail("%s:%d: expected KEY,READINGS" % (path, n))
        if key in entries:
            fail("%s:%d: %s listed twice" % (path, n, key))
        try:
            entries[key] = (morph.parse_readings(text), extra)
        except ValueError as e:
            fail("%s:%d: %s" % (path, n, e))
    return entries


def read_multiword_units():
    """unit -> POS of the units that the word analysis joins before lookup.

    d_prep.dic holds prepositions; d_conj.dic holds conjunctions and, under a
    comment naming them, three-word prepositions.
    """
    units = {}
    for path, pos in ((D_PREP, 7), (D_CONJ, 6)):
        if not os.path.exists(path):
            continue
        section = pos
        with open(path, encoding="ascii") as f:
            for line in f:
                line = line.strip()
                if line.startswith("#"):
                    # section headers name the class in the plural
                    if re.search(r"\bprepositions\b", line, re.I):
                        section = 7
                    elif re.search(r"\bconjunctions\b", line, re.I):
                        section = pos
                    continue
                if line:
                    units.setdefault(line, section)
    return units


def read_irregular_verbs():
    """The irregular verbs by base, and the verbs written "VERB - -": those
    that keep no past of their own although they end in one of them."""
    verbs, regular = {}, set()
    for path, n, line in hand_list("irregular_verbs.txt"):
        p = line.split()
        if len(p) != 3:
            fail("%s:%d: expected BASE PAST PARTICIPLE" % (path, n))
        if p[1:] == ["-", "-"]:
            regular.add(p[0])
        else:
            verbs[p[0]] = (p[1].split("/"), p[2].split("/"))
    return verbs, regular


def read_verb_patterns():
    by_verb = collections.defaultdict(set)
    for path, n, line in hand_list("verb_patterns.txt"):
        bit, sep, verbs = line.partition(":")
        if not sep or not bit.strip().isdigit():
            fail("%s:%d: expected BIT: VERBS" % (path, n))
        for v in verbs.split():
            by_verb[v].add(int(bit))
    return by_verb


# ---- spelling of regular forms -----------------------------------------------

VOWEL_LETTERS = "aeiouy"


def ends_short_vowel_consonant(word):
    """word ends in a consonant other than h, w, x and y after one vowel
    letter that follows a consonant ("bar", "stop", "quit", "prefer")."""
    if len(word) < 3 or word[-1] in "aeiouhwxy" or word[-2] not in VOWEL_LETTERS:
        return False
    if word[-3] == "u" and word[-4:-3] == "q":
        return True   # "qu" is a consonant: "quit", "quitting"
    return word[-3] not in "aeiou"


def suffixed(word, suffix, double):
    """word with the suffix "ed", "ing", "er" or "est", spelled as English
    does: a final e drops ("hate", "hated", "hating"), but not after e, o
    or y before -ing ("agreeing", "hoeing", "dyeing"), and "ie" becomes
    "y" before it ("dying"); a final y after a consonant becomes i before
    e ("tried", "happier"); else the letters `double` come first ("stop",
    "stopped"; "panic", "panicked")."""
    if word.endswith("e"):
        if suffix[0] == "e":
            return word + suffix[1:]
        if word.endswith("ie"):
            return word[:-2] + "y" + suffix
        if word.endswith(("ee", "oe", "ye")):
            return word + suffix
        return word[:-1] + suffix
    if suffix[0] == "e" and morph.ends_consonant_y(word):
        return word[:-1] + "i" + suffix
    return word + double + suffix


# ---- building the lines ------------------------------------------------------

class Builder:
    def __init__(self):
        self.words = read_word_list()
        self.forms = read_wordnet()
        self.senses = read_sense_counts()
        self.exc = read_exceptions()
        self.closed = read_closed_class()
        self.general = {line.partition(",")[0] for _, _, line in hand_list("general_words.txt")}
        self.irregular, self.no_past_of_own = read_irregular_verbs()
        self.patterns = read_verb_patterns()
        self.lines = {}          # key -> [reading]
        self.lemma_pos = {}      # key -> parts of speech that are its own lemma readings
        self.borrowed = set()    # nouns of borrowed_plurals.txt: their plural is another noun's

    # which WordNet surface forms become keys
    def choose_keys(self):
        keys = {}
        for form, by_pos in self.forms.items():
            if form in self.words and KEY_CHARS.match(form):
                keys[form] = by_pos
        # A capitalised key hides its lower-case twin at the start of a
        # sentence ("May I ..."): keep it only when it is the more common
        # word of the two by list size, then by its number of senses
        # ("English" over the billiard term "english").
        for form in list(keys):
            low = form.lower()
            if form == low:
                continue
            if low in self.closed and low not in self.general:
                # a general word's line adds the lower-case word beside the
                # capital: the unit "becquerel" beside the physicist
                del keys[form]
            elif low in keys:
                common = (self.words[low], -self.synsets(keys[low]))
                if common <= (self.words[form], -self.synsets(keys[form])):
                    del keys[form]
        return keys

    @staticmethod
    def synsets(by_pos):
        return sum(e["synsets"] for e in by_pos.values())

    def ordered_pos(self, form, by_pos):
        counts = self.senses.get(form.lower(), {})
        return sorted(by_pos, key=lambda p: (-counts.get(p, 0), -by_pos[p]["synsets"], p))

    def wordnet_reading(self, form, pos, info):
        r = morph.new_reading(pos)
        if pos == 3:
            markers = info["markers"]
            if all(m == "p" for m in markers):
                r["type"] = 2          # only after a verb: "afraid"
            elif all(m == "a" for m in markers):
                r["type"] = 1          # only before a noun: "main"
        if pos == 2:
            self.set_verb_fields(r, form, info["frames"])
        return r

    def set_verb_fields(self, r, verb, frames):
        frames = set(frames)
        bits = set(self.patterns.get(verb, ()))
        if 11 in bits and not frames & CLAUSE_FRAMES:
            frames.add(26)
        if frames & OBJECT_FRAMES:
            bits.add(6)
        if frames & CLAUSE_FRAMES:
            bits.add(11)
        if 14 in frames:
            bits.add(14)
        if 5 in frames:
            bits.add(19)
        if frames & {6, 7}:
            bits.add(5)
        if bits:
            r["others"] = " ".join(str(b) for b in sorted(bits))
        if frames:
            r["subcat"] = " ".join(str(b) for b in sorted(frames))

    def build_lemma_lines(self):
        keys = self.choose_keys()
        for form, by_pos in keys.items():
            readings = [self.wordnet_reading(form, p, by_pos[p])
                        for p in self.ordered_pos(form, by_pos)]
            self.lines[form] = readings
        for key, (readings, extra) in self.closed.items():
            own = {r["pos"] for r in readings}
            merged = [dict(r) for r in readings]
            for r in merged:
                # need, have and do keep WordNet's frames; be and the modals
                # are left to the grammar's own tests
                if r["pos"] == 2 and r["type"] in (3, 4, 5) and not r["others"]:
                    wn = self.forms.get(r["lemma"] or key, {}).get(2)
                    if wn:
                        self.set_verb_fields(r, r["lemma"] or key, wn["frames"])
            for r in self.lines.get(key, []):
                if r["pos"] in extra and r["pos"] not in own:
                    merged.append(r)
            self.lines[key] = merged
        plurals = [unit[:-1] + "ies" if morph.ends_consonant_y(unit) else unit + "s" for unit in TIME_UNITS]
        for path, n, plural in hand_list("plain_plurals.txt"):
            if not any(r["pos"] == 1 and not r["lemma"] for r in self.lines.get(self.singular_of(plural), [])):
                fail("%s:%d: %s is not the plural of a noun" % (path, n, plural))
            plurals.append(plural)
        for plural in plurals:
            own = [r for r in self.lines.get(plural, []) if not (r["pos"] == 1 and not r["lemma"])]
            if plural not in self.lines or plural in self.closed:
                continue
            if own:
                self.lines[plural] = own
            else:
                del self.lines[plural]  # the inflection rules read it as the plural of its singular
        # joined units of the word lists that the closed classes do not give
        for unit, pos in read_multiword_units().items():
            if unit not in self.closed and len(unit) <= 63:
                self.lines[unit] = [morph.new_reading(pos)]
        for key, readings in self.lines.items():
            self.lemma_pos[key] = {r["pos"] for r in readings if not r["lemma"]}

    # info bits that steer the engine's rules
    def set_info_bits(self):
        borrowed = self.borrowed
        for path, n, noun in hand_list("borrowed_plurals.txt"):
            plural = noun[:-1] + "ies" if morph.ends_consonant_y(noun) else \
                noun + "es" if morph.ends_sibilant(noun) else noun + "s"
            if not any(plural in forms for (pos, lemma), forms in self.exc.items() if pos == 1 and lemma != noun):
                fail("%s:%d: %s is no other noun's irregular plural" % (path, n, plural))
            if not any(r["pos"] == 1 and not r["lemma"] for r in self.lines.get(noun, [])):
                fail("%s:%d: %s is not a noun" % (path, n, noun))
            borrowed.add(noun)
        for key, readings in self.lines.items():
            if key in self.closed:
                continue
            for r in readings:
                if r["lemma"]:
                    continue
                if r["pos"] == 1 and (key in borrowed or self.irregular_plural_only(key)):
                    r["info"] |= 128
                elif r["pos"] == 2 and self.doubles_final(key):
                    r["info"] |= 1
                elif r["pos"] == 3:
                    if self.irregular_comparison(key):
                        r["info"] |= 128
                    elif morph.syllable_count(key) >= 2 and self.compares(key):
                        r["info"] |= 1
                    if key.endswith("e") and self.ly_word_is_other(key[:-1] + "ly"):
                        r["info"] |= 2

    @staticmethod
    def singular_of(plural):
        if plural.endswith("ies"):
            return plural[:-3] + "y"
        if plural.endswith(("ses", "xes", "ches", "shes")):
            return plural[:-2]
        return plural[:-1]

    def irregular_plural_only(self, noun):
        forms = self.exc.get((1, noun), set())
        if not forms:
            return False
        regular = {noun + "s", noun + "es", noun[:-1] + "ies"}
        return not (regular & self.words.keys())

    def doubles_final(self, verb):
        if morph.syllable_count(verb) < 2 or not verb[-1:].isalpha():
            return False
        doubled = {verb + verb[-1] + "ed", verb + verb[-1] + "ing"}
        exc = self.exc.get((2, verb), set())
        return any(d in self.words or d in exc for d in doubled)

    def irregular_comparison(self, adj):
        stem = adj[:-1] if len(adj) > 2 else adj
        return any(not f.startswith(stem) for f in self.exc.get((3, adj), set()))

    def compares(self, adj):
        stem = adj[:-1] + "i" if morph.ends_consonant_y(adj) else adj.rstrip("e")
        # the superlative tells a gradable adjective; "-er" words are often
        # nouns ("presenter")
        return stem + "est" in self.words

    def ly_word_is_other(self, word):
        return word in self.words and word in self.lines and \
            not any(r["pos"] == 4 for r in self.lines[word])

    # explicit readings for forms that the rules cannot derive
    def inflected_forms(self):
        """Yields (form, lemma, pos, form code, number) for every known form."""
        for key in sorted(self.lemma_pos):
            yield from self.inflected_forms_of(key)

    def inflected_forms_of(self, key):
        """Yields (form, key, pos, form code, number) for the forms of lemma key."""
        pos_set = self.lemma_pos.get(key, set())
        if not key.isalpha() or not key.islower():
            return
        if 1 in pos_set:
            for f in self.exc.get((1, key), set()) | self.regular_plurals(key):
                yield f, key, 1, 0, 2
        if 2 in pos_set and key not in ("be", "have", "do"):
            yield from self.verb_forms(key)
        for pos in (3, 4):
            if pos in pos_set:
                for f in self.exc.get((pos, key), set()) | self.regular_comparisons(key):
                    code = 2 if f.endswith("st") else 1
                    yield f, key, pos, code, 0

    def regular_plurals(self, noun):
        if noun.endswith("man") and len(noun) > 4:
            return {noun[:-3] + "men"} & self.words.keys()
        if noun.endswith("child"):
            return {noun + "ren"} & self.words.keys()
        if morph.ends_sibilant(noun):
            cands = {noun + "es"}
        elif morph.ends_consonant_y(noun):
            cands = {noun[:-1] + "ies"}
        else:
            cands = {noun + "s"}
        return cands & self.words.keys()

    def regular_comparisons(self, adj):
        """The regular comparative and superlative of adj that the word
        lists hold, when adj compares: "shutter" is no comparative of
        "shut", nor "butter" of "but"."""
        if not self.really_compares(adj):
            return set()
        double = adj[-1] if self.short_closed_syllable(adj) else ""
        return {suffixed(adj, e, double) for e in ("er", "est")} & self.words.keys()

    def really_compares(self, adj):
        """Whether the adjective or adverb adj takes -er and -est.

        WordNet's exception list gives the comparison of the adjectives that
        double their consonant or change y to i ("bigger", "angrier"); one
        that would double and is not there does not compare ("shut",
        "set"). Else adj must be short (two syllables at most, three with
        "un", any number in -y: "unhappy", "slippery", "unlikely") and the
        word lists must hold its superlative: "-er" words are often nouns
        ("presenter").
        """
        if any(f != adj and f.endswith(("er", "est")) for f in self.exc.get((3, adj), ())):
            return True
        if self.short_closed_syllable(adj):
            return False
        n = morph.syllable_count(adj.replace("qu", "q"))   # "opaque" has two
        if not morph.ends_consonant_y(adj) and (n > 3 or n == 3 and not adj.startswith("un")):
            return False
        return suffixed(adj, "est", "") in self.words

    @staticmethod
    def short_closed_syllable(word):
        """word is one syllable ending in one vowel and a consonant that
        doubles before a vowel suffix: "bar", "barred"; "big", "bigger"."""
        return morph.syllable_count(word) == 1 and ends_short_vowel_consonant(word)

    def verb_forms(self, verb):
        irregular = self.irregular_parts(verb)
        seen = set()
        if irregular:
            past, part = irregular
            for f in set(past) | set(part):
                code = (2 if f in past else 0) | (1 if f in part else 0)
                seen.add(f)
                yield f, verb, 2, code, 0
        for f in self.exc.get((2, verb), set()) - seen:
            if "_" in f:
                continue
            if f.endswith("ing"):
                yield f, verb, 2, 16, 0
            elif f.endswith("ed"):
                yield f, verb, 2, 3, 0
            elif f.endswith("s") and not irregular:
                yield f, verb, 2, 4, 1
            else:
                # an old or rare form missing from the table ("sunken",
                # "smit"): a participle when it ends in -n, else both
                yield f, verb, 2, 1 if f.endswith("n") else 3, 0
        for f, code, number in self.regular_verb_forms(verb, bool(irregular)):
            if f not in seen:
                yield f, verb, 2, code, number

    def irregular_parts(self, verb):
        if verb in self.irregular:
            return self.irregular[verb]
        if verb in self.no_past_of_own:
            return None
        for base in sorted(self.irregular, key=len, reverse=True):
            if verb.endswith(base) and len(verb) - len(base) >= 2:
                prefix = verb[:-len(base)]
                past, part = self.irregular[base]
                cand = ([prefix + p for p in past], [prefix + p for p in part])
                # a prefixed verb counts when WordNet lists one of its
                # irregular forms ("overcame"), or when its prefix is a
                # known one and the word lists hold the form ("overate");
                # not by a chance ending ("belie", "benefit")
                odd = {f for f in cand[0] + cand[1] if f != verb and not f.endswith("ed")}
                if odd & self.exc.get((2, verb), set()) or \
                        (prefix in VERB_PREFIXES and odd & self.words.keys()):
                    return cand
                if not odd and self.keeps_base_past(verb, base):
                    return cand
        return None

    def keeps_base_past(self, verb, base):
        """verb ends in a verb whose past is spelled like its base ("set",
        "cast", "read"), so no form of its own shows that verb at work:
        it is built on it ("typeset", "beset", "proofread") when the word
        lists hold its -ing form spelled as that verb's ("typesetting") and
        no regular past ("benefited", "closeted": a chance ending)."""
        if not self.irregular[base][0] or any(p != base for p in self.irregular[base][0]):
            return False
        prefix = verb[:-len(base)]
        if any(suffixed(verb, "ed", d) in self.words for d in ("", verb[-1])):
            return False
        return any(prefix + self.ing_form(base, d) in self.words for d in self.verb_doubling(base))

    def regular_verb_forms(self, verb, irregular):
        """The regular forms of verb that the word lists hold, spelled as
        English spells them: a final e drops before -ing and -ed ("hate",
        "hating", "hated"), a final y after a consonant becomes i before -ed,
        and a stressed short syllable doubles its consonant ("rid",
        "ridding"; "bar", "barred"). So "hated" is no form of "hat", nor
        "riding" of "rid"."""
        if morph.ends_sibilant(verb) or verb.endswith("o"):
            s = verb + "es"
        elif morph.ends_consonant_y(verb):
            s = verb[:-1] + "ies"
        else:
            s = verb + "s"
        out = [(s, 4, 1)]
        for double in self.verb_doubling(verb):
            out.append((self.ing_form(verb, double), 16, 0))
            if not irregular:
                out.append((suffixed(verb, "ed", double), 3, 0))
        return [(f, c, n) for f, c, n in out if f in self.words]

    def verb_doubling(self, verb):
        """The letters that verb puts before -ed and -ing: "" for none.

        A verb of one syllable in one vowel and a consonant doubles it
        ("stopped"), a final c with k or c ("sicced"); one in -s may also
        not ("bused", "bussed"). A longer one doubles when its last syllable
        is stressed, which the word lists tell by holding a doubled form;
        then the undoubled spelling may be American ("traveled").
        """
        if self.short_closed_syllable(verb):
            if verb.endswith("c"):
                return ("k", "c")
            return (verb[-1], "") if verb.endswith("s") else (verb[-1],)
        if verb[-1] in "aeiouhwxy" or verb[-2:-1] not in VOWEL_LETTERS or \
                morph.syllable_count(verb) < 2:
            return ("",)
        exc = self.exc.get((2, verb), set())
        double = "k" if verb.endswith("c") else verb[-1]
        doubled = {suffixed(verb, e, double) for e in ("ed", "ing")}
        return (double, "") if doubled & (self.words.keys() | exc) else ("",)

    def ing_form(self, verb, double):
        # "singe" keeps its e: "singing" is a form of "sing"
        if verb.endswith("nge") and 2 in self.lemma_pos.get(verb[:-1], ()):
            return verb + "ing"
        return suffixed(verb, "ing", double)

    def add_explicit_forms(self):
        analyser = morph.Analyser(self.lines)
        added = 0
        for form, lemma, pos, code, number in self.inflected_forms():
            if not KEY_CHARS.match(form) or len(form) > 63:
                continue
            if form in self.closed:
                continue  # the hand-written readings of a closed-class word are all it has ("us" is no plural of "u")
            if self.derived(analyser, form, lemma, pos, code):
                continue
            if pos == 1 and lemma in self.borrowed:
                continue  # its plural is read as the other noun's alone
            r = morph.new_reading(pos, lemma if lemma != form else "")
            if pos == 2 and lemma == form:
                # a past spelled like its base ("let", "cut", "put"): the
                # engine copies patterns and frames only from a lemma spelled
                # otherwise, so the reading carries the base's own
                base = next((b for b in self.lines.get(form, []) if b["pos"] == 2 and not b["lemma"]), None)
                if base is not None:
                    r["others"], r["subcat"] = base["others"], base["subcat"]
            r["form"], r["number"] = code, number
            self.lines.setdefault(form, []).append(r)
            added += 1
        return added

    # readings in the order of how common their lemmas are
    def order_readings(self):
        """Puts the irregular form of a common lemma before the readings of a
        rarer lemma that happens to be spelled the same ("found": "find"
        before the verb "found"), so that whoever takes a key's first
        reading, or its first verb reading, gets the common word.

        Returns the keys whose order changed.
        """
        changed = []
        for key, readings in self.lines.items():
            if key in self.closed or all(r["lemma"] for r in readings) or \
                    not any(self.attested_form(key, r) for r in readings):
                continue
            ranks, own_rank = [], 0
            for r in readings:
                if not r["lemma"]:
                    # the key's own readings keep their order among themselves
                    own_rank = max(own_rank, self.own_level(key, r["pos"]))
                    ranks.append(own_rank)
                elif self.attested_form(key, r):
                    ranks.append(self.words.get(r["lemma"], RARE_LEVEL))
                else:
                    # a regular form of another lemma stays behind the
                    # word's own readings ("appalling" the adjective, then
                    # the -ing of "appal")
                    ranks.append(RARE_LEVEL + 1)
            order = sorted(range(len(readings)), key=lambda i: ranks[i])
            if order != list(range(len(readings))):
                self.lines[key] = [readings[i] for i in order]
                changed.append(key)
        return changed

    def attested_form(self, form, r):
        """Whether reading r of `form` is an irregular verb form of another
        lemma that the hand list or WordNet's exception lists give.

        Only verb forms move: the exception lists of nouns and adjectives
        hold chance pairs ("cola" as a plural of "colon", "tanner" as a
        comparative of "tan") that would push the common word back.
        """
        lemma = r["lemma"]
        if not lemma or r["pos"] != 2:
            return False
        if form in self.exc.get((2, lemma), set()):
            return True
        parts = self.irregular_parts(lemma)
        return bool(parts) and form in parts[0] + parts[1]

    def own_level(self, key, pos):
        """How common the key is as its own lemma in part of speech `pos`.

        Called for a key that is also another lemma's irregular form, whose
        own list level counts that use too ("found" is as common as "find"):
        the lemma's other forms of that part of speech tell instead (the verb
        "found" by "founded"), else its other forms of any part of speech,
        else the key's level. The -s form of a verb is left out, being
        mostly the plural of a noun ("grounds"); -er and -est count only for
        a word that compares.
        """
        def levels(forms):
            return [self.words[f] for f in forms if f != key and f in self.words]

        by_pos = {}
        for f, lemma, p, code, _ in self.inflected_forms_of(key):
            if p in (3, 4) and not self.compares(key):
                continue  # "broker" is no comparative of "broke"
            if not (p == 2 and code == 4):
                by_pos.setdefault(p, []).append(f)
            by_pos.setdefault(0, []).append(f)
        own = levels(by_pos.get(pos, ())) or levels(by_pos.get(0, ()))
        return min(own) if own else self.words.get(key, RARE_LEVEL)

    @staticmethod
    def derived(analyser, form, lemma, pos, code):
        for r in analyser.analyse(form):
            if r["pos"] != pos or r["lemma"] != lemma:
                continue
            if pos == 1 and r["number"] == 2:
                return True
            if pos != 1 and r["form"] == code:
                return True
        return False


# ---- output -----------------------------------------------------------------

def render(lines):
    out = []
    for key in sorted(lines, key=lambda k: k.encode("ascii")):
        text = ";".join(morph.format_reading(r) for r in lines[key])
        out.append("%s,%s\n" % (key, text))
    return out


def make_index(dic_lines):
    entries, offset = [], 0
    last = len(dic_lines) - 1
    for i, line in enumerate(dic_lines):
        if i % INDEX_STEP == 0 or i == last:
            entries.append((line.split(",", 1)[0], offset))
        offset += len(line.encode("ascii"))
    return ["%d\n" % len(entries)] + ["%s %d\n" % e for e in entries]


def main():
    if "--check-only" not in sys.argv[1:]:
        b = Builder()
        b.build_lemma_lines()
        b.set_info_bits()
        lemma_keys = len(b.lines)
        added = b.add_explicit_forms()
        reordered = b.order_readings()
        dic = render(b.lines)
        os.makedirs(os.path.dirname(OUT_DIC), exist_ok=True)
        os.makedirs(os.path.dirname(OUT_IDX), exist_ok=True)
        with open(OUT_DIC, "w", encoding="ascii", newline="\n") as f:
            f.writelines(dic)
        with open(OUT_IDX, "w", encoding="ascii", newline="\n") as f:
            f.writelines(make_index(dic))
        print("base.dic: %d lines (%d lemma keys, %d explicit form readings, "
              "%d keys with a common lemma's form moved first)"
              % (len(dic), lemma_keys, added, len(reordered)))
    sys.exit(check_base_dic.check(OUT_DIC, OUT_IDX))


if __name__ == "__main__":
    main()
