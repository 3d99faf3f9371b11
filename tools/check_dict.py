#!/usr/bin/env python3
"""Checks the English-Korean dictionary sources under data/dict/.

    python3 tools/check_dict.py [DICT_DIR]      (default: data/dict)

Every file is data/dict/CAT/NAME.dic (CAT one of the categories below). An
entry is a head line "key" and the lines under it; the checker enforces what
the engine's reader can hold (5 items per '#' line, 10 sub-meanings per
sense, 32 groups per frame or pair line, a pair head of 19 characters, a
logical line of 1,023 characters in the letter code, head keys of 31) and
the rules of data/README.md that a program can see: keys sorted and unique
per category, each line kind where its category allows it, known indicator
and role names, verbs and predicative adjectives in their -다 form, Korean
only in Hangul syllables.

Prints "FILE:LINE: reason" for every fault; exit status 1 when there is one.
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_DIR = os.path.join(ROOT, "data", "dict")
SYMBOLS = os.path.join(ROOT, "engine", "core", "symbols.cpp")

MAX_ITEMS = 5          # items on a '#' line: the sense record holds five
MAX_SUB = 10           # '*' meaning lines under one '#' line
MAX_GROUPS = 32        # groups of a frame or pair line
MAX_PAIR_HEAD = 19     # characters of a pair line's head (a 20-byte field)
MAX_LOGICAL = 1023     # characters of a logical line in the built (letter-code) file
MAX_KEY = 31           # characters of a head key: the meaning cache keeps 31
MAX_PREP_WORD = 127    # characters of a preposition entry's word
MAX_PREP_FIRST = 7     # characters of a preposition frame's first token
MAX_TOKEN = 63         # characters of an fword token
REFUSED_FUNCTION_WORD = "다"  # engine/core/korean_literals.txt: kFwordRefused

NOUN_LIKE = {"nn", "adv", "nco", "nee", "npo", "nsp", "nar", "atm", "bio", "arc",
             "ind", "ato", "med", "pat", "shp", "tel", "prn", "chr"}
VERB_LIKE = {"vb", "vco", "vpo", "vee"}
CATEGORIES = NOUN_LIKE | VERB_LIKE | {"adj", "prp"}
FIELD = NOUN_LIKE - {"nn", "adv", "prn", "chr"}   # the field dictionaries' noun folders

KEY = re.compile(r"[A-Za-z][A-Za-z0-9_'.+-]*$")   # '+' joins a key and a click: Shift+click
HANGUL = re.compile("[\uac00-\ud7a3]")


def read_symbols(path=SYMBOLS):
    """name -> code from the engine's symbol table."""
    table = {}
    with open(path, encoding="utf-8") as f:
        for name, code in re.findall(r'\{"([A-Za-z_0-9]+)",\s*(\d+)\}', f.read()):
            table.setdefault(name.upper(), int(code))
    return table


