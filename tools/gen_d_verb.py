#!/usr/bin/env python3
"""Generates data/mirvo-data/d_verb.dic, the list of phrasal verbs.

The word analysis joins a verb and the particle after it when "verb_particle",
as the words are written in the sentence, is a line of d_verb.dic. The test
compares the written words, so every inflected form of a phrasal verb needs
its own line: "give_up", "gives_up", "gave_up", "given_up", "giving_up".

Sources (Debian packages):
  wordnet-base  /usr/share/wordnet: index.verb gives the two-word verbs
                (verb + particle), verb.exc the irregular verb forms and the
                spellings with a doubled consonant.
  scowl         /usr/share/dict/scowl: the English word lists, by frequency
                level. A phrasal verb is kept only when its verb is a common
                word, and a regular inflected form only when it is a real word.

Usage: python3 tools/gen_d_verb.py [--wordnet DIR] [--scowl DIR] [OUTPUT]
"""

import argparse
import os
import re
import sys

# Particles and prepositions that make a phrasal or prepositional verb.
# Nouns, adjectives and pronouns that WordNet also joins to verbs ("bring_home",
# "cut_short", "make_it", "pride_oneself") are not particles.
PARTICLES = {
    "about", "across", "after", "against", "ahead", "along", "apart",
    "around", "aside", "at", "away", "back", "behind", "by", "down", "for",
    "forth", "forward", "from", "in", "into", "of", "off", "on", "onto",
    "out", "over", "round", "through", "to", "together", "under", "up",
    "upon", "with",
}

# The auxiliaries: their forms ("is", "has", "did") stand before a particle
# in ordinary sentences far more often than in a phrasal verb.
AUXILIARY_VERBS = {"be", "have", "do"}

# Pairs whose words stand side by side mostly in their literal sense ("came to
# the party", "live with my parents"); joining them would hide that sense.
LITERAL_PAIRS = {
    "bring_to", "buy_at", "call_at", "come_to", "cut_to", "dine_in",
    "drink_in", "eat_at", "eat_in", "eat_on", "fall_in", "fly_on", "go_to",
    "lie_about", "lie_in", "lie_with", "listen_in", "live_in", "live_on",
    "live_over", "live_with", "out_in", "range_in", "rule_in", "set_in",
    "set_on", "shop_at", "sit_by", "sit_in", "sleep_in", "sleep_with",
    "stand_in", "stay_at", "stay_on", "travel_by", "travel_to", "vote_in",
    "walk_in", "walk_over", "work_in", "write_in", "write_on",
}

# Inflected forms that are far more often another word before a particle
# ("a bit off" is not "bite off"; "born on 5 May" and "born out of wedlock"
# are births: the phrasal verbs of "bear" take "borne").
AMBIGUOUS_FORMS = {"bit", "born"}

# Verbs left out: a slur, and a word whose inflection the rules get wrong.
EXCLUDED_VERBS = {"bollocks", "faggot"}

# Verbs whose past tense and past participle are the base form.
INVARIANT_PAST = {
    "bet", "bid", "broadcast", "burst", "cast", "cost", "cut", "fit", "hit",
    "hurt", "let", "put", "quit", "read", "rid", "set", "shed", "shut",
    "slit", "split", "spread", "thrust", "upset", "wet",
}

COMMON_LEVEL = 60      # highest SCOWL level of a verb that is kept
FORM_LEVEL = 70        # highest SCOWL level that attests a regular form
MAX_LINE = 30          # longest line: the reader's 32-byte buffer holds it and its newline

# Irregular verbs that also take the regular past ("learned" beside "learnt",
# "showed" beside "shown"). Other irregular verbs get no regular past: "seed",
# "singed" and "hided" are other verbs.
REGULAR_PAST_TOO = {
    "burn", "dive", "dream", "dwell", "gnaw", "heave", "hew", "kneel",
    "lean", "leap", "learn", "light", "melt", "mow", "sew", "shear", "shine",
    "show", "smell", "sneak", "sow", "speed", "spell", "spill", "spoil",
    "stave", "strive", "swell", "thrive", "wake", "work",
}

VOWELS = set("aeiou")


def read_scowl(directory):
    """Returns {word: lowest level} over the English, American and British lists."""
    levels = {}
    pattern = re.compile(r"^(english|american|british)-words\.(\d+)$")
    for name in sorted(os.listdir(directory)):
        match = pattern.match(name)
        if not match:
            continue
        level = int(match.group(2))
        with open(os.path.join(directory, name), encoding="utf-8", errors="replace") as f:
            for line in f:
                word = line.strip()
                if word and levels.get(word, 1000) > level:
                    levels[word] = level
    if not levels:
        sys.exit(f"gen_d_verb: no SCOWL word lists in {directory}")
    return levels


def read_index(path):
    """Returns the lemmas of a WordNet index file (license header skipped)."""
    lemmas = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith(" "):
                continue
            lemmas.append(line.split(" ", 1)[0])
    return lemmas


def read_exceptions(path):
    """Returns {base: set of irregular forms} from a WordNet .exc file."""
    forms = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if not words[0].isalpha():
                continue  # "ski'd" is a rare spelling; the regular rules give "skied"
            for base in words[1:]:
                forms.setdefault(base, set()).add(words[0])
    return forms


