#!/usr/bin/env python3
"""Checks base.dic and base.idx against what the engine's reader needs.

- base.dic: plain ASCII, every line ends in a newline; keys unique and in
  ascending byte order (the order of strcmp); a key has no blank, tab or comma
  and at most 63 characters; the readings text after the first comma at most
  499 characters; a whole line, newline included, fits the 1,023 characters
  that one line read takes; every reading follows the layout (POS digit,
  ":" letter value fields, lemmas of letters only, A and B fields of numbers
  between single blanks).
- base.idx: first line the count of entry lines; each entry "WORD OFFSET"
  (one blank), at most 99 characters; words ascending in byte order; each
  offset is the start of the line whose key is the word; the first and last
  lines of base.dic are entries, so every key lies inside the index.
- Replaying the engine's bisection and line scan finds every key's own line.
- Every multiword unit of d_prep.dic and d_conj.dic beside base.dic, which the
  word analysis joins before it looks the unit up, has a line.
- Every word of the hand lists tools/base_dic/software_words.txt and
  general_words.txt has the line the list gives it.

Usage: check_base_dic.py [BASE_DIC BASE_IDX]; exit status 0 when all holds.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "base_dic"))
import morph  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from index_search import index_range  # noqa: E402

MAX_KEY = 63          # key buffer of the line scan
MAX_TEXT = 499        # readings text buffer (500 bytes)
MAX_LINE = 1023       # one line read, newline included
MAX_IDX_LINE = 99     # index line buffer
MAX_WORD = 99         # longest word the lookup takes


def check(dic_path, idx_path):
    errors = []

    def err(path, n, msg):
        if len(errors) < 50:
            errors.append("%s:%d: %s" % (path, n, msg))
        else:
            errors.append(None)

    with open(dic_path, "rb") as f:
        raw = f.read()
    if raw and not raw.endswith(b"\n"):
        err(dic_path, raw.count(b"\n") + 1, "last line has no newline")
    try:
        text = raw.decode("ascii")
    except UnicodeDecodeError as e:
        err(dic_path, raw[:e.start].count(b"\n") + 1, "byte that is not ASCII")
        text = raw.decode("ascii", "replace")

    keys, starts, offset, prev = [], {}, 0, None
    lines = text.splitlines(keepends=True)
    for n, line in enumerate(lines, 1):
        key, sep, body = line.rstrip("\n").partition(",")
        if "\r" in line:
            err(dic_path, n, "carriage return")
        if not sep:
            err(dic_path, n, "no comma")
        if not key or any(c in key for c in " \t"):
            err(dic_path, n, "empty key or blank in key %r" % key)
        if len(key) > MAX_KEY:
            err(dic_path, n, "key longer than %d characters" % MAX_KEY)
        if len(body) > MAX_TEXT:
            err(dic_path, n, "readings text of %d characters (at most %d)" % (len(body), MAX_TEXT))
        if len(line) > MAX_LINE:
            err(dic_path, n, "line of %d characters (at most %d)" % (len(line), MAX_LINE))
        kb = key.encode("ascii", "replace")
        if prev is not None and kb <= prev:
            err(dic_path, n, "key %r not after %r in byte order" % (key, prev.decode()))
        prev = kb
        try:
            morph.parse_readings(body)
        except ValueError as e:
            err(dic_path, n, str(e))
        keys.append(key)
        starts[offset] = key
        offset += len(line)

    with open(idx_path, "rb") as f:
        idx_raw = f.read()
    try:
        idx_lines = idx_raw.decode("ascii").splitlines(keepends=True)
    except UnicodeDecodeError:
        err(idx_path, 1, "not ASCII")
        idx_lines = []
    entries = []
    if not idx_lines or not idx_lines[0].strip().isdigit():
        err(idx_path, 1, "first line must be the entry count")
    else:
        count = int(idx_lines[0])
        if count != len(idx_lines) - 1:
            err(idx_path, 1, "count %d but %d entry lines" % (count, len(idx_lines) - 1))
    for n, line in enumerate(idx_lines[1:], 2):
        if len(line) > MAX_IDX_LINE or not line.endswith("\n"):
            err(idx_path, n, "line too long or without newline")
        word, sep, off = line.rstrip("\n").partition(" ")
        if not sep or not off.isdigit() or not word:
            err(idx_path, n, "expected WORD OFFSET")
            continue
        if entries and word.encode() <= entries[-1][0].encode():
            err(idx_path, n, "%r not after %r in byte order" % (word, entries[-1][0]))
        if starts.get(int(off)) != word:
            err(idx_path, n, "offset %s is not the start of the line of %r" % (off, word))
        entries.append((word, int(off)))
    if keys and entries and (entries[0][0] != keys[0] or entries[-1][0] != keys[-1]):
        err(idx_path, 2, "first and last lines of base.dic must be entries")

    for n, key in enumerate(keys, 1):
        if len(key) > MAX_WORD:
            continue
        if not find_line(raw, entries, key):
            err(dic_path, n, "lookup of %r through the index fails" % key)

    # the units that the word analysis joins before the lookup need lines
    folder = os.path.dirname(os.path.abspath(dic_path))
    known = set(keys)
    for name in ("d_prep.dic", "d_conj.dic"):
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            continue
        with open(path, encoding="ascii", errors="replace") as f:
            for n, line in enumerate(f, 1):
                unit = line.strip()
                if unit and not unit.startswith("#") and unit not in known:
                    err(path, n, "unit %r has no line in base.dic" % unit)

    # a word of the hand lists that add words WordNet lacks has the line the
    # list gives it: the list was changed and the generator not run again
    lines = {}
    with open(dic_path, encoding="ascii", errors="replace") as f:
        for line in f:
            key, _, text = line.rstrip("\n").partition(",")
            lines[key] = text
    for path, n, key, text in hand_lines(("software_words.txt", "general_words.txt")):
        if lines.get(key) != text:
            err(path, n, "%r has no line %r in base.dic (run tools/gen_base_dic.py)" % (key, key + "," + text))

    shown = [e for e in errors if e]
    for e in shown:
        print(e, file=sys.stderr)
    if len(errors) > len(shown):
        print("... and %d more" % (len(errors) - len(shown)), file=sys.stderr)
    if errors:
        return 1
    print("base.dic and base.idx check out: %d lines, %d index entries" % (len(keys), len(entries)))
    return 0


def hand_lines(names):
    """(path, line number, key, readings) of the lines of the hand lists in
    tools/base_dic/ that give all the readings of their key."""
    for name in names:
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "base_dic", name)
        with open(path, encoding="ascii") as f:
            for n, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if line.strip() and not line.startswith("#") and " +" not in line:
                    key, _, text = line.partition(",")
                    yield path, n, key, text


def find_line(raw, entries, word):
    """The engine's read: the stretch from the index, then line by line."""
    start, end = index_range(entries, word)
    if start < 0:
        return False
    pos = start
    while pos <= end and pos < len(raw):
        nl = raw.find(b"\n", pos)
        line = raw[pos:nl + 1 if nl >= 0 else len(raw)]
        if len(line) > 1023:
            return False
        if line.split(b",", 1)[0] == word.encode():
            return True
        pos += len(line)
    return False


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    args = sys.argv[1:] or [os.path.join(root, "data", "mirvo-data", "base.dic"),
                            os.path.join(root, "data", "lex", "load", "base.idx")]
    sys.exit(check(*args))
