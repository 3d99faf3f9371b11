#!/usr/bin/env python3
"""Writes kg-code.tbl, the pair table between Johab and KS C 5601 Hangul.

The pairs are taken from the platform's own converters: every two-byte code of
KS C 5601 rows 0x24 (the Hangul letters) and 0x30 to 0x48 (the 2,350 Hangul
syllables) is passed through iconv(1) from EUC-KR to JOHAB and to UTF-8, and
only the characters that both converters map are kept.

The engine bisects the table in two ranges, each of which must ascend in both
codes at once.  KS C 5601 puts all letters before all syllables, while Johab
puts a consonant letter that can begin a syllable (fill vowel, fill final) just
before the syllables that it begins; so those 19 letters form the second range,
and the first holds the 11 compound finals and 21 vowels (both below every
syllable in Johab) followed by the syllables.  Pair 0 is never searched.

Output: one pair per line, "johab ksc unicode" in lower-case hexadecimal (the
engine reads the third number and ignores it).

usage: tools/make_code_table.py [OUTPUT]   (default data/kgen/load/kg-code.tbl)
"""
import os
import subprocess
import sys

FIRST_RANGE = 2382   # pairs 1 .. 2,382
SECOND_RANGE = 19    # pairs 2,383 .. 2,401


def iconv(data, target):
    """Converts EUC-KR bytes with iconv(1); fails loudly on any unmapped code."""
    return subprocess.run(["iconv", "-f", "EUC-KR", "-t", target], input=data,
                          stdout=subprocess.PIPE, check=True).stdout


def ksc_codes():
    codes = [0xA400 | lo for lo in range(0xA1, 0xFF)]
    for hi in range(0xB0, 0xC9):
        codes += [(hi << 8) | lo for lo in range(0xA1, 0xFF)]
    return codes


def mapped_pairs():
    """(johab, ksc, unicode) of every Hangul code that both converters map."""
    pairs = []
    for ksc in ksc_codes():
        raw = bytes([ksc >> 8, ksc & 0xFF])
        try:
            johab = iconv(raw, "JOHAB")
            text = iconv(raw, "UTF-8").decode("utf-8")
        except subprocess.CalledProcessError:
            continue
        if len(johab) != 2 or len(text) != 1:
            continue
        u = ord(text)
        # Modern Hangul only: the compatibility letters of today's alphabet
        # (U+3131..U+3163) and the precomposed syllables.
        if not (0x3131 <= u <= 0x3163 or 0xAC00 <= u <= 0xD7A3):
            continue
        pairs.append(((johab[0] << 8) | johab[1], ksc, u))
    return pairs


def can_begin_syllable(johab):
    """A consonant letter written as initial + fill vowel + fill final."""
    initial, vowel, final = (johab >> 10) & 31, (johab >> 5) & 31, johab & 31
    return initial != 1 and vowel == 2 and final == 1


def ascending(pairs):
    return all(a[0] < b[0] and a[1] < b[1] for a, b in zip(pairs, pairs[1:]))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "data", "kgen", "load", "kg-code.tbl")
    pairs = mapped_pairs()
    second = [p for p in pairs if can_begin_syllable(p[0])]
    first = [p for p in pairs if not can_begin_syllable(p[0])]
    if len(first) != FIRST_RANGE or len(second) != SECOND_RANGE:
        sys.exit(f"unexpected table: {len(first)} + {len(second)} pairs")
    if not ascending(first) or not ascending(second):
        sys.exit("a range does not ascend in both codes")
    with open(out, "w", encoding="ascii", newline="\n") as f:
        f.write("0 0 0\n")
        for johab, ksc, u in first + second:
            f.write(f"{johab:x} {ksc:x} {u:x}\n")


if __name__ == "__main__":
    main()
