#!/usr/bin/env python3
"""Writes the regression corpus of long sentences for the passes before the parse.

usage: gen_long_sentences.py OUTPUT [HAND_WRITTEN]

The sentences are real English prose of 30 words or more that fits the word
lattice (at most 60 tokens, so that the tokenizer's splits stay below its 70
positions): the licence texts of Debian's base-files package
(/usr/share/common-licenses: GPL-2, GPL-3, LGPL-2.1, GFDL-1.3; each licence's
own notice allows verbatim copies) and the English message ids of the Korean
catalogues of coreutils and bash (/usr/share/locale/ko/LC_MESSAGES, read with
msgunfmt; GPL-3+). Each output line is SOURCE<tab>SENTENCE; the lines of
HAND_WRITTEN (already in that form, source "hand") are appended. The output
is sorted by source and text, so a second run on the same system writes the
same file.
"""
import re
import subprocess
import sys

LICENCES = ["GPL-2", "GPL-3", "LGPL-2.1", "GFDL-1.3"]
CATALOGUES = ["coreutils", "bash"]
MIN_WORDS = 30
MAX_TOKENS = 60
TOKEN = re.compile(r"[A-Za-z0-9]+(?:['.\-][A-Za-z0-9]+)*|[^\sA-Za-z0-9]")


def sentences_of(text):
    """Prose sentences of a text: paragraphs joined, split after . ! ? before a capital."""
    out = []
    for paragraph in re.split(r"\n\s*\n", text):
        flat = " ".join(paragraph.split())
        for s in re.split(r"(?<=[.!?])\s+(?=[A-Z\"(])", flat):
            out.append(s.strip())
    return out


def fits(sentence):
    if not sentence or not sentence[0].isupper() or sentence[-1] not in ".!?":
        return False
    if any(ord(ch) > 126 or ch in "%\\<>{}[]|_=*#@$`~^" for ch in sentence):
        return False
    if len(sentence.split()) < MIN_WORDS or len(sentence) > 1000:
        return False
    if re.search(r"\s-{1,2}[a-z]", sentence):  # an option list, not prose
        return False
    return len(TOKEN.findall(sentence)) <= MAX_TOKENS


def licence_sentences():
    for name in LICENCES:
        with open("/usr/share/common-licenses/" + name, encoding="utf-8") as f:
            for s in sentences_of(f.read()):
                if fits(s):
                    yield name, s


def msgids(catalogue):
    """The message ids of the Korean catalogue, unescaped."""
    text = subprocess.run(["msgunfmt", "/usr/share/locale/ko/LC_MESSAGES/%s.mo" % catalogue],
                          capture_output=True, text=True, check=True).stdout
    for block in re.findall(r'^msgid ((?:".*"\n)+)', text, flags=re.M):
        parts = re.findall(r'"(.*)"', block)
        yield bytes("".join(parts), "utf-8").decode("unicode_escape")


def catalogue_sentences():
    for name in CATALOGUES:
        for msgid in msgids(name):
            for s in sentences_of(msgid):
                if fits(s):
                    yield name, s


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    rows = sorted(set(licence_sentences()) | set(catalogue_sentences()))
    lines = ["%s\t%s" % row for row in rows]
    if len(sys.argv) == 3:
        with open(sys.argv[2], encoding="utf-8") as f:
            lines += [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write("# Long sentences for the passes before the parse; made by tools/gen_long_sentences.py.\n")
        out.write("# SOURCE<tab>SENTENCE. GPL-2, GPL-3, LGPL-2.1, GFDL-1.3: the licence texts of Debian's base-files,\n")
        out.write("# copied verbatim as their notices allow. coreutils, bash: English message ids of their Korean\n")
        out.write("# catalogues (GPL-3+). hand: written for this corpus.\n")
        for line in lines:
            out.write(line + "\n")
    print("%d sentences" % len(lines))


if __name__ == "__main__":
    main()