def ends_cvc(word):
    """Consonant-vowel-consonant at the end, the last not w, x or y."""
    return (len(word) >= 3 and word[-1] not in VOWELS and word[-1] not in "wxy"
            and word[-2] in VOWELS and word[-3] not in VOWELS)


def syllables(word):
    return len(re.findall(r"[aeiouy]+", word))


def s_candidates(verb):
    if re.search(r"(s|x|z|ch|sh)$", verb):
        return [verb + "es"]
    if re.search(r"[^aeiou]y$", verb):
        return [verb[:-1] + "ies"]
    if verb.endswith("o"):
        return [verb + "es", verb + "s"]
    return [verb + "s"]


def suffix_candidates(verb, suffix):
    """Candidate forms with "ing" or "ed", most regular first."""
    if suffix == "ing":
        if verb.endswith("ie"):
            return [verb[:-2] + "ying"]
        if re.search(r"(ee|oe|ye)$", verb):
            return [verb + "ing"]
        if verb.endswith("e"):
            return [verb[:-1] + "ing", verb + "ing"]
    else:
        if verb.endswith("e"):
            return [verb + "d"]
        if re.search(r"[^aeiou]y$", verb):
            return [verb[:-1] + "ied"]
    if verb.endswith("c"):
        return [verb + suffix, verb + "k" + suffix]
    if ends_cvc(verb):
        # "stopped", never "stoped"; "travelled" and "traveled" are both right.
        doubled = verb + verb[-1] + suffix
        return [doubled] if syllables(verb) == 1 else [verb + suffix, doubled]
    return [verb + suffix]


def attested(candidates, scowl, level):
    return [c for c in candidates if scowl.get(c, 1000) <= level]


def regular_forms(candidates, scowl):
    """The candidates that the word lists know; the first one when none is known."""
    found = attested(candidates, scowl, FORM_LEVEL)
    return found if found else candidates[:1]


def verb_forms(verb, exceptions, scowl):
    """Every written form of a verb: base, -s, -ing, past and past participle."""
    irregular = exceptions.get(verb, set())
    forms = {verb} | irregular
    if not any(f.endswith("s") and f != verb for f in irregular):
        forms.update(regular_forms(s_candidates(verb), scowl))
    listed_ing = {f for f in irregular if f.endswith("ing")}
    if listed_ing:
        # "travelling" is listed; "traveling" is as right.
        forms.update(attested(suffix_candidates(verb, "ing"), scowl, FORM_LEVEL))
    else:
        forms.update(regular_forms(suffix_candidates(verb, "ing"), scowl))
    regular_past = suffix_candidates(verb, "ed")
    listed_past = {f for f in irregular if not f.endswith(("ing", "s"))}
    if verb in INVARIANT_PAST:
        pass
    elif listed_past and listed_past <= set(regular_past):
        # The exceptions spell a regular past ("stopped", "travelled").
        forms.update(attested(regular_past, scowl, FORM_LEVEL))
    elif listed_past:
        if verb in REGULAR_PAST_TOO:
            forms.update(attested(regular_past, scowl, FORM_LEVEL))
    else:
        forms.update(regular_forms(regular_past, scowl))
    return forms - AMBIGUOUS_FORMS


def phrasal_verbs(verb_lemmas, scowl):
    """The (verb, particle) pairs of WordNet that the list keeps."""
    single_verbs = {v for v in verb_lemmas if "_" not in v}
    pairs = []
    for lemma in verb_lemmas:
        parts = lemma.split("_")
        if len(parts) != 2:
            continue
        verb, particle = parts
        if (particle in PARTICLES and verb in single_verbs
                and re.fullmatch(r"[a-z]+", verb)
                and verb not in AUXILIARY_VERBS and verb not in EXCLUDED_VERBS
                and lemma not in LITERAL_PAIRS
                and scowl.get(verb, 1000) <= COMMON_LEVEL):
            pairs.append((verb, particle))
    return sorted(set(pairs))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wordnet", default="/usr/share/wordnet")
    parser.add_argument("--scowl", default="/usr/share/dict/scowl")
    parser.add_argument("output", nargs="?", default=os.path.normpath(os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "mirvo-data", "d_verb.dic")))
    args = parser.parse_args()

    verb_lemmas = read_index(os.path.join(args.wordnet, "index.verb"))
    exceptions = read_exceptions(os.path.join(args.wordnet, "verb.exc"))
    scowl = read_scowl(args.scowl)

    pairs = phrasal_verbs(verb_lemmas, scowl)
    lines = []
    seen = set()
    for verb, particle in pairs:
        for form in sorted(verb_forms(verb, exceptions, scowl)):
            line = f"{form}_{particle}"
            if len(line) <= MAX_LINE and line not in seen:
                seen.add(line)
                lines.append(line)

    with open(args.output, "w", encoding="ascii", newline="\n") as out:
        out.write("# Phrasal verbs, one written form a line: verb_particle.\n")
        out.write("# Generated by tools/gen_d_verb.py from WordNet 3.0 and SCOWL; do not edit.\n")
        out.write("# WordNet 3.0 Copyright 2006 by Princeton University. All rights reserved.\n")
        out.write("# Licences: data/third_party/wordnet-d_verb.md\n")
        for line in lines:
            out.write(line + "\n")
    print(f"gen_d_verb: {len(pairs)} phrasal verbs, {len(lines)} lines -> {args.output}")


if __name__ == "__main__":
    main()
