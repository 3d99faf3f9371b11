#!/usr/bin/env python3
"""Checks "lpf.lst" and "lpf.idx" against what the engine's reader takes.

    python3 tools/check_lpf.py [LPF_LST LPF_IDX]    (default: the files under data/)

The list: plain ASCII lines ending in a newline, at most MAX_LIST_LINE bytes
with the newline, sorted strictly by the bytes of the word; each line the
word (at most MAX_KEY characters, no blank), then fields separated by two
blanks: tag, count, ..., total; tags at most MAX_TAG characters and known to
the reader; the total the sum of the counts.

The index: a count line, then that many lines "word offset" (one blank, at
most MAX_INDEX_LINE bytes with the newline); each offset is the start of a
line of the list whose word is the entry's word; the entries ascend strictly
and begin with the list's first line and end with its last.

Last, the lookup is run for every word of the list and for words that lie
between them: the binary search over the index and the scan of the stretch
it gives must find every word's own line and nothing for the others.
Prints every fault with file and line; exit status 1 when there is one.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from index_search import index_range  # noqa: E402

MAX_LIST_LINE = 511   # bytes of a list line, newline included: one fgets into 512
MAX_INDEX_LINE = 99   # bytes of an index line, newline included: one fgets into 100
MAX_KEY = 63          # characters of a word
MAX_TAG = 11          # characters of a tag

# The tags the reader gives a reading class, and the Penn punctuation tags
# (any text the reader does not know counts as punctuation).
KNOWN_TAGS = {
    "NN", "NNS", "NP", "NPS", "FW", "POS", "SYM", "$", "#",
    "MD", "VB", "VBD", "VBG", "VBN", "VBP", "VBZ",
    "JJ", "JJR", "JJS", "PDT", "PP$",
    "EX", "RB", "RBR", "RBS", "RP", "UH",
    "PP", "WP", "WP$", "CC", "TO", "CD", "IN", "DT", "WDT", "LS", "WRB",
    ".", ",", ":", "``", "''", "(", ")",
}
DECIMAL = re.compile(rb"^[0-9]+$")


class Faults:
    def __init__(self):
        self.count = 0

    def __call__(self, where, text):
        self.count += 1
        if self.count <= 50:
            print(f"{where}: {text}")


def split_lines(data):
    """(offset, line with its newline) for every line of data."""
    out, pos = [], 0
    while pos < len(data):
        end = data.find(b"\n", pos)
        end = len(data) if end < 0 else end + 1
        out.append((pos, data[pos:end]))
        pos = end
    return out


def check_list(path, data, fault):
    """Returns [(word, offset, line)] of the list, after checking each line."""
    if not data.isascii():
        fault(path, "holds bytes that are not ASCII")
    if data and not data.endswith(b"\n"):
        fault(path, "the last line does not end in a newline")
    rows, previous = [], None
    for number, (offset, line) in enumerate(split_lines(data), 1):
        where = f"{path}:{number}"
        if len(line) > MAX_LIST_LINE:
            fault(where, f"{len(line)} bytes, more than {MAX_LIST_LINE}")
        text = line.rstrip(b"\n")
        word = text.split(b" ", 1)[0]
        rows.append((word, offset, line))
        if not word or len(word) > MAX_KEY or re.search(rb"[\x00-\x20\x7f]", word):
            fault(where, f"bad word {word!r}")
        if previous is not None and word <= previous:
            fault(where, f"{word!r} is not after {previous!r} in byte order")
        previous = word
        fields = text[len(word):]
        if not fields.startswith(b"  "):
            fault(where, "the word is not followed by two blanks")
            continue
        fields = fields[2:].split(b"  ")
        if len(fields) < 3 or len(fields) % 2 == 0:
            fault(where, "not tag/count pairs and a total")
            continue
        if any(not f or b" " in f for f in fields):
            fault(where, "fields are not separated by exactly two blanks")
            continue
        tags, counts, total = fields[0:-1:2], fields[1:-1:2], fields[-1]
        for tag in tags:
            if len(tag) > MAX_TAG or tag.decode("ascii", "replace") not in KNOWN_TAGS:
                fault(where, f"unknown tag {tag!r}")
        if len(set(tags)) != len(tags):
            fault(where, "a tag appears twice")
        if not all(DECIMAL.match(c) for c in counts + [total]):
            fault(where, "a count or the total is not a decimal number")
        elif int(total) != sum(int(c) for c in counts) or int(total) == 0:
            fault(where, f"total {int(total)} is not the (non-zero) sum of the counts")
    return rows


def check_index(path, data, rows, list_path, fault):
    """Returns [(word, offset)] of the index, after checking each entry."""
    if not data.isascii() or (data and not data.endswith(b"\n")):
        fault(path, "not ASCII lines that end in a newline")
    lines = split_lines(data)
    if not lines or not DECIMAL.match(lines[0][1].rstrip(b"\n")):
        fault(f"{path}:1", "the first line is not the number of entries")
        return []
    if int(lines[0][1]) != len(lines) - 1:
        fault(f"{path}:1", f"says {int(lines[0][1])} entries, the file has {len(lines) - 1}")
    word_at = {offset: word for word, offset, _ in rows}
    entries = []
    for number, (_, line) in enumerate(lines, 1):
        if number == 1:
            continue
        where = f"{path}:{number}"
        if len(line) > MAX_INDEX_LINE:
            fault(where, f"{len(line)} bytes, more than {MAX_INDEX_LINE}")
        m = re.match(rb"^([^ \t\n]+) ([0-9]+)\n$", line)
        if not m:
            fault(where, "not a word, one blank and an offset")
            continue
        word, offset = m.group(1), int(m.group(2))
        if word_at.get(offset) != word:
            fault(where, f"offset {offset} is not the start of the line of {word!r} in {list_path}")
        if entries and (word <= entries[-1][0] or offset <= entries[-1][1]):
            fault(where, f"{word!r} does not come after the entry before it")
        entries.append((word, offset))
    if rows and entries:
        if entries[0][1] != rows[0][1] or entries[-1][1] != rows[-1][1]:
            fault(path, f"the entries do not begin and end with the first and last line of {list_path}")
    return entries


def lookup(data, entries, word):
    """The engine's read of one word: its line, or None."""
    start, end = index_range(entries, word)
    if start < 0:
        return None
    pos = start
    while pos <= end and pos < len(data):
        nl = data.find(b"\n", pos, pos + MAX_LIST_LINE)
        line = data[pos:nl + 1] if nl >= 0 else data[pos:pos + MAX_LIST_LINE]
        pos += len(line)
        if line.split(b" ", 1)[0].rstrip(b"\n") == word:
            return line if line.endswith(b"\n") else None
    return None