class Checker:
    def __init__(self, symbols):
        self.errors = []
        self.indicators = {n for n, c in symbols.items() if 500 <= c <= 619}
        self.roles = {n for n, c in symbols.items() if 400 <= c <= 481}
        self.pos_names = {n for n, c in symbols.items() if 300 <= c <= 399}
        self.keys = {}   # category -> {key: "file:line"}

    def fail(self, where, reason):
        self.errors.append("%s: %s" % (where, reason))

    # ---- files ----

    def check_tree(self, top):
        for cat in sorted(os.listdir(top)):
            path = os.path.join(top, cat)
            if not os.path.isdir(path):
                if not cat.startswith("README"):
                    self.fail(path, "not in a category folder")
                continue
            if cat not in CATEGORIES:
                self.fail(path, "unknown category folder (one of %s)" % " ".join(sorted(CATEGORIES)))
                continue
            for name in sorted(os.listdir(path)):
                if not name.endswith(".dic"):
                    self.fail(os.path.join(path, name), "a source file ends in .dic")
                    continue
                self.check_file(os.path.join(path, name), cat)

    def check_file(self, path, cat):
        try:
            with open(path, encoding="utf-8", newline="") as f:
                text = f.read()
        except (OSError, UnicodeDecodeError) as e:
            self.fail(path, "cannot read as UTF-8 (%s)" % e)
            return
        if text and not text.endswith("\n"):
            self.fail("%s:%d" % (path, text.count("\n") + 1), "last line has no newline")
        lines = text.split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        blocks, last_key = [], None
        for number, line in enumerate(lines, 1):
            where = "%s:%d" % (path, number)
            if not self.check_characters(where, line):
                continue
            if line.startswith("//"):
                continue
            if line.lstrip().startswith('"'):
                key = self.head_key(where, line, cat)
                if key is None:
                    blocks.append((None, number, []))
                    continue
                if last_key is not None and key.encode() <= last_key.encode():
                    self.fail(where, '"%s" is not after "%s" (keys ascend in byte order)' % (key, last_key))
                last_key = key
                seen = self.keys.setdefault(cat, {})
                if key in seen:
                    self.fail(where, '"%s" is already an entry at %s' % (key, seen[key]))
                else:
                    seen[key] = where
                blocks.append((key, number, []))
            elif not blocks:
                if line.strip():
                    self.fail(where, "line before the first head line")
            else:
                blocks[-1][2].append((number, line))
        for key, number, body in blocks:
            if key is not None:
                self.check_entry(path, cat, key, number, body)

    def check_characters(self, where, line):
        for ch in line:
            if ch == "\t" or ch == "\r":
                self.fail(where, "tab or carriage return")
                return False
            if ord(ch) >= 0x80 and not HANGUL.match(ch):
                self.fail(where, "character %r is neither ASCII nor a Hangul syllable" % ch)
                return False
            if ord(ch) < 0x20:
                self.fail(where, "control character")
                return False
        return True

    def head_key(self, where, line, cat):
        m = re.match(r'\s*"([^"]*)"\s*$', line)
        if not m:
            self.fail(where, 'a head line is "key" and nothing else')
            return None
        key = m.group(1)
        limit = MAX_PREP_WORD if cat == "prp" else MAX_KEY
        if not KEY.match(key):
            self.fail(where, 'key "%s" must begin with a letter and hold letters, digits, _ - \' . +' % key)
            return None
        if len(key) > limit:
            self.fail(where, 'key "%s" is longer than %d characters' % (key, limit))
        return key

    # ---- entries ----

    def logical_lines(self, body):
        """Joins '#' lines with their continuation lines, as the reader does."""
        out = []
        for number, line in body:
            stripped = line.lstrip()
            if len(line) < 2 and not stripped:
                continue
            if out and out[-1][1].lstrip().startswith("#") and stripped[:1] not in ('"', "#", "*", "/", ""):
                out[-1] = (out[-1][0], out[-1][1] + "\n" + line)
                continue
            if stripped:
                out.append((number, line))
        return out

    def check_entry(self, path, cat, key, head_number, body):
        kind = "verb" if cat in VERB_LIKE else "adj" if cat == "adj" else "prep" if cat == "prp" else "noun"
        phase, mode_lines, paren_lines, senses, sub, prep_mode = 0, set(), 0, 0, 0, None
        head_where = "%s:%d" % (path, head_number)
        for number, line in self.logical_lines(body):
            where = "%s:%d" % (path, number)
            if "//" in line:
                self.fail(where, '"//" inside a line: the reader cuts the rest of the line there')
                line = line[:line.index("//")]
            text = line.strip()
            if len(text) < 2:
                continue
            if built_length(line) > MAX_LOGICAL:
                self.fail(where, "logical line longer than %d characters in the letter code" % MAX_LOGICAL)
            first = text[0]
            if first == "%":
                if kind != "noun":
                    self.fail(where, "'%' indicator lines belong to noun-like entries")
                names = text[1:].split()
                if "NONE" in names:
                    # A field entry's own '%' line replaces the general entry's
                    # features; NONE says its sense has none.
                    if cat not in FIELD or names != ["NONE"]:
                        self.fail(where, "NONE stands alone, and only in a field dictionary")
                    names = []
                for name in names:
                    if name.upper() not in self.indicators:
                        self.fail(where, "unknown indicator %r" % name)
            elif first == "(":
                if kind != "noun":
                    self.fail(where, "'(' meaning lines belong to noun-like entries (verbs: vt/vi, adjectives: ar/ap)")
                paren_lines += 1
                if paren_lines > 1:
                    self.fail(where, "a second '(' line would replace the first")
                self.check_meaning(where, text, need_da=False)
            elif kind == "verb" and first == "v" or kind == "adj" and first == "a":
                mode = text.split()[0]
                if mode not in (("vt", "vi") if kind == "verb" else ("ar", "ap")):
                    self.fail(where, "unknown mode line %r (the whole lookup would fail)" % mode)
                    continue
                if phase != 0:
                    self.fail(where, "mode line after the first '#' line")
                if mode in mode_lines:
                    self.fail(where, "second %s line" % mode)
                mode_lines.add(mode)
                self.check_meaning(where, text[len(mode):].strip(),
                                   need_da=mode in ("vt", "vi", "ap"), allow_nil=(kind == "verb"),
                                   allow_empty=(mode == "ar"))
            elif kind == "prep" and text in ("NOUN", "VERB"):
                prep_mode = text
            elif first == "*" and phase == 0:
                if kind == "prep":
                    self.check_prep_frame(where, text, prep_mode)
                else:
                    self.check_frame(where, text, kind, cat)
            elif first == "#":
                self.check_sense(where, text)
                phase, sub, senses = 1, 0, senses + 1
            elif first == "*":
                words = text[1:].split()
                pair = phase == 2 and len(words) > 1 and words[1].startswith("(")
                if pair:
                    head = text[1:].split("(")[0].strip()
                    if not head:
                        self.fail(where, "pair line without a head")
                    elif len(head) > MAX_PAIR_HEAD:
                        self.fail(where, "pair line head %r longer than %d characters" % (head, MAX_PAIR_HEAD))
                    self.check_groups(where, text, korean=True)
                else:
                    sub += 1
                    phase = 2
                    if sub > MAX_SUB:
                        self.fail(where, "more than %d sub-meanings under one '#' line" % MAX_SUB)
                    rest = text.split(None, 1)
                    if len(rest) < 2:
                        self.fail(where, "sub-meaning line with nothing after its first token")
                    else:
                        self.check_target(where, rest[1])
            else:
                self.fail(where, "line kind %r does not belong in a %s entry" % (first, cat))
        if kind == "noun" and paren_lines == 0:
            self.fail(head_where, '"%s" has no ( meaning ) line' % key)
        if kind == "verb" and "vt" not in mode_lines and "vi" not in mode_lines:
            self.fail(head_where, '"%s" has neither a vt nor a vi line' % key)
        if kind == "adj" and not mode_lines:
            self.fail(head_where, '"%s" has neither an ar nor an ap line' % key)
        if kind == "prep" and senses == 0:
            self.fail(head_where, '"%s" has no \'#\' sense: the lookup would find nothing' % key)

    def check_meaning(self, where, text, need_da, allow_nil=False, allow_empty=False):
        if not (text.startswith("(") and text.endswith(")")):
            self.fail(where, "meaning must stand in parentheses: ( ... )")
            return
        inner = text[1:-1].strip()
        main = inner.split("<")[0].strip()
        if "<" in inner and not inner.endswith(">"):
            self.fail(where, "further meanings stand in <...> at the end")
        if not main:
            if not allow_empty:
                self.fail(where, "empty meaning")
            return
        if allow_nil and main == "NIL":
            return
        # A meaning may end in the feature notation that the node takes with
        # it: {+IRRINF} marks the second sense of a stem whose senses
        # conjugate apart (묻다{+IRRINF}, bury: 묻어).
        features = re.search(r"\{[^{}]*\}$", main)
        if features:
            self.check_features(where, features.group(0))
            main = main[:features.start()].rstrip()
        if not HANGUL.search(main):
            self.fail(where, "meaning %r has no Korean" % main)
        if need_da and not main.endswith("다"):
            self.fail(where, "meaning %r is not in its citation form -다" % main)

    def check_groups(self, where, text, korean):
        groups = re.findall(r"\(([^()]*)\)", text)
        if text.count("(") != len(groups) or text.count(")") != len(groups):
            self.fail(where, "unbalanced or nested parentheses")
        if len(groups) > MAX_GROUPS:
            self.fail(where, "%d groups; at most %d" % (len(groups), MAX_GROUPS))
        for g in groups:
            words = g.split()
            if not words:
                self.fail(where, "empty group")
                continue
            if not korean:
                continue
            cond, rest = words[0], " ".join(words[1:])
            if cond == "~":
                if not rest.startswith("{"):
                    self.fail(where, "a ~ condition is followed by a feature notation {+NAME, ...}")
                else:
                    self.check_features(where, rest)
                continue
            if not re.match(r"[a-z][a-z0-9_'-]*$", cond):
                self.fail(where, "condition %r is one English lemma in lower case (or ~)" % cond)
            if not rest:
                self.fail(where, "condition %r without the Korean its argument takes" % cond)
            elif not (HANGUL.match(rest[0]) or rest.startswith("{")):
                self.fail(where, "after the condition only Korean (or {features}) may follow: %r" % rest)
            elif any(re.match(r"[A-Za-z]", w) for w in words[1:]):
                self.fail(where, "English word after the Korean in group (%s): the reader would stop there" % g)

    def check_features(self, where, text):
        m = re.match(r"\{(.*)\}$", text.strip())
        if not m:
            self.fail(where, "feature notation must be {+NAME, -NAME}")
            return
        for item in m.group(1).split(","):
            item = item.strip()
            if not item or item[0] not in "+-" or item[1:].upper() not in self.indicators:
                self.fail(where, "bad feature %r" % item)

    def check_frame(self, where, text, kind, cat):
        head = text[1:].split("(")[0].strip()
        if "(" not in text or not head:
            self.fail(where, "frame line needs a head and at least one group")
            return
        if not HANGUL.search(head):
            self.fail(where, "frame head %r has no Korean" % head)
        if kind == "verb" and not head.endswith("다"):
            self.fail(where, "verb frame head %r is not in its citation form -다" % head)
        if cat == "adv":
            self.check_groups(where, text, korean=False)
            for g in re.findall(r"\(([^()]*)\)", text):
                if HANGUL.search(g):
                    self.fail(where, "an adverb frame's group holds English words only")
            self.check_adverb_features(where, [w for g in re.findall(r"\(([^()]*)\)", text) for w in g.split()])
        else:
            self.check_groups(where, text, korean=True)

    def check_adverb_features(self, where, words):
        """The reader splits an adverb frame into single words, and a "~"
        takes the word after it as its feature notation: that word must be
        the whole notation, without blanks."""
        for i, w in enumerate(words):
            if w.startswith("{") and (i == 0 or words[i - 1] != "~"):
                self.fail(where, "feature notation %r without the ~ before it" % w)
            if w != "~":
                continue
            notation = words[i + 1] if i + 1 < len(words) else ""
            if not (notation.startswith("{") and notation.endswith("}")):
                self.fail(where, "a ~ in an adverb frame is followed by one notation without blanks: {+NAME,-NAME}")
            else:
                self.check_features(where, notation)

    def check_prep_frame(self, where, text, mode):
        first = text.split()[0]
        if mode is None:
            self.fail(where, "preposition frame before an N or V line")
        if first not in ("*", "**") or len(first) > MAX_PREP_FIRST:
            self.fail(where, "a preposition frame begins with * or **")
            return
        head = text[len(first):].split("(")[0].strip()
        groups = re.findall(r"\(([^()]*)\)", text)
        if not head or not HANGUL.search(head):
            self.fail(where, "preposition frame without a Korean head")
        if len(groups) != 2 or not all(g.split() for g in groups):
            self.fail(where, "a preposition frame has exactly two non-empty groups")
            return
        if first == "**":
            for name in groups[1].split():
                if name.upper() not in self.indicators:
                    self.fail(where, "unknown indicator %r in a ** frame" % name)
        if any(HANGUL.search(g) for g in groups):
            self.fail(where, "the groups of a preposition frame hold English words")

    def check_sense(self, where, text):
        body = text.lstrip("#").strip()
        if ":" not in body:
            self.fail(where, "'#' line without ':'")
            return
        head, items = body.split(":", 1)
        if not head.strip():
            self.fail(where, "'#' line without a pattern before ':'")
        items = items.strip()
        parts = split_items(items)
        if not parts:
            self.fail(where, "'#' line without a Korean target")
        if len(parts) > MAX_ITEMS:
            self.fail(where, "%d items on a '#' line; at most %d" % (len(parts), MAX_ITEMS))
        for p in parts:
            if not p:
                self.fail(where, "empty numbered item")
            else:
                self.check_target(where, p)

    def check_target(self, where, text):
        text = text.strip()
        if not HANGUL.search(text):
            self.fail(where, "target %r has no Korean" % text)
        if text[:1] not in "([":
            return
        reason = check_fword(text, self.roles, self.pos_names)
        if reason:
            self.fail(where, "fword %r: %s" % (text, reason))


