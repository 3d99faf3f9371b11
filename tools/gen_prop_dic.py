#!/usr/bin/env python3
"""Generates the proper-noun dictionary "prop.dic" from public name lists.

Each line: a name (blanks written as '_'), " : ", then its classes separated by
blanks, e.g. "New_York : CITY GEONAME"; the lines in byte order of their names
after a first line that is no name (the engine's search never matches the first
line). Only names that begin with an upper-case letter and are plain ASCII are
kept: the engine looks up nothing else.

Sources (Debian packages; see data/third_party/prop-dic.md):
  wordnet-base                 instance nouns, classed by their instance hypernyms
                               (people, cities, nations, mountains, rivers, other
                               places, organisations, events, buildings)
  link-grammar-dictionaries-en given names by sex, places, nations
  iso-codes                    ISO 3166-1 countries and ISO 3166-2 subdivisions
  unicode-cldr-core            English territory names

A well-known place or organisation (from WordNet or a list of nations) wins
over a person of the same name ("France", "Georgia"); a person wins over a
name that only a list of subdivisions knows ("Mary" is also a province). Persons are HUMAN ANIMAL, with MALE or
FEMALE when the name (or a person's first name) is in a list of given names
of one sex. Language names have no class and stay out.

usage: python3 tools/gen_prop_dic.py [OUT]   (default data/mirvo-data/prop.dic)
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET
from collections import defaultdict

WORDNET = "/usr/share/wordnet"
LINK_GRAMMAR = "/usr/share/link-grammar/en/words"
ISO = "/usr/share/iso-codes/json"
CLDR = "/usr/share/unicode/cldr/common/main/en.xml"
CLASSES = ["HUMAN", "ANIMAL", "MALE", "FEMALE", "CITY", "NATION", "MOUNT", "RIVER", "GEONAME", "ORGNZ", "EVENT",
           "BUILDING"]
PLACE_OR_ORG = {"CITY", "NATION", "MOUNT", "RIVER", "GEONAME", "ORGNZ", "BUILDING"}
PERSON = {"HUMAN", "ANIMAL", "MALE", "FEMALE"}
NAME = re.compile(r"^[A-Z][A-Za-z0-9_.'&-]*$")


def fail(message):
    sys.exit("gen_prop_dic: " + message)


def need(path, package):
    if not os.path.exists(path):
        fail("missing %s (apt-get install %s)" % (path, package))
    return path


# ---- WordNet ----

def read_nouns():
    """offset -> (lemmas, hypernyms, instance hypernyms)."""
    synsets = {}
    with open(need(os.path.join(WORDNET, "data.noun"), "wordnet-base"), encoding="latin-1") as f:
        for line in f:
            if line.startswith("  "):
                continue
            fields = line.split(" | ")[0].split()
            count = int(fields[3], 16)
            lemmas = [fields[4 + 2 * i] for i in range(count)]
            at = 4 + 2 * count
            pointers = int(fields[at])
            at += 1
            hyper, inst = [], []
            for _ in range(pointers):
                symbol, target, pos = fields[at], fields[at + 1], fields[at + 2]
                at += 4
                if pos == "n" and symbol == "@":
                    hyper.append(target)
                elif pos == "n" and symbol == "@i":
                    inst.append(target)
            synsets[fields[0]] = (lemmas, hyper, inst)
    return synsets


def sense(lemma, number):
    """Offset of the noun synset of lemma's sense `number` (1-based)."""
    with open(os.path.join(WORDNET, "index.noun"), encoding="latin-1") as f:
        for line in f:
            fields = line.split()
            if fields and fields[0] == lemma:
                count = int(fields[2])
                return fields[-count:][number - 1]
    fail("WordNet has no noun '%s'" % lemma)


def ancestors(synsets, offset):
    seen, stack = set(), [offset]
    while stack:
        o = stack.pop()
        if o in seen:
            continue
        seen.add(o)
        stack.extend(synsets[o][1])
    return seen


def wordnet_names(synsets):
    # The class of an instance follows the first of these synsets that its
    # instance hypernyms descend from, most specific first.
    rules = [
        (sense("person", 1), ["HUMAN", "ANIMAL"]),
        (sense("municipality", 1), ["CITY", "GEONAME"]),
        (sense("city", 1), ["CITY", "GEONAME"]),
        (sense("state", 2), ["NATION", "GEONAME"]),   # state, nation, country, land
        (sense("country", 2), ["NATION", "GEONAME"]),  # a politically organised people's territory
        (sense("mountain", 1), ["MOUNT", "GEONAME"]),
        (sense("volcano", 1), ["MOUNT", "GEONAME"]),
        (sense("river", 1), ["RIVER", "GEONAME"]),
        (sense("location", 1), ["GEONAME"]),
        (sense("body_of_water", 1), ["GEONAME"]),
        (sense("geological_formation", 1), ["GEONAME"]),
        (sense("dry_land", 1), ["GEONAME"]),  # peninsulas ("Korea"), continents, islands
        (sense("organization", 1), ["ORGNZ"]),
        (sense("event", 1), ["EVENT"]),
        (sense("structure", 1), ["BUILDING"]),
    ]
    names = defaultdict(set)
    for offset, (lemmas, _, inst) in synsets.items():
        if not inst:
            continue
        above = set()
        for i in inst:
            above |= ancestors(synsets, i)
        classes = None
        for anchor, cls in rules:
            if anchor in above:
                classes = cls
                break
        if classes is None:
            continue
        for lemma in lemmas:
            names[lemma] |= set(classes)
    return names


