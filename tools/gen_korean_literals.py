#!/usr/bin/env python3
"""Writes a C++ header of the engine's Korean literals from a UTF-8 table.

usage: gen_korean_literals.py TABLE LETTER_CODE_HEADER OUTPUT_HEADER

TABLE holds lines NAME<tab>ENCODING<tab>TEXT; '#' lines and blank lines are
skipped. ENCODING is
  ksc      KS C 5601: one byte per ASCII character, two per other character;
  letters  the engine's seven-bit letter code: each run of Hangul between the
           bytes 0x0E and 0x0F, one byte per letter, compound vowels and
           compound finals written as their two letters.
The byte of each letter is read from the letter-code header (the `kletter`
constants), so this script and the engine cannot disagree. A text that cannot
be encoded fails the build with the table's file and line.
"""
import re
import sys
import unicodedata

# Names of the letters in the header, in the order of Unicode's jamo tables.
INITIALS = ["G", "GG", "N", "D", "DD", "R", "M", "B", "BB", "S", "SS", "NG", "J", "JJ", "CH", "K", "T", "P", "H"]
VOWELS = [["A"], ["AE"], ["YA"], ["YAE"], ["EO"], ["E"], ["YEO"], ["YE"], ["O"], ["O", "A"], ["O", "AE"],
          ["O", "I"], ["YO"], ["U"], ["U", "EO"], ["U", "E"], ["U", "I"], ["YU"], ["EU"], ["EU", "I"], ["I"]]
FINALS = [[], ["G"], ["GG"], ["G", "S"], ["N"], ["N", "J"], ["N", "H"], ["D"], ["R"], ["R", "G"], ["R", "M"],
          ["R", "B"], ["R", "S"], ["R", "T"], ["R", "P"], ["R", "H"], ["M"], ["B"], ["B", "S"], ["S"], ["SS"],
          ["NG"], ["J"], ["CH"], ["K"], ["T"], ["P"], ["H"]]


def fail(table, number, why):
    sys.exit("%s:%d: %s" % (table, number, why))


def read_letter_bytes(header):
    """{name: byte} of the kletter constants."""
    text = open(header, encoding="utf-8").read()
    block = text[text.index("namespace kletter {"):text.index("}  // namespace kletter")]
    return {name: ord(value) for name, value in re.findall(r"\b([A-Z]+) = '(.)'", block)}


def encode_ksc(text, table, number):
    """The codec writes a syllable outside the 2,350 as an eight-byte letter
    sequence, which the engine would misread, so that is refused too."""
    data = b""
    for ch in text:
        try:
            code = ch.encode("euc_kr")
        except UnicodeEncodeError:
            code = b""
        if not code or len(code) > 2:
            fail(table, number, "no KS C 5601 code for %r" % ch)
        data += code
    return data


def encode_letters(text, letters, table, number):
    data = bytearray()
    in_run = False
    for ch in text:
        point = ord(ch)
        if 0xAC00 <= point <= 0xD7A3:
            index = point - 0xAC00
            names = [INITIALS[index // 588]] + VOWELS[(index % 588) // 28] + FINALS[index % 28]
            if not in_run:
                data.append(0x0E)
                in_run = True
            data.extend(letters[name] for name in names)
        elif point < 0x80:
            if in_run:
                data.append(0x0F)
                in_run = False
            data.append(point)
        else:
            fail(table, number, "%r (%s) is neither ASCII nor a Hangul syllable" % (ch, unicodedata.name(ch, "?")))
    if in_run:
        data.append(0x0F)
    return bytes(data)


def escaped(data):
    # A "" after each escape keeps a following hex digit out of it.
    return "".join(chr(b) if 0x20 <= b < 0x7F and chr(b) not in '"\\' else "\\x%02x\"\"" % b for b in data)


def main():
    table, letter_header, header = sys.argv[1], sys.argv[2], sys.argv[3]
    letters = read_letter_bytes(letter_header)
    missing = [n for n in INITIALS + sum(VOWELS, []) if n not in letters]
    if missing:
        sys.exit("%s: no kletter constant for %s" % (letter_header, ", ".join(sorted(set(missing)))))
    out = ["// Generated from %s: do not edit." % table.split("/")[-1], "#pragma once", "",
           "namespace vorlam {", ""]
    with open(table, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t", 2)
            if len(fields) != 3:
                fail(table, number, "expected NAME<tab>ENCODING<tab>TEXT")
            name, encoding, text = fields
            if encoding == "ksc":
                data = encode_ksc(text, table, number)
            elif encoding == "letters":
                data = encode_letters(text, letters, table, number)
            else:
                fail(table, number, "unknown encoding %r (ksc or letters)" % encoding)
            out.append('inline constexpr char %s[] = "%s";  // %s' % (name, escaped(data), text))
    out += ["", "}  // namespace vorlam", ""]
    with open(header, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
