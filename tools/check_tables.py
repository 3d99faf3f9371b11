#!/usr/bin/env python3
"""Checks the layout of the modal-meaning, word-class, preposition and
conjunction sources under data/ before they are built into a data root.

Usage: tools/check_tables.py [--data DIR] [--write-wclass-idx]

Every fault is printed as "file:line: message"; the exit status is 1 when
any was found.  The loaders read these files by position (entry numbers,
byte offsets, the order of the prepositions and conjunctions), so a file
that merely looks right can still shift every later record; the checks
below are the ones that catch such shifts.

--write-wclass-idx rewrites auxverb/data/wclass.idx from the block headers
and byte offsets of auxverb/data/wclass.dic (run it after editing the .dic).
"""

import argparse
import os
import re
import sys

MODALITIES = ["epistemic", "deontic", "dynamic", "etc"]
MEANINGS = ["possibility", "necessity", "probability", "none"]
AUX_ROW_SIZE = 20
# Rows that the modal handlers index, with the number of entries they reach
# (highest entry number used + 1).  Missing entries would attach nothing.
AUX_REQUIRED = {
    (0, 0): 14, (0, 1): 4, (0, 2): 11,
    (1, 0): 9, (1, 1): 9,
    (2, 3): 19,
    (3, 3): 3,
}
MORPH_TAGS = {"finalending", "prefinal", "post", "noun", "adj", "verb", "blank"}

WCLASS_BLOCKS = 25          # 24 word lists and the verb table
WCLASS_IDX_LINE = 49        # longest line of wclass.idx
WCLASS_HEADER_LINE = 29     # longest block header
WCLASS_WORD_LINE = 29       # longest word line of blocks 0 to 23
WCLASS_VERB_LINE = 48       # longest line of the verb table
STATIVE_COUNT = 148
STATIVE_LINE = 29

PREPOSITIONS = (
    "aboard about above across after against along along_with alongside amid "
    "among around as aside aside_from at because_of before behind below beneath "
    "beside besides between beyond but but_for by despite down due_to during "
    "except except_for following for from from_among from_behind from_under in "
    "in_front_of in_place_of inside instead_of into just_as just_before like "
    "near of off on onto opposite out out_of outside over past per plus "
    "rather_than regarding regardless_of round save since such_as than through "
    "throughout till to together_with toward under unlike until up up_to upon "
    "via vs with within without").split()
UE_STEMS = {"alongside": "alongsid", "because_of": "beca_of", "except_for": "exc_for",
            "from_among": "from_amo", "from_behind": "from_beh", "from_under": "from_und",
            "in_place_of": "in_place", "throughout": "thruout"}
RUL_STEMS = {"alongside": "alongsid", "from_among": "from_amo", "from_behind": "from_beh",
             "from_under": "from_und", "throughout": "thruout"}
LETTER_PAIRS = ["nn", "nr", "nv", "sn", "sr", "sv", "vn", "vr", "vv"]
PREP_LINE = 4095
POSTPOSITION_TEXT = 255     # the preposition pass copies texts into 256-byte buffers

# Entry i of dic.cnj is conjunction i; entries 66 and 70 are never looked up
# by number but keep the numbering of the others.
CONJUNCTIONS = (
    ", after against albeit also altho although and as as_if as_long_as "
    "as_soon_as as_though as_well_as because before both but either even_if "
    "even_though even_when except for however if just_as just_before lest like "
    "neither nisi nor notand notwithstanding now_that once or provided "
    "providing qua rather rather_than save since so so_long_as so_that "
    "supposing than that tho though till unless unlike until until_after what "
    "when whenas whenever where whereas wherever whether whilst while whiles "
    "yet in_case except_that whether_or_not considering_that even_as ever_since "
    "given_that granted_that inasmuch_as insofar_as let_alone or_else provided_that "
    "providing_that save_that such_that as_and_when as_far_as by_the_time "
    "for_fear_that if_and_when in_order_that just_in_case on_condition_that "
    "unless_and_until").split()
