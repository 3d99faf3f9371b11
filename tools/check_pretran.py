#!/usr/bin/env python3
"""Checks the UTF-8 source of the pre-translation table before the data build.

usage: tools/check_pretran.py [FILE]...   (default: data/mirvo-data/pretran.dic)

Each entry is one line "phrase : translation". The engine takes the phrase as
everything before the first ':' less the blank in front of it, and the
translation as everything after ": " up to the line end; it keeps them in
fixed fields of 32 and 64 bytes and compares the phrase word by word with a
page's text after lowering that text's words and cutting each at its first
'.'. A line is rejected here, with file and line, when the engine would cut
it, could never match it, or would read it differently from what was meant.
Lines that begin with '#' are comments; the data build drops them.

Exit status: 0 when every file is sound, 1 when a fault was found, 2 when a
file cannot be read.
"""

import sys
from pathlib import Path

COMMENT = "#"        # comment prefix; the manifest line drops these lines
ENCODING = "euc_kr"  # KS C 5601, what the data build converts the source to
KEY_FIELD = 32       # bytes of the phrase field, terminating zero included
VALUE_FIELD = 64     # bytes of the translation field, terminating zero included
MAX_WORDS = 9        # longer parts are never looked up
MAX_NONBLANK = 31    # parts of more characters other than blanks are never looked up

# Characters that the sentence preparation takes out of a part (tags,
# explanations, quoted and bracketed pieces, at-marked words) or divides it
# at, so a phrase holding one of them can never match.
UNREACHABLE = set('()<>[]{}"@;:')

DEFAULT_FILE = Path(__file__).resolve().parent.parent / "data/mirvo-data/pretran.dic"


def ksc_size(char):
    """Bytes of `char` in KS C 5601, or None when the character set lacks it.

    Python's codec writes a Hangul syllable outside the 2,350 of the set as an
    eight-byte run of letters; that run is refused here like any other
    character outside the set."""
    try:
        size = len(char.encode(ENCODING))
    except UnicodeEncodeError:
        return None
    return size if size <= 2 else None


def key_faults(key):
    """Returns the reasons why `key` cannot serve as a phrase (empty when sound)."""
    faults = []
    if not key:
        return ["empty phrase"]
    if key != key.strip(" ") or "  " in key:
        faults.append("phrase has leading, trailing or doubled blanks")
    if any(not (" " <= c <= "~") for c in key):
        faults.append("phrase must be printable ASCII")
    if any(c.isupper() for c in key):
        faults.append("phrase must be lower case (page words are lowered before the comparison)")
    if "." in key:
        faults.append("phrase must not hold '.' (page words are cut at their first '.')")
    bad = sorted(set(key) & UNREACHABLE)
    if bad:
        faults.append("phrase holds %s, which never reaches the table" % " ".join(bad))
    if "--" in key or " -" in key or "->" in key:
        faults.append("phrase holds a dash or an arrow, which divides the sentence")
    if any(c in key[:-1] for c in "?!"):
        faults.append("'?' and '!' may only end a phrase (they divide the sentence)")
    if not key[0].isalnum():
        faults.append("phrase must begin with a letter or a digit")
    if len(key.split()) > MAX_WORDS:
        faults.append("phrase has more than %d words" % MAX_WORDS)
    if len(key.encode(ENCODING, "replace")) >= KEY_FIELD:
        faults.append("phrase is longer than %d bytes" % (KEY_FIELD - 1))
    if len(key.replace(" ", "")) > MAX_NONBLANK:
        faults.append("phrase has more than %d characters other than blanks" % MAX_NONBLANK)
    return faults


def value_faults(value):
    """Returns the reasons why `value` cannot serve as a translation."""
    if not value.strip():
        return ["empty translation"]
    faults = []
    if value != value.strip():
        faults.append("translation has leading or trailing blanks")
    missing = "".join(c for c in value if ksc_size(c) is None)
    if missing:
        return faults + ["translation holds %s, which KS C 5601 cannot write" % missing]
    size = sum(ksc_size(c) for c in value)
    if size >= VALUE_FIELD:
        faults.append("translation takes %d bytes in KS C 5601, more than %d" % (size, VALUE_FIELD - 1))
    return faults


def split_entry(line):
    """Splits a line as the engine does; returns (key, value) or None without " : "."""
    colon = line.find(":")
    if colon < 2 or line[colon - 1] != " " or line[colon + 1:colon + 2] != " ":
        return None
    return line[:colon - 1], line[colon + 2:]


def check_text(name, text):
    """Returns the fault messages of one source text, each "name:line: message",
    and the number of entries."""
    faults = []
    if text and not text.endswith("\n"):
        faults.append("%s:%d: last line has no line end" % (name, text.count("\n") + 1))
    seen = {}
    lines = text.split("\n")
    if text.endswith("\n"):
        lines.pop()  # nothing follows the last line end
    for number, line in enumerate(lines, 1):
        where = "%s:%d: " % (name, number)
        if "\r" in line or "\t" in line:
            faults.append(where + "carriage return or tab in the line")
            continue
        if line.startswith(COMMENT):
            continue
        if not line.strip():
            faults.append(where + "empty line")
            continue
        entry = split_entry(line)
        if entry is None:
            faults.append(where + "no \" : \" between phrase and translation")
            continue
        key, value = entry
        faults += [where + f for f in key_faults(key) + value_faults(value)]
        if key in seen:
            faults.append(where + "phrase %r already given on line %d" % (key, seen[key]))
        else:
            seen[key] = number
    return faults, len(seen)


def check_file(path):
    try:
        text = Path(path).read_bytes().decode("utf-8")
    except (OSError, UnicodeDecodeError) as e:
        print("%s: cannot read: %s" % (path, e), file=sys.stderr)
        return None
    return check_text(str(path), text)


def main(argv):
    status = 0
    for path in argv[1:] or [DEFAULT_FILE]:
        result = check_file(path)
        if result is None:
            status = max(status, 2)
            continue
        faults, entries = result
        for fault in faults:
            print(fault, file=sys.stderr)
        if faults:
            status = max(status, 1)
        else:
            print("%s: %d entries" % (path, entries))
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