def check_lookups(list_path, data, rows, entries, fault):
    for word, _, line in rows:
        if lookup(data, entries, word) != line:
            fault(list_path, f"the lookup does not find the line of {word!r}")
    probes = [b"", b"\x01", b"\x7e\x7e"] + [word + b"\x01" for word, _, _ in rows]
    present = {word for word, _, _ in rows}
    for probe in probes:
        if probe not in present and lookup(data, entries, probe) is not None:
            fault(list_path, f"the lookup finds a line for the absent word {probe!r}")


def check(list_path, index_path):
    fault = Faults()
    with open(list_path, "rb") as f:
        list_data = f.read()
    with open(index_path, "rb") as f:
        index_data = f.read()
    rows = check_list(list_path, list_data, fault)
    entries = check_index(index_path, index_data, rows, list_path, fault)
    if not fault.count:
        check_lookups(list_path, list_data, rows, entries, fault)
    if fault.count:
        print(f"{fault.count} faults")
        return 1
    print(f"{list_path}, {index_path}: {len(rows)} words, {len(entries)} index entries: all good")
    return 0


def main():
    data = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
    args = sys.argv[1:] or [os.path.join(data, "mirvo-data", "lpf.lst"),
                            os.path.join(data, "lex", "load", "lpf.idx")]
    if len(args) != 2:
        sys.exit(__doc__.splitlines()[2].strip())
    return check(*args)


if __name__ == "__main__":
    sys.exit(main())