# The spellings used in the sources; the loader reads only the first letter
# (and the fourth, second or sixth where the table says), so a misspelt
# token could still be read as another flag.
COND_TOKENS = {"VP", "NP", "AP", "IMPR", "DECL", "PAST", "PRES", "FUTURE", "PASSIV",
               "RLCL", "WHQS", "SBEGIN", "KN", "COMPZR", "COMPLETE"}
CONJ_LINE = 510  # with its newline, a line fills the lookup's 512-byte buffer
CONJ_TEXT = 127

# Condition tokens of a "*" line of dic.cnj: (first character, test, length).
def _cond_token_length(text, i):
    c = text[i]
    if c in "()[] ":
        return 1
    if c in "VNAK":
        return 2
    if c in "IDRW":
        return 4
    if c == "P":
        if text[i + 3:i + 4] == "T" or text[i + 1:i + 2] == "R":
            return 4
        return 6
    if c in "FS":
        return 6
    if c == "C":
        return 8 if text[i + 5:i + 6] == "E" else 6
    return 0


# --- seven-bit letter code ---------------------------------------------------

_COMPOUND_VOWELS = {9, 10, 11, 14, 15, 16, 19}          # ㅘ ㅙ ㅚ ㅝ ㅞ ㅟ ㅢ
_COMPOUND_FINALS = {3, 5, 6, 9, 10, 11, 12, 13, 14, 15, 18}
_COMPAT_DOUBLE = set("ㄳㄵㄶㄺㄻㄼㄽㄾㄿㅀㅄㅘㅙㅚㅝㅞㅟㅢ")


def is_hangul(ch):
    return 0xAC00 <= ord(ch) <= 0xD7A3 or 0x3131 <= ord(ch) <= 0x3163