def built_length(line):
    """An upper bound of the line's length in the letter code: a Hangul
    syllable takes at most four letters, a run two shift bytes."""
    runs = len(re.findall("[\uac00-\ud7a3]+", line))
    syllables = len(HANGUL.findall(line))
    return len(line) - syllables + 4 * syllables + 2 * runs


def split_items(items):
    """The numbered items "1) A 2) B", or the whole list as one item."""
    if not re.match(r"\s*\d\)", items):
        return [items] if items else []
    parts = re.split(r"(?:^|(?<=[^A-Za-z]))\d\)", items)
    return [p.strip() for p in parts[1:]]


def check_fword(text, roles, pos_names):
    """None when the structured target reads, else the reason."""
    depth = {"(": 0, "[": 0, "<": 0, "{": 0}
    pairs = {")": "(", "]": "[", ">": "<", "}": "{"}
    stack = []
    for ch in text:
        if ch in depth:
            stack.append(ch)
        elif ch in pairs:
            if not stack or stack[-1] != pairs[ch]:
                return "unbalanced %r" % ch
            stack.pop()
    if stack:
        return "unclosed %r" % stack[-1]
    for role in re.findall(r"\(\s*([A-Z][A-Z0-9_]*)\s", text):
        if role not in roles:
            return "unknown role %r" % role
    for pos in re.findall(r"<\s*([A-Za-z_]+)\s*>", text):
        if pos not in pos_names:
            return "unknown part of speech %r" % pos
    for fw in re.findall(r"/([^\s)\]{}]*)", text):
        if not fw:
            return "'/' without a function word"
        if fw == REFUSED_FUNCTION_WORD:
            return "the reader refuses the function word %r (a predicate's citation ending)" % fw
    for token in re.findall(r"[^\s()\[\]<>{}/,+-]+", text):
        if len(token) > MAX_TOKEN:
            return "token longer than %d characters" % MAX_TOKEN
    return None


def main(argv):
    top = argv[1] if len(argv) > 1 else DEFAULT_DIR
    checker = Checker(read_symbols())
    if not os.path.isdir(top):
        print("%s: no such folder" % top, file=sys.stderr)
        return 1
    checker.check_tree(top)
    for e in checker.errors:
        print(e)
    return 1 if checker.errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