# ---- link grammar lists ----

def link_grammar_words(name):
    words = []
    with open(need(os.path.join(LINK_GRAMMAR, name), "link-grammar-dictionaries-en"), encoding="utf-8") as f:
        for line in f:
            if line.lstrip().startswith("%"):
                continue
            words.extend(line.split())
    return words


def strip_subscript(word):
    # "Aaron.b", "Alabama.l": the subscript after the last '.' is the list's own mark.
    return re.sub(r"\.[a-z]$", "", word)


def read_given_name_overrides():
    """name -> "MALE", "FEMALE" or None (no given name), from tools/prop_dic/given_names.txt."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "prop_dic", "given_names.txt")
    overrides, sex = {}, "?"
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#")[0].strip()
            if not line:
                continue
            if line.startswith("["):
                sex = {"[male]": "MALE", "[female]": "FEMALE", "[none]": None}.get(line, "?")
                if sex == "?":
                    fail("%s:%d: unknown heading %s" % (path, number, line))
                continue
            if sex == "?":
                fail("%s:%d: a name before the first heading" % (path, number))
            for name in line.split():
                overrides[name] = sex
    return overrides


# ---- build ----

def add(names, name, classes):
    key = name.strip().replace(" ", "_")
    if NAME.match(key) and key.isascii():
        names[key] |= set(classes)


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data",
                                                     "mirvo-data", "prop.dic")
    strong = defaultdict(set)  # WordNet instances and nations: well-known names
    weak = defaultdict(set)    # ISO subdivisions and other place lists: many are also common given names
    for name, classes in wordnet_names(read_nouns()).items():
        add(strong, name, classes)
    for entry in json.load(open(need(os.path.join(ISO, "iso_3166-1.json"), "iso-codes")))["3166-1"]:
        for field in ("name", "common_name"):
            if field in entry:
                add(strong, entry[field], ["NATION", "GEONAME"])
    for territory in ET.parse(need(CLDR, "unicode-cldr-core")).getroot().iter("territory"):
        if territory.get("alt") or not territory.text:
            continue
        add(strong, territory.text, ["NATION", "GEONAME"] if territory.get("type", "").isalpha() else ["GEONAME"])
    for word in link_grammar_words("entities.national.sing"):
        word = strip_subscript(word)
        if len(word) > 3 or not word.isupper():  # two-letter country codes stay out
            add(strong, word, ["NATION", "GEONAME"])
    for entry in json.load(open(os.path.join(ISO, "iso_3166-2.json")))["3166-2"]:
        add(weak, entry["name"], ["CITY", "GEONAME"] if "city" in entry["type"].lower() else ["GEONAME"])
    for list_name in ("entities.locations.sing", "entities.us-states.sing"):
        for word in link_grammar_words(list_name):
            if not word.endswith("."):  # abbreviations such as "Ala."
                add(weak, strip_subscript(word), ["GEONAME"])
    given = defaultdict(set)
    for list_name, sex in (("entities.given-male.sing", "MALE"), ("entities.given-female.sing", "FEMALE"),
                           ("entities.given-bisex.sing", None)):
        for word in link_grammar_words(list_name):
            given[strip_subscript(word)].add(sex)
    for name, sex in read_given_name_overrides().items():
        if sex is None:
            given.pop(name, None)
        else:
            given[name] = {sex}

    def sex_of(first_name):
        sexes = given.get(first_name, set())
        return sexes if sexes in ({"MALE"}, {"FEMALE"}) else set()

    names = {}
    for key in set(strong) | set(weak) | set(k for k in given if NAME.match(k) and k.isascii()):
        places = (strong.get(key, set()) | weak.get(key, set())) - PERSON
        person = strong.get(key, set()) & PERSON
        if key in given:
            person |= {"HUMAN", "ANIMAL"} | sex_of(key)
        elif person and "_" in key:
            person |= sex_of(key.split("_")[0])
        # A well-known place or organisation wins over a person of the same
        # name ("France", "Georgia"); a person wins over a name that only a
        # list of subdivisions knows ("Mary" is also a province).
        if strong.get(key, set()) & PLACE_OR_ORG:
            classes = places
        elif person:
            classes = person | (places - PLACE_OR_ORG)
        else:
            classes = places
        if classes:
            names[key] = classes
    with open(out, "w", encoding="ascii", newline="\n") as f:
        f.write("! prop.dic: classes of proper names (this line is never matched)\n")
        for key in sorted(names, key=lambda k: k.encode()):
            f.write(key + " : " + " ".join(c for c in CLASSES if c in names[key]) + "\n")
    for required, classes in (("Seoul", "CITY GEONAME"), ("France", "NATION GEONAME"),
                              ("Mary", "HUMAN ANIMAL FEMALE"), ("New_York", None)):
        got = " ".join(c for c in CLASSES if c in names.get(required, set()))
        if not got or (classes and got != classes):
            fail("%s has the classes '%s', expected '%s'" % (required, got, classes or "some"))
    print("prop.dic: %d names" % len(names))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