def letter_length(text):
    """Bytes that text takes in the seven-bit letter code, or None when it
    holds a character that the code cannot hold."""
    n = 0
    in_run = False
    for ch in text:
        code = ord(ch)
        if 0xAC00 <= code <= 0xD7A3:
            s = code - 0xAC00
            medial, final = (s // 28) % 21, s % 28
            n += 1 + (2 if medial in _COMPOUND_VOWELS else 1)
            if final:
                n += 2 if final in _COMPOUND_FINALS else 1
        elif 0x3131 <= code <= 0x3163:
            n += 2 if ch in _COMPAT_DOUBLE else 1
        elif code < 0x80:
            if in_run:
                n += 1              # shift-in closes the run
                in_run = False
            n += 1
            continue
        else:
            return None
        if not in_run:
            n += 1                  # shift-out opens a run
            in_run = True
    return n + (1 if in_run else 0)


class Report:
    def __init__(self, root):
        self.root = root
        self.faults = 0

    def fault(self, path, line, message):
        rel = os.path.relpath(path, self.root)
        where = "%s:%d" % (rel, line) if line else rel
        print("%s: %s" % (where, message))
        self.faults += 1


def read_bytes(report, path):
    """The file's bytes; None (reported) when it cannot be read."""
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError as e:
        report.fault(path, 0, "cannot read: %s" % e.strerror)
        return None


def read_lines(report, path):
    """The file's lines with their newlines; None (reported) when missing."""
    raw = read_bytes(report, path)
    if raw is None:
        return None
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        report.fault(path, raw[:e.start].count(b"\n") + 1, "not UTF-8")
        return None
    if text and not text.endswith("\n"):
        report.fault(path, text.count("\n") + 1, "last line has no newline")
    if "\r" in text:
        report.fault(path, text[:text.index("\r")].count("\n") + 1, "carriage return")
    return text.splitlines(keepends=True)


def check_letter_text(report, path, no, text, limit, what):
    n = letter_length(text)
    if n is None:
        report.fault(path, no, "%s holds a character outside ASCII and Hangul" % what)
    elif n > limit:
        report.fault(path, no, "%s takes %d bytes in the letter code (at most %d)" % (what, n, limit))


# --- auxmean.dic ---------------------------------------------------------------

def check_morph_string(report, path, no, text):
    pos = 0
    while pos < len(text):
        m = re.compile(r"\(([^()/]+)/([a-z]+)\)").match(text, pos)
        if not m:
            report.fault(path, no, "expected \"(morpheme/tag)\" at column %d" % (pos + 1))
            return
        morph, tag = m.group(1), m.group(2)
        if tag not in MORPH_TAGS:
            report.fault(path, no, "unknown morpheme tag \"%s\"" % tag)
        if tag == "blank" and morph != " ":
            report.fault(path, no, "a blank morpheme must be a single blank")
        if tag != "blank" and (morph != morph.strip() or not morph.strip()):
            report.fault(path, no, "morpheme \"%s\" has outer blanks" % morph)
        pos = m.end()


def check_auxmean(report, path):
    lines = read_lines(report, path)
    if lines is None:
        return
    sections = []                # (modality, meaning) in file order
    counts = {}
    modality = meaning = None
    in_run = False
    for no, line in enumerate(lines, 1):
        body = line.rstrip("\n")
        check_letter_text(report, path, no, line, 199, "line")
        if in_run:
            if body.startswith("/"):
                continue
            if body[:1].isdigit():
                pass             # handled below
            else:
                # The loader swallows the line that ends a run.
                if body.startswith("#") or body.startswith("$"):
                    report.fault(path, no, "\"%s\" directly after an entry is read as the end of "
                                 "the entry run; put a blank line before it" % body)
                elif body.strip():
                    report.fault(path, no, "a run of entries must end with a blank line")
                in_run = False
                continue
        if not in_run:
            if body.startswith("#"):
                if body[1:] not in MODALITIES:
                    report.fault(path, no, "unknown modality \"%s\"" % body[1:])
                    continue
                modality, meaning = MODALITIES.index(body[1:]), None
                continue
            if body.startswith("$"):
                if body[1:] not in MEANINGS:
                    report.fault(path, no, "unknown meaning \"%s\"" % body[1:])
                    continue
                if modality is None:
                    report.fault(path, no, "meaning line before any modality line")
                    continue
                meaning = MEANINGS.index(body[1:])
                sections.append((modality, meaning))
                continue
            if not body.startswith("/") and not body[:1].isdigit():
                if body.strip():
                    report.fault(path, no, "line outside an entry run")
                continue
            in_run = True
            if body.startswith("/"):
                continue
        # an entry line
        if modality is None or meaning is None:
            report.fault(path, no, "entry before its modality and meaning lines")
            continue
        key = (modality, meaning)
        index = counts.get(key, 0)
        m = re.match(r"(\d+)\. (.*);$", body)
        if not m:
            report.fault(path, no, "entry line must read \"N. (morpheme/tag)...;\"")
        else:
            if int(m.group(1)) != index:
                report.fault(path, no, "entry numbered %s but it is entry %d of its row"
                             % (m.group(1), index))
            check_morph_string(report, path, no, m.group(2))
        if index >= AUX_ROW_SIZE:
            report.fault(path, no, "more than %d entries in one row" % AUX_ROW_SIZE)
        counts[key] = index + 1
    expected = [(a, b) for a in range(4) for b in range(4)]
    if sections != expected:
        report.fault(path, 0, "the 16 modality and meaning sections must appear once each, "
                     "in the order epistemic, deontic, dynamic, etc and possibility, "
                     "necessity, probability, none")
    for key, need in sorted(AUX_REQUIRED.items()):
        if counts.get(key, 0) < need:
            report.fault(path, 0, "row %s/%s has %d entries; the modal handlers use %d"
                         % (MODALITIES[key[0]], MEANINGS[key[1]], counts.get(key, 0), need))


# --- wclass.idx, wclass.dic, n_stative.verb ------------------------------------

def wclass_blocks(report, path):
    """[(name, offset, header line number)] of the blocks of wclass.dic."""
    raw = read_bytes(report, path)
    if raw is None:
        return None, None
    blocks = []
    offset = 0
    lines = raw.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    else:
        report.fault(path, len(lines), "last line has no newline")
    expect_header = True
    for no, line in enumerate(lines, 1):
        text = line.decode("ascii", "replace")
        if expect_header:
            m = re.match(r"(\S+) \{$", text)
            if not m:
                report.fault(path, no, "expected a block header \"name {\"")
            if len(line) + 1 > WCLASS_HEADER_LINE:
                report.fault(path, no, "block header longer than %d characters" % WCLASS_HEADER_LINE)
            blocks.append((m.group(1) if m else text, offset, no))
            expect_header = False
        elif text == "}":
            expect_header = True
        offset += len(line) + 1
    if not expect_header:
        report.fault(path, len(lines), "last block has no \"}\" line")
    return blocks, lines


def check_wclass(report, idx_path, dic_path, write_idx):
    blocks, lines = wclass_blocks(report, dic_path)
    if blocks is None:
        return
    if len(blocks) != WCLASS_BLOCKS:
        report.fault(dic_path, 0, "%d blocks; expected %d" % (len(blocks), WCLASS_BLOCKS))
    for k, (name, offset, header_no) in enumerate(blocks):
        no = header_no + 1
        while no <= len(lines) and lines[no - 1] != b"}":
            raw = lines[no - 1]
            text = raw.decode("ascii", "replace")
            if any(b >= 0x80 for b in raw):
                report.fault(dic_path, no, "not ASCII")
            if k < WCLASS_BLOCKS - 1:
                if len(raw) + 1 > WCLASS_WORD_LINE:
                    report.fault(dic_path, no, "word line longer than %d characters" % WCLASS_WORD_LINE)
                if not re.fullmatch(r"[a-z][a-z_'-]*", text):
                    report.fault(dic_path, no, "a word list line must be one lower-case word")
            else:
                if len(raw) + 1 > WCLASS_VERB_LINE:
                    report.fault(dic_path, no, "verb line longer than %d characters" % WCLASS_VERB_LINE)
                if not re.fullmatch(r"<[a-z][a-z_'-]*(, [01]){6}>", text):
                    report.fault(dic_path, no, "a verb line must read \"<verb, f, f, f, f, f, f>\" "
                                 "with six flags 0 or 1")
            no += 1
    if write_idx:
        with open(idx_path, "w") as f:
            for name, offset, _ in blocks:
                f.write("%s %d\n" % (name, offset))
        print("wrote %s" % os.path.relpath(idx_path, report.root))
        return
    idx = read_lines(report, idx_path)
    if idx is None:
        return
    if len(idx) != WCLASS_BLOCKS:
        report.fault(idx_path, 0, "%d lines; expected %d" % (len(idx), WCLASS_BLOCKS))
    for k, line in enumerate(idx[:len(blocks)]):
        no = k + 1
        if len(line) > WCLASS_IDX_LINE:
            report.fault(idx_path, no, "line longer than %d characters" % WCLASS_IDX_LINE)
        m = re.fullmatch(r"(\S+) (\d+)\n", line)
        if not m:
            report.fault(idx_path, no, "expected \"name offset\"")
            continue
        name, offset, _ = blocks[k]
        if m.group(1) != name or int(m.group(2)) != offset:
            # one shifted block shifts all later ones: name the first only
            report.fault(idx_path, no, "block %d is \"%s\" at offset %d in wclass.dic "
                         "(run with --write-wclass-idx)" % (k, name, offset))
            break


def check_stative(report, path):
    lines = read_lines(report, path)
    if lines is None:
        return
    if len(lines) != STATIVE_COUNT:
        report.fault(path, 0, "%d lines; the table holds exactly %d" % (len(lines), STATIVE_COUNT))
    seen = {}
    for no, line in enumerate(lines, 1):
        word = line.rstrip("\n")
        if len(line) > STATIVE_LINE:
            report.fault(path, no, "line longer than %d characters" % STATIVE_LINE)
        if not re.fullmatch(r"[a-z][a-z_'-]*", word):
            report.fault(path, no, "a line must be one lower-case verb")
        if word in seen:
            report.fault(path, no, "\"%s\" repeats line %d" % (word, seen[word]))
        seen.setdefault(word, no)


# --- preposition data -------------------------------------------------------------

def check_default_prp(report, path):
    lines = read_lines(report, path)
    if lines is None:
        return
    order = []
    current = None
    kind_seen = False
    pairs = []

    def close(no):
        if current is not None:
            if not kind_seen:
                report.fault(path, no, "\"%s\" has no \"$\" kind line" % current)
            if pairs != LETTER_PAIRS:
                report.fault(path, no, "\"%s\" must have the nine letter-pair lines in the order %s"
                             % (current, " ".join(LETTER_PAIRS)))

    for no, line in enumerate(lines, 1):
        body = line.rstrip("\n")
        if len(line) > PREP_LINE:
            report.fault(path, no, "line longer than %d characters" % PREP_LINE)
        if body.startswith('"'):
            close(no)
            name = body[1:body.rindex('"')] if body.count('"') >= 2 else ""
            if name not in PREPOSITIONS:
                report.fault(path, no, "unknown preposition \"%s\" ends the loading here" % name)
            current, kind_seen, pairs = name, False, []
            order.append(name)
        elif body.startswith("$") or body.startswith("*"):
            if current is None:
                report.fault(path, no, "line before the first preposition line")
                continue
            if body.startswith("$"):
                if not re.fullmatch(r"\$ [nvs]", body):
                    report.fault(path, no, "kind line must read \"$ n\", \"$ v\" or \"$ s\"")
                if kind_seen or pairs:
                    report.fault(path, no, "kind line must come once, before the letter pairs")
                kind_seen = True
            else:
                m = re.fullmatch(r"\* ([a-z]) ([a-z]) (\S.*)", body)
                if not m:
                    report.fault(path, no, "letter-pair line must read \"* h o text\"")
                    continue
                pair = m.group(1) + m.group(2)
                if pair not in LETTER_PAIRS:
                    report.fault(path, no, "letter pair \"%s\" ends the loading here" % pair)
                pairs.append(pair)
                text = m.group(3)
                if text != text.strip():
                    report.fault(path, no, "text has trailing blanks")
                check_letter_text(report, path, no, text, POSTPOSITION_TEXT, "text")
        elif body.strip():
            report.fault(path, no, "line of no known kind")
    close(len(lines))
    if order != PREPOSITIONS:
        report.fault(path, 0, "the 87 prepositions must each appear once, in their fixed order")


class Hierarchy:
    """The keys of mirvo-data/hier.nn, hier.vb and prop.dic, read when first
    needed, and the word under which the engine looks a usage word up."""

    def __init__(self, data):
        self.data = data
        self.keys = {}

    def _keys(self, name, stop):
        if name not in self.keys:
            keys = {}
            path = os.path.join(self.data, "mirvo-data", name)
            with open(path, encoding="utf-8", errors="replace") as f:
                next(f, None)                   # the first line is never matched
                for line in f:
                    key, _, rest = line.rstrip("\n").partition(stop)
                    keys[key.strip()] = rest
            self.keys[name] = keys
        return self.keys[name]

    def has_codes(self, word, letter):
        """True when lookup_hier finds codes for the word with its letter."""
        key = {"who": "person", "what": "thing"}.get(word, word).replace(" ", "_")
        codes = self._keys("hier.nn" if letter == "n" else "hier.vb", " ")
        if codes.get(key, "").split():
            return True
        classes = self._keys("prop.dic", ":").get(key) if word[:1].isupper() else None
        cls = class_word(set((classes or "").split()))
        return cls is not None and bool(codes.get(cls, "").split())


def class_word(classes):
    """The word under which the hierarchy knows a set of name classes."""
    if "ANIMAL" in classes:
        return "human" if "HUMAN" in classes else "male" if "MALE" in classes else "animal"
    if "GEONAME" not in classes:
        for name, word in (("ORGNZ", "organization"), ("EVENT", "game"), ("BUILDING", "building")):
            if name in classes:
                return word
        return None
    for name, word in (("MOUNT", "mount"), ("RIVER", "river"), ("CITY", "city"), ("NATION", "nation")):
        if name in classes:
            return word
    return "geographical_area"


def check_prep_line(report, path, no, line, prep, is_rule, hierarchy=None):
    m = re.fullmatch(r"([^\s()]+)\(([a-z])\) (\S+) ([^\s()]+)\(([a-z])\) \((.+)\)\n", line)
    if not m:
        report.fault(path, no, "expected \"head(l) %s object(l) (text)\"" % prep)
        return
    head, hl, word, obj, ol, text = m.groups()
    if word != prep:
        report.fault(path, no, "preposition \"%s\" in the file of \"%s\"" % (word, prep))
    if hl not in "nsv" or ol not in "nrv":
        report.fault(path, no, "letters \"%s\" and \"%s\" name none of the nine pairs" % (hl, ol))
    wild = (head == "__") + (obj == "__")
    if is_rule and wild != 1:
        report.fault(path, no, "a rule needs exactly one of its two words to be \"__\"")
    if not is_rule and wild:
        report.fault(path, no, "a usage example cannot hold the wildcard \"__\"")
    if not is_rule and not wild and hierarchy is not None:
        # Examples are weighed by the semantic distance of their words: a
        # word without codes is as far from every word as any other.
        for word, letter in ((head, hl), (obj, ol)):
            if letter in "nsvr" and not hierarchy.has_codes(word, letter):
                report.fault(path, no, "\"%s(%s)\" has no codes in %s" %
                             (word, letter, "hier.nn" if letter == "n" else "hier.vb"))
    check_letter_text(report, path, no, text, POSTPOSITION_TEXT, "text")


def check_prep_files(report, pinfo, hierarchy=None):
    expected = {"default.prp"}
    for prep in PREPOSITIONS:
        for stems, ext, is_rule in ((UE_STEMS, "ue", False), (RUL_STEMS, "rul", True)):
            name = "%s.%s" % (stems.get(prep, prep), ext)
            expected.add(name)
            path = os.path.join(pinfo, name)
            lines = read_lines(report, path)
            for no, line in enumerate(lines or [], 1):
                if len(line) > PREP_LINE:
                    report.fault(path, no, "line longer than %d characters" % PREP_LINE)
                check_prep_line(report, path, no, line, prep, is_rule, hierarchy)
    for name in sorted(os.listdir(pinfo)):
        if name not in expected and not name.lower().startswith("readme"):
            report.fault(os.path.join(pinfo, name), 0, "no preposition reads this file")


# --- dic.cnj -----------------------------------------------------------------------

def check_conditions(report, path, no, cond):
    """cond is the text between "*" and ":"."""
    if not cond.startswith("("):
        report.fault(path, no, "conditions must begin with \"(\"")
    depth = 0
    i = 0
    while i < len(cond):
        n = _cond_token_length(cond, i)
        if n == 0:
            report.fault(path, no, "\"%s\" at column %d ends the conditions early" % (cond[i], i + 2))
            return
        token = cond[i:i + n]
        if len(token) < n or not (token in "()[] " or token in COND_TOKENS):
            report.fault(path, no, "unknown condition token at column %d (\"%s\")" % (i + 2, cond[i:]))
            return
        if token == "(":
            if depth:
                report.fault(path, no, "nested \"(\"")
            depth += 1
        elif token == ")":
            depth -= 1
            if depth < 0:
                report.fault(path, no, "\")\" without \"(\"")
        elif token == " " and not depth:
            report.fault(path, no, "blank outside parentheses")
        i += n
    if depth:
        report.fault(path, no, "unclosed \"(\"")


def check_conj(report, path):
    lines = read_lines(report, path)
    if lines is None:
        return
    entries = []
    i = 0
    while i < len(lines):
        no = i + 1
        body = lines[i].rstrip("\n")
        if not body.startswith('"'):
            report.fault(path, no, "expected the name line of entry %d; a stray line here "
                         "shifts every later conjunction" % len(entries))
            i += 1
            continue
        name = body[1:-1] if body.endswith('"') and len(body) >= 2 else body
        entries.append((name, no))
        has_default = False
        seen_hash = False
        i += 1
        while i < len(lines) and lines[i] != "\n":
            no = i + 1
            line = lines[i]
            body = line.rstrip("\n")
            check_letter_text(report, path, no, line, CONJ_LINE, "line")
            if body.startswith("*") or body.startswith("$"):
                if seen_hash:
                    report.fault(path, no, "\"*\" and \"$\" lines come before the \"#\" lines")
                if ":" not in body:
                    report.fault(path, no, "line without \":\"")
                    i += 1
                    continue
                before, after = body.split(":", 1)
                text = after.strip(" \t")
                if not text:
                    report.fault(path, no, "empty translation")
                check_letter_text(report, path, no, text, CONJ_TEXT, "translation")
                if body.startswith("*"):
                    if has_default:
                        report.fault(path, no, "conditioned lines come before the \"$\" line")
                    check_conditions(report, path, no, before[1:].rstrip(" \t"))
                else:
                    if has_default:
                        report.fault(path, no, "second \"$\" line")
                    if before != "$":
                        report.fault(path, no, "\"$\" line must read \"$: text\"")
                    has_default = True
            elif body.startswith("#"):
                seen_hash = True
                if ":" not in body:
                    report.fault(path, no, "meaning line without \":\"")
            elif body[:1] in ("/",) or (body[:1].isdigit() and body[1:2] == ")"):
                pass
            elif body.startswith('"'):
                report.fault(path, no, "name line without the blank line that ends the entry before")
                break
            else:
                report.fault(path, no, "line of no known kind inside an entry")
            i += 1
        if not has_default:
            report.fault(path, entries[-1][1], "entry \"%s\" has no \"$\" default line" % name)
        if i < len(lines) and lines[i] == "\n":
            i += 1                # the one blank line that ends the entry
    if len(entries) != len(CONJUNCTIONS):
        report.fault(path, 0, "%d entries; the table holds exactly %d" % (len(entries), len(CONJUNCTIONS)))
    for k, (name, no) in enumerate(entries):
        if k < len(CONJUNCTIONS) and name != CONJUNCTIONS[k]:
            report.fault(path, no, "entry %d is \"%s\"; expected \"%s\"" % (k, name, CONJUNCTIONS[k]))
            break


# --- manifest ----------------------------------------------------------------------

def check_manifest(report, data):
    path = os.path.join(data, "manifest.txt")
    lines = read_lines(report, path)
    if lines is None:
        return
    listed = {}
    for no, line in enumerate(lines, 1):
        fields = line.split()
        if fields and not fields[0].startswith("#"):
            listed[fields[0]] = (fields[1:], no)
    want = {
        "auxverb/data/auxmean.dic": ["letters"],
        "auxverb/data/wclass.idx": ["ascii"],
        "auxverb/data/wclass.dic": ["ascii"],
        "auxverb/data/n_stative.verb": ["ascii"],
        "prep/pinfo/default.prp": ["letters"],
        "mirvo-data/dic.cnj": ["letters", "scramble"],
    }
    for prep in PREPOSITIONS:
        want["prep/pinfo/%s.ue" % UE_STEMS.get(prep, prep)] = ["letters"]
        want["prep/pinfo/%s.rul" % RUL_STEMS.get(prep, prep)] = ["letters"]
    for name, fields in sorted(want.items()):
        if name not in listed:
            report.fault(path, 0, "no line for %s" % name)
        elif listed[name][0] != fields:
            report.fault(path, listed[name][1], "%s must be \"%s\"" % (name, " ".join(fields)))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--data", default=os.path.join(here, "..", "data"))
    parser.add_argument("--write-wclass-idx", action="store_true")
    args = parser.parse_args()
    data = os.path.normpath(args.data)
    report = Report(os.path.dirname(data))
    aux = os.path.join(data, "auxverb", "data")
    pinfo = os.path.join(data, "prep", "pinfo")
    check_auxmean(report, os.path.join(aux, "auxmean.dic"))
    check_wclass(report, os.path.join(aux, "wclass.idx"), os.path.join(aux, "wclass.dic"),
                 args.write_wclass_idx)
    check_stative(report, os.path.join(aux, "n_stative.verb"))
    check_default_prp(report, os.path.join(pinfo, "default.prp"))
    check_prep_files(report, pinfo, Hierarchy(data))
    check_conj(report, os.path.join(data, "mirvo-data", "dic.cnj"))
    check_manifest(report, data)
    if report.faults:
        print("%d fault(s)" % report.faults)
        return 1
    print("tables: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
